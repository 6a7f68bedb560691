// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The game on the stage: the manager made, put on the stage and started, and made again from
// nothing when a parent chooses another language in the corner, so that every picture, clip
// and sound comes from that language's files. The new game starts at its intro, as after a
// start of the application; the store (scores, settings, the language itself) stays.

#include <functional>
#include <memory>
#include <string>

#include "platform/runtime/DelayedCall.hpp"

namespace zz {

class Stage;
class pzManager;

class pzGameOnStage {
 public:
  using Maker = std::function<std::shared_ptr<pzManager>()>;
  using Started = std::function<void(pzManager&)>;

  // `make` gives a new manager, not yet on the stage; `started` is told of each manager once
  // it is initialised, the first one too.
  pzGameOnStage(Stage& stage, Maker make, Started started = {});
  // Takes the manager off the stage.
  ~pzGameOnStage();
  pzGameOnStage(const pzGameOnStage&) = delete;
  pzGameOnStage& operator=(const pzGameOnStage&) = delete;

  // Makes the first manager, puts it on the stage and initialises it.
  void start();
  // The manager playing now (start first).
  pzManager& manager() const { return *_manager; }

 private:
  // Out of the event that asked for it, the old game goes and a new one starts in `code`.
  void restartIn(const std::string& code);
  void stop();

  Stage& _stage;
  Maker _make;
  Started _started;
  std::shared_ptr<pzManager> _manager;
  DelayedCall _restart;
};

}  // namespace zz
