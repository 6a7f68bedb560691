// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tween/TweenPath.hpp"

#include <algorithm>
#include <cmath>

namespace zz {

namespace {
double quad(double p0, double c, double p1, double t) {
  double u = 1 - t;
  return u * u * p0 + 2 * t * u * c + t * t * p1;
}
double catmullRom(double p0, double p1, double p2, double p3, double t) {
  double t2 = t * t, t3 = t2 * t;
  return 0.5 * (2 * p1 + (p2 - p0) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t2 +
                (3 * p1 - p0 - 3 * p2 + p3) * t3);
}
// The piece of a chain of n pieces that progress t falls in, and t within it. Eased progress
// may leave [0, 1] (elastic): the end pieces then carry on.
std::pair<std::size_t, double> piece(std::size_t n, double t) {
  double scaled = t * static_cast<double>(n);
  auto i =
      static_cast<std::size_t>(std::clamp(std::floor(scaled), 0.0, static_cast<double>(n - 1)));
  return {i, scaled - static_cast<double>(i)};
}
}  // namespace

double TweenPath::at(double start, double end, double t) const {
  if (_kind == Kind::Straight || _inner.empty()) return start + (end - start) * t;
  if (_kind == Kind::Bezier) {
    std::size_t n = _inner.size();  // pieces: one per control value
    auto [i, u] = piece(n, t);
    double from = i == 0 ? start : (_inner[i - 1] + _inner[i]) / 2;
    double to = i + 1 == n ? end : (_inner[i] + _inner[i + 1]) / 2;
    return quad(from, _inner[i], to, u);
  }
  // The values passed, start and end included, read in place: this runs at every frame.
  const std::size_t last = _inner.size() + 1;
  auto value = [&](std::size_t k) { return k == 0 ? start : k == last ? end : _inner[k - 1]; };
  auto [i, u] = piece(last, t);  // pieces between successive values
  double before = value(i == 0 ? 0 : i - 1);
  double after = value(i + 2 <= last ? i + 2 : i + 1);
  return catmullRom(before, value(i), value(i + 1), after, u);
}

}  // namespace zz
