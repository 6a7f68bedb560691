#include "platform/sdl/ImageCodec.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>

namespace zz {

namespace {
struct SurfaceFree {
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceFree>;
constexpr int MAX_SIDE = 8192;
}  // namespace

ImagePtr ImageCodec::decode(std::string_view bytes, std::string& why) {
  if (bytes.size() > 0x7FFFFFFF) {
    why = "image file too large";
    return nullptr;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  Surface loaded(rw ? IMG_Load_RW(rw, 1) : nullptr);
  if (!loaded) {
    why = std::string("not a readable image: ") + IMG_GetError();
    return nullptr;
  }
  if (loaded->w < 1 || loaded->h < 1 || loaded->w > MAX_SIDE || loaded->h > MAX_SIDE) {
    why = "image size out of range";
    return nullptr;
  }
  ImagePtr img = fromSurface(loaded.get());
  if (!img) why = std::string("cannot convert the image: ") + SDL_GetError();
  return img;
}

ImagePtr ImageCodec::fromSurface(SDL_Surface* surface) {
  if (!surface || surface->w < 1 || surface->h < 1 || surface->w > MAX_SIDE || surface->h > MAX_SIDE)
    return nullptr;
  Surface rgba(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
  if (!rgba) return nullptr;
  auto img = Image::make(rgba->w, rgba->h);
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(img->mutableData() + std::size_t(y) * rgba->w * 4,
                static_cast<const std::uint8_t*>(rgba->pixels) + std::size_t(y) * rgba->pitch,
                std::size_t(rgba->w) * 4);
  img->touch();
  return img;
}

bool ImageCodec::savePng(const Image& image, const std::string& path, std::string& why) {
  if (image.disposed()) {
    why = "the image is disposed";
    return false;
  }
  Surface s(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.data()), image.width(),
                                               image.height(), 32, image.width() * 4,
                                               SDL_PIXELFORMAT_RGBA32));
  if (!s || IMG_SavePNG(s.get(), path.c_str()) != 0) {
    why = std::string("cannot write ") + path + ": " + SDL_GetError();
    return false;
  }
  return true;
}

}  // namespace zz
