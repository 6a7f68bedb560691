// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The layer laid over the screen while the chosen creature loads. It stays invisible, so it only
// keeps taps from reaching what lies below while it is shown.

#include "game/pzGameContext.hpp"
#include "game/pzSimpleItem.hpp"

namespace zz {

class pzMidLoader : public pzSimpleItem {
 public:
  explicit pzMidLoader(pzGameContext& game);
};

}  // namespace zz
