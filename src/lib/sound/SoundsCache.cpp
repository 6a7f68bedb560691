// SPDX-License-Identifier: GPL-3.0-or-later
#include "lib/sound/SoundsCache.hpp"

#include <cmath>

#include "core/Error.hpp"
#include "lib/sound/SoundsGroupXml.hpp"

namespace zz {

// Keeps the groups in _queue in the order added, with _current as the index of the one loading, or
// the queue's size when none is left to load. loadSounds breaks a description down into single
// groups, addGroup enters each one's sounds in _sounds and starts it if its turn has come, and
// onGroupLoaded announces it and starts the next. Calls by id go through getSound, while the "All"
// calls walk _sounds. Groups are handed out as shared pointers and may outlive the cache, so the
// destructor takes its listeners back.
SoundsCache::~SoundsCache() {
  for (const auto& group : _queue) {
    group->removeEventListener(SoundsGroup::LOADED,
                               Listener::member(this, &SoundsCache::onGroupLoaded));
  }
}

void SoundsCache::loadSounds(const Value& description) {
  if (description.isList()) {
    // Each item goes through the whole choice again, so lists may be nested; if one item throws,
    // the groups of the items before it stay registered.
    for (const auto& item : *description.asList()) loadSounds(item);
  } else if (auto element = description.objectAs<XmlNode>()) {
    if (element->name() == SOUND_GROUP_TAG) {
      addGroup(Value(groupRecordFromXml(*element)));
    } else {
      for (const auto& child : element->elements(SOUND_GROUP_TAG))
        addGroup(Value(groupRecordFromXml(*child)));
    }
  } else if (!description.isNull()) {
    // A value that is not a record, such as a text, makes a group without id or sounds, which
    // still takes its turn and sends LOADED.
    addGroup(description);
  }
}

void SoundsCache::setSoundParams(const Value& description) {
  if (description.identical(_soundParams)) return;
  // Stored before loading, because a group can complete inside loadSounds and a listener that
  // passes the same value again must find it already set.
  _soundParams = description;
  loadSounds(description);
}

void SoundsCache::addGroup(const Value& description) {
  // The group gets the cache's table so that it skips ids already there; the set calls below
  // therefore only add and never replace a sound.
  auto group = std::make_shared<SoundsGroup>(description, &_sounds);
  const auto& id = group->groupId();
  if (id && _groups.contains(*id)) {
    throw Error("Group ID '" + *id + "' already in use. Please use unique Group IDs");
  }
  if (id) _groups[*id] = group;
  for (const auto& [soundId, sound] : group->sounds()) _sounds.set(soundId, sound);
  group->addEventListener(SoundsGroup::LOADED, Listener::member(this, &SoundsCache::onGroupLoaded));
  _queue.push_back(group);
  // Loads at once only when every earlier group is done. With two groups done, _current is 2 and a
  // third makes the size 3, so 2 == 2 starts it; with the second still loading, _current is 1 and
  // it waits. The listener and the queue entry must be in place first, since load may complete
  // before it returns.
  if (_current == _queue.size() - 1) group->load();
}

void SoundsCache::onGroupLoaded(const Event& e) {
  const auto* group = static_cast<const SoundsGroup*>(e.target());
  // Advanced before the event goes out, so a group added by a listener may start right there. The
  // load call below then reaches that same group and just returns false, as it is no longer empty.
  ++_current;
  auto loaded = SoundsCacheEvent::loaded(*group);
  dispatchEvent(loaded);
  if (_current < _queue.size()) _queue[_current]->load();
}

std::shared_ptr<SoundsGroup> SoundsCache::getGroup(std::string_view groupId) const {
  // This map has no transparent hash, unlike SoundTable's index, so the lookup needs a real
  // string. Groups without an id are not found here.
  auto it = _groups.find(std::string(groupId));
  return it == _groups.end() ? nullptr : it->second;
}

void SoundsCache::prepare(std::string_view id) {
  if (auto s = getSound(id)) s->prepare();
}

void SoundsCache::play(std::string_view id) {
  if (auto s = getSound(id)) s->play();
}

void SoundsCache::pause(std::string_view id) {
  if (auto s = getSound(id)) s->pause();
}

void SoundsCache::jumpTo(std::string_view id, double position, std::optional<bool> play) {
  if (auto s = getSound(id)) s->jumpTo(position, play);
}

void SoundsCache::kill(std::string_view id) {
  if (auto s = getSound(id)) s->kill();
}

bool SoundsCache::playing(std::string_view id) const {
  auto s = getSound(id);
  return s && s->playing();
}

double SoundsCache::playheadTime(std::string_view id) const {
  auto s = getSound(id);
  return s ? s->playheadTime() : -1;
}

std::optional<std::vector<double>> SoundsCache::playheadTimes(std::string_view id) const {
  auto s = getSound(id);
  if (!s) return std::nullopt;
  return s->playheadTimes();
}

double SoundsCache::duration(std::string_view id) const {
  auto s = getSound(id);
  return s ? s->duration() : -1;
}

double SoundsCache::getVolume(std::string_view id) const {
  auto s = getSound(id);
  // NaN compares unequal even to itself, so callers have to test for an unknown id with
  // std::isnan.
  return s ? s->volume() : std::nan("");
}

double SoundsCache::getPan(std::string_view id) const {
  auto s = getSound(id);
  return s ? s->pan() : std::nan("");
}

bool SoundsCache::setVolume(std::string_view id, double volume) {
  auto s = getSound(id);
  if (s) s->setVolume(volume);
  // Tells whether the id was found, not whether the volume changed.
  return static_cast<bool>(s);
}

bool SoundsCache::setPan(std::string_view id, double pan) {
  auto s = getSound(id);
  if (s) s->setPan(pan);
  return static_cast<bool>(s);
}

void SoundsCache::pauseAll() {
  for (const auto& [id, s] : _sounds) s->pause();
}

void SoundsCache::jumpAllTo(double position) {
  for (const auto& [id, s] : _sounds) s->jumpTo(position);
}

void SoundsCache::killAll() {
  for (const auto& [id, s] : _sounds) s->kill();
}

void SoundsCache::addListener(std::string_view id, std::string_view type, const Listener& l) {
  if (auto s = getSound(id)) s->listen(type, l);
}

void SoundsCache::removeListener(std::string_view id, std::string_view type, const Listener& l) {
  if (auto s = getSound(id)) s->unlisten(type, l);
}

void SoundsCache::addListenerAll(std::string_view type, const Listener& l) {
  for (const auto& [id, s] : _sounds) s->listen(type, l);
}

void SoundsCache::removeListenerAll(std::string_view type, const Listener& l) {
  for (const auto& [id, s] : _sounds) s->unlisten(type, l);
}

void SoundsCache::onEndOrError(std::string_view id, const Listener& l) {
  // The listener is registered twice, once for each type, so removeOnEndOrError has to take back
  // both.
  addListener(id, CachedSound::END, l);
  addListener(id, CachedSound::PLAY_ERROR, l);
}

void SoundsCache::removeOnEndOrError(std::string_view id, const Listener& l) {
  removeListener(id, CachedSound::END, l);
  removeListener(id, CachedSound::PLAY_ERROR, l);
}

void SoundsCache::onEndOrErrorAll(const Listener& l) {
  addListenerAll(CachedSound::END, l);
  addListenerAll(CachedSound::PLAY_ERROR, l);
}

}  // namespace zz
