// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The tip strip at the bottom of the screen (x 300–825, y 525–600; 47.5 px further left in
// "baby", where there is no meter). During a player's first games it shows one tip at a time, in
// the order of TIP_FRAMES, each only while the situation lets the player act on it and until the
// player has done it (or, for "combo" and "double", for six seconds). A game that completes the
// mode's last tip ("double" in "classic", "combo" in "time", "bonus" in "baby") adds a completed
// tip session to the store; after TIP_SHOW_SESSIONS of them, or with the tutorial switched off,
// tips no longer show. The tips are the tiles (525 × 75) of "tipsSpriteSheet.png".
//
// One object, made by the manager; the context reaches it as `tip`.

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "constants/pz.hpp"
#include "core/Record.hpp"
#include "game/pzGameContext.hpp"
#include "gfx/SpriteSheet.hpp"
#include "platform/tween/Tween.hpp"

namespace zz {

class pzBitmapLoader;

class pzTip : public SpriteSheet {
 public:
  explicit pzTip(pzGameContext& game);
  ~pzTip() override;

  // Loads the tips sheet, then sends ALL_TIPS_READY. A sheet that cannot be loaded is traced
  // and the event still sent: the game then runs without tips.
  void load();
  // The sheet and its tile size; sends ALL_TIPS_READY.
  void init(ImagePtr sheet, int tileWidth, int tileHeight) override;
  // A game starts: transparent, `on` re-read from the store's tip-session count, every tip's
  // count back to 0.
  void reset();
  // Once per frame, last of the frame loop: offers the first tip not yet completed when the
  // situation fits it, takes it away when it no longer fits, and ends a timed tip.
  void update() override;

  // How often the tip `name` (one of TIP_FRAMES) was completed in this game.
  int showCount(std::string_view name) const;
  void setShowCount(std::string_view name, int count);

  // Shows the tip `name`, with a limit in frames (≤ 0: none). Nothing while another tip is on
  // screen, fading out included; the same tip fading out comes back.
  void showTip(std::string_view name, int timeLimit);
  // The player did `name` (counted when it is the tip shown), or, without a name, the situation
  // no longer fits. The strip then fades out after a pause that keeps a tip on screen for about
  // 1.4 s in all. A tip of another name changes nothing.
  void hideTip(std::string_view name = {});
  void show();
  // Fades out over 0.3 s after `delay` s, then remove. A fade under way is not restarted.
  void hide(double delay = 0);
  void add();
  void remove();

  std::shared_ptr<pzBitmapLoader> bitmap;
  bool inside = false;
  bool active = false;  // shown and not fading out
  bool hiding = false;  // a fade-out is under way
  int time = 0;         // frames the current tip has been shown
  int timeTo = 0;       // its limit; ≤ 0 for none
  bool on = false;      // tips are switched on (set by the store)
  std::string curTip;
  bool doneAll = false;  // this game's tips are complete

 private:
  void onLoaded(const Event& e);
  void onFailed(const Event& e);
  // The tip that completes a session in the current mode.
  std::string_view lastTip() const;
  // The place of tip `name` in TIP_FRAMES.
  static std::size_t indexOf(std::string_view name);

  pzGameContext& _game;
  std::array<int, pz::TIP_FRAMES.size()> _showCounts{};  // in the order of TIP_FRAMES
  // The fades in and out, each started again in place (Tween::restart) from its kept
  // description, so that tips coming and going in play allocate nothing.
  TweenPtr _fadeIn, _fadeOut;
  Record _fadeInLeg, _fadeOutLeg;
};

}  // namespace zz
