// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/AudioDevice.hpp"

#include <stdexcept>

#include "platform/runtime/PackagedFiles.hpp"

namespace zz {

// Keeps the current device as a chain, each one remembering its predecessor, and loads clips by
// fetching packaged bytes and passing them to the backend's decode. Devices have to end in the
// reverse order of their making, since the destructor puts back the one saved here.
AudioDevice::AudioDevice() : _previous(_current) { _current = this; }

AudioDevice::~AudioDevice() { _current = _previous; }

AudioDevice& AudioDevice::current() {
  if (!_current) throw std::logic_error("AudioDevice::current: no audio device in place");
  return *_current;
}

AudioDevice::Cancel AudioDevice::load(const std::string& location, Loaded onLoaded,
                                      Failed onFailed) {
  if (!PackagedFiles::packagePath(location)) {
    // Reported through a delayed call, so the caller has its cancel function before onFailed runs,
    // as with other failures.
    auto call = DelayedCall::after(0, [location, onFailed = std::move(onFailed)] {
      onFailed({LoadError::Kind::Security,
                "the sound location " + location + " is outside the package"});
    });
    return [call]() mutable { call.cancel(); };
  }
  // The handler decodes on this device, so a load under way must be cancelled before the device
  // ends. onFailed is copied into both handlers, as either a failed read or a failed decode may
  // need it.
  auto call = PackagedFiles::loadBytes(
      location,
      [this, location, onLoaded = std::move(onLoaded), onFailed](std::vector<std::uint8_t> bytes) {
        std::string why;
        if (auto clip = decode(bytes, location, why)) {
          onLoaded(std::move(clip));
        } else {
          onFailed({LoadError::Kind::Io, location + ": " + why});
        }
      },
      [onFailed](const std::string& path, const std::string& reason) {
        onFailed({LoadError::Kind::Io, path + ": " + reason});
      });
  return [call]() mutable { call.cancel(); };
}

}  // namespace zz
