// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a game object is given, by reference, when it is made: the game's shared state, the
// clips and the display the objects go into, the few calls they make on the game's flow, the
// services below the game (sounds, usage reports), and the peers they talk to. The manager
// makes one context, fills in each peer as it makes it and hands the context to every object;
// a test fills in only the peers its objects use (the callers skip a peer left null).
//
// The folders of the game stand in floors (docs/architecture.md): an object includes the
// headers of its own floor and the ones below. A peer on a floor above a reader is seen here
// through a view declared on the bottom floor: the round's rules (`rules`) and the food's
// census and moves (`food`, a pzFoodControl).

#include <memory>
#include <string>

#include "constants/pz.hpp"
#include "core/Record.hpp"
#include "game/pzGameClips.hpp"
#include "game/pzGameFlow.hpp"
#include "platform/display/DisplayObjectContainer.hpp"

namespace zz {

class SpriteSheet;
class pzAllZibs;
class pzBonuses;
class pzBubble;
class pzFoodControl;
class pzGate;
class pzLevelUp;
class pzLogger;
class pzPause;
class pzRound;
class pzRoundRules;
class pzScanner;
class pzSimpleItem;
class pzSoundManager;
class pzTip;

// The timed bonuses on now: switched by the bonuses, read by everything they change.
struct pzBonusFlags {
  bool inFreeze = false;    // meter, round clock, food age and drift, swaps and changes stand still
  bool inMono = false;      // only the requested food comes
  bool inRainbow = false;   // every food is right; the bubble shows the rainbow
  bool inChaos = false;     // fast drift, points × 4
  bool inMushroom = false;  // food tints at random, points × 2
  bool inBirthday = false;  // only presents come
};

// What the objects share of the game in progress.
struct pzGameState {
  pzMode mode = pzMode::Classic;
  std::string myColor;    // the request shown in the bubble
  std::string prevColor;  // before the last change; "rainbow" after a rainbow
  bool isObject = false;  // myColor is one of BUBBLE_OBJECTS
  bool firstColorInGame = true;
  bool ready = false;  // a round is live
  bool inPause = false;
  bool inGame = false;
  bool gameEnded = false;    // the game in progress has ended (lost, won outside classic, quit)
  int bgFrame = -1;          // the background frame shown; none at start
  bool needsRepair = false;  // a file the game needs is damaged: the repair screen is up
  // Help for small and unsteady fingers: two taps feed, the grab and catch areas grow for a
  // child who misses, flicks are guided in, short drops roll on. On in the game; the
  // simulator's --no-help turns it off to measure play without it.
  bool fingerHelp = true;
  pzBonusFlags bonus;
};

struct pzGameContext {
  pzGameContext(const pzGameClips& clips, DisplayObjectContainer& display, pzGameFlow& flow)
      : clips(clips),
        display(display),
        flow(flow),
        layers(pzGameClips::Layers::of(*clips.root())) {}
  pzGameContext(const pzGameContext&) = delete;
  pzGameContext& operator=(const pzGameContext&) = delete;

  const pzGameClips& clips;
  // The game's root display object: screens, dialogs and popups go on top of it.
  DisplayObjectContainer& display;
  pzGameFlow& flow;
  pzGameClips::Layers layers;
  pzGameState state;
  // The script variables the flow scripts read (menuOption and the rest).
  RecordPtr vars = Record::make();

  pzSoundManager* sounds = nullptr;
  pzLogger* logger = nullptr;
  std::shared_ptr<SpriteSheet> bubblesSheet;  // once loaded
  pzScanner* scanner = nullptr;               // switch access

  // ---- Peers, null until made ----
  pzRoundRules* rules = nullptr;  // the round's working values and counters (the round itself)
  pzRound* round = nullptr;
  pzBonuses* bonuses = nullptr;
  pzTip* tip = nullptr;
  pzAllZibs* zibs = nullptr;
  pzBubble* bubble = nullptr;
  pzFoodControl* food = nullptr;
  pzPause* pauser = nullptr;
  pzGate* gate = nullptr;
  pzLevelUp* levelUp = nullptr;
  pzSimpleItem* info = nullptr;
  pzSimpleItem* options = nullptr;
  pzSimpleItem* corner = nullptr;
  pzSimpleItem* midLoader = nullptr;
};

}  // namespace zz
