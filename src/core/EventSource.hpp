// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An object that sends named events to listeners. Delivery is synchronous, highest priority
// first and in the order of registration within a priority. Adding a listener already there
// keeps the one registration; removing one that is absent does nothing. A listener removed
// during a delivery is not called afterwards; one added during a delivery is first called by
// the next delivery. Delivery allocates nothing once the listeners are registered, and neither
// does adding again a listener that was removed.
//
// Names are interned into event types (see EventType): the overloads taking a type are for
// callers that send or ask often and keep the type; those taking a name look it up first.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "core/Event.hpp"
#include "core/EventType.hpp"
#include "core/Listener.hpp"
#include "core/Object.hpp"

namespace zz {

class EventSource : public Object {
 public:
  EventSource();
  ~EventSource() override;

  // `capture` registers for the capture phase of the display tree; `weak` is accepted for the
  // callers that pass it: a registration never keeps the listener's owner alive anyway.
  void addEventListener(std::string_view type, Listener listener, bool capture = false,
                        int priority = 0, bool weak = false);
  void addEventListener(EventType type, Listener listener, bool capture = false, int priority = 0,
                        bool weak = false);
  void removeEventListener(std::string_view type, const Listener& listener, bool capture = false);
  void removeEventListener(EventType type, const Listener& listener, bool capture = false);
  // Most objects listen to nothing: the frame's broadcast asks every one of them, so that
  // answer costs no call.
  bool hasEventListener(std::string_view type) const;
  bool hasEventListener(EventType type) const {
    return (_kinds & kindBit(type)) != 0 && hasLiveListener(type);
  }

  // Sends the event to this source's listeners (bubbling and capture phase listeners alike
  // are the display tree's business; see deliver).
  void dispatchEvent(Event& event);
  // Sends a plain event of the type; a source with no listener for it returns at once.
  void dispatchEvent(std::string_view type);
  void dispatchEvent(EventType type) {
    if ((_kinds & kindBit(type)) != 0) dispatchListened(type);
  }

 protected:
  // Calls the listeners of one phase with currentTarget set to this source; the display tree
  // uses it to carry an event through its ancestors.
  void deliver(Event& event, bool capture);
  static void setTarget(Event& event, EventSource* target) { event._target = target; }
  // Called when the source first gets a listener for a type (in either phase), for sources
  // that keep track of who listens to what.
  virtual void firstListenerOf(EventType /*type*/) {}

 private:
  struct Channel;
  // One bit per type, by its number modulo 64, set once a channel for it exists: a source
  // asked about a type it never listened to answers without looking at its channels.
  static std::uint64_t kindBit(EventType type) { return std::uint64_t{1} << (type.id() % 64); }
  Channel* channel(EventType type, bool capture) const;
  void dispatchListened(EventType type);
  void deliverTo(Channel& c, Event& event);
  bool hasLiveListener(EventType type) const;
  std::vector<std::unique_ptr<Channel>> _channels;
  std::uint64_t _kinds = 0;
};

}  // namespace zz
