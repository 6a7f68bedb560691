// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pixels in memory: width × height straight-alpha RGBA, 4 bytes a pixel in the order R, G, B,
// A. Every change of the pixels raises `version`, which renderers compare to refresh what they
// made from the image. A disposed image has no pixels and a size of 0 × 0; drawing from or
// into it does nothing.
//
// A drawing can be deferred (`paintLater`): it is made when the pixels are next read or
// changed, so a picture that is replaced before anyone looks at it costs nothing.

#include <cstdint>
#include <functional>
#include <memory>

#include "core/Object.hpp"
#include "platform/display/Rectangle.hpp"

namespace zz {

class Image;
using ImagePtr = std::shared_ptr<Image>;

class Image : public Object {
 public:
  // Pixel memory with the function that frees it: the image's own, or a buffer taken over.
  using Pixels = std::unique_ptr<std::uint8_t[], void (*)(void*)>;
  // Asks for pixels left as they come from the allocator, for a caller that writes every one
  // before any is read (a decoder, a copy).
  struct Unfilled {};

  // A new image filled with `argb` (0xAARRGGBB; fully transparent by default). A size below
  // 1 or above 8192 is a programming error (std::invalid_argument).
  Image(int width, int height, std::uint32_t argb = 0);
  Image(int width, int height, Unfilled);
  // Takes over `pixels`, width × height × 4 bytes in this class's byte order: a decoder's own
  // buffer kept instead of copied. Null pixels are a programming error, like a bad size.
  Image(int width, int height, Pixels pixels);
  static ImagePtr make(int width, int height, std::uint32_t argb = 0) {
    return std::make_shared<Image>(width, height, argb);
  }

  // Names this image for as long as the process runs (addresses get reused, ids do not).
  std::uint64_t id() const { return _id; }
  int width() const { return _width; }
  int height() const { return _height; }
  std::uint64_t version() const { return _version; }
  bool disposed() const { return !_pixels; }

  // The pixel as 0xAARRGGBB; 0 outside the image.
  std::uint32_t getPixel32(int x, int y) const;
  void setPixel32(int x, int y, std::uint32_t argb);
  void fillRect(const Rectangle& rect, std::uint32_t argb);

  // Copies the rectangle `from` of `source` to (destX, destY) of this image, replacing the
  // pixels, alpha included (no blending). Parts outside either image are clipped away.
  void copyPixels(const Image& source, const Rectangle& from, int destX, int destY);

  // Defers a drawing into this image: `paint` runs once, before the pixels are next read or
  // changed (any reader or writer of this class). A later call replaces a drawing not yet
  // made, so `paint` must cover everything an earlier one would have drawn. The version rises
  // at once: renderers see the change. A callable that holds little (a pointer) allocates
  // nothing.
  void paintLater(std::function<void(Image&)> paint);
  // Makes a deferred drawing now (nothing when none is pending).
  void settle() const;

  // An independent copy with the same pixels.
  ImagePtr clone() const;
  // Frees the pixels at once.
  void dispose();
  // Asks the system to take back memory that disposed images left free in the process
  // (after a batch of disposals; it costs a walk over the heap).
  static void reclaimMemory();

  const std::uint8_t* data() const {
    settle();
    return _pixels.get();
  }
  // Direct writes; call `touch` afterwards so that renderers see them.
  std::uint8_t* mutableData() {
    settle();
    return _pixels.get();
  }
  void touch() { ++_version; }

 private:
  std::size_t byteSize() const { return static_cast<std::size_t>(_width) * _height * 4; }

  int _width;
  int _height;
  Pixels _pixels;
  std::uint64_t _version = 1;
  std::uint64_t _id;
  // Mutable: a const reader makes the pending drawing, which the pixels already stand for.
  mutable std::function<void(Image&)> _pending;
};

}  // namespace zz
