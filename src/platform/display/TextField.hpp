// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A box of text in one format. The box (width × height) places the text: it is aligned inside
// the box's width with a 2-pixel gutter, from the box's top. The box is what takes taps.
// Setting the width or height resizes the box; the text is never scaled by it.

#include <string>

#include "platform/display/DisplayObject.hpp"
#include "platform/display/TextFormat.hpp"

namespace zz {

class TextField : public DisplayObject {
 public:
  static constexpr double GUTTER = 2;

  TextField() = default;

  const std::string& text() const { return _text; }
  void setText(std::string text);
  const TextFormat& format() const { return _format; }
  void setFormat(const TextFormat& format);
  std::uint32_t textColor() const { return _format.color; }
  void setTextColor(std::uint32_t rgb);

  void setWidth(double w) override;
  void setHeight(double h) override;
  double boxWidth() const { return _boxWidth; }
  double boxHeight() const { return _boxHeight; }

  // The width and height of the drawn text (0 without a font engine).
  double textWidth() const;
  double textHeight() const;

  Rectangle localBounds() const override;
  Content content() override;

 private:
  std::string _text;
  TextFormat _format;
  double _boxWidth = 100;
  double _boxHeight = 100;
  ImagePtr _rendered;  // the text as drawn for the current text and format
  bool _stale = true;
};

}  // namespace zz
