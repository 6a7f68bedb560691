// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The way one property goes from its start to its end as a tween's eased progress runs from 0
// to 1: straight; along a quadratic Bézier curve pulled by control values; or through a list
// of values, passing each in turn at equal steps of progress.

#include <vector>

namespace zz {

class TweenPath {
 public:
  enum class Kind { Straight, Bezier, Through };

  TweenPath() = default;
  TweenPath(Kind kind, std::vector<double> inner) : _kind(kind), _inner(std::move(inner)) {}

  // With one control value c the curve is (1−t)²·start + 2t(1−t)·c + t²·end; with several the
  // curve is a chain of quadratic pieces joined at the midpoints between control values.
  static TweenPath bezier(std::vector<double> controls) {
    return {Kind::Bezier, std::move(controls)};
  }
  // The values passed through between start and end, in order (a smooth Catmull-Rom curve).
  static TweenPath through(std::vector<double> values) {
    return {Kind::Through, std::move(values)};
  }

  // Becomes an empty path of `kind`, keeping its storage, then takes its inner values one by
  // one: a tween started again refills its paths without allocating.
  void reset(Kind kind) {
    _kind = kind;
    _inner.clear();
  }
  void add(double inner) { _inner.push_back(inner); }

  double at(double start, double end, double t) const;
  Kind kind() const { return _kind; }

 private:
  Kind _kind = Kind::Straight;
  std::vector<double> _inner;
};

}  // namespace zz
