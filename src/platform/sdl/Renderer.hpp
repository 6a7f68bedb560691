// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Draws a display tree with an SDL renderer at the stage's logical size. A bitmap goes through
// one textured copy from its composed transform (scale, mirroring, rotation), and only a
// transform that shears goes through general geometry. Smoothing is the texture's scale mode. A
// colour transform of multipliers in [0, 1] rides on the texture's colour and alpha modulation;
// any other (offsets, negative multipliers) draws a copy recoloured on the CPU.
//
// Its parts: each image's texture, refreshed when the image's version changes, the recoloured
// copies, the spare textures kept within a budget of memory for the art that comes next, and
// art scaled once to the size it is shown at (TextureCache.hpp); a frame collected first as a
// list of draw calls, which is the same picture as the last one drawn when the lists are equal
// (DrawList.hpp); on a software surface that it is given, a blended copy that is neither scaled
// nor turned blended by the CPU with SDL's own arithmetic, the same pixels sooner
// (SurfaceBlender.hpp).

#include <cstdint>
#include <memory>

struct SDL_Renderer;
struct SDL_Surface;

namespace zz {

class Stage;

class Renderer {
 public:
  // `target`: the software surface `renderer` draws on, or null (a window).
  explicit Renderer(SDL_Renderer* renderer, SDL_Surface* target = nullptr);
  ~Renderer();
  Renderer(const Renderer&) = delete;
  Renderer& operator=(const Renderer&) = delete;

  // Clears to black and draws the stage (not presented: the caller presents or reads back).
  // Unless `always`, a picture that is the same as the last one drawn is not drawn again: the
  // answer says whether it was drawn.
  bool draw(Stage& stage, bool always = true);
  // Draws the last picture's calls again straight to SDL (the floor a frame is measured on).
  void replayLast();

  // The pixel room that spare textures (art not shown by the last frame) hold for the art to
  // come: never more than `SPARE_BUDGET`.
  static constexpr std::size_t SPARE_BUDGET = std::size_t(32) << 20;
  std::size_t spareBytes() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace zz
