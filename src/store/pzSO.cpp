// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/pzSO.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>

#include "constants/pz.hpp"
#include "platform/runtime/Runtime.hpp"
#include "platform/runtime/Trace.hpp"
#include "platform/storage/KeyValueStore.hpp"
#include "sound/pzSoundManager.hpp"
#include "store/pzLearning.hpp"

namespace zz {
namespace {

struct State {
  std::filesystem::path folder;  // empty: the user's data folder
  // The open store: the file, or one in memory when no file could be opened, so that
  // counters still count and the identity stays the same for the run.
  std::unique_ptr<KeyValueStore> mySO;
  pzSoundManager* sounds = nullptr;
  std::function<void(bool)> setTipsOn;
};

State& state() {
  static State s;
  return s;
}

KeyValueStore& store() {
  pzSO::initSO();
  return *state().mySO;
}

std::optional<StoredValue> read(std::string_view key) { return store().get(key); }

// The store traces its own failure and keeps the value for the run.
void write(std::string_view key, const StoredValue& value) { store().set(key, value); }

template <class T>
constexpr std::string_view typeName() {
  if constexpr (std::is_same_v<T, bool>) return "boolean";
  if constexpr (std::is_same_v<T, std::int64_t>) return "integer";
  if constexpr (std::is_same_v<T, std::string>) return "text";
}

// A value of the key's type, or none when absent; a value of another type (from a damaged or
// foreign store) is reported and read as absent, so the key's default applies.
template <class T>
std::optional<T> typed(std::string_view key, const std::optional<StoredValue>& value) {
  if (!value) return std::nullopt;
  if (const T* typed = std::get_if<T>(&*value)) return *typed;
  trace("pzSO: the stored \"" + std::string(key) + "\" is not a " + std::string(typeName<T>()) +
        "; it reads as absent");
  return std::nullopt;
}

template <class T>
std::optional<T> readAs(std::string_view key) {
  return typed<T>(key, read(key));
}

// The game counts in int; a stored value beyond its range is held at the nearest end.
int toInt(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}

int readInt(std::string_view key) { return toInt(readAs<std::int64_t>(key).value_or(0)); }

void writeInt(std::string_view key, int value) { write(key, std::int64_t{value}); }

// Counted in the file, in one transaction, so that two copies of the game never lose a count.
int addToCount(std::string_view key, int delta) { return toInt(store().add(key, delta)); }

// A number given once only, or none when the store could not reserve one.
std::optional<int> numberFrom(std::string_view key) {
  const auto number = store().next(key);
  if (!number) return std::nullopt;
  return toInt(*number);
}

bool isUserID(const std::string& id) {
  return id.size() == static_cast<std::size_t>(pzSO::USER_ID_LENGTH) &&
         std::all_of(id.begin(), id.end(),
                     [](char c) { return pzSO::LETTERS.find(c) != std::string_view::npos; });
}

}  // namespace

void pzSO::setSoundManager(pzSoundManager* sounds) { state().sounds = sounds; }

void pzSO::setTipsSwitch(std::function<void(bool on)> setTipsOn) {
  state().setTipsOn = std::move(setTipsOn);
}

void pzSO::setFolder(std::filesystem::path folder) {
  close();
  state().folder = std::move(folder);
}

void pzSO::close() {
  // The answers counted in memory go into the store they were counted for.
  pzLearning::save();
  State& s = state();
  s.mySO.reset();
}

void pzSO::initSO() {
  State& s = state();
  if (s.mySO) return;
  s.mySO = KeyValueStore::openOrInMemory(SO_NAME, s.folder, "preferences, bests and counters");
  // Earlier versions had the reports on unless the parents turned them off and made the
  // identity at first start, so a store may hold one nobody chose. Only a stored "reportsOn"
  // true is a parent's choice (the switch turned off and on again); any other identity goes.
  if (reportsOn() || !read("userID")) return;
  dropIdentity();
  trace("pzSO: usage reports are off; the stored identity and its counts are removed");
}

void pzSO::dropIdentity() {
  for (std::string_view key : {"userID", "events", "games"}) store().remove(key);
}

int pzSO::getBestFromSO(std::string_view key, int candidate) {
  int best = readInt(key);
  if (best >= candidate) return best;
  writeInt(key, candidate);
  return candidate;
}

void pzSO::resetBestSO(std::string_view key, int value) { writeInt(key, value); }

bool pzSO::getPref(std::string_view key) { return readAs<bool>(key).value_or(true); }

void pzSO::loadSoundPref() { updateSoundsPref(getPref("effectsPref"), getPref("musicPref")); }

void pzSO::setSoundPrefs(bool effects, bool music) {
  write("effectsPref", effects);
  write("musicPref", music);
  updateSoundsPref(effects, music);
}

void pzSO::updateSoundsPref(bool effects, bool music) {
  if (pzSoundManager* sounds = state().sounds) {
    sounds->muteEffects(!effects);
    sounds->muteMusic(!music);
  }
}

void pzSO::tipSessionCount(int delta) {
  int count = 0;
  if (delta < 0) {
    writeInt("tipSessions", 0);
  } else {
    count = delta == 0 ? readInt("tipSessions") : addToCount("tipSessions", delta);
  }
  trace("Tip Sessions: " + std::to_string(count));
  if (const auto& setOn = state().setTipsOn) setOn(count < pz::TIP_SHOW_SESSIONS);
}

int pzSO::sessionCount(int delta) {
  return delta == 0 ? readInt("sessions") : addToCount("sessions", delta);
}

std::string pzSO::getUserID() {
  const auto stored = readAs<std::string>("userID");
  if (stored && isUserID(*stored)) return *stored;
  // The reports on always go with an identity; while off none is made.
  if (!reportsOn()) return "";
  if (stored) {
    trace("pzSO: the stored \"userID\" is not " + std::to_string(USER_ID_LENGTH) +
          " capital letters; a new one is made");
  }
  return newUserID();
}

std::string pzSO::newUserID() {
  std::string id;
  for (int i = 0; i < USER_ID_LENGTH; ++i) {
    id += LETTERS[static_cast<std::size_t>(random().next() * static_cast<double>(LETTERS.size()))];
  }
  write("userID", id);
  return id;
}

std::string pzSO::getLanguage() { return getText("language"); }

void pzSO::setLanguage(std::string_view code) { setText("language", code); }

std::optional<int> pzSO::gameCount() { return numberFrom("games"); }

std::optional<int> pzSO::eventCount() { return numberFrom("events"); }

bool pzSO::getFlag(std::string_view key, bool absent) { return readAs<bool>(key).value_or(absent); }

void pzSO::setFlag(std::string_view key, bool on) { write(key, on); }

std::int64_t pzSO::getNumber(std::string_view key, std::int64_t absent) {
  return readAs<std::int64_t>(key).value_or(absent);
}

void pzSO::setNumber(std::string_view key, std::int64_t value) { write(key, value); }

std::string pzSO::getText(std::string_view key) { return readAs<std::string>(key).value_or(""); }

void pzSO::setText(std::string_view key, std::string_view text) { write(key, std::string(text)); }

void pzSO::removeKey(std::string_view key) { store().remove(key); }

bool pzSO::reportsOn() { return getFlag(REPORTS_ON, false); }

void pzSO::setReportsOn(bool on) {
  setFlag(REPORTS_ON, on);
  if (on) {
    getUserID();
  } else {
    dropIdentity();
  }
}

void pzSO::forgetPlayer() {
  dropIdentity();
  if (reportsOn()) newUserID();
  for (std::string_view count : {"sessions", "tipSessions"}) writeInt(count, 0);
  pzLearning::forget();
}

}  // namespace zz
