// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The root of the game: the one display object the platform puts on the stage. It holds the
// editor-made root clip (the layers and layout markers), owns every game object and the context
// it hands each of them (pzGameContext: the shared state, the clips, the layers, the services and
// the peers), runs the frame loop, and carries out what the objects ask of the game's flow
// (pzGameFlow). It chooses the request at a round's start and may change it midway, switches the
// backgrounds, turns the meter's result into the script variables that steer the game, and
// pauses the game when the application loses focus.
//
// Tests may build a manager without `init` and give it only the objects they need (`make`):
// every operation below skips an object that was not made.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/pzRoundSteps.hpp"
#include "core/Record.hpp"
#include "game/pzGameClips.hpp"
#include "game/pzGameContext.hpp"
#include "game/pzGameFlow.hpp"
#include "game/pzPlayTime.hpp"
#include "game/pzScanner.hpp"
#include "platform/display/DisplayObjectContainer.hpp"
#include "platform/display/MovieClip.hpp"
#include "platform/runtime/DelayedCall.hpp"
#include "store/pzLogger.hpp"

namespace zz {

class Stage;
class pzBitmapLoader;
class pzZib;
class SpriteSheet;
class TaskScript;
class TextField;
class pzAllZibs;
class pzBackground;
class pzBonuses;
class pzBubble;
class pzChoose;
class pzFaintStars;
class pzFood;
class pzGameOver;
class pzGate;
class pzInfo;
class pzIntro;
class pzLevelUp;
class pzMidLoader;
class pzModer;
class pzOptions;
class pzParentsCorner;
class pzPause;
class pzRate;
class pzRepairScreen;
class pzRound;
class pzSleeping;
class pzSoundManager;
class pzTip;

class pzManager : public Sprite, private pzGameFlow {
 public:
  // Reads the clip libraries and makes the root clip; creates no game object (`init` does).
  // `reports`: where the usage reports go (the build's settings unless a run says otherwise).
  explicit pzManager(pzLogger::Settings reports = pzLogger::Settings::fromBuild());
  ~pzManager() override;

  // What the game objects are given.
  pzGameContext& context() { return _game; }
  pzGameState& state() { return _game.state; }
  const pzGameState& state() const { return _game.state; }
  const pzGameClips& clips() const { return _clips; }
  const std::shared_ptr<MovieClip>& root() const { return _clips.root(); }
  // The script variables both scripts share: menuOption, stopGame, showGameOver, showLevelUp,
  // skipBackgroundEffect.
  const RecordPtr& vars() const { return _game.vars; }

  // Makes a game object of type T with the context (and `args`) into `into`, and points the
  // context at it.
  template <class T, class... Args>
  void make(std::shared_ptr<T>& into, Args&&... args) {
    into = std::make_shared<T>(_game, std::forward<Args>(args)...);
    linkObjects();
  }
  // Points the context's peers at the objects the manager holds now.
  void linkObjects();

  // ---- Start-up ----

  // Once the manager is on the stage: swallows orientation changes, drops the trace field,
  // creates every game object in order, starts the start-up script. A second call does
  // nothing.
  void init();
  // Creates every game object once, in the order later constructors rely on.
  void initOtherStuff();
  // The two background objects (part of initOtherStuff).
  void makeBackgrounds();
  // Load the background and bubble sheets; each sends ALL_BG_READY or ALL_BUBBLES_READY from
  // the manager when its sheet is there.
  void initBG();
  void initBubbles();
  // Advances the five-frame loading indicator, or removes it once it shows its last frame.
  void loaderNext();
  // Starts the frame loop (the handler of the stage's frame event).
  void startEngine();
  // Traces "<label> : <MiB>" with the process's memory.
  void printMem(std::string_view label = "");

  // ---- Games and rounds ----

  // Before a game's first round: a new round, bonuses, tips and score; the chosen creature is
  // loaded (or falls back into place on "_retry") and GAME_READY follows, at once on a retry.
  void resetGame();
  // A round begins: play stops being live and the round number goes up by one.
  void nextLevel();
  // 0.6 s into a round: chooses the request, the creature jumps, and 0.4 s later the bubble
  // shows, the meter and tick timer start again and play becomes live. These steps wait out
  // a pause: called while paused, it runs on the resume, and the delays count unpaused time.
  void roundChangeColor();
  // Chooses `myColor` among the names the round's `bubbleType` allows, never the excluded one
  // (the creature's own colour on the game's first choice, else the current request); only
  // colours on a game's first choice. With no candidate the request stays as it is, with an
  // "ERROR - " trace line.
  void randomizeColor();
  // The midway request change, tried on every live frame.
  void changeColorMidway();
  // The meter reached a result: the live round ends and loose food fades.
  void clearGame0() override;
  // The round's choices for switch access: the food that takes a grab, then the pause button.
  void offerPlay();
  // After METER_END: the meter's result becomes script variables and end-of-round effects.
  void checkPoint() override;
  // End of a game's clearing; the first of the 3 s timer and the game script does the work.
  void clearGame2();

  // Shows background `frame` (1 menu art, 2..16 level tiles), sliding the two background
  // objects unless nothing is shown yet or `skipBackgroundEffect` is set (which it clears).
  // False when that frame is already shown.
  bool changeBackground(int frame) override;

  // ---- Pause and focus ----

  // Pauses a game in play; does nothing before a game, once it has ended or while paused.
  void pauseGame() override;
  void resumeGame() override;
  // The application leaves and comes back to the front (the stage's deactivate and activate).
  // Leaving pauses a game in play (pauseGame).
  void onDeactivate(const Event& = Event("deactivate"));
  void onActivate(const Event& = Event("activate"));

  // One frame of the game loop; the frame handler.
  void frameLoop();

  // ---- Play time ----

  // The parents' limit on the time in live rounds of this run (pzPlayTime).
  const pzPlayTime& playTime() const { return _playTime; }
  // The creature says goodnight and lies down, the music fades out and the sleeping screen
  // takes every touch; the round start under way (if any) waits for more time. Once per
  // sleep: nothing while the screen is up.
  void windDown();

  // The player's creature; null before the choice or without creatures.
  pzZib* myZib() const;

  // ---- Repair ----

  // A packaged file the game cannot be shown without is damaged (`damage` names the file and
  // the reason): a trace line and standard error say so, the scripts stop, and the repair
  // screen lies over everything until a tap or 30 s, when the device quits. A later damage is
  // named the same way, under the same screen.
  void needsRepair(const std::string& damage) override;
  // Whether the game ended on the repair screen: the device then exits with 1.
  bool needsRepairing() const { return _game.state.needsRepair; }

  // ---- Language ----

  // Hands the device's new language to whoever holds the manager, who starts the game again
  // in it (pzGameOnStage); without a holder, the store alone keeps it for the next start.
  void changeLanguage(const std::string& code) override;
  void onLanguageChange(std::function<void(const std::string&)> holder) {
    _languageHolder = std::move(holder);
  }

 private:
  class Links;
  // Declared in the order of their making: each may use the ones above it, and they go in the
  // reverse order.
  pzLogger::Settings _reports;
  pzGameClips _clips;
  pzGameContext _game;
  std::unique_ptr<Links> _links;  // what the backgrounds and usage reports ask of the manager
  // Switch access: before every screen, whose buttons offer it their choices until they go.
  std::unique_ptr<pzScanner> _scanner;

 public:
  // ---- Services and backgrounds (null until made) ----
  std::shared_ptr<pzSoundManager> soundsManager;
  std::shared_ptr<pzLogger> logger;
  std::shared_ptr<SpriteSheet> bgSheet;
  std::shared_ptr<pzBackground> bg1, bg2;
  std::shared_ptr<pzBackground> curBG;  // the background shown, none at start

  // ---- Game objects, in the order of their making (null until made) ----
  std::shared_ptr<pzFood> food;
  std::shared_ptr<pzAllZibs> zibs;
  std::shared_ptr<pzIntro> intro;
  std::shared_ptr<pzInfo> info;
  std::shared_ptr<pzOptions> options;
  std::shared_ptr<pzParentsCorner> corner;
  std::shared_ptr<pzRound> round;
  std::shared_ptr<pzBubble> bubble;
  std::shared_ptr<pzMidLoader> midLoader;
  std::shared_ptr<pzGameOver> gameOver;
  std::shared_ptr<pzRate> rate;
  std::shared_ptr<pzLevelUp> levelUp;
  std::shared_ptr<pzChoose> chooser;
  std::shared_ptr<pzModer> moder;
  std::shared_ptr<pzPause> pauser;
  std::shared_ptr<pzGate> gate;  // before every way out of the game
  std::shared_ptr<pzTip> tip;
  std::shared_ptr<pzFaintStars> faintStars;
  std::shared_ptr<pzBonuses> bonuses;
  std::shared_ptr<pzSleeping> sleeping;  // once the play time is up

  // ---- Flow, made last: the scripts wait on the objects above ----
  std::shared_ptr<TaskScript> script, gameScript;

  bool clearGame2done = false;
  bool initiated = false;

 private:
  void onFrame(const Event&);
  void onAllZibReady(const Event&);
  void gameReady();
  // A game ends won (outside "classic") or lost: script variables, sounds, clearing in 3 s.
  void endGame(bool won);
  void loadSheet(std::string_view file, int tileWidth, int tileHeight,
                 std::shared_ptr<SpriteSheet>& into, std::string_view readyEvent);
  // A delayed call that runs even while paused, dropped with the manager.
  void later(double seconds, std::function<void()> fn);

  std::vector<std::shared_ptr<pzBitmapLoader>> _loaders;
  std::vector<DelayedCall> _calls;
  std::shared_ptr<pzRepairScreen> _repair;
  pzRoundSteps _roundSteps;  // the round's steps that wait out a pause
  // The request's trace line, its room kept from one request to the next: requests change
  // during play, whose frames allocate nothing.
  std::string _requestLine;
  std::weak_ptr<Stage> _focusStage;
  std::function<void(const std::string&)> _languageHolder;
  // Play time: counted each frame; what falls due acted on.
  void playTimeFrame();
  void moreTime();
  void sleepToMenu();
  pzPlayTime _playTime;
  bool _roundHeld = false;      // a round start waits for the sleeping screen to go
  bool _endingForTime = false;  // the round under way is being ended for the play time  // where
                                // the focus events are heard
};

}  // namespace zz
