// SPDX-License-Identifier: GPL-3.0-or-later
#include "lib/task/media/SoundTask.hpp"

#include <cmath>

#include "lib/sound/SoundsCache.hpp"

namespace zz {

namespace {
// Loads, plays or waits for sounds through a cache, as the action text selects. run() finds the
// cache and branches to load(), play() or wait(); these end through finish(), at once or later
// from onGroupLoaded() or onSoundEnd(). _sound and _group name what the current run is about, and
// the listeners are removed by those names. release() detaches the listeners and drops the cache,
// so pausePlaying() has to run before it.
constexpr std::string_view PLAY = "play";
constexpr std::string_view LOAD = "load";
constexpr std::string_view WAIT = "wait";
}  // namespace

SoundTask::~SoundTask() { release(); }

void SoundTask::onInit() {
  if (!config()->get("action").truthy()) config()->set("action", std::string(PLAY));
}

std::string SoundTask::configText(std::string_view key) const {
  Value v = getConfig(key);
  return v.truthy() ? v.toString() : std::string();
}

void SoundTask::run() {
  Value fallback = defaultSoundsCache ? Value(defaultSoundsCache) : Value::none();
  _cache =
      getConfig("cache", ValueKind::instanceOf<SoundsCache>(), fallback).objectAs<SoundsCache>();
  // Names left from an earlier run would make release() and onGroupLoaded() act on the wrong sound
  // or group.
  _sound.clear();
  _group.clear();
  _playing = false;
  if (!_cache) {
    debugTrace({"WARNING - NO SOUNDS CACHE IS AVAILABLE FOR SOUND TASK"});
    finish();
    return;
  }
  const std::string action = getConfig("action").toString();
  if (action == LOAD) {
    load();
  } else if (action == PLAY) {
    play();
  } else if (action == WAIT) {
    wait();
  } else {
    debugTrace({"ERROR - UNKNOWN SOUND TASK. BAD CONFIGURATION"});
    finish();
  }
}

void SoundTask::load() {
  _group = configText("group");
  if (!_group.empty() && _cache->getGroup(_group)) {
    debugTrace({"WARNING - CANNOT LOAD SOUNDS GROUP", _group, "TWICE. TASK IGNORED"});
    finish();
    return;
  }
  Value sounds = getConfig("sounds");
  if (!sounds.truthy()) {
    debugTrace({"WARNING - NO SOUNDS DEFINED FOR LOAD SOUNDS TASK"});
    finish();
    return;
  }
  if (sounds.isList()) {
    debugTrace(
        {"ERROR: LOAD SOUNDS TASK MAY LOAD ONLY ONE SOUNDS GROUP - ARRAY IS NOT ALLOWED AS "
         "sounds PARAMETER"});
    finish();
    return;
  }
  if (!sounds.isRecord()) {
    debugTrace({"ERROR: LOAD SOUNDS TASK NEEDS A SOUNDS GROUP RECORD AS sounds PARAMETER, NOT",
                sounds.toString()});
    finish();
    return;
  }
  const RecordPtr& definition = sounds.asRecord();
  if (_group.empty()) {
    Value own = definition->get("groupId");
    // The counter is shared by all sound tasks, so generated ids run SoundGroup0, SoundGroup1 and
    // so on until resetGroupIds().
    _group = own.truthy() ? own.toString() : "SoundGroup" + std::to_string(_nextGroup++);
  }
  // The record handed to loadSounds has to carry the same id that onGroupLoaded() compares with.
  definition->set("groupId", _group);
  _wait4end = getConfig("wait4end", ValueKind::boolean(), true).asBool();
  if (_wait4end)
    _cache->addEventListener(SoundsCacheEvent::LOADED,
                             Listener::member(this, &SoundTask::onGroupLoaded));
  // Marks this run: if the generation has changed when loadSounds returns, finish() is skipped so
  // the task is not ended twice.
  const auto run = generation();
  _cache->loadSounds(sounds);
  // A group that completes at once has ended the task inside loadSounds.
  if (!_wait4end && generation() == run) finish();
}

void SoundTask::play() {
  _sound = configText("sound");
  _wait4end = getConfig("wait4end", ValueKind::boolean(), true).asBool();
  // A missing or unknown sound ends the task before any listener is attached.
  if (_sound.empty() || !_cache->getSound(_sound)) {
    finish();
    return;
  }
  if (_wait4end) _cache->onEndOrError(_sound, Listener::member(this, &SoundTask::onSoundEnd));
  // Set before playback starts, because onSoundEnd() may clear it from inside the call; set
  // afterwards, it would mark a finished sound as playing.
  _playing = true;
  const double from = std::trunc(getConfig("from", ValueKind::number(), 0).asNumber());
  const auto run = generation();
  // A start of 1500.9 becomes 1500, while 0.4 becomes 0 and plays from the beginning, as do NaN
  // and infinity.
  if (from != 0 && std::isfinite(from)) {
    _cache->jumpToAndPlay(_sound, from);
  } else {
    _cache->play(_sound);
  }
  // A sound that cannot play has ended the task already.
  if (!_wait4end && generation() == run) finish();
}

void SoundTask::wait() {
  _group = configText("group");
  _sound = configText("sound");
  if (!_group.empty() && !_sound.empty()) {
    debugTrace({"WARNING - BOTH GROUP", _group, "AND SOUND", _sound,
                "DEFINED FOR SOUND WAIT TASK. ONLY GROUP WILL BE WAITED FOR"});
    // From here on _group alone decides when the wait is over.
    _sound.clear();
  }
  if (!_group.empty()) {
    auto group = _cache->getGroup(_group);
    if (group && group->loaded()) {
      finish();
      return;
    }
    if (!group)
      debugTrace({"WARNING - GROUP", _group,
                  "WAS NOT DEFINED IN SOUNDS CACHE. TASK MAY GET STUCK WAITING FOR A NON EXISTING "
                  "GROUP."});
  } else if (!_sound.empty()) {
    // Checked before listening, since a LOADED event that has already passed would not be seen.
    if (soundSettled()) {
      finish();
      return;
    }
    if (!_cache->getSound(_sound))
      debugTrace({"WARNING - SOUND", _sound,
                  "WAS NOT DEFINED IN SOUNDS CACHE. TASK MAY GET STUCK WAITING FOR A NON EXISTING "
                  "SOUND."});
  }
  // A group or sound the cache does not know yet is listened for too, so one defined later can
  // still end the wait.
  _cache->addEventListener(SoundsCacheEvent::LOADED,
                           Listener::member(this, &SoundTask::onGroupLoaded));
}

// A sound reporting unavaiable() counts as settled like a ready one, so the wait does not hang on
// it. A sound the cache does not know is not settled.
bool SoundTask::soundSettled() const {
  auto sound = _cache ? _cache->getSound(_sound) : nullptr;
  return sound && (sound->ready() || sound->unavaiable());
}

void SoundTask::onGroupLoaded(const Event& e) {
  if (!started()) return;
  const auto& loaded = static_cast<const SoundsCacheEvent&>(e);
  // LOADED arrives for other groups as well: a wait for group "b" ignores "a", while a wait for a
  // sound checks that sound again after each loaded group.
  if (!_group.empty() ? loaded.groupId() == _group : !_sound.empty() && soundSettled()) finish();
}

void SoundTask::onSoundEnd(const Event&) {
  if (!started()) return;
  // Cleared so that a later cleanup does not pause a sound that is over.
  _playing = false;
  finish();
}

void SoundTask::finish() {
  // Released before the end is reported, so no listener of this run is left if ending the task
  // leads to another start.
  release();
  onTaskEnded();
}

void SoundTask::release() {
  // With the cache already dropped this does nothing, so cancel, cleanup and the destructor may
  // all follow finish().
  if (!_cache) return;
  if (!_sound.empty())
    _cache->removeOnEndOrError(_sound, Listener::member(this, &SoundTask::onSoundEnd));
  _cache->removeEventListener(SoundsCacheEvent::LOADED,
                              Listener::member(this, &SoundTask::onGroupLoaded));
  _cache.reset();
}

// Only a play holds a sound to pause: a wait names its sound without owning it.
void SoundTask::pausePlaying() {
  // A play that does not wait has already dropped _cache in finish(), so cleaning up the ended
  // task lets its sound play on.
  if (_cache && _playing && !_sound.empty()) _cache->pause(_sound);
  _playing = false;
}

void SoundTask::onCancel() {
  pausePlaying();
  release();
}

void SoundTask::onCleanup() {
  pausePlaying();
  release();
}

std::string SoundTask::description() const {
  const std::string action = configContains("action") ? getConfig("action").toString() : "";
  if (action == PLAY)
    return "Play " + (configContains("sound") ? getConfig("sound").toString() : "<no sound>");
  if (action == LOAD) {
    std::string group = configText("group");
    // Looks for the id in the same order as load(), but generates none, so describing a task does
    // not use up a number.
    if (group.empty()) {
      Value sounds = getConfig("sounds");
      Value id = sounds.isRecord() ? sounds.asRecord()->get("groupId") : Value();
      group = id.truthy() ? id.toString() : "<no group>";
    }
    return "Load sounds group " + group;
  }
  if (action == WAIT) {
    const std::string group = configText("group"), sound = configText("sound");
    std::string parts;
    if (!group.empty()) parts = "sounds group " + group;
    // Group "a" with sound "b" reads "sounds group a and sound b", although the wait itself then
    // follows only the group.
    if (!sound.empty()) parts += (parts.empty() ? "" : " and ") + ("sound " + sound);
    return "Wait for " + (parts.empty() ? "<no sounds and no sounds group>" : parts);
  }
  return "ERROR: Unknown Sound Task";
}

}  // namespace zz
