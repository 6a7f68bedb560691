// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The audio device of the windowed game, on SDL_mixer: clips are decoded in full when they
// load, and play in a fixed number of mixer channels. SDL_mixer reports a finished channel on
// its audio thread; the device posts that to the game loop, so completions reach the game on
// its own thread. A channel number is handed out again only after its previous playback's
// end has arrived there, so a late report can never end the wrong playback.

#include <memory>

#include "platform/audio/AudioDevice.hpp"
#include "platform/runtime/Loop.hpp"

namespace zz {

class MixerAudioDevice final : public AudioDevice {
 public:
  // Opens the audio output with `channels` mixer channels, posting completions to `loop`.
  // Throws zz::Error when the output cannot be opened. One mixer device at a time.
  explicit MixerAudioDevice(Loop& loop, int channels = 32);
  ~MixerAudioDevice() override;

  std::shared_ptr<AudioClip> decode(std::span<const std::uint8_t> bytes, const std::string& name,
                                    std::string& why) override;
  std::shared_ptr<AudioChannel> play(const std::shared_ptr<AudioClip>& clip, double fromMs,
                                     double volume = 1, double pan = 0) override;

 private:
  struct State;
  class Clip;
  class Channel;
  static void channelFinished(int number);
  std::shared_ptr<State> _state;
};

}  // namespace zz
