// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A ten-frame timeline with three sections, idle (frames 1–3), wave (4–6) and nod (7–10, up to
// the end), on a headless platform whose every 40 ms is one display frame; and a recorder of
// the section events a clip sends, as "type:label".

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "lib/comp/LabeledMovieClip.hpp"
#include "lib/comp/SimpleDataEvent.hpp"
#include "platform/headless/HeadlessPlatform.hpp"

namespace zz::test {

inline std::shared_ptr<const ClipTimeline> sectionsTimeline() {
  auto t = std::make_shared<ClipTimeline>();
  t->totalFrames = 10;
  t->labels = {{"idle", 1}, {"wave", 4}, {"nod", 7}};
  return t;
}

class ClipTest : public ::testing::Test {
 protected:
  void frames(int n) { _platform.advance(40.0 * n); }

  void record(LabeledMovieClip& clip) {
    for (auto type :
         {LabeledMovieClip::SECTION_START, LabeledMovieClip::SECTION_END, LabeledMovieClip::LOOP})
      clip.addEventListener(type, _recorder);
  }
  std::vector<std::string> take() { return std::exchange(_events, {}); }

  HeadlessPlatform _platform;
  std::vector<std::string> _events;
  Listener _recorder = Listener::of([this](const Event& e) {
    _events.push_back(e.type() + ":" + static_cast<const SimpleDataEvent&>(e).data().toString());
  });
};

}  // namespace zz::test
