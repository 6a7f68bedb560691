// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A sound built into the application: a described class (see ClassBuilder) deriving from
// BuiltInSound, whose instances hand over compressed sound data compiled into the program.
// A CachedSound made from such a class creates an instance and decodes its data when loaded.

#include <cstdint>
#include <span>

#include "core/Object.hpp"

namespace zz {

class BuiltInSound : public Object {
 public:
  // The compressed sound data (MP3); it must stay valid while the instance lives.
  virtual std::span<const std::uint8_t> data() const = 0;
};

}  // namespace zz
