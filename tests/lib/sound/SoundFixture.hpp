// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What every sound cache test stands on: virtual time, a package folder, a recording audio
// device with a few virtual files, and a recorder of the events a source sends.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/EventSource.hpp"
#include "platform/audio/RecordingAudioDevice.hpp"
#include "platform/runtime/HeadlessRuntime.hpp"
#include "support/TempPackageFolder.hpp"

namespace zz::test {

// Collects the types of the events it hears, in order.
struct EventLog {
  std::vector<std::string> types;
  Listener listener = Listener::of([this](const Event& e) { types.push_back(e.type()); });

  void listenTo(EventSource& source, std::initializer_list<std::string_view> events) {
    for (auto type : events) source.addEventListener(type, listener);
  }
  std::vector<std::string> take() { return std::exchange(types, {}); }
};

class SoundTest : public ::testing::Test {
 protected:
  SoundTest() {
    _device.addFile("a.mp3", 1000);
    _device.addFile("b.mp3", 400);
    _device.addFile("sounds/x.mp3", 500);
  }

  HeadlessRuntime _rt;
  TempPackageFolder _package;
  RecordingAudioDevice _device{8};
};

}  // namespace zz::test
