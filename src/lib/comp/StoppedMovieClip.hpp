// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A clip that stands still on its first frame when made, until it is told to play.

#include "platform/display/MovieClip.hpp"

namespace zz {

class StoppedMovieClip : public MovieClip {
 public:
  explicit StoppedMovieClip(std::shared_ptr<const ClipTimeline> timeline = nullptr)
      : MovieClip(std::move(timeline)) {
    MovieClip::stop();
  }
};

}  // namespace zz
