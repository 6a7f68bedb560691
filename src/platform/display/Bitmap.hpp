// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Shows an image with its top-left corner at the origin. Several bitmaps may share one image;
// drawing into the image shows in all of them at the next frame.

#include "platform/display/DisplayObject.hpp"

namespace zz {

class Bitmap : public DisplayObject {
 public:
  explicit Bitmap(ImagePtr image = nullptr, bool smoothing = false)
      : _image(std::move(image)), _smoothing(smoothing) {}

  const ImagePtr& image() const { return _image; }
  void setImage(ImagePtr image) { _image = std::move(image); }
  // Smoothing filters the image when it is drawn scaled or rotated.
  bool smoothing() const { return _smoothing; }
  void setSmoothing(bool v) { _smoothing = v; }

  Rectangle localBounds() const override;
  Content content() override;

 private:
  ImagePtr _image;
  bool _smoothing;
};

}  // namespace zz
