// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "JobRunner.hpp"
#include "Output.hpp"
#include "Wave.hpp"

namespace assetgen {

struct Language;

// One sound file that the configuration names.
struct SoundClip {
  std::filesystem::path file;  // where the game looks for it, inside the package
  std::string name;            // the file name without ".mp3"
  bool music;
};

// Every sound file that the configuration at `source` names, with its root, section and group
// prefixes in front of each url. Throws std::runtime_error when the file cannot be read or
// names something other than an MP3 file.
std::vector<SoundClip> configuredClips(const std::filesystem::path& source);

// What a clip holds, which sets its levelling and its bit rate.
enum class ClipKind { Speech, Effect, Music };

// Levels a clip (music keeps its mix) and writes it as MP3 at its kind's bit rate, making its
// folder.
void finishClip(Wave wave, const std::filesystem::path& file, ClipKind kind);

// Reads the hand-kept sound configuration (assets/sounds/sound.xml), copies it into the
// package, and returns the jobs that make every MP3 file it names, where the game will look
// for it, and the spoken clips of every other language under lang/<code>/. Throws
// std::runtime_error when the file cannot be read or names a sound the generator cannot make.
std::vector<Job> soundJobs(const Output& out);

// The spoken clips of one language other than English, made by a generator process of their
// own (the speech engine is one per process): the job runs `zz_assetgen --speech CODE` with
// the same folders and waits for it.
Job translatedSpeechJob(const Output& out, const Language& language);
// What that process does: says every spoken clip of the configuration in `language` into
// lang/<code>/, each as long as the English clip within a fifth (the voice speeds up or slows
// down to fit), so that the game's timings hold in every language.
void speakLanguage(const Output& out, const Language& language);

}  // namespace assetgen
