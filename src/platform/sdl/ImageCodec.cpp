// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/ImageCodec.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>
#include <optional>

#include "platform/sdl/PngChunks.hpp"

#if ZZ_PNG_READER
#include "platform/sdl/PngReader.hpp"
#endif

namespace zz {

namespace {
struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;
constexpr std::uint32_t MAX_SIDE = 8192;

enum class Format { Png, Jpeg };

// What the file's header says, read before anything is decoded.
struct Header {
  Format format;
  std::uint32_t width = 0, height = 0;
};

std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
  std::uint32_t v = 0;
  for (std::size_t i = 0; i < count; ++i) v = (v << 8) | static_cast<unsigned char>(bytes[at + i]);
  return v;
}

// A PNG's size stands in its first chunk, which must be the header chunk.
std::optional<Header> pngHeader(std::string_view bytes) {
  if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") return std::nullopt;
  return Header{Format::Png, bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
}

// A JPEG's size stands in its frame header, found by walking the segments before the scan. A
// file whose scan has no end marker behind it was cut short: the decoder would fill the rest
// with grey and say nothing.
std::optional<Header> jpegHeader(std::string_view bytes, std::string& why) {
  std::optional<Header> header;
  std::size_t i = 2;
  while (i + 4 <= bytes.size()) {
    if (static_cast<unsigned char>(bytes[i]) != 0xFF) break;
    const auto marker = static_cast<unsigned char>(bytes[i + 1]);
    if (marker == 0xFF) {  // fill byte
      ++i;
      continue;
    }
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
      i += 2;
      continue;
    }
    const std::size_t length = bigEndian(bytes, i + 2, 2);
    const bool frame =
        marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (frame && length >= 7 && i + 9 <= bytes.size()) {
      header = Header{Format::Jpeg, bigEndian(bytes, i + 7, 2), bigEndian(bytes, i + 5, 2)};
    }
    if (marker == 0xDA) {
      const std::size_t end = bytes.rfind("\xFF\xD9");
      if (end == std::string_view::npos || end < i + 2 + length) {
        why = "the JPEG is cut short (no end of image)";
        return std::nullopt;
      }
      if (!header) why = "no picture size in the JPEG's header";
      return header;
    }
    i += 2 + length;
  }
  why = i + 4 > bytes.size() ? "the JPEG is cut short (before its image data)"
                             : "the JPEG's header is damaged";
  return std::nullopt;
}

// The header of a PNG or a JPEG, the two kinds the game ships; none, with the reason, for
// anything else.
std::optional<Header> header(std::string_view bytes, std::string& why) {
  if (bytes.starts_with("\x89PNG\r\n\x1a\n")) {
    auto h = pngHeader(bytes);
    if (!h) why = "no picture size in the PNG's header";
    return h;
  }
  if (bytes.starts_with("\xFF\xD8")) return jpegHeader(bytes, why);
  why = "not a PNG or JPEG image";
  return std::nullopt;
}

// A surface whose pixels are already the image's, row after row, owned by the surface alone.
bool adoptable(const SDL_Surface& surface) {
  return surface.format->format == SDL_PIXELFORMAT_RGBA32 && surface.pitch == surface.w * 4 &&
         !(surface.flags & (SDL_PREALLOC | SDL_DONTFREE | SDL_RLEACCEL)) && surface.refcount == 1;
}

// The decoder's own buffer becomes the image's when it is laid out as an image's: no second
// buffer, no copy. Freed as SDL would have freed it.
ImagePtr toImage(Surface surface) {
  if (!surface) return nullptr;
  if (!adoptable(*surface)) return ImageCodec::fromSurface(surface.get());
  Image::Pixels pixels(static_cast<std::uint8_t*>(surface->pixels),
                       (surface->flags & SDL_SIMD_ALIGNED) ? SDL_SIMDFree : SDL_free);
  surface->pixels = nullptr;
  surface->flags |= SDL_PREALLOC;  // no longer the surface's to free
  return std::make_shared<Image>(surface->w, surface->h, std::move(pixels));
}

}  // namespace

ImagePtr ImageCodec::decode(std::string_view bytes, std::string& why) {
  if (bytes.size() > 0x7FFFFFFF) {
    why = "image file too large";
    return nullptr;
  }
  // The size is checked before decoding: a small file may hold a picture too big to decode.
  const auto head = header(bytes, why);
  if (!head) return nullptr;
  if (head->width < 1 || head->height < 1 || head->width > MAX_SIDE || head->height > MAX_SIDE) {
    why = "a picture of " + std::to_string(head->width) + " x " + std::to_string(head->height) +
          " pixels is beyond the limit of " + std::to_string(MAX_SIDE) + " a side";
    return nullptr;
  }
#if ZZ_PNG_READER
  // The game's own art, read straight into the image; anything else through the library.
  if (head->format == Format::Png)
    if (ImagePtr img = PngReader::read(bytes)) return img;
#endif
  if (head->format == Format::Png && !PngChunks::sound(bytes, why)) return nullptr;
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  Surface loaded(!rw                           ? nullptr
                 : head->format == Format::Png ? IMG_LoadPNG_RW(rw)
                                               : IMG_LoadJPG_RW(rw));
  if (rw) SDL_RWclose(rw);
  if (!loaded) {
    why = std::string("not a readable image: ") + IMG_GetError();
    return nullptr;
  }
  if (loaded->w != static_cast<int>(head->width) || loaded->h != static_cast<int>(head->height)) {
    why = "the picture's size differs from its header's";
    return nullptr;
  }
  ImagePtr img = toImage(std::move(loaded));
  if (!img) why = std::string("cannot convert the image: ") + SDL_GetError();
  return img;
}

ImagePtr ImageCodec::fromSurface(SDL_Surface* surface) {
  if (!surface || surface->w < 1 || surface->h < 1 || surface->w > static_cast<int>(MAX_SIDE) ||
      surface->h > static_cast<int>(MAX_SIDE))
    return nullptr;
  auto img = std::make_shared<Image>(surface->w, surface->h, Image::Unfilled{});
  // Straight into the image's pixels: one conversion, no surface between.
  if (SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels,
                        surface->pitch, SDL_PIXELFORMAT_RGBA32, img->mutableData(),
                        surface->w * 4) == 0) {
    img->touch();
    return img;
  }
  // A format the direct conversion does not take (a palette): through a converted surface.
  return toImage(Surface(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0)));
}

bool ImageCodec::savePng(const Image& image, const std::string& path, std::string& why) {
  if (image.disposed()) {
    why = "the image is disposed";
    return false;
  }
  Surface s(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.data()),
                                               image.width(), image.height(), 32, image.width() * 4,
                                               SDL_PIXELFORMAT_RGBA32));
  if (!s || IMG_SavePNG(s.get(), path.c_str()) != 0) {
    why = std::string("cannot write ") + path + ": " + SDL_GetError();
    return false;
  }
  return true;
}

}  // namespace zz
