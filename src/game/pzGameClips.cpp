// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/pzGameClips.hpp"

#include "core/Error.hpp"
#include "gfx/clips/ClipLibrary.hpp"
#include "platform/runtime/Trace.hpp"

namespace zz {

// Loads the clip libraries and makes clips from them by symbol, carrying on when something is
// missing: a library that throws an Error is noted, an unknown symbol gives an empty clip and an
// absent layer is made new. The libraries come first, because create() searches them, for the root
// clip as well.
const std::vector<std::string>& pzGameClips::libraryFiles() {
  static const std::vector<std::string> files{"clips/hud.xml", "clips/food.xml",
                                              "clips/screens.xml", "clips/dialogs.xml",
                                              "clips/parents.xml"};
  return files;
}

pzGameClips::pzGameClips() {
  ClipLibrary::ImageCache images;  // a picture that several libraries show is decoded once
  for (const auto& file : libraryFiles()) {
    // Caught inside the loop, so one bad library does not keep the later ones from loading.
    try {
      _libraries.push_back(ClipLibrary::readPackaged(file, images));
    } catch (const Error& e) {
      trace(std::string("ERROR - clips: ") + e.what());
      _damaged.emplace_back(e.what());
    }
  }
  // Not null even if every library failed, since create() then returns an empty clip.
  _root = create(ROOT_SYMBOL);
  _root->stop();
}

pzGameClips::~pzGameClips() = default;

std::shared_ptr<MovieClip> pzGameClips::create(std::string_view symbol) const {
  for (const auto& library : _libraries) {
    // The first library that has the symbol wins, so the order in libraryFiles() decides between
    // duplicates.
    if (library->has(symbol)) return library->create(symbol);
  }
  trace("ERROR - clips: no symbol '" + std::string(symbol) + "'");
  return std::make_shared<MovieClip>();
}

pzGameClips::Layers pzGameClips::Layers::of(MovieClip& root) {
  auto layer = [&root](std::string_view name) {
    auto found = std::dynamic_pointer_cast<DisplayObjectContainer>(root.getChildByName(name));
    // A child of the right name that is not a container also counts as missing.
    if (found) return found;
    trace("ERROR - clips: the root clip has no layer '" + std::string(name) + "'");
    auto made = std::make_shared<Sprite>();
    // The name lets a later lookup on the same root find this layer instead of making another.
    made->setName(std::string(name));
    root.addChild(made);
    return std::static_pointer_cast<DisplayObjectContainer>(made);
  };
  // Looked up in this order, so that missing layers are made (and traced) bottom up.
  Layers layers;
  layers.bgHolder = layer("bgHolder");
  layers.bubbleHolder = layer("bubbleHolder");
  layers.zibsHolder = layer("zibsHolder");
  layers.foodHolder = layer("foodHolder");
  layers.tipsHolder = layer("tipsHolder");
  return layers;
}

}  // namespace zz
