// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the media task tests stand on: the headless platform (virtual time, tweens, frames), a
// recording audio device with two virtual sound files, and a sound cache; tasks are made from
// their records through the factory, as scripts make them.

#include <gtest/gtest.h>

#include "lib/sound/SoundsCache.hpp"
#include "lib/task/TaskFactory.hpp"
#include "lib/task/media/MediaTasks.hpp"
#include "platform/audio/RecordingAudioDevice.hpp"
#include "platform/headless/HeadlessPlatform.hpp"
#include "support/FreshSoundGroups.hpp"
#include "support/TempPackageFolder.hpp"

namespace zz::test {

class MediaTaskTest : public ::testing::Test {
 protected:
  MediaTaskTest() {
    registerMediaTasks();
    _device.addFile("a.mp3", 1000);
    _device.addFile("b.mp3", 400);
  }

  // A started task of the record; it must have started.
  TaskPtr run(RecordPtr config) {
    TaskPtr task = TaskFactory::create(Value(config));
    EXPECT_TRUE(task) << "the kind is registered";
    if (task) {
      EXPECT_TRUE(task->start());
    }
    return task;
  }

  FreshSoundGroups _groups;
  HeadlessPlatform _platform;
  TempPackageFolder _package;
  RecordingAudioDevice _device{4};
  std::shared_ptr<SoundsCache> _cache = std::make_shared<SoundsCache>();
};

}  // namespace zz::test
