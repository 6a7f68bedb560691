// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Filled rectangles and ellipses. A shape is hit by its geometry, not by its bounding box, and
// a fill of any colour counts, a fully transparent one included: an invisible shape can still
// take taps.

#include <cstdint>
#include <vector>

#include "platform/display/DisplayObject.hpp"

namespace zz {

class Shape : public DisplayObject {
 public:
  // Colours are 0xRRGGBB with a separate alpha in [0, 1].
  void drawRect(double x, double y, double width, double height, std::uint32_t rgb,
                double alpha = 1);
  void drawEllipse(double x, double y, double width, double height, std::uint32_t rgb,
                   double alpha = 1);
  void clear();

  Rectangle localBounds() const override;
  Content content() override;

 protected:
  bool hitLocal(Point local) const override;

 private:
  struct Fill {
    bool ellipse;
    Rectangle rect;
    std::uint32_t argb;
  };
  static bool covers(const Fill& f, double x, double y);
  // The fill that alone colours the whole pixel (`NO_FILL` when none touches it); null when an
  // edge runs through it.
  const Fill* solidFill(const Rectangle& cell) const;
  void rasterize();

  static inline const Fill NO_FILL{false, {}, 0};
  std::vector<Fill> _fills;
  ImagePtr _raster;  // the fills drawn at the bounds' whole-pixel origin
  Rectangle _rasterRect;
  bool _dirty = false;
};

}  // namespace zz
