// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/EventSource.hpp"

#include <algorithm>

namespace zz {

// The listeners of one event type and phase. While a delivery runs over it, removals only
// mark entries and additions wait in `pending`, so the delivery walks a stable list; the
// outermost delivery settles both when it ends. Both lists keep their capacity, so listeners
// that come and go cost no allocation once the lists have grown.
struct EventSource::Channel {
  struct Entry {
    Listener listener;
    int priority;
    bool live;
  };
  std::uint32_t type;
  bool capture;
  std::vector<Entry> entries;
  std::vector<Entry> pending;
  int depth = 0;
  bool marked = false;  // an entry was marked removed during a delivery

  bool contains(const Listener& l) const {
    auto same = [&](const Entry& e) { return e.live && e.listener == l; };
    return std::any_of(entries.begin(), entries.end(), same) ||
           std::any_of(pending.begin(), pending.end(), same);
  }
  bool hasLive() const {
    auto live = [](const Entry& e) { return e.live; };
    return std::any_of(entries.begin(), entries.end(), live) ||
           std::any_of(pending.begin(), pending.end(), live);
  }
  void insert(Entry e) {
    // After every entry of the same or a higher priority: registration order within one.
    auto at = std::find_if(entries.begin(), entries.end(),
                           [&](const Entry& x) { return x.priority < e.priority; });
    entries.insert(at, std::move(e));
  }
  bool unsettled() const { return marked || !pending.empty(); }
  void settle() {
    if (marked) std::erase_if(entries, [](const Entry& e) { return !e.live; });
    marked = false;
    for (auto& e : pending)
      if (e.live) insert(std::move(e));
    pending.clear();
  }
};

EventSource::EventSource() = default;
EventSource::~EventSource() = default;

EventSource::Channel* EventSource::channel(EventType type, bool capture) const {
  if ((_kinds & kindBit(type)) == 0) return nullptr;
  for (const auto& c : _channels)
    if (c->type == type.id() && c->capture == capture) return c.get();
  return nullptr;
}

void EventSource::addEventListener(std::string_view type, Listener listener, bool capture,
                                   int priority, bool weak) {
  addEventListener(EventType::of(type), std::move(listener), capture, priority, weak);
}

void EventSource::addEventListener(EventType type, Listener listener, bool capture, int priority,
                                   bool /*weak*/) {
  Channel* c = channel(type, capture);
  if (!c) {
    const bool first = !channel(type, !capture);
    _channels.push_back(std::make_unique<Channel>());
    c = _channels.back().get();
    c->type = type.id();
    c->capture = capture;
    _kinds |= kindBit(type);
    if (first) firstListenerOf(type);
  }
  if (c->contains(listener)) return;
  Channel::Entry e{std::move(listener), priority, true};
  if (c->depth > 0) {
    c->pending.push_back(std::move(e));
  } else {
    c->insert(std::move(e));
  }
}

void EventSource::removeEventListener(std::string_view type, const Listener& listener,
                                      bool capture) {
  // A name never interned has no listeners anywhere.
  if (auto t = EventType::find(type)) removeEventListener(*t, listener, capture);
}

void EventSource::removeEventListener(EventType type, const Listener& listener, bool capture) {
  Channel* c = channel(type, capture);
  if (!c) return;
  for (auto& e : c->entries) {
    if (e.live && e.listener == listener) {
      e.live = false;
      c->marked = true;
    }
  }
  for (auto& e : c->pending)
    if (e.live && e.listener == listener) e.live = false;
  if (c->depth == 0) c->settle();
}

bool EventSource::hasEventListener(std::string_view type) const {
  if (_channels.empty()) return false;
  auto t = EventType::find(type);
  return t && hasEventListener(*t);
}

bool EventSource::hasLiveListener(EventType type) const {
  for (bool capture : {false, true}) {
    if (const Channel* c = channel(type, capture); c && c->hasLive()) return true;
  }
  return false;
}

void EventSource::dispatchEvent(Event& event) {
  setTarget(event, this);
  deliver(event, false);
}

void EventSource::dispatchEvent(std::string_view type) {
  if (_channels.empty()) return;
  if (auto t = EventType::find(type)) dispatchEvent(*t);
}

void EventSource::dispatchListened(EventType type) {
  Channel* c = channel(type, false);
  if (!c || c->entries.empty()) return;
  Event e{type};
  setTarget(e, this);
  deliverTo(*c, e);
}

void EventSource::deliver(Event& event, bool capture) {
  Channel* c = channel(event.eventType(), capture);
  if (c && !c->entries.empty()) deliverTo(*c, event);
}

void EventSource::deliverTo(Channel& c, Event& event) {
  // A listener may drop the last reference to this source; keep it alive until we are done.
  std::shared_ptr<Object> keepAlive = weak_from_this().lock();
  event._currentTarget = this;
  // Settles the channel however the delivery ends, a listener's exception included, so later
  // registrations are never left waiting in pending.
  struct Depth {
    Channel& c;
    explicit Depth(Channel& ch) : c(ch) { ++c.depth; }
    ~Depth() {
      if (--c.depth == 0 && c.unsettled()) c.settle();
    }
  } depth(c);
  // Entries added meanwhile wait in pending and removed ones are only marked, so the list
  // (and the listener being called) stays in place while we walk it.
  for (std::size_t i = 0; i < c.entries.size(); ++i) {
    if (c.entries[i].live) c.entries[i].listener(event);
  }
}

}  // namespace zz
