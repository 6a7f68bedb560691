// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/EventSource.hpp"
#include "support/AllocationCount.hpp"

namespace zz {
namespace {

// Records the order in which its two handlers are called.
struct Recorder {
  // Not owned: the log must outlive the recorder, and two recorders may write to the same one.
  std::vector<std::string>* log;
  void onA(const Event& e) { log->push_back("a:" + e.type()); }
  void onB(const Event& e) { log->push_back("b:" + e.type()); }
};

// onB is added before onA, so the expected "b, a" can't come from sorting or from the order of
// declaration. The repeated add must neither call onB twice nor move it behind onA.
TEST(EventSource, DeliversInRegistrationOrderAndKeepsOneRegistration) {
  std::vector<std::string> log;
  Recorder r{&log};
  EventSource src;
  src.addEventListener("go", Listener::member(&r, &Recorder::onB));
  src.addEventListener("go", Listener::member(&r, &Recorder::onA));
  src.addEventListener("go", Listener::member(&r, &Recorder::onB));  // already there
  src.dispatchEvent("go");
  EXPECT_EQ(log, (std::vector<std::string>{"b:go", "a:go"}));

  log.clear();
  src.removeEventListener("go", Listener::member(&r, &Recorder::onB));
  // Removing the same listener twice, or one under a name it was never added to, must leave the
  // other registrations alone.
  src.removeEventListener("go", Listener::member(&r, &Recorder::onB));  // absent: nothing
  src.removeEventListener("other", Listener::member(&r, &Recorder::onA));
  src.dispatchEvent("go");
  EXPECT_EQ(log, (std::vector<std::string>{"a:go"}));
}

// A member listener is told apart by its object as well as its method. If only the method counted,
// the second add would be dropped as a repeat and the log would hold one entry.
TEST(EventSource, MemberListenersOfDifferentObjectsAreDistinct) {
  std::vector<std::string> log;
  Recorder r1{&log}, r2{&log};
  EventSource src;
  src.addEventListener("go", Listener::member(&r1, &Recorder::onA));
  src.addEventListener("go", Listener::member(&r2, &Recorder::onA));
  src.dispatchEvent("go");
  EXPECT_EQ(log.size(), 2u);
}

TEST(EventSource, LambdaListenersAreKeptByToken) {
  int calls = 0;
  EventSource src;
  // Lambdas can't be compared, so each Listener::of makes a new identity, and it is this variable
  // that repeats or removes the registration. The like-worded lambda below is therefore another
  // listener: two calls in the first delivery, one more after `l` is gone, 3 in all.
  Listener l = Listener::of([&](const Event&) { ++calls; });
  src.addEventListener("go", l);
  src.addEventListener("go", l);
  src.addEventListener("go", Listener::of([&](const Event&) { ++calls; }));
  src.dispatchEvent("go");
  EXPECT_EQ(calls, 2) << "the same token once, the other lambda once";
  src.removeEventListener("go", l);
  src.dispatchEvent("go");
  EXPECT_EQ(calls, 3);
}

TEST(EventSource, HigherPriorityFirstThenRegistrationOrder) {
  std::string order;
  EventSource src;
  // The last argument is the priority. 2 and 4 have priority 5 and go first in the order they were
  // added, then 1 and 3 with priority 0, which gives "2413".
  src.addEventListener("e", Listener::of([&](const Event&) { order += '1'; }), false, 0);
  src.addEventListener("e", Listener::of([&](const Event&) { order += '2'; }), false, 5);
  src.addEventListener("e", Listener::of([&](const Event&) { order += '3'; }), false, 0);
  src.addEventListener("e", Listener::of([&](const Event&) { order += '4'; }), false, 5);
  src.dispatchEvent("e");
  EXPECT_EQ(order, "2413");
}

TEST(EventSource, MutationDuringDelivery) {
  std::string order;
  EventSource src;
  Listener second = Listener::of([&](const Event&) { order += 'B'; });
  Listener added = Listener::of([&](const Event&) { order += 'N'; });
  // The lambda has to name its own listener, which exists only once Listener::of has returned. It
  // therefore reads it through this optional, filled in by then, when it is called.
  auto self = std::make_shared<std::optional<Listener>>();
  *self = Listener::of([&](const Event&) {
    order += 'A';
    src.removeEventListener("e", **self);  // removes itself
    src.removeEventListener("e", second);  // and one not yet called
    src.addEventListener("e", added);      // first called next time
  });
  src.addEventListener("e", **self);
  src.addEventListener("e", second);
  src.dispatchEvent("e");
  EXPECT_EQ(order, "A") << "a listener removed during delivery is not called";
  // The first delivery removed both original listeners and left only `added`, so this one appends
  // a single N to the A.
  src.dispatchEvent("e");
  EXPECT_EQ(order, "AN");
}

TEST(EventSource, NestedDeliveryAndTarget) {
  EventSource src;
  int depth = 0, calls = 0;
  EventSource* seen = nullptr;
  src.addEventListener("e", Listener::of([&](const Event& e) {
                         ++calls;
                         // Both calls write this. The event was dispatched by name only, so the
                         // source must have filled in itself as the target.
                         seen = e.target();
                         // Only the outer call sees depth 0 and dispatches again; the inner one
                         // sees 1 and stops, so there are 2 calls. Without the guard the recursion
                         // would not end.
                         if (depth++ == 0) src.dispatchEvent("e");
                       }));
  src.dispatchEvent("e");
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(seen, &src);
  EXPECT_TRUE(src.hasEventListener("e"));
  EXPECT_FALSE(src.hasEventListener("f"));
}

TEST(EventSource, AListenerThatThrowsLeavesTheSourceUsable) {
  EventSource src;
  int late = 0;
  bool thrown = false;
  src.addEventListener("e", Listener::of([&](const Event&) {
                         // The second delivery returns here, so it neither throws nor adds another
                         // listener, and `late` ends at exactly 1.
                         if (thrown) return;
                         thrown = true;
                         // Added before the throw, while the delivery is still running: the source
                         // has to keep it although that delivery never finishes normally.
                         src.addEventListener("e", Listener::of([&](const Event&) { ++late; }));
                         throw std::runtime_error("listener failed");
                       }));
  EXPECT_THROW(src.dispatchEvent("e"), std::runtime_error);
  src.dispatchEvent("e");
  EXPECT_EQ(late, 1) << "the listener added before the throw is called by the next delivery";
}

TEST(EventSource, SourceReleasedByItsOwnListenerSurvivesTheDelivery) {
  auto src = std::make_shared<EventSource>();
  int calls = 0;
  // The capture is by reference, so this drops the only owner in the middle of dispatchEvent. A
  // copy of the pointer would keep the source alive and the test would prove nothing.
  src->addEventListener("e", Listener::of([&](const Event&) { src.reset(); }));
  src->addEventListener("e", Listener::of([&](const Event&) { ++calls; }));
  src->dispatchEvent("e");
  // The second listener is still called after the owner has let go, so the delivery must go on
  // with what it needs still alive.
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(src, nullptr);
}

// A handler that only counts: one that wrote to a log could allocate by itself and spoil the
// allocation check below.
struct Counter {
  int calls = 0;
  void on(const Event&) { ++calls; }
};

TEST(EventSource, ListenersRemovedAndAddedAgainAllocateNothing) {
  Counter counter;
  EventSource src;
  // Made before the loop, so that the cost of building a lambda listener isn't counted in a round.
  Listener kept = Listener::of([&](const Event&) { ++counter.calls; });
  // The first round grows the lists; later rounds must reuse them.
  for (int round = 0; round < 3; ++round) {
    // Taken anew in each round, so the first round's growth doesn't count against the later ones.
    const std::size_t before = test::allocationCount();
    src.addEventListener("end", Listener::member(&counter, &Counter::on));
    src.addEventListener("end", kept, false, 1);
    src.dispatchEvent("end");
    src.removeEventListener("end", Listener::member(&counter, &Counter::on));
    src.removeEventListener("end", kept);
    src.dispatchEvent("end");
    if (round > 0) {
      EXPECT_EQ(test::allocationCount(), before) << "round " << round;
    }
  }
  // Each round has one delivery to two listeners and one to none: 3 times 2 is 6.
  EXPECT_EQ(counter.calls, 6);
}

TEST(EventSource, NamesNeverListenedToAreNotKeptAndDeliverNothing) {
  EventSource src;
  Counter counter;
  src.addEventListener("heard", Listener::member(&counter, &Counter::on));
  // Removing, dispatching and asking all use a name that no listener ever had, and none of them
  // may leave it behind.
  src.removeEventListener("never-listened-to", Listener::member(&counter, &Counter::on));
  src.dispatchEvent("never-listened-to");
  EXPECT_FALSE(src.hasEventListener("never-listened-to"));
  // Holds only while nothing else in this test program interns the same name.
  EXPECT_FALSE(EventType::find("never-listened-to")) << "asking must not intern the name";
  EXPECT_EQ(counter.calls, 0);

  // Making an event by name does intern it, unlike the questions above.
  Event e("made-by-name");
  EXPECT_EQ(e.type(), "made-by-name");
  EXPECT_EQ(e.eventType(), EventType::of("made-by-name"));
}

TEST(EventSource, TypesSharingAQuickCheckBitStayApart) {
  // Types whose numbers fall on the same bit of a source's quick check (modulo 64).
  const EventType heard = EventType::of("heard-type");
  std::optional<EventType> twin;
  // New types are made until one has an id with the same remainder as that of `heard`; ids 5 and
  // 69, say, both leave 5.
  for (int i = 0; !twin; ++i) {
    EventType t = EventType::of("twin-" + std::to_string(i));
    if (t.id() % 64 == heard.id() % 64) twin = t;
  }
  EventSource src;
  Counter counter;
  src.addEventListener(heard, Listener::member(&counter, &Counter::on));
  // The shared bit alone would answer yes here, so the source must go on to compare the types
  // themselves.
  EXPECT_FALSE(src.hasEventListener(*twin));
  src.dispatchEvent(*twin);
  EXPECT_EQ(counter.calls, 0);
  src.dispatchEvent("heard-type");
  EXPECT_EQ(counter.calls, 1);
}

}  // namespace
}  // namespace zz
