// SPDX-License-Identifier: GPL-3.0-or-later
#include "e2e/ChildsFingers.hpp"

#include <random>
#include <sstream>

namespace zz::test {

// Both functions write an input script as text, each line starting with its time, and draw every
// choice from a generator seeded by the caller, so that a run can be repeated. Time moves from
// `from` in steps until it reaches `to`; an empty span gives an empty script.
std::string childsFingers(unsigned seed, double from, double to) {
  std::mt19937 chance(seed);
  std::uniform_real_distribution<double> unit(0, 1);
  const auto x = [&] { return std::to_string(static_cast<int>(unit(chance) * 1024)); };
  const auto y = [&] { return std::to_string(static_cast<int>(unit(chance) * 600)); };
  std::ostringstream out;
  int holds = 0;
  for (double t = from; t < to; t += 1.0 / 3) {
    const double kind = unit(chance);
    if (kind < 0.05) {
      // Ids go 2, 3, 4, 5 and then 2 again, so holds that overlap seldom share one.
      const int id = 2 + holds++ % 4;
      const std::string at = x() + " " + y();
      // The release is written at once but lies 0.5 to 2.5 s ahead, so lines may be out of time
      // order and pass `to`.
      out << t << " down " << id << " " << at << "\n"
          << t + 0.5 + 2 * unit(chance) << " up " << id << " " << at << "\n";
    } else if (kind < 0.1) {
      out << t << " drag " << x() << " " << y() << " " << x() << " " << y() << " 0.3\n";
    } else {
      out << t << " tap " << x() << " " << y() << "\n";
    }
    // At three steps a second, one chance in 60 comes about every 20 s.
    if (unit(chance) < 1.0 / 60) out << t << (unit(chance) < 0.5 ? " escape\n" : " close\n");
  }
  return out.str();
}

std::string switchPresses(unsigned seed, double from, double to) {
  std::mt19937 chance(seed);
  std::uniform_real_distribution<double> unit(0, 1);
  const auto at = [&] {
    return std::to_string(static_cast<int>(unit(chance) * 1024)) + " " +
           std::to_string(static_cast<int>(unit(chance) * 600));
  };
  static constexpr const char* KEYS[] = {"space", "enter", "tab"};
  std::ostringstream out;
  for (double t = from; t < to; t += 0.2 + 0.6 * unit(chance)) {
    const double kind = unit(chance);
    if (kind < 0.5) {
      // The remainder keeps the index within the three keys even if the product rounds up to 3.
      out << t << " key " << KEYS[static_cast<int>(unit(chance) * 3) % 3] << "\n";
    } else if (kind < 0.75) {
      out << t << " click " << at() << "\n";
    } else {
      out << t << " tap " << at() << "\n";
    }
  }
  return out.str();
}

}  // namespace zz::test
