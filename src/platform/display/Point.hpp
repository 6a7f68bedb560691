// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A point or a vector of the display's coordinate spaces (logical pixels, y downwards).

namespace zz {

struct Point {
  double x = 0;
  double y = 0;
  bool operator==(const Point&) const = default;
};

}  // namespace zz
