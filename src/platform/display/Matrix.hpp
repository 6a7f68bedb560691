// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A 2D affine transform: (x, y) maps to (a x + c y + tx, b x + d y + ty). Composing `m * n`
// applies n first, then m, so a child's screen transform is parent * local.

#include "platform/display/Point.hpp"

namespace zz {

struct Matrix {
  double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  // Scale, then rotate (degrees, clockwise on screen), then translate: a display object's
  // local transform.
  static Matrix fromTransform(double x, double y, double scaleX, double scaleY, double rotation);

  Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  Matrix operator*(const Matrix& n) const;
  double determinant() const { return a * d - b * c; }
  // The inverse; a singular matrix (a zero scale) gives none, so that nothing maps into it.
  bool invert(Matrix& out) const;
  // True when the two axes are no longer perpendicular: only a shear needs general geometry.
  bool shears() const;
};

}  // namespace zz
