#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/display/LiveList.hpp"

namespace zz {
namespace {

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
    if (m.name == "c") c.reset();  // the member the walk is on leaves
  });
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "c"}));

  seen.clear();
  list.forEach([&](Member& m) { seen.push_back(m.name); });
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "late"})) << "the next walk sees the newcomer";
}

}  // namespace
}  // namespace zz
