// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/SurfaceBlender.hpp"

#include "platform/runtime/Trace.hpp"
#include "platform/sdl/SoftwareBlend.hpp"

namespace zz {

// Lets the CPU blend plain unscaled copies straight onto the software surface SDL draws on. The
// constructor keeps that surface only if the probe finds SDL's blending the same, so a null
// `_target` turns this path off for good. `takes` asks `target()` afresh for each call, because
// SDL's scale, viewport, clip and render target can change between draws.
SurfaceBlender::SurfaceBlender(SDL_Renderer* sdl, SDL_Surface* target) : _sdl(sdl) {
  if (target && !blendsAsSdl())
    trace("WARNING - this SDL blends otherwise than the renderer would: SDL blends every copy");
  _target = target && blendsAsSdl() ? target : nullptr;
}

SDL_Surface* SurfaceBlender::target() const {
  if (!_target || SDL_GetRenderTarget(_sdl) || SDL_RenderIsClipEnabled(_sdl)) return nullptr;
  float sx = 0, sy = 0;
  SDL_RenderGetScale(_sdl, &sx, &sy);
  SDL_Rect view;
  SDL_RenderGetViewport(_sdl, &view);
  const bool whole = view.x == 0 && view.y == 0 && view.w == _target->w && view.h == _target->h;
  return sx == 1 && sy == 1 && whole ? _target : nullptr;
}

bool SurfaceBlender::takes(const DrawCall& call, int texW, int texH) const {
  // SDL's own copy is unscaled when the truncated size of the destination is the texture's.
  return call.blend == SDL_BLENDMODE_BLEND && !call.geometry && call.angle == 0 &&
         call.flip == SDL_FLIP_NONE && static_cast<int>(call.dst.w) == texW &&
         static_cast<int>(call.dst.h) == texH && target();
}

void SurfaceBlender::blend(SDL_Surface* onto, const DrawCall& call) const {
  SDL_RenderFlush(_sdl);  // what SDL holds queued goes below
  // Position is truncated towards zero, as the size is in `takes`: a `dst.x` of 10.7 puts the left
  // column at 10.
  blendOnto(onto, static_cast<int>(call.dst.x), static_cast<int>(call.dst.y), call.pixels,
            call.texW, call.texH, {call.r, call.g, call.b, call.a});
}

}  // namespace zz
