// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the game's two flow scripts share: the manager whose objects they drive, and a way to
// name an object as the source of an awaited event.

#include <memory>
#include <string_view>

#include "lib/task/TaskScript.hpp"

namespace zz {

class pzManager;

class pzFlowScript : public TaskScript {
 protected:
  pzFlowScript(std::string name, pzManager& manager) : TaskScript(std::move(name)), _m(manager) {}

  // The manager as an event source. The manager owns its scripts, so the script must not own
  // it back: the pointer shares no ownership.
  Value managerSource() const;
  // A statement writing `line` to the debug log.
  void TRACE(std::string_view line);
  // A statement writing the memory trace line labelled `label`.
  void MEMORY(std::string_view label);

  pzManager& _m;
};

}  // namespace zz
