// SPDX-License-Identifier: GPL-3.0-or-later
#include "Canvas.hpp"

#include <jpeglib.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "PngOptimiser.hpp"

namespace assetgen {

// Holds a picture in a cairo image surface with a drawing context on it, and writes it out as PNG
// or JPEG. Drawing goes through the context, while copyFrom and saveJpeg reach the pixels through
// row and mutableRow, which flush cairo's pending drawing first. One Canvas at a time owns the
// surface and context: a move hands them over and release frees them. The constructor makes the
// context from the surface, so _surface must stay declared before _cr.
Canvas::Canvas(int width, int height)
    : _width(width),
      _height(height),
      _surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      _cr(cairo_create(_surface)) {
  if (cairo_surface_status(_surface) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot make a canvas of " + std::to_string(width) + " x " +
                             std::to_string(height));
}

Canvas::~Canvas() { release(); }

Canvas::Canvas(Canvas&& other) noexcept
    : _width(other._width), _height(other._height), _surface(other._surface), _cr(other._cr) {
  // The emptied object must not keep the pointers, or its destructor would free the same surface a
  // second time.
  other._surface = nullptr;
  other._cr = nullptr;
}

Canvas& Canvas::operator=(Canvas&& other) noexcept {
  if (this != &other) {
    // Frees this canvas's own picture before taking the other's. Without the self-check above, a
    // self-move would destroy the very surface it is about to keep.
    release();
    _width = other._width;
    _height = other._height;
    _surface = other._surface;
    _cr = other._cr;
    other._surface = nullptr;
    other._cr = nullptr;
  }
  return *this;
}

void Canvas::release() {
  if (_cr) cairo_destroy(_cr);
  if (_surface) cairo_surface_destroy(_surface);
  _cr = nullptr;
  _surface = nullptr;
}

const std::uint32_t* Canvas::row(int y) const {
  cairo_surface_flush(_surface);
  const unsigned char* data = cairo_image_surface_get_data(_surface);
  // The stride counts bytes and may include padding, so the offset is added before the cast to
  // pixels.
  return reinterpret_cast<const std::uint32_t*>(data +
                                                y * cairo_image_surface_get_stride(_surface));
}

std::uint32_t* Canvas::mutableRow(int y) {
  cairo_surface_flush(_surface);
  unsigned char* data = cairo_image_surface_get_data(_surface);
  cairo_surface_mark_dirty(_surface);
  return reinterpret_cast<std::uint32_t*>(data + y * cairo_image_surface_get_stride(_surface));
}

void Canvas::copyFrom(const Canvas& source, int sx, int sy, int width, int height, int dx, int dy) {
  // Goes row by row because the two strides can differ. Nothing is clipped here: both rectangles
  // must lie inside their canvases.
  for (int y = 0; y < height; ++y)
    std::memcpy(mutableRow(dy + y) + dx, source.row(sy + y) + sx,
                static_cast<std::size_t>(width) * sizeof(std::uint32_t));
}

void Canvas::paintScaled(const Canvas& source, double x, double y, double width, double height) {
  cairo_surface_flush(source._surface);
  cairo_save(_cr);
  cairo_translate(_cr, x, y);
  cairo_scale(_cr, width / source._width, height / source._height);
  cairo_set_source_surface(_cr, source._surface, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(_cr), CAIRO_FILTER_GOOD);
  cairo_paint(_cr);
  cairo_restore(_cr);
}

void Canvas::savePng(const std::filesystem::path& file) const {
  cairo_surface_flush(_surface);
  if (cairo_surface_write_to_png(_surface, file.c_str()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot write " + file.string());
  optimisePng(file);
}

void Canvas::saveJpeg(const std::filesystem::path& file, int quality) const {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::fopen(file.c_str(), "wb"), std::fclose);
  if (!out) throw std::runtime_error("cannot write " + file.string());

  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, out.get());
  info.image_width = static_cast<JDIMENSION>(_width);
  info.image_height = static_cast<JDIMENSION>(_height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  // The defaults depend on in_color_space, so that is set before; they also reset the quality
  // tables, so the quality is set after.
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  std::vector<JSAMPLE> line(static_cast<std::size_t>(_width) * 3);
  for (int y = 0; y < _height; ++y) {
    const std::uint32_t* pixels = row(y);
    for (int x = 0; x < _width; ++x) {
      // Pixel 0xFF336699 becomes the bytes 0x33, 0x66, 0x99; the alpha byte is dropped.
      line[x * 3 + 0] = static_cast<JSAMPLE>((pixels[x] >> 16) & 0xFF);
      line[x * 3 + 1] = static_cast<JSAMPLE>((pixels[x] >> 8) & 0xFF);
      line[x * 3 + 2] = static_cast<JSAMPLE>(pixels[x] & 0xFF);
    }
    JSAMPROW rows[] = {line.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
}

}  // namespace assetgen
