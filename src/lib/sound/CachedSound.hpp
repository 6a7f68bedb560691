// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One sound of the sound cache: loaded once from a location (or built in), then played,
// paused, moved and stopped, possibly in several overlapping channels, while it tells what
// happens through events. Positions are kept on the runtime's wall clock: a channel started at
// position p gets the stamp now - p, and its position is now - stamp.
//
// Events (plain zz::Event, target this sound): LOADING, READY, UNAVAILABLE while loading;
// PLAY, PAUSE, JUMP, END (one per channel that reaches the end) and PLAY_ERROR (a request to
// play that could not be met) while playing.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/EventSource.hpp"
#include "core/Value.hpp"
#include "lib/sound/BuiltInSound.hpp"
#include "platform/audio/AudioDevice.hpp"
#include "platform/runtime/URLRequest.hpp"

namespace zz {

class CachedSound : public EventSource {
 public:
  static constexpr std::string_view UNINITIALIZED = "soundUninitialized";  // status: no source
  static constexpr std::string_view EMPTY = "soundEmpty";                  // status: not loaded
  static constexpr std::string_view LOADING = "soundLoading";
  static constexpr std::string_view READY = "soundReady";
  static constexpr std::string_view UNAVAILABLE = "soundUnavailable";
  static constexpr std::string_view PLAY = "soundPlay";
  static constexpr std::string_view PAUSE = "soundPause";
  static constexpr std::string_view JUMP = "soundJump";
  static constexpr std::string_view END = "soundEnd";
  static constexpr std::string_view PLAY_ERROR = "soundPlayError";

  // `source`: a location text (an empty one leaves the sound uninitialized), a URLRequest, a
  // built-in sound class (a ClassInfo of a BuiltInSound), or none. A volume other than 1 or a
  // pan other than 0 creates the transform.
  explicit CachedSound(const Value& source = Value::none(), bool single = false,
                       std::string id = {}, double volume = 1, double pan = 0);
  ~CachedSound() override;  // stops its channels and drops a load under way

  // The id, set once: setting another id throws zz::Error
  // "CachedSound: Sound ID already set to '<old>' and cannot be reassigned".
  const std::string& soundId() const { return _soundId; }
  void setSoundId(const std::string& id);
  // The location's address, or empty. Setting a non-empty text sets `urlRequest`.
  std::string url() const;
  void setUrl(const std::string& url);
  // Setting a request on a sound that has a source throws zz::Error
  // "CachedSound: Sound already initialized - cannot change URL request".
  const std::shared_ptr<URLRequest>& urlRequest() const { return _request; }
  void setUrlRequest(std::shared_ptr<URLRequest> request);

  // Single mode: at most one channel. Turning it on while several channels play or several
  // playheads are kept jumps to 0 (with no play flag).
  bool single() const { return _single; }
  void setSingle(bool single);
  // Volume and pan, applied to every playing channel at once and passed on as given (the
  // device limits them); 1 and 0 until set.
  double volume() const { return _transform ? _transform->first : 1; }
  void setVolume(double volume);
  double pan() const { return _transform ? _transform->second : 0; }
  void setPan(double pan);

  const std::string& status() const { return _status; }
  bool uninitialized() const { return _status == UNINITIALIZED; }
  bool empty() const { return _status == EMPTY; }
  bool loading() const { return _status == LOADING; }
  bool ready() const { return _status == READY; }
  bool unavaiable() const { return _status == UNAVAILABLE; }  // (sic), the library's own name
  bool playing() const { return !_channels.empty(); }
  bool paused() const { return !playing() && !_playheads.empty(); }
  int playingCount() const { return static_cast<int>(_channels.size()); }
  // The sound's length in milliseconds; -1 before it has loaded.
  double duration() const { return _clip ? _clip->lengthMs() : -1; }
  // Every channel's position while playing; the kept playheads while paused; else {0}.
  std::vector<double> playheadTimes() const;
  // The one position of playheadTimes; -1 when there are several.
  double playheadTime() const;

  // Loads the source, only from the "soundEmpty" status.
  void load();
  // Gets a loaded sound ready ahead of its first play (AudioDevice::prepare).
  void prepare();
  // Plays: resumes every kept playhead when paused, else starts one more channel from 0.
  // PLAY_ERROR when not ready, when single and playing, or when no channel is free.
  void play();
  // Keeps every channel's position and stops them; only while playing.
  void pause();
  // Moves to `position` (limited to the sound), stopping every channel first. play true:
  // plays from there; false: stays paused there; none: goes on playing if it was, silently.
  // Not ready, or a negative or NaN position: nothing (PLAY_ERROR when play is true).
  void jumpTo(double position, std::optional<bool> play = std::nullopt);
  void jumpToAndPlay(double position) { jumpTo(position, true); }
  void jumpToAndPause(double position) { jumpTo(position, false); }
  // Drops every listener registered through listen, then stops at 0 (jumpTo(0, false)).
  void kill();

  // The listener registry: subscriptions that kill() can take back. Listening twice with the
  // same listener keeps one subscription.
  void listen(std::string_view type, const Listener& listener);
  void unlisten(std::string_view type, const Listener& listener);
  void onPlay(const Listener& l) { listen(PLAY, l); }
  void removeOnPlay(const Listener& l) { unlisten(PLAY, l); }
  void onPlayError(const Listener& l) { listen(PLAY_ERROR, l); }
  void removeOnPlayError(const Listener& l) { unlisten(PLAY_ERROR, l); }
  void onPause(const Listener& l) { listen(PAUSE, l); }
  void removeOnPause(const Listener& l) { unlisten(PAUSE, l); }
  void onJump(const Listener& l) { listen(JUMP, l); }
  void removeOnJump(const Listener& l) { unlisten(JUMP, l); }
  void onEnd(const Listener& l) { listen(END, l); }
  void removeOnEnd(const Listener& l) { unlisten(END, l); }

 private:
  struct Playing {
    std::shared_ptr<AudioChannel> channel;
    double stamp;  // wall-clock time at which position 0 would have played
  };

  void setStatus(std::string_view status, bool announce);
  void loaded(std::shared_ptr<AudioClip> clip);
  void failed(const std::string& reason);
  bool startChannel(double position, bool announce);
  void resume(bool announce);
  void stopChannels();
  void channelEnded(const AudioChannel* channel);
  static double now();

  std::string _soundId;
  std::shared_ptr<URLRequest> _request;
  std::shared_ptr<BuiltInSound> _builtIn;
  std::string _status{UNINITIALIZED};
  std::shared_ptr<AudioClip> _clip;
  AudioDevice::Cancel _cancelLoad;
  bool _single = false;
  std::optional<std::pair<double, double>> _transform;  // volume, pan
  std::vector<Playing> _channels;
  std::vector<double> _playheads;
  std::vector<Playing> _stopping;  // spares for taking the lists out
  std::vector<double> _resuming;
  std::vector<std::pair<std::string, std::vector<Listener>>> _registry;
};

}  // namespace zz
