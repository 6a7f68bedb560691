// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Easing curves: progress in [0, 1] to eased progress, 0 at 0 and 1 at 1. The default of every
// tween is the quadratic ease-out.

#include <string_view>

namespace zz::Ease {

using Fn = double (*)(double);

double linear(double t);
double quadOut(double t);
double sineInOut(double t);
double sineOut(double t);
// Overshoots and settles: amplitude 1, period 0.3 of the duration.
double elasticOut(double t);

// The curve of a name ("linear", "quadOut", "sineInOut", "sineOut", "elasticOut"); null when
// the name is unknown.
Fn byName(std::string_view name);

}  // namespace zz::Ease
