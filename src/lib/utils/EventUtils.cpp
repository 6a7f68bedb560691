// SPDX-License-Identifier: GPL-3.0-or-later
#include "lib/utils/EventUtils.hpp"

namespace zz::EventUtils {

// Null-tolerant wrappers over a source's own add and remove calls: each returns before touching a
// null source, and setListening picks between the two by its flag.
bool removeListener(EventSource* source, std::string_view event, const Listener& l, bool capture) {
  if (!source) return false;
  source->removeEventListener(event, l, capture);
  return true;
}

bool addListener(EventSource* source, std::string_view event, Listener l, bool weak, bool capture,
                 int priority) {
  if (!source) return false;
  // The source takes capture, priority, weak, while this function takes weak, capture, priority;
  // two swapped bools would still compile.
  source->addEventListener(event, std::move(l), capture, priority, weak);
  return true;
}

void setListening(bool on, EventSource* source, std::string_view event,
                  const std::optional<Listener>& l, bool capture, int priority, bool weak) {
  if (!source || !l) return;
  if (on) {
    addListener(source, event, *l, weak, capture, priority);
  } else {
    removeListener(source, event, *l, capture);
  }
}

}  // namespace zz::EventUtils
