#include "core/EventSource.hpp"

#include <algorithm>

namespace zz {

// The listeners of one event type and phase. While a delivery runs over it, removals only
// mark entries and additions wait in `pending`, so the delivery walks a stable list; the
// outermost delivery settles both when it ends.
struct EventSource::Channel {
  struct Entry {
    Listener listener;
    int priority;
    bool live;
  };
  std::string type;
  bool capture;
  std::vector<Entry> entries;
  std::vector<Entry> pending;
  int depth = 0;

  bool contains(const Listener& l) const {
    auto same = [&](const Entry& e) { return e.live && e.listener == l; };
    return std::any_of(entries.begin(), entries.end(), same) ||
           std::any_of(pending.begin(), pending.end(), same);
  }
  void insert(Entry e) {
    // After every entry of the same or a higher priority: registration order within one.
    auto at = std::find_if(entries.begin(), entries.end(),
                           [&](const Entry& x) { return x.priority < e.priority; });
    entries.insert(at, std::move(e));
  }
  void settle() {
    std::erase_if(entries, [](const Entry& e) { return !e.live; });
    for (auto& e : pending)
      if (e.live) insert(std::move(e));
    pending.clear();
  }
};

EventSource::EventSource() = default;
EventSource::~EventSource() = default;

EventSource::Channel* EventSource::channel(std::string_view type, bool capture) const {
  for (const auto& c : _channels)
    if (c->capture == capture && c->type == type) return c.get();
  return nullptr;
}

void EventSource::addEventListener(std::string_view type, Listener listener, bool capture,
                                   int priority, bool /*weak*/) {
  Channel* c = channel(type, capture);
  if (!c) {
    _channels.push_back(std::make_unique<Channel>());
    c = _channels.back().get();
    c->type = std::string(type);
    c->capture = capture;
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
  Channel* c = channel(type, capture);
  if (!c) return;
  for (auto* list : {&c->entries, &c->pending}) {
    for (auto& e : *list)
      if (e.live && e.listener == listener) e.live = false;
  }
  if (c->depth == 0) c->settle();
}

bool EventSource::hasLiveListener(std::string_view type) const {
  for (bool capture : {false, true}) {
    if (const Channel* c = channel(type, capture)) {
      auto live = [](const Channel::Entry& e) { return e.live; };
      if (std::any_of(c->entries.begin(), c->entries.end(), live) ||
          std::any_of(c->pending.begin(), c->pending.end(), live))
        return true;
    }
  }
  return false;
}

void EventSource::dispatchEvent(Event& event) {
  setTarget(event, this);
  deliver(event, false);
}

void EventSource::dispatchEvent(std::string_view type) {
  Event e{std::string(type)};
  dispatchEvent(e);
}

void EventSource::deliver(Event& event, bool capture) {
  Channel* c = channel(event.type(), capture);
  if (!c || c->entries.empty()) return;
  // A listener may drop the last reference to this source; keep it alive until we are done.
  std::shared_ptr<Object> keepAlive = weak_from_this().lock();
  event._currentTarget = this;
  // Settles the channel however the delivery ends, a listener's exception included, so later
  // registrations are never left waiting in pending.
  struct Depth {
    Channel* c;
    explicit Depth(Channel* ch) : c(ch) { ++c->depth; }
    ~Depth() {
      if (--c->depth == 0) c->settle();
    }
  } depth(c);
  // Entries added meanwhile wait in pending and removed ones are only marked, so the list
  // (and the listener being called) stays in place while we walk it.
  for (std::size_t i = 0; i < c->entries.size(); ++i) {
    if (c->entries[i].live) c->entries[i].listener(event);
  }
}

}  // namespace zz
