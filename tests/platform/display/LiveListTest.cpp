// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/LiveList.hpp"

namespace zz {
namespace {

// Joins the list when built and leaves it when destroyed, so resetting a unique_ptr in mid-walk is
// enough to take a member out. The list holds its address and it holds a reference to the list: it
// must stay in place, and the list must outlive it.
struct Member {
  Member(LiveList<Member>& list, std::string name) : list(list), name(std::move(name)) {
    serial = list.join(this);
  }
  ~Member() { list.leave(serial); }
  LiveList<Member>& list;
  std::string name;
  std::uint64_t serial = 0;
};

TEST(LiveList, AWalkSkipsWhatLeavesAndWhatJoinsDuringIt) {
  LiveList<Member> list;
  auto a = std::make_unique<Member>(list, "a");
  auto b = std::make_unique<Member>(list, "b");
  auto c = std::make_unique<Member>(list, "c");
  std::unique_ptr<Member> late;
  std::vector<std::string> seen;
  list.forEach([&](Member& m) {
    seen.push_back(m.name);
    if (m.name == "a") {
      b.reset();  // leaves before its turn
      late = std::make_unique<Member>(list, "late");
    }
    // This destroys the object `m` refers to, so nothing may use `m` after it.
    if (m.name == "c") c.reset();  // the member the walk is on leaves
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "c"}));

  seen.clear();
  list.forEach([&](Member& m) { seen.push_back(m.name); });
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "late"})) << "the next walk sees the newcomer";
}

TEST(LiveList, MembersJoiningUnderTheirOwnSerialsAreWalkedInSerialOrder) {
  struct Named {
    std::string name;
  };
  // Declared before the list, so they outlive it; unlike Member, they do not leave by themselves.
  Named a{"a"}, b{"b"}, c{"c"}, d{"d"}, e{"e"};
  LiveList<Named> list;
  list.joinAs(4, &d);
  list.joinAs(2, &b);
  list.joinAs(2, &b);  // already there
  std::vector<std::string> seen;
  list.forEachUpTo(4, [&](Named& n) {
    seen.push_back(n.name);
    if (n.name == "b") {
      list.joinAs(1, &a);  // behind the walk: next time
      list.joinAs(3, &c);  // ahead of it: this time
      list.joinAs(5, &e);  // newer than the walk's bound
    }
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"b", "c", "d"}));

  seen.clear();
  // With serial 3 gone and the bound raised to 5, `a` and `e`, both passed over by the first walk,
  // now appear.
  list.leave(3);
  list.forEachUpTo(5, [&](Named& n) { seen.push_back(n.name); });
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "d", "e"}));
}

}  // namespace
}  // namespace zz
