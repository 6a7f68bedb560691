// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A renderer's blended copies that are neither scaled nor turned, blended by the CPU onto the
// software surface its SDL renderer draws on (SoftwareBlend.hpp): SDL's own pixels, sooner.
// Only where the SDL at hand blends as `blendOnto` does, and only while SDL draws on the
// surface pixel for pixel.

#include <SDL.h>

#include "platform/sdl/DrawList.hpp"

namespace zz {

class SurfaceBlender {
 public:
  // `target`: the software surface `sdl` draws on, or null (a window): nothing is blended.
  SurfaceBlender(SDL_Renderer* sdl, SDL_Surface* target);

  // The surface to blend onto now, or null (none, or SDL draws through a scale, a viewport, a
  // clip or a target texture of its own).
  SDL_Surface* target() const;
  // Whether `call`, a copy of a texture of texW × texH, is to be blended here.
  bool takes(const DrawCall& call, int texW, int texH) const;
  // Blends `call`'s pixels onto `onto` (from `target()`), over what SDL has drawn so far.
  void blend(SDL_Surface* onto, const DrawCall& call) const;

 private:
  SDL_Renderer* _sdl;
  SDL_Surface* _target;
};

}  // namespace zz
