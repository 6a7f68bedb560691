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
  auto i = static_cast<std::size_t>(std::clamp(std::floor(scaled), 0.0, static_cast<double>(n - 1)));
  return {i, scaled - static_cast<double>(i)};
}
}  // namespace

double TweenPath::at(double start, double end, double t) const {
  if (_kind == Kind::Straight || _inner.empty()) return start + (end - start) * t;
  std::vector<double> pts;
  pts.reserve(_inner.size() + 2);
  pts.push_back(start);
  pts.insert(pts.end(), _inner.begin(), _inner.end());
  pts.push_back(end);
  if (_kind == Kind::Bezier) {
    std::size_t n = _inner.size();  // pieces: one per control value
    auto [i, u] = piece(n, t);
    double from = i == 0 ? start : (_inner[i - 1] + _inner[i]) / 2;
    double to = i + 1 == n ? end : (_inner[i] + _inner[i + 1]) / 2;
    return quad(from, _inner[i], to, u);
  }
  std::size_t n = pts.size() - 1;  // pieces between successive values
  auto [i, u] = piece(n, t);
  double before = i == 0 ? pts[0] : pts[i - 1];
  double after = i + 2 < pts.size() ? pts[i + 2] : pts[i + 1];
  return catmullRom(before, pts[i], pts[i + 1], after, u);
}

}  // namespace zz
