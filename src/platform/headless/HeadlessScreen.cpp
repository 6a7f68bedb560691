// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/headless/HeadlessScreen.hpp"

#include <SDL.h>

#include <stdexcept>

#include "platform/display/FontEngine.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/Trace.hpp"
#include "platform/sdl/ImageCodec.hpp"
#include "platform/sdl/Renderer.hpp"
#include "platform/sdl/SdlLibraries.hpp"
#include "platform/sdl/TtfFontEngine.hpp"

namespace zz {

// Draws a stage through SDL's software renderer into a surface in memory and reads pixels, copies
// and PNG files back from that surface. The constructor builds surface, SDL renderer and Renderer
// in that order, each needing the one before, then swaps in the font engine. The reading methods
// show whatever was rendered last, so a render has to come first.
struct HeadlessScreen::Impl {
  SdlLibraries libraries{true};
  SDL_Surface* surface = nullptr;
  SDL_Renderer* sdl = nullptr;
  std::unique_ptr<Renderer> renderer;
  std::shared_ptr<FontEngine> previousFonts;

  ~Impl() {
    // Reset by hand because members are destroyed only after this body, when the SDL renderer
    // beneath it would already be gone. The libraries member outlasts all of this.
    renderer.reset();
    if (sdl) SDL_DestroyRenderer(sdl);
    if (surface) SDL_FreeSurface(surface);
  }
};

HeadlessScreen::HeadlessScreen() : _impl(std::make_unique<Impl>()) {
  _impl->surface =
      SDL_CreateRGBSurfaceWithFormat(0, Stage::WIDTH, Stage::HEIGHT, 32, SDL_PIXELFORMAT_ARGB8888);
  if (_impl->surface) _impl->sdl = SDL_CreateSoftwareRenderer(_impl->surface);
  // One check covers both failures, as a missing surface leaves the renderer null. The font engine
  // is not yet installed, so throwing here leaves nothing to restore.
  if (!_impl->sdl) throw std::runtime_error(std::string("no software renderer: ") + SDL_GetError());
  _impl->renderer = std::make_unique<Renderer>(_impl->sdl, _impl->surface);
  _impl->previousFonts = FontEngine::install(std::make_shared<TtfFontEngine>());
}

// Runs before _impl is destroyed, so the engine that install hands back is let go while the SDL
// libraries are still held.
HeadlessScreen::~HeadlessScreen() { FontEngine::install(std::move(_impl->previousFonts)); }

void HeadlessScreen::render(Stage& stage) {
  _impl->renderer->draw(stage);
  SDL_RenderPresent(_impl->sdl);
}

void HeadlessScreen::replayLast() {
  _impl->renderer->replayLast();
  SDL_RenderPresent(_impl->sdl);
}

bool HeadlessScreen::renderIfChanged(Stage& stage) {
  if (!_impl->renderer->draw(stage, false)) return false;
  SDL_RenderPresent(_impl->sdl);
  return true;
}

std::uint32_t HeadlessScreen::pixel(int x, int y) const {
  SDL_Surface* s = _impl->surface;
  if (x < 0 || y < 0 || x >= s->w || y >= s->h) return 0;
  // The pitch counts bytes and may exceed four times the width, so the row is found in bytes and
  // only then indexed by pixel.
  auto* row = static_cast<const std::uint8_t*>(s->pixels) + std::size_t(y) * s->pitch;
  return reinterpret_cast<const std::uint32_t*>(row)[x] | 0xFF000000u;
}

ImagePtr HeadlessScreen::snapshot() const {
  ImagePtr img = ImageCodec::fromSurface(_impl->surface);
  if (!img) return img;
  // The screen is opaque: the surface's alpha channel is whatever the blending left there.
  std::uint8_t* px = img->mutableData();
  // Alpha is the fourth byte of each pixel: 3, 7, 11 and so on.
  for (std::size_t i = 3; i < std::size_t(img->width()) * img->height() * 4; i += 4) px[i] = 255;
  img->touch();
  return img;
}

bool HeadlessScreen::saveScreenshot(const std::string& path) const {
  std::string why;
  ImagePtr img = snapshot();
  if (img && ImageCodec::savePng(*img, path, why)) return true;
  trace("ERROR - screenshot: " + (img ? why : std::string("no picture")));
  return false;
}

}  // namespace zz
