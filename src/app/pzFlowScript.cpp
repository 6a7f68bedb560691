// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/pzFlowScript.hpp"

#include <string>

#include "app/pzManager.hpp"
#include "platform/runtime/Trace.hpp"

namespace zz {

// Builds statements for the flow scripts and the event source their waits listen on.
Value pzFlowScript::managerSource() const {
  return Value(std::shared_ptr<pzManager>(std::shared_ptr<void>(), &_m));
}

void pzFlowScript::TRACE(std::string_view line) {
  // The text is copied because the statement may run after the caller's view is gone.
  CALL([text = std::string(line)] { trace(text); });
}

void pzFlowScript::MEMORY(std::string_view label) {
  CALL([this, text = std::string(label)] { _m.printMem(text); });
}

}  // namespace zz
