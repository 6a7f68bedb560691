// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/display/TextField.hpp"

#include <algorithm>
#include <cmath>

#include "platform/display/FontEngine.hpp"

namespace zz {

// Keeps a text, its format and its box, and draws the text lazily: a real change of text or format
// only marks the picture stale, and content() renders it again when next asked. The box decides
// just where the finished picture goes, so resizing never causes a new render.
void TextField::setText(std::string text) {
  if (text == _text) return;
  _text = std::move(text);
  _stale = true;
}

void TextField::setFormat(const TextFormat& format) {
  if (format == _format) return;
  _format = format;
  _stale = true;
}

void TextField::setTextColor(std::uint32_t rgb) {
  TextFormat f = _format;
  // Drops any alpha bits; going through setFormat means an unchanged colour costs no render.
  f.color = rgb & 0xFFFFFF;
  setFormat(f);
}

void TextField::setWidth(double w) { _boxWidth = std::max(0.0, w); }
void TextField::setHeight(double h) { _boxHeight = std::max(0.0, h); }

double TextField::textWidth() const {
  FontEngine* fe = FontEngine::installed();
  return fe && !_text.empty() ? fe->measure(_text, _format).width : 0;
}

double TextField::textHeight() const {
  FontEngine* fe = FontEngine::installed();
  return fe && !_text.empty() ? fe->measure(_text, _format).height : 0;
}

Rectangle TextField::localBounds() const { return {0, 0, _boxWidth, _boxHeight}; }

DisplayObject::Content TextField::content() {
  if (_stale) {
    FontEngine* fe = FontEngine::installed();
    _rendered = fe && !_text.empty() ? fe->render(_text, _format) : nullptr;
    _stale = false;
  }
  if (!_rendered) return {};
  double w = _rendered->width(), h = _rendered->height();
  double x = GUTTER;  // whole pixels keep the glyphs crisp
  // A text 41 wide in a box of 100 starts at round(29.5) = 30 when centred and at 100 - 2 - 41 =
  // 57 when right-aligned.
  if (_format.align == TextAlign::Center) x = std::round((_boxWidth - w) / 2);
  if (_format.align == TextAlign::Right) x = std::round(_boxWidth - GUTTER - w);
  return {_rendered.get(), {x, GUTTER, w, h}, true};
}

}  // namespace zz
