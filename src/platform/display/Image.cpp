// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/display/Image.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <stdexcept>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace zz {

namespace {
// Holds the pixel buffer and the ways to fill, copy and drop it. The pixel operations first settle
// a pending drawing and only then test for disposal, since that drawing may itself dispose the
// image. Those that change pixels end by raising the version.
constexpr int MAX_SIDE = 8192;
std::uint64_t lastId = 0;

// Bytes are written singly, so the order does not depend on the machine: 0x80FF0000 is stored as
// FF 00 00 80.
void store(std::uint8_t* p, std::uint32_t argb) {
  p[0] = (argb >> 16) & 0xFF;
  p[1] = (argb >> 8) & 0xFF;
  p[2] = argb & 0xFF;
  p[3] = (argb >> 24) & 0xFF;
}

void checkSize(int width, int height) {
  if (width < 1 || height < 1 || width > MAX_SIDE || height > MAX_SIDE)
    throw std::invalid_argument("Image: size out of range");
}

// `zeroed`: calloc's, which costs nothing for large blocks that arrive fresh from the system.
Image::Pixels allocate(int width, int height, bool zeroed) {
  checkSize(width, height);
  // The check above keeps this between 4 and 8192 × 8192 × 4 = 268435456 bytes, so a null block
  // can only mean failure.
  const std::size_t size = static_cast<std::size_t>(width) * height * 4;
  void* memory = zeroed ? std::calloc(size, 1) : std::malloc(size);
  if (!memory) throw std::bad_alloc();
  return Image::Pixels(static_cast<std::uint8_t*>(memory), std::free);
}
}  // namespace

Image::Image(int width, int height, std::uint32_t argb)
    : _width(width), _height(height), _pixels(allocate(width, height, argb == 0)), _id(++lastId) {
  // Colour 0 is all zero bytes, which calloc has already written.
  if (argb != 0)
    for (std::size_t i = 0; i < byteSize(); i += 4) store(&_pixels[i], argb);
}

Image::Image(int width, int height, Unfilled)
    : _width(width), _height(height), _pixels(allocate(width, height, false)), _id(++lastId) {}

Image::Image(int width, int height, Pixels pixels)
    : _width(width), _height(height), _pixels(std::move(pixels)), _id(++lastId) {
  // The buffer is already held by the member here, so a throw still frees it through its own
  // deleter.
  checkSize(width, height);
  if (!_pixels) throw std::invalid_argument("Image: no pixels to take over");
}

void Image::paintLater(std::function<void(Image&)> paint) {
  _pending = std::move(paint);
  touch();
}

void Image::settle() const {
  if (!_pending) return;
  // Taken out first: the drawing writes through the ordinary writers, which settle too.
  auto paint = std::move(_pending);
  // A moved-from std::function may still hold something; emptying it keeps a nested settle from
  // running the drawing again.
  _pending = nullptr;
  paint(const_cast<Image&>(*this));
}

std::uint32_t Image::getPixel32(int x, int y) const {
  settle();
  if (x < 0 || y < 0 || x >= _width || y >= _height || disposed()) return 0;
  const std::uint8_t* p = &_pixels[(static_cast<std::size_t>(y) * _width + x) * 4];
  return (std::uint32_t{p[3]} << 24) | (std::uint32_t{p[0]} << 16) | (std::uint32_t{p[1]} << 8) |
         p[2];
}

void Image::setPixel32(int x, int y, std::uint32_t argb) {
  settle();
  if (x < 0 || y < 0 || x >= _width || y >= _height || disposed()) return;
  store(&_pixels[(static_cast<std::size_t>(y) * _width + x) * 4], argb);
  touch();
}

void Image::fillRect(const Rectangle& rect, std::uint32_t argb) {
  settle();
  if (disposed()) return;
  // Edges are floored and the far ones are exclusive: x 1.5 with width 2 ends at 3.5 and fills
  // columns 1 and 2.
  int x0 = std::max(0, static_cast<int>(std::floor(rect.x)));
  int y0 = std::max(0, static_cast<int>(std::floor(rect.y)));
  int x1 = std::min(_width, static_cast<int>(std::floor(rect.right())));
  int y1 = std::min(_height, static_cast<int>(std::floor(rect.bottom())));
  for (int y = y0; y < y1; ++y)
    for (int x = x0; x < x1; ++x)
      store(&_pixels[(static_cast<std::size_t>(y) * _width + x) * 4], argb);
  touch();
}

void Image::copyPixels(const Image& source, const Rectangle& from, int destX, int destY) {
  settle();
  source.settle();
  if (disposed() || source.disposed()) return;
  int sx = static_cast<int>(std::floor(from.x)), sy = static_cast<int>(std::floor(from.y));
  // The width itself is floored, not the right edge: x 1.5 with width 2.5 copies two columns,
  // where fillRect would fill three.
  int w = static_cast<int>(std::floor(from.width)), h = static_cast<int>(std::floor(from.height));
  // Clip against the source, then the destination, moving both corners together.
  if (sx < 0) {
    // With sx -3, w 10 and destX 5, this leaves w 7, destX 8 and sx 0.
    w += sx;
    destX -= sx;
    sx = 0;
  }
  if (sy < 0) {
    h += sy;
    destY -= sy;
    sy = 0;
  }
  if (destX < 0) {
    w += destX;
    sx -= destX;
    destX = 0;
  }
  if (destY < 0) {
    h += destY;
    sy -= destY;
    destY = 0;
  }
  // A start beyond the far edge makes these negative, which the next test catches.
  w = std::min({w, source._width - sx, _width - destX});
  h = std::min({h, source._height - sy, _height - destY});
  if (w <= 0 || h <= 0) return;
  // Within one image a copy downwards must start at the bottom row, or it reads rows it wrote.
  bool upwards = &source == this && destY > sy;
  for (int i = 0; i < h; ++i) {
    int row = upwards ? h - 1 - i : i;
    // Source and target may overlap inside a single row, which the row order cannot help; hence
    // memmove.
    std::memmove(&_pixels[(static_cast<std::size_t>(destY + row) * _width + destX) * 4],
                 &source._pixels[(static_cast<std::size_t>(sy + row) * source._width + sx) * 4],
                 static_cast<std::size_t>(w) * 4);
  }
  touch();
}

ImagePtr Image::clone() const {
  settle();
  if (disposed()) {
    // No image can be made 0 × 0, so a disposed copy starts as 1 × 1.
    auto copy = std::make_shared<Image>(1, 1, Unfilled{});
    copy->dispose();
    return copy;
  }
  auto copy = std::make_shared<Image>(_width, _height, Unfilled{});
  std::memcpy(copy->_pixels.get(), _pixels.get(), byteSize());
  return copy;
}

void Image::dispose() {
  // The pending drawing is dropped, not run; a later settle would otherwise paint into an image
  // without pixels.
  _pending = nullptr;
  _pixels.reset();
  _width = _height = 0;
  touch();
}

void Image::reclaimMemory() {
#if defined(__GLIBC__)
  malloc_trim(0);  // freed pixel buffers go back to the system instead of waiting in the heap
#endif
}

}  // namespace zz
