// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sound groups generated while it lives are named from SoundGroup0 again.
//
//   test::FreshSoundGroups groups;

#include "lib/task/media/SoundTask.hpp"

namespace zz::test {

// The count behind generated sound group names can only be started again: it is, when the
// guard starts and when it ends.
class FreshSoundGroups {
 public:
  FreshSoundGroups() { SoundTask::resetGroupIds(); }
  ~FreshSoundGroups() { SoundTask::resetGroupIds(); }
  FreshSoundGroups(const FreshSoundGroups&) = delete;
  FreshSoundGroups& operator=(const FreshSoundGroups&) = delete;
};

}  // namespace zz::test
