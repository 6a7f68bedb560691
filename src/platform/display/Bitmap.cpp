// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/display/Bitmap.hpp"

namespace zz {

// Measures a bitmap by its image's width and height and draws over that same rectangle; with no
// image or a disposed one, the content's image is null.
Rectangle Bitmap::localBounds() const {
  if (!_image || _image->disposed()) return {};
  return {0, 0, static_cast<double>(_image->width()), static_cast<double>(_image->height())};
}

DisplayObject::Content Bitmap::content() {
  if (!_image || _image->disposed()) return {};
  return {_image.get(), localBounds(), _smoothing};
}

}  // namespace zz
