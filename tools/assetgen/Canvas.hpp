// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>

namespace assetgen {

// One ARGB picture with its cairo context: everything the generator draws goes into a Canvas.
// Pixels are cairo's premultiplied 32-bit ARGB. Save functions throw std::runtime_error
// naming the file when it cannot be written.
class Canvas {
 public:
  Canvas(int width, int height);
  ~Canvas();
  Canvas(Canvas&& other) noexcept;
  Canvas& operator=(Canvas&& other) noexcept;
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  cairo_t* cr() const { return _cr; }
  int width() const { return _width; }
  int height() const { return _height; }

  // Pixel access for the packer and the contact sheets; flushes pending drawing first.
  const std::uint32_t* row(int y) const;
  std::uint32_t* mutableRow(int y);

  // Copies a rectangle of another canvas in, replacing pixels (no blending).
  void copyFrom(const Canvas& source, int sx, int sy, int width, int height, int dx, int dy);
  // Draws another canvas scaled into the rectangle, blending over what is there.
  void paintScaled(const Canvas& source, double x, double y, double width, double height);

  // Writes the smallest PNG of the pixels (optimisePng).
  void savePng(const std::filesystem::path& file) const;
  // Opaque JPEG: transparent pixels come out black, so draw opaque pictures only.
  void saveJpeg(const std::filesystem::path& file, int quality) const;

 private:
  void release();

  int _width = 0;
  int _height = 0;
  cairo_surface_t* _surface = nullptr;
  cairo_t* _cr = nullptr;
};

}  // namespace assetgen
