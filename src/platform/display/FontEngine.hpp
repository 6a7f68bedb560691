// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Measures and draws text for text fields. The display tree holds no font code of its own: a
// backend installs its engine at start-up (the SDL backends install one over the game's font);
// without one, text has no size and draws nothing.

#include <memory>
#include <string>

#include "platform/display/Image.hpp"
#include "platform/display/TextFormat.hpp"

namespace zz {

class FontEngine {
 public:
  struct Size {
    double width = 0;
    double height = 0;
  };

  virtual ~FontEngine() = default;
  // The size of the drawn text; lines are separated by '\n' and aligned as the format says.
  virtual Size measure(const std::string& text, const TextFormat& format) = 0;
  // The text drawn in the format's colour on transparency; null for an empty text.
  virtual ImagePtr render(const std::string& text, const TextFormat& format) = 0;

  // Installs the engine text fields use; returns the one it replaces, to be put back.
  static std::shared_ptr<FontEngine> install(std::shared_ptr<FontEngine> engine);
  static FontEngine* installed();
};

}  // namespace zz
