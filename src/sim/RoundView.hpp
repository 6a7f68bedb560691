// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a player sees of the game, read from the manager's public state and nothing else:
// whether a round is live, the food within reach and whether it fits the request, where the
// creature's mouth is, and where the buttons a player may press are on the screen.

#include <optional>
#include <string_view>
#include <vector>

#include "platform/display/DisplayObject.hpp"
#include "platform/display/Point.hpp"
#include "platform/display/Rectangle.hpp"

namespace zz {
class pzFoodItem;
class pzManager;
class pzSimpleItem;
}  // namespace zz

namespace zz::sim {

class RoundView {
 public:
  explicit RoundView(const pzManager& manager) : _m(manager) {}

  // A round is live and not paused: food may be grabbed.
  bool live() const;
  // The items a touch can grab now: on screen, waiting for a grab, neither dragged nor being
  // eaten. In the spawner's order.
  // Valid until the next call: the list is kept, so that a bot's look allocates nothing.
  const std::vector<pzFoodItem*>& grabbable() const;
  // Whether `item` would be eaten as right if fed now: the request, any food while the
  // rainbow is on, or a bonus other than poison.
  bool fits(const pzFoodItem& item) const;
  // Where `item`'s centre is on the screen (a touch there grabs it).
  static Point centre(const pzFoodItem& item);
  // The creature's mouth on the screen; none without a creature or while it jumps sides (a
  // release then never feeds).
  std::optional<Point> mouth() const;

  // The side panel's pause button while the panel is shown; null otherwise.
  DisplayObjectPtr pauseButton() const;

  // The child named `name` anywhere inside `item`'s clip; null when it has none.
  static DisplayObjectPtr button(const pzSimpleItem& item, std::string_view name);
  // Where `target` lies on the screen, and its centre; none when it is not on the stage.
  static std::optional<Rectangle> boundsOf(const DisplayObjectPtr& target);
  static std::optional<Point> centreOf(const DisplayObjectPtr& target);

 private:
  const pzManager& _m;
  mutable std::vector<pzFoodItem*> _grabbable;
};

}  // namespace zz::sim
