// SPDX-License-Identifier: GPL-3.0-or-later
// SDL events pushed into SDL's queue, as the device would deliver them, reach the stage as
// its own input (on the dummy video driver: no window system needed).

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/display/PointerEvent.hpp"
#include "platform/display/Stage.hpp"
#include "platform/sdl/EventPump.hpp"
#include "platform/sdl/SdlLibraries.hpp"

namespace zz {
namespace {

// Turns hand-made SDL events into stage events and compares them, in order, with a text log. SetUp
// empties SDL's queue, opens a hidden window with a software renderer and hooks the log to the
// stage. Each test then builds an EventPump on that renderer and stage, pushes its events and
// calls pump(), which works through what is queued and returns false once the game must end.
// Nothing reaches the log before that call.
struct PumpFixture : ::testing::Test {
  // Declared first, so it is destroyed last. TearDown has by then destroyed the window and the
  // renderer, which need SDL still running.
  SdlLibraries sdl{true};
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  std::shared_ptr<Stage> stage = std::make_shared<Stage>();
  std::vector<std::string> log;

  void SetUp() override {
    // Events already waiting, such as those from SDL's start, would otherwise be pumped along with
    // the test's own.
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    // A window twice the stage's size, so that the letterbox scales by 2.
    window = SDL_CreateWindow("pump", 0, 0, 2048, 1200, SDL_WINDOW_HIDDEN);
    ASSERT_TRUE(window) << SDL_GetError();
    renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_TRUE(renderer) << SDL_GetError();
    SDL_RenderSetLogicalSize(renderer, Stage::WIDTH, Stage::HEIGHT);
    for (auto type : {PointerEvent::TOUCH_BEGIN, PointerEvent::TOUCH_END, PointerEvent::MOUSE_DOWN,
                      PointerEvent::MOUSE_UP}) {
      stage->addEventListener(type, Listener::of([this](const Event& e) {
                                // The cast holds because this listener is added only for the four
                                // pointer types. Positions are cut to whole numbers, so a hair
                                // over 60 is logged as 60.
                                const auto& p = static_cast<const PointerEvent&>(e);
                                log.push_back(p.type() + " " + std::to_string(p.touchPointID()) +
                                              " " + std::to_string(static_cast<int>(p.stageX())) +
                                              "," + std::to_string(static_cast<int>(p.stageY())));
                              }));
    }
    for (auto type : {DisplayEvent::ACTIVATE, DisplayEvent::DEACTIVATE})
      stage->addEventListener(type,
                              Listener::of([this](const Event& e) { log.push_back(e.type()); }));
  }
  void TearDown() override {
    // GoogleTest runs this even when an assertion in SetUp failed, so either pointer may still be
    // null. The renderer goes before the window it draws in.
    if (renderer) SDL_DestroyRenderer(renderer);
    if (window) SDL_DestroyWindow(window);
  }
  // SDL copies the event into its queue, so a local or reused one may be passed.
  static void push(SDL_Event e) { SDL_PushEvent(&e); }
  // SDL gives finger positions as shares of the window from 0 to 1, not as pixels.
  static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }
  // The last argument names the device: 0 stands for a plain mouse here, and SDL_TOUCH_MOUSEID
  // marks a press that SDL derives from a touch.
  static SDL_Event button(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
  }
};

TEST_F(PumpFixture, FingersBecomeTouchPointsInStageCoordinates) {
  EventPump pump(renderer, *stage);
  stage->setSupportsTouchEvents(true);
  push(finger(SDL_FINGERDOWN, 7001, 0.5f, 0.5f));
  push(finger(SDL_FINGERDOWN, 0, 0.25f, 0.1f));  // SDL's own ids may be anything, 0 too
  push(button(SDL_MOUSEBUTTONDOWN, 512, 300, SDL_TOUCH_MOUSEID));  // made up from the touch
  push(finger(SDL_FINGERUP, 7001, 0.5f, 0.5f));
  push(finger(SDL_FINGERDOWN, 7001, 1.0f, 1.0f));  // the same finger again: a new touch point
  // Finger 7001 becomes point 1 and finger 0 point 2. The derived mouse press adds nothing, or one
  // touch would count twice. After its release 7001 comes back as point 3, so a number is not used
  // again. Positions are shares of the stage's 1024 by 600: 0.25 and 0.1 give 256,60.
  EXPECT_TRUE(pump.pump());
  EXPECT_EQ(log, (std::vector<std::string>{"touchBegin 1 512,300", "touchBegin 2 256,60",
                                           "touchEnd 1 512,300", "touchBegin 3 1024,600"}));
}

TEST_F(PumpFixture, TheMouseWhereThereIsNoTouchFocusAndQuitting) {
  EventPump pump(renderer, *stage);
  // With touch off, mouse presses come through as mouse events, with 0 as their touch point.
  stage->setSupportsTouchEvents(false);
  push(button(SDL_MOUSEBUTTONDOWN, 100, 50));
  push(button(SDL_MOUSEBUTTONUP, 110, 60));
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  push(focus);
  // The event already queued is a copy, so changing this one does not alter it.
  focus.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
  push(focus);
  EXPECT_TRUE(pump.pump());
  EXPECT_EQ(log, (std::vector<std::string>{"mouseDown 0 100,50", "mouseUp 0 110,60", "deactivate",
                                           "activate"}));
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  push(quit);
  // No leave handler is set on this pump, so the quit ends the game at once.
  EXPECT_FALSE(pump.pump()) << "closing the window ends the game";
}

TEST_F(PumpFixture, WithALeaveHandlerTheCloseAndEscapeAskItAndOnlyTheSystemEndsTheGame) {
  EventPump pump(renderer, *stage);
  std::vector<bool> asked;  // escape or not
  pump.setLeaveHandler([&asked](bool escape) { asked.push_back(escape); });
  SDL_Event close{};
  close.type = SDL_WINDOWEVENT;
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_Event key{};
  key.type = SDL_KEYDOWN;
  key.key.keysym.sym = SDLK_ESCAPE;
  // The close button (Alt+F4 too) comes as a window close, then SDL's quit for the last window.
  push(close);
  // Queued right behind the close, this quit belongs to it: it must neither ask a second time nor
  // end the game.
  push(quit);
  push(key);
  // SDL marks the events of a key held down as repeats. Asking on each would call the handler over
  // and over.
  key.key.repeat = 1;
  push(key);
  EXPECT_TRUE(pump.pump()) << "the handler decides, the game goes on";
  EXPECT_EQ(asked, (std::vector<bool>{false, true}))
      << "the close once, Escape once (not its repeat)";
  // The earlier pump has used up the close, so no close stands before this quit and the handler is
  // not asked.
  push(quit);
  EXPECT_FALSE(pump.pump()) << "a quit alone (a signal, the system) always ends the game";
  EXPECT_EQ(asked.size(), 2u);
}

}  // namespace
}  // namespace zz
