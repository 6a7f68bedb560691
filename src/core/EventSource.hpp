#pragma once
// An object that sends named events to listeners. Delivery is synchronous, highest priority
// first and in the order of registration within a priority. Adding a listener already there
// keeps the one registration; removing one that is absent does nothing. A listener removed
// during a delivery is not called afterwards; one added during a delivery is first called by
// the next delivery. Delivery allocates nothing once the listeners are registered.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/Event.hpp"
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
  void removeEventListener(std::string_view type, const Listener& listener, bool capture = false);
  // Most objects listen to nothing: the frame's broadcast asks every one of them, so that
  // answer costs no call.
  bool hasEventListener(std::string_view type) const {
    return !_channels.empty() && hasLiveListener(type);
  }

  // Sends the event to this source's listeners (bubbling and capture phase listeners alike
  // are the display tree's business; see deliver).
  void dispatchEvent(Event& event);
  void dispatchEvent(std::string_view type);

 protected:
  // Calls the listeners of one phase with currentTarget set to this source; the display tree
  // uses it to carry an event through its ancestors.
  void deliver(Event& event, bool capture);
  static void setTarget(Event& event, EventSource* target) { event._target = target; }

 private:
  struct Channel;
  Channel* channel(std::string_view type, bool capture) const;
  bool hasLiveListener(std::string_view type) const;
  std::vector<std::unique_ptr<Channel>> _channels;
};

}  // namespace zz
