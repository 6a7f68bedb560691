// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A short floating text where something happened: the points of a right food, a bonus's name,
// an error's price, a combo. One clip `scorePopupMC`, played from its label "pop"; it sends
// "GONE" when done and takes itself away. Each food item and the round own one.

#include <cstdint>
#include <memory>
#include <string_view>

#include "core/Event.hpp"
#include "game/pzGameContext.hpp"
#include "platform/display/MovieClip.hpp"

namespace zz {

class pzTextPopup {
 public:
  // Colours the callers use.
  static constexpr std::uint32_t RIGHT_FOOD = 0x00FF00;
  static constexpr std::uint32_t BONUS = 0xFFE800;
  static constexpr std::uint32_t ERROR = 0xFF0000;
  static constexpr std::uint32_t COMBO = 0xAAAAFF;

  explicit pzTextPopup(pzGameContext& game);
  ~pzTextPopup();
  pzTextPopup(const pzTextPopup&) = delete;
  pzTextPopup& operator=(const pzTextPopup&) = delete;

  // Shows `text` in `textColor` (24-bit RGB) at (x, y) on top of the game's display, its
  // box fitted to the text; a show while on screen starts again at the new place. The text
  // "0" shows nothing.
  void show(std::string_view text, std::uint32_t textColor, double x, double y);
  // Takes the popup away (also on "GONE").
  void hide();

  std::shared_ptr<MovieClip> mc;
  bool inside = false;

 private:
  void onGone(const Event&);

  pzGameContext& _game;
};

}  // namespace zz
