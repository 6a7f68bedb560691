// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/tween/Ease.hpp"

#include <cmath>
#include <numbers>

namespace zz::Ease {

// Plain functions from progress to eased progress, with a table by which a tween's record picks
// one by name.
double linear(double t) { return t; }
double quadOut(double t) { return t * (2 - t); }
double sineInOut(double t) { return -(std::cos(std::numbers::pi * t) - 1) / 2; }
double sineOut(double t) { return std::sin(t * std::numbers::pi / 2); }

double elasticOut(double t) {
  if (t <= 0) return 0;
  // The formula itself gives about 1.0005 at 1 (2^-10 times a sine of 0.5, plus 1), so the end is
  // pinned.
  if (t >= 1) return 1;
  constexpr double period = 0.3;
  constexpr double shift = period / 4;  // amplitude 1: the curve starts at 0
  return std::pow(2, -10 * t) * std::sin((t - shift) * 2 * std::numbers::pi / period) + 1;
}

Fn byName(std::string_view name) {
  struct Named {
    std::string_view name;
    Fn fn;
  };
  static constexpr Named all[] = {{"linear", linear},
                                  {"quadOut", quadOut},
                                  {"sineInOut", sineInOut},
                                  {"sineOut", sineOut},
                                  {"elasticOut", elasticOut}};
  // Names match exactly, case included; on null Tween::configure warns and keeps its default
  // curve.
  for (const auto& n : all)
    if (n.name == name) return n.fn;
  return nullptr;
}

}  // namespace zz::Ease
