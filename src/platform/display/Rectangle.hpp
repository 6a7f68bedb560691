// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An axis-aligned rectangle: top-left corner and size.

#include <algorithm>

namespace zz {

struct Rectangle {
  double x = 0;
  double y = 0;
  double width = 0;
  double height = 0;

  bool operator==(const Rectangle&) const = default;
  bool empty() const { return width <= 0 || height <= 0; }
  double right() const { return x + width; }
  double bottom() const { return y + height; }
  bool contains(double px, double py) const {
    return px >= x && px < x + width && py >= y && py < y + height;
  }
  // The smallest rectangle holding both; an empty side gives the other.
  Rectangle united(const Rectangle& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    double l = std::min(x, o.x), t = std::min(y, o.y);
    return {l, t, std::max(right(), o.right()) - l, std::max(bottom(), o.bottom()) - t};
  }
};

}  // namespace zz
