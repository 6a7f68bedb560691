// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// "What we learned", opened from the parents' corner: for every colour and treat a bar the
// height of how often it was asked, filled in the food's own colour as far as it was fed right
// and faintly for the wrong feeds, the request's own bubble under it and, over it, the bubble of
// what was given instead most often; under the chart one sentence in the language in use. Two
// buttons choose all play or the last 7 days. Everything comes from the device's store.

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "game/pzButtons.hpp"
#include "game/pzGameContext.hpp"
#include "game/pzSimpleItem.hpp"
#include "store/pzLearning.hpp"

namespace zz {

class pzLearned : public pzSimpleItem {
 public:
  explicit pzLearned(pzGameContext& game);

  void show() override;
  void hide() override;

  // The sentence for `report` in the language in use: the items known well (fed right at
  // least KNOWN_RIGHT times, and four times as often as wrong), then the one mix-up given most
  // often (at least MIX_UP times).
  static std::string sentence(const pzLearning::Report& report);
  static constexpr int KNOWN_RIGHT = 3;
  static constexpr int MIX_UP = 2;
  // The sentence in lines of at most `width` characters, broken between words.
  static std::vector<std::string> lines(const std::string& text, std::size_t width);

 private:
  void onTap(const std::string& name);
  void draw();
  // A bubble picture of `item` at `scale`, its top-left at (x, y); none before the sheet loads.
  void addBubble(std::string_view item, double scale, double x, double y);

  pzButtons _buttons;
  std::shared_ptr<DisplayObjectContainer> _chart;
  bool _recent = false;  // the last 7 days, else all play
};

}  // namespace zz
