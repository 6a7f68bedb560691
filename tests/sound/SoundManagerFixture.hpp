// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sound manager on the shipped "sounds/sound.xml": virtual time, a package folder holding
// the file, the tweening engine, and a recording device that knows a length for every sound it
// names (1 s unless a test sets another before init).

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "lib/parsing/XMLish.hpp"
#include "platform/audio/RecordingAudioDevice.hpp"
#include "platform/runtime/HeadlessRuntime.hpp"
#include "platform/runtime/Trace.hpp"
#include "platform/tween/TweenEngine.hpp"
#include "sound/SoundClasses.hpp"
#include "sound/pzSoundManager.hpp"
#include "support/TempPackageFolder.hpp"

namespace zz::test {

inline std::string shippedSoundXml() {
  std::ifstream in(std::string(ZZ_ASSETS_DIR) + "/sounds/sound.xml", std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Reads a configuration text into the model, as the manager does.
inline std::shared_ptr<pzSoundConfig> readConfig(const std::string& xml) {
  return XMLish::parse(Value(xml), soundConfigClass().asValue()).objectAs<pzSoundConfig>();
}

class SoundManagerTest : public ::testing::Test {
 protected:
  // Lengths of the files the shipped configuration names, in ms; tests change them before
  // start().
  std::unordered_map<std::string, double> _lengths;

  // Writes the configuration, registers the files and runs init until SOUND_READY.
  void start(const std::string& xml = shippedSoundXml(), bool expectReady = true) {
    _package.write("sounds/sound.xml", xml);
    if (auto config = readConfig(shippedSoundXml())) {
      for (const auto& [id, v] : config->allSounds()) {
        auto url = v.objectAs<pzSingleSound>()->url;
        if (_missing.contains(url)) continue;
        auto it = _lengths.find(url);
        _device.addFile(url, it == _lengths.end() ? 1000 : it->second);
      }
    }
    _manager.addEventListener(pzSoundManager::SOUND_READY,
                              Listener::of([this](const Event&) { ++_readyEvents; }));
    _manager.init();
    _rt.advance(0);
    _rt.advance(0);
    if (expectReady) {
      ASSERT_EQ(_readyEvents, 1) << "SOUND_READY once the sounds have loaded";
    }
  }

  // The playbacks of a file now under way.
  std::size_t playing(std::string_view file) const {
    std::size_t n = 0;
    for (const auto* p : _device.playsOf(file)) n += p->active() ? 1 : 0;
    return n;
  }
  std::size_t started(std::string_view file) const { return _device.playsOf(file).size(); }
  // The level the device was last given for the newest playback of a file.
  double levelOf(std::string_view file) const { return _device.playsOf(file).back()->volume; }

  HeadlessRuntime _rt;
  TweenEngine _tweens;
  TempPackageFolder _package;
  RecordingAudioDevice _device{64};
  std::unordered_set<std::string> _missing;  // locations left without a file
  pzSoundManager _manager;
  int _readyEvents = 0;
};

}  // namespace zz::test
