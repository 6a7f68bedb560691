// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The runtime of the windowed game: the machine's clock. The backend drives it with
//
//   while (running) {
//     rt.loop().iterate(rt.clock().now());
//     wait for input at most rt.loop().msUntilNextDue(rt.clock().now())
//   }

#include "platform/runtime/Runtime.hpp"

namespace zz {

class RealRuntime final : public Runtime {
 public:
  // The backend chooses the seed (a fresh one per run gives a fresh game).
  explicit RealRuntime(std::uint64_t seed);
};

}  // namespace zz
