// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/zib/pzAllZibs.hpp"

#include <string>

#include "constants/pz.hpp"
#include "game/pzSimpleItem.hpp"
#include "game/zib/pzZib.hpp"
#include "gfx/PackedSpriteSheet.hpp"
#include "gfx/pzBitmapLoader.hpp"
#include "platform/runtime/DelayedCall.hpp"
#include "platform/runtime/Trace.hpp"

namespace zz {

namespace {
// Makes the creatures and gets them ready for a game. init() loads the fall picture, then its
// packed sheet, and makeZibs() follows whether that worked or not. For a game, myZib must be set
// before afterSelect(), which loads that creature and unloads the others. Their ZIB_READY answers
// are counted, and after the last one placeZibs() brings in the chosen creature and sends the rest
// away. ALL_ZIB_READY ends both the making and the placing.
constexpr double PLACE_DELAY = 0.2;        // s after the last creature answered
constexpr double LOADER_HIDE_DELAY = 0.3;  // s after the creatures are placed
}  // namespace

pzAllZibs::pzAllZibs(pzGameContext& game, TouchFactory makeTouch)
    : _game(game), _makeTouch(std::move(makeTouch)) {}

pzAllZibs::~pzAllZibs() {
  // Both delayed calls hold `this` and must not fire once the object is gone.
  _placing.cancel();
  _loaderHiding.cancel();
}

void pzAllZibs::init() {
  fallBitmap =
      std::make_shared<pzBitmapLoader>(std::string(pz::IMAGES_FOLDER) + std::string(pz::FALL_FILE));
  fallBitmap->addEventListener(pzBitmapLoader::BITMAP_LOADED,
                               Listener::member(this, &pzAllZibs::onFallLoaded));
  fallBitmap->addEventListener(pzBitmapLoader::BITMAP_ERROR,
                               Listener::member(this, &pzAllZibs::onFallFailed));
  fallBitmap->load();
}

void pzAllZibs::onFallLoaded(const Event&) {
  fallSheet = std::make_shared<PackedSpriteSheet>(
      fallBitmap->data(), std::string(pz::IMAGES_FOLDER) + std::string(pz::FALL_FILE_XML),
      Listener::of([this](const Event&) { makeZibs(); }),
      Listener::member(this, &pzAllZibs::onFallFailed));
}

void pzAllZibs::onFallFailed(const Event&) {
  trace("ERROR - the creatures' fall animation cannot be loaded; they fall unseen");
  // Dropped so that the creatures are made with a null sheet; the game goes on without the
  // animation.
  fallSheet.reset();
  makeZibs();
}

void pzAllZibs::makeZibs() {
  constexpr auto order = pz::all<pzZibColor>();
  for (std::size_t i = 0; i < order.size(); ++i) {
    // Without a factory the creature gets a null touch. The fall sheet is one object shared by the
    // whole set.
    allZibs[i] =
        std::make_shared<pzZib>(_game, order[i], _makeTouch ? _makeTouch() : nullptr, fallSheet);
  }
  dispatchEvent(pz::ALL_ZIB_READY);
}

pzZib* pzAllZibs::byColor(pzZibColor color) const {
  for (const auto& zib : allZibs)
    if (zib && zib->color == color) return zib.get();
  // Reached when no creature has the colour, and also before they are made, so callers must expect
  // null.
  return nullptr;
}

void pzAllZibs::update() {
  for (const auto& zib : allZibs)
    if (zib) zib->update();
}

void pzAllZibs::afterSelect() {
  // The count belongs to one selection; a total left from the last game would keep this one from
  // matching.
  nZibsReady = 0;
  if (!allZibs[0]) {
    // The creatures are made once their fall sheet is in; a game asked for before that gets
    // its answer at once rather than waiting for creatures that will not come.
    trace("ERROR - zibs: a game was asked for before the creatures were made");
    dispatchEvent(pz::ALL_ZIB_READY);
    return;
  }
  if (_game.midLoader) _game.midLoader->show();
  for (const auto& zib : allZibs) {
    // Added before load() or unload(), so an answer sent from within that call is counted too.
    zib->addEventListener(pz::ZIB_READY, Listener::member(this, &pzAllZibs::onZibReady));
    if (zib.get() == myZib) {
      zib->load();
    } else {
      zib->unload();
    }
  }
}

void pzAllZibs::onZibReady(const Event& e) {
  // afterSelect() adds the listener again for the next game, so it is taken off after one answer.
  e.target()->removeEventListener(pz::ZIB_READY, Listener::member(this, &pzAllZibs::onZibReady));
  Image::reclaimMemory();
  // The unloaded creatures count as well: placing waits for the whole set, not just the chosen
  // one.
  if (++nZibsReady == static_cast<int>(allZibs.size())) {
    _placing = DelayedCall::after(PLACE_DELAY, [this] { placeZibs(); });
  }
}

void pzAllZibs::placeZibs() {
  for (const auto& zib : allZibs) {
    if (zib.get() == myZib) {
      zib->select();
    } else {
      zib->runaway();
    }
  }
  dispatchEvent(pz::ALL_ZIB_READY);
  // The loader goes a little after the event, so it still covers the screen while the creatures
  // take their places.
  _loaderHiding = DelayedCall::after(LOADER_HIDE_DELAY, [this] {
    if (_game.midLoader) _game.midLoader->hide();
  });
}

}  // namespace zz
