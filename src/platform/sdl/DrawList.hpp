// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A frame collected as a list of draw calls, each with what it depends on, beside the last
// frame drawn: a list equal to the last one drawn is the same picture, which need not be drawn
// again. Both lists are kept, so a steady frame allocates nothing.

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace zz {

// One draw call, with the texture's image, version and upload it shows: two equal calls draw
// the same pixels.
struct DrawCall {
  SDL_Texture* texture;
  std::uint64_t imageId, imageVersion, serial;
  Uint8 r, g, b, a;
  SDL_BlendMode blend;
  SDL_ScaleMode scale;
  bool geometry;  // a shearing transform: the four corners in `corners`
  SDL_RendererFlip flip;
  float angle;
  SDL_FRect dst;
  SDL_FPoint centre;
  std::array<SDL_FPoint, 4> corners;
  // A blended copy that is not scaled: the texture's pixels (texW × texH), which the CPU
  // blends onto a software target (SurfaceBlender.hpp).
  const std::uint8_t* pixels;
  int texW, texH;
  bool operator==(const DrawCall& o) const {
    auto same = [](SDL_FPoint p, SDL_FPoint q) { return p.x == q.x && p.y == q.y; };
    return texture == o.texture && imageId == o.imageId && imageVersion == o.imageVersion &&
           serial == o.serial && pixels == o.pixels && texW == o.texW && texH == o.texH &&
           r == o.r && g == o.g && b == o.b && a == o.a && blend == o.blend && scale == o.scale &&
           geometry == o.geometry && flip == o.flip && angle == o.angle && dst.x == o.dst.x &&
           dst.y == o.dst.y && dst.w == o.dst.w && dst.h == o.dst.h && same(centre, o.centre) &&
           std::equal(corners.begin(), corners.end(), o.corners.begin(), same);
  }
};

class DrawList {
 public:
  // A new frame, without calls yet.
  void clear() { _calls.clear(); }
  void add(const DrawCall& call) { _calls.push_back(call); }
  const std::vector<DrawCall>& calls() const { return _calls; }

  // Whether this frame's calls are those of the last frame drawn: the same picture.
  bool sameAsDrawn() const { return _anyDrawn && _calls == _drawn; }
  // This frame's calls were drawn: the next frame is compared with them.
  void markDrawn() {
    std::swap(_calls, _drawn);
    _anyDrawn = true;
  }
  const std::vector<DrawCall>& drawn() const { return _drawn; }

 private:
  std::vector<DrawCall> _calls, _drawn;
  bool _anyDrawn = false;
};

}  // namespace zz
