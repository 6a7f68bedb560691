// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/sdl/Window.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

#include "platform/display/FontEngine.hpp"
#include "platform/display/Stage.hpp"
#include "platform/runtime/PackagedFiles.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/runtime/Trace.hpp"
#include "platform/sdl/EventPump.hpp"
#include "platform/sdl/FrameLoop.hpp"
#include "platform/sdl/Renderer.hpp"
#include "platform/sdl/SdlLibraries.hpp"
#include "platform/sdl/TtfFontEngine.hpp"

namespace zz {

// Holds the window's SDL objects and drives them: the constructor makes the window, its renderer,
// the event pump and the font engine in that order, and `run` hands the runtime's loop three hooks
// that work on them. The first hook pumps events and can end the run, the second draws the stage
// when its frame count moved or the window was uncovered, the third pushes an event to wake the
// loop. `libraries` is declared first, so it is released last, after the destructor's body has
// destroyed what needs SDL.
struct Window::Impl {
  SdlLibraries libraries{false};
  Stage& stage;
  SDL_Window* window = nullptr;
  SDL_Renderer* sdl = nullptr;
  std::unique_ptr<Renderer> renderer;
  std::unique_ptr<EventPump> pump;
  bool running = false;
  std::function<void(bool)> onFullscreenToggled;
  // Starts at the largest 64-bit value, so a stage whose count is still 0 differs from it and gets
  // its first picture.
  std::uint64_t drawnFrame = ~std::uint64_t{0};
  std::shared_ptr<FontEngine> previousFonts;

  explicit Impl(Stage& s) : stage(s) {}
  ~Impl() {
    FontEngine::install(std::move(previousFonts));
    renderer.reset();
    if (sdl) SDL_DestroyRenderer(sdl);
    if (window) SDL_DestroyWindow(window);
  }
};

Window::Window(const std::string& title, Stage& stage) : _impl(std::make_unique<Impl>(stage)) {
  _impl->window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   Stage::WIDTH, Stage::HEIGHT, SDL_WINDOW_RESIZABLE);
  if (!_impl->window) throw std::runtime_error(std::string("no window: ") + SDL_GetError());
  _impl->sdl = SDL_CreateRenderer(_impl->window, -1, SDL_RENDERER_ACCELERATED);
  if (!_impl->sdl) {
    trace(std::string("WARNING - no accelerated renderer (") + SDL_GetError() +
          "): drawing in software");
    _impl->sdl = SDL_CreateRenderer(_impl->window, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!_impl->sdl) throw std::runtime_error(std::string("no renderer: ") + SDL_GetError());
  // SDL scales and centres from here on: a 2048 × 1400 window shows the stage at twice its size,
  // 2048 × 1200, between bars of 100 pixels.
  SDL_RenderSetLogicalSize(_impl->sdl, Stage::WIDTH, Stage::HEIGHT);
  _impl->renderer = std::make_unique<Renderer>(_impl->sdl);
  _impl->pump = std::make_unique<EventPump>(_impl->sdl, stage);
  _impl->pump->onFullscreenKey([this] {
    setFullscreen(!fullscreen());
    // Passes the state read back from the window, since the switch may have failed.
    if (_impl->onFullscreenToggled) _impl->onFullscreenToggled(fullscreen());
  });
  _impl->previousFonts = FontEngine::install(std::make_shared<TtfFontEngine>());
}

Window::~Window() = default;

// Only lowers the flag; `run` raises it again on entry, so a call made before `run` has no effect.
void Window::quit() { _impl->running = false; }

void Window::setIcon(std::string_view packagedPath) {
  const PackagedFiles::Content file = PackagedFiles::read(packagedPath);
  SDL_Surface* icon = nullptr;
  if (file.ok())
    icon =
        IMG_Load_RW(SDL_RWFromConstMem(file.bytes.data(), static_cast<int>(file.bytes.size())), 1);
  if (!icon) {
    trace("WARNING - no window icon from " + std::string(packagedPath) + ": " +
          (file.ok() ? SDL_GetError() : file.failure));
    return;
  }
  // SDL copies the pixels, so the surface can be freed right after.
  SDL_SetWindowIcon(_impl->window, icon);
  SDL_FreeSurface(icon);
}

bool Window::fullscreen() const {
  const Uint32 flags = SDL_GetWindowFlags(_impl->window);
  // The constant has two bits, 0x1001; exclusive full screen sets only 0x0001, so both are
  // compared.
  return (flags & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void Window::setFullscreen(bool on) {
  if (SDL_SetWindowFullscreen(_impl->window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
    trace(std::string("WARNING - cannot change full screen: ") + SDL_GetError());
}

void Window::onFullscreenToggled(std::function<void(bool on)> listener) {
  _impl->onFullscreenToggled = std::move(listener);
}

void Window::setLeaveHandler(std::function<void(bool escape)> handler) {
  _impl->pump->setLeaveHandler(std::move(handler));
}

void Window::run(Runtime& runtime) {
  Impl& w = *_impl;
  w.running = true;
  runtime.loop().setHooks({
      [&w] {
        // Never sets the flag to true, so a `quit` called while events are handled stands.
        if (!w.pump->pump()) w.running = false;
      },
      [&w] {
        // A new picture once per display frame when it changed, or when the window was
        // uncovered; a picture at rest costs neither drawing nor presenting.
        bool exposed = w.pump->takeExposed();
        if (!exposed && w.stage.frameCount() == w.drawnFrame) return;
        w.drawnFrame = w.stage.frameCount();
        if (w.renderer->draw(w.stage, exposed)) SDL_RenderPresent(w.sdl);
      },
      [] {
        SDL_Event wake{};
        wake.type = SDL_USEREVENT;
        SDL_PushEvent(&wake);  // safe from any thread
      },
  });
  runFrameLoop(runtime, w.running);
}

}  // namespace zz
