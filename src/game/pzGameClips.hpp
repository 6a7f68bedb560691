// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game's clip libraries, read once from the package folder, and the clips made from them:
// the root clip with its layers and layout markers, and every screen, dialog and display.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/MovieClip.hpp"

namespace zz {

class ClipLibrary;

class pzGameClips {
 public:
  // The clip libraries, in the package folder.
  static const std::vector<std::string>& libraryFiles();
  // The root clip's symbol: layers, markers, menu art, loading indicator, trace field.
  static constexpr std::string_view ROOT_SYMBOL = "rootMC";

  // The root clip's layers, bottom up.
  struct Layers {
    std::shared_ptr<DisplayObjectContainer> bgHolder, bubbleHolder, zibsHolder, foodHolder,
        tipsHolder;
    // The layers of `root`. A layer the clip lacks is traced ("ERROR - clips: the root clip has
    // no layer '<name>'") and made, on top, so the game can run.
    static Layers of(MovieClip& root);
  };

  // Reads every library and makes the root clip, stopped. A library that cannot be read writes
  // an "ERROR - clips" trace line and is left out; the game needs repairing then (`damaged`).
  pzGameClips();
  ~pzGameClips();
  pzGameClips(const pzGameClips&) = delete;
  pzGameClips& operator=(const pzGameClips&) = delete;

  // A new clip of `symbol`. A symbol that no library has gives an empty clip, with the trace
  // line "ERROR - clips: no symbol '<symbol>'".
  std::shared_ptr<MovieClip> create(std::string_view symbol) const;
  const std::shared_ptr<MovieClip>& root() const { return _root; }
  // Each library that could not be read: its file and the reason.
  const std::vector<std::string>& damaged() const { return _damaged; }

 private:
  std::vector<std::shared_ptr<ClipLibrary>> _libraries;
  std::shared_ptr<MovieClip> _root;
  std::vector<std::string> _damaged;
};

}  // namespace zz
