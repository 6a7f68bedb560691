// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An SDL texture that its handle owns: destroyed with the handle, so that dropping a cached
// texture, replacing it or destroying its cache leaks none and destroys none twice.

#include <SDL.h>

#include <cstdint>
#include <memory>

namespace zz {

struct SdlTextureDeleter {
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
};

using SdlTexture = std::unique_ptr<SDL_Texture, SdlTextureDeleter>;

// A texture of w × h pixels, RGBA (the byte order of `Image`) unless another format is asked
// for, or null where SDL cannot make one (SDL_GetError says why).
inline SdlTexture makeTexture(SDL_Renderer* sdl, SDL_TextureAccess access, int w, int h,
                              std::uint32_t format = SDL_PIXELFORMAT_RGBA32) {
  return SdlTexture(SDL_CreateTexture(sdl, format, access, w, h));
}

}  // namespace zz
