// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/display/Matrix.hpp"

#include <cmath>
#include <numbers>

namespace zz {

// Builds, composes, inverts and tests affine transforms, leaving the operands unchanged.
Matrix Matrix::fromTransform(double x, double y, double scaleX, double scaleY, double rotation) {
  Matrix m;
  if (rotation == 0) {
    m.a = scaleX;
    m.d = scaleY;
  } else {
    double r = rotation * std::numbers::pi / 180;
    double cs = std::cos(r), sn = std::sin(r);
    m.a = scaleX * cs;
    m.b = scaleX * sn;
    m.c = -scaleY * sn;
    m.d = scaleY * cs;
  }
  m.tx = x;
  m.ty = y;
  return m;
}

Matrix Matrix::operator*(const Matrix& n) const {
  return {a * n.a + c * n.b, b * n.a + d * n.b,        a * n.c + c * n.d,
          b * n.c + d * n.d, a * n.tx + c * n.ty + tx, b * n.tx + d * n.ty + ty};
}

bool Matrix::invert(Matrix& out) const {
  double det = determinant();
  // On failure out is left untouched.
  if (det == 0 || !std::isfinite(det)) return false;
  out.a = d / det;
  out.b = -b / det;
  out.c = -c / det;
  out.d = a / det;
  // Uses the inverted linear part, so it must follow the four lines above: scale 2 with tx 10
  // gives a 0.5 and tx -5. As out is written while this matrix is read, they must be different
  // objects.
  out.tx = -(out.a * tx + out.c * ty);
  out.ty = -(out.b * tx + out.d * ty);
  return true;
}

bool Matrix::shears() const {
  // The dot product of the two axis images, relative to their lengths.
  double dot = a * c + b * d;
  double lengths = std::hypot(a, b) * std::hypot(c, d);
  // The tolerance grows with the axis lengths; a zero axis compares 0 with 0 and counts as
  // unsheared.
  return std::abs(dot) > 1e-9 * lengths;
}

}  // namespace zz
