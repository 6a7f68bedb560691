// SPDX-License-Identifier: GPL-3.0-or-later
#include "lib/sound/CachedSound.hpp"

#include <algorithm>
#include <cmath>

#include "core/ClassInfo.hpp"
#include "core/Error.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/runtime/Trace.hpp"

namespace zz {

// Text goes through setUrl, so an empty one changes nothing. A class counts as a source only when
// its new instance is a BuiltInSound; any other leaves the status at UNINITIALIZED, and
// setUrlRequest can still supply a source later. No loading happens here: a source only moves the
// status to EMPTY, the one status load() starts from.
CachedSound::CachedSound(const Value& source, bool single, std::string id, double volume,
                         double pan)
    : _soundId(std::move(id)) {
  if (source.isText()) {
    setUrl(source.asText());
  } else if (auto request = source.objectAs<URLRequest>()) {
    setUrlRequest(std::move(request));
  } else if (auto cls = source.objectAs<ClassInfo>()) {
    if (auto made = std::dynamic_pointer_cast<BuiltInSound>(cls->create())) {
      _builtIn = std::move(made);
      _status = EMPTY;
    }
  }
  setSingle(single);
  if (volume != 1 || pan != 0) _transform.emplace(volume, pan);
}

CachedSound::~CachedSound() {
  // The load callbacks capture this, so a pending load has to be cancelled before the object goes.
  if (_cancelLoad) _cancelLoad();
  for (auto& p : _channels) p.channel->stop();
}

double CachedSound::now() { return Runtime::current().clock().wallTime(); }

void CachedSound::setSoundId(const std::string& id) {
  // Repeating the same id is accepted, and an id that is still empty may be replaced.
  if (!_soundId.empty() && id != _soundId) {
    throw Error("CachedSound: Sound ID already set to '" + _soundId + "' and cannot be reassigned");
  }
  _soundId = id;
}

std::string CachedSound::url() const { return _request ? _request->url : std::string(); }

void CachedSound::setUrl(const std::string& url) {
  if (!url.empty()) setUrlRequest(std::make_shared<URLRequest>(url));
}

void CachedSound::setUrlRequest(std::shared_ptr<URLRequest> request) {
  // This comes before the null check, so a sound that has a source throws even for a null request.
  // No later status leads back to UNINITIALIZED, which fixes the source once it is set.
  if (!uninitialized())
    throw Error("CachedSound: Sound already initialized - cannot change URL request");
  if (!request) return;
  _request = std::move(request);
  _status = EMPTY;
}

void CachedSound::setSingle(bool single) {
  _single = single;
  if (single && (_channels.size() > 1 || _playheads.size() > 1)) jumpTo(0);
}

void CachedSound::setVolume(double volume) {
  if (!_transform) _transform.emplace(1, 0);
  _transform->first = volume;
  for (auto& p : _channels) p.channel->setVolume(volume);
}

void CachedSound::setPan(double pan) {
  if (!_transform) _transform.emplace(1, 0);
  _transform->second = pan;
  for (auto& p : _channels) p.channel->setPan(pan);
}

std::vector<double> CachedSound::playheadTimes() const {
  if (playing()) {
    std::vector<double> out;
    // One clock reading serves all channels, so their positions belong to the same instant.
    double t = now();
    for (const auto& p : _channels) out.push_back(t - p.stamp);
    return out;
  }
  if (paused()) return _playheads;
  // The list is never empty, which playheadTime relies on when it takes the front.
  return {0};
}

double CachedSound::playheadTime() const {
  if (_channels.size() > 1 || _playheads.size() > 1) return -1;
  return playheadTimes().front();
}

void CachedSound::setStatus(std::string_view status, bool announce) {
  // Stored before the event goes out, so listeners already see the new status.
  _status = status;
  if (announce) dispatchEvent(status);
}

void CachedSound::load() {
  if (!empty()) return;
  setStatus(LOADING, true);
  if (_request) {
    _cancelLoad = AudioDevice::current().load(
        _request->url, [this](std::shared_ptr<AudioClip> clip) { loaded(std::move(clip)); },
        [this](const AudioDevice::LoadError& error) { failed(error.reason); });
  } else if (_builtIn) {
    // A built-in sound is decoded within this call, so load() returns with the status already
    // READY or UNAVAILABLE.
    std::string why;
    auto clip = AudioDevice::current().decode(_builtIn->data(), _soundId, why);
    if (clip) {
      loaded(std::move(clip));
    } else {
      failed("the built-in sound does not decode: " + why);
    }
  } else {
    failed("it has neither a file nor a built-in sound");
  }
}

void CachedSound::loaded(std::shared_ptr<AudioClip> clip) {
  _cancelLoad = nullptr;
  // The clip has to be in place before READY is announced, since a listener may call play() or
  // duration() at once.
  _clip = std::move(clip);
  // Room for one channel from the start: a sound's first plays during a round allocate
  // nothing either.
  for (auto* list : {&_channels, &_stopping}) list->reserve(1);
  for (auto* list : {&_playheads, &_resuming}) list->reserve(1);
  setStatus(READY, true);
}

// Every sound that cannot play is named once, with the reason, so that a missing or damaged
// file is never silent in the log as well as in the game.
void CachedSound::failed(const std::string& reason) {
  trace("SoundsCache: the sound " + _soundId + " cannot be played (" + reason + ")");
  _cancelLoad = nullptr;
  _clip.reset();
  _builtIn.reset();
  // This status is final, because load() runs only from EMPTY.
  setStatus(UNAVAILABLE, true);
}

bool CachedSound::startChannel(double position, bool announce) {
  auto channel = AudioDevice::current().play(_clip, position, volume(), pan());
  if (!channel) return false;
  // Taken before the move below empties the pointer; the callback uses it only to find the entry
  // in _channels, without owning the channel.
  const AudioChannel* key = channel.get();
  channel->onComplete([this, key] { channelEnded(key); });
  // Starting at position 3000 when the clock reads 10000 gives the stamp 7000; at 10500 the
  // position reads 3500.
  _channels.push_back({std::move(channel), now() - position});
  if (announce) dispatchEvent(PLAY);
  return true;
}

void CachedSound::channelEnded(const AudioChannel* channel) {
  auto it = std::find_if(_channels.begin(), _channels.end(),
                         [channel](const Playing& p) { return p.channel.get() == channel; });
  // Channels taken out by stopChannels are no longer listed, so a completion reported for one
  // sends no END.
  if (it == _channels.end()) return;
  // Erased before END goes out, so a listener can restart even a single sound, which play()
  // refuses while a channel is listed.
  _channels.erase(it);
  dispatchEvent(END);
}

// The lists are taken out by swapping with a spare kept for it, so that both keep their
// storage and a sound played over and over allocates nothing.
void CachedSound::stopChannels() {
  // Taken out first: a stopped channel is forgotten before anything else can see it.
  _stopping.swap(_channels);
  _channels.clear();
  for (auto& p : _stopping) p.channel->stop();
  _stopping.clear();
}

// Starts one channel for each kept position and announces the outcome once: with three playheads
// and one channel refused, two play and a single PLAY is sent. A position whose channel does not
// start is not kept.
void CachedSound::resume(bool announce) {
  _resuming.swap(_playheads);
  _playheads.clear();
  int started = 0;
  for (double position : _resuming) started += startChannel(position, false) ? 1 : 0;
  _resuming.clear();
  if (announce) dispatchEvent(started > 0 ? PLAY : PLAY_ERROR);
}

void CachedSound::prepare() {
  if (_clip) AudioDevice::current().prepare(_clip);
}

void CachedSound::play() {
  const bool refused = !ready() || (_single && playing());
  if (!refused && paused()) {
    // resume sends its own PLAY or PLAY_ERROR, so nothing is added here.
    resume(true);
  } else if (refused || !startChannel(0, true)) {
    dispatchEvent(PLAY_ERROR);
  }
}

void CachedSound::pause() {
  if (!playing()) return;
  double t = now();
  _playheads.clear();
  // Positions must be read before stopChannels empties the list they come from.
  for (const auto& p : _channels) _playheads.push_back(t - p.stamp);
  stopChannels();
  dispatchEvent(PAUSE);
}

void CachedSound::jumpTo(double position, std::optional<bool> play) {
  // Written as a negation so that NaN, which fails every comparison, is turned away too.
  if (!ready() || !(position >= 0)) {
    if (play == true) dispatchEvent(PLAY_ERROR);
    return;
  }
  bool wasPlaying = playing();
  stopChannels();
  // However many channels or playheads there were, one remains: a jump to 90000 in a sound of
  // 60000 ms keeps 60000. During JUMP the sound therefore counts as paused at its new position.
  _playheads.assign(1, std::min(position, duration()));
  dispatchEvent(JUMP);
  // An absent flag also differs from false, so a playing sound goes on, but resume then announces
  // neither PLAY nor PLAY_ERROR.
  if (wasPlaying && play != false) {
    resume(play == true);
  } else if (!wasPlaying && play == true) {
    resume(true);
  } else if (wasPlaying && play == false) {
    dispatchEvent(PAUSE);
  }
}

void CachedSound::kill() {
  // The registry is detached first, so the loop walks a list that no longer belongs to the sound.
  // Removal precedes the jump, so these listeners do not hear its JUMP or PAUSE; those added
  // directly with addEventListener stay.
  auto registry = std::move(_registry);
  _registry.clear();
  for (const auto& [type, listeners] : registry) {
    for (const auto& l : listeners) removeEventListener(type, l);
  }
  jumpTo(0, false);
}

void CachedSound::listen(std::string_view type, const Listener& listener) {
  auto entry = std::find_if(_registry.begin(), _registry.end(),
                            [type](const auto& e) { return e.first == type; });
  if (entry == _registry.end()) entry = _registry.insert(_registry.end(), {std::string(type), {}});
  if (std::find(entry->second.begin(), entry->second.end(), listener) != entry->second.end())
    return;
  entry->second.push_back(listener);
  addEventListener(type, listener, false, 0, true);
}

void CachedSound::unlisten(std::string_view type, const Listener& listener) {
  auto entry = std::find_if(_registry.begin(), _registry.end(),
                            [type](const auto& e) { return e.first == type; });
  // A listener that did not come through listen is left subscribed. An emptied entry stays and is
  // reused by the next listen for that type.
  if (entry == _registry.end()) return;
  auto it = std::find(entry->second.begin(), entry->second.end(), listener);
  if (it == entry->second.end()) return;
  entry->second.erase(it);
  removeEventListener(type, listener);
}

}  // namespace zz
