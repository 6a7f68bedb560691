// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The audio device of the windowed game, on SDL_mixer. An MP3 clip loads as its compressed
// bytes and its length (from its frames); it is decoded in full by the SoundDecoder when it is
// prepared or first played, away from the frame. A play that comes before its buffer starts
// once the buffer is back, from where it would be by then. Decoded clips that are not playing
// are kept within DECODED_BUDGET bytes, the longest unplayed dropped first (decoded again when
// next needed). Other data (a built-in sound) decodes at once. Clips play in a fixed number of
// mixer channels. SDL_mixer reports a finished channel on
// its audio thread; the device posts that to the game loop, so completions reach the game on
// its own thread. A channel number is handed out again only after its previous playback's
// end has arrived there, so a late report can never end the wrong playback.

#include <cstddef>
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

  static constexpr std::size_t DECODED_BUDGET = std::size_t{24} << 20;

  // Whether clips are being decoded; the bytes of decoded samples held now.
  bool decoding() const;
  std::size_t decodedBytes() const;

  std::shared_ptr<AudioClip> decode(std::span<const std::uint8_t> bytes, const std::string& name,
                                    std::string& why) override;
  void prepare(const std::shared_ptr<AudioClip>& clip) override;
  std::shared_ptr<AudioChannel> play(const std::shared_ptr<AudioClip>& clip, double fromMs,
                                     double volume = 1, double pan = 0) override;

 private:
  struct State;
  class Clip;
  class Channel;
  static void channelFinished(int number);
  static std::shared_ptr<Clip> mixerClip(const std::shared_ptr<AudioClip>& clip);
  std::shared_ptr<State> _state;
};

}  // namespace zz
