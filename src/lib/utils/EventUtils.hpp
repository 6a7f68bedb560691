// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Adding and removing listeners without failing when there is no source.

#include <optional>
#include <string_view>

#include "core/EventSource.hpp"
#include "core/Listener.hpp"

namespace zz::EventUtils {

// Removes the listener; true, or false when there is no source. Removing a listener that is
// not there succeeds.
bool removeListener(EventSource* source, std::string_view event, const Listener& l,
                    bool capture = false);

// Adds the listener with those options; true, or false when there is no source. Note the order:
// weak comes before capture.
bool addListener(EventSource* source, std::string_view event, Listener l, bool weak = false,
                 bool capture = false, int priority = 0);

// Adds (on) or removes the listener; nothing when there is no source or no listener.
void setListening(bool on, EventSource* source, std::string_view event,
                  const std::optional<Listener>& l, bool capture = false, int priority = 0,
                  bool weak = false);

}  // namespace zz::EventUtils
