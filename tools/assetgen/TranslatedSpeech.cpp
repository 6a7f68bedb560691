// SPDX-License-Identifier: GPL-3.0-or-later
// The spoken clips of the translations, one generator process per language.
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "Language.hpp"
#include "SoundJobs.hpp"
#include "SoundRecipes.hpp"
#include "Speaker.hpp"

// Handed to posix_spawn so that the child process inherits this one's environment.
extern char** environ;

namespace assetgen {

namespace fs = std::filesystem;

namespace {

// How far a translated clip may stray from the English clip's length before the voice is
// sped up or slowed down, and how far the voice may go. A line longer than the English is
// better than a rushed one: a child must catch every word, so the voice is never sped up by
// more than FASTEST over its natural pace, however long the line.
constexpr double LONGEST = 1.5, SHORTEST = 0.82;
constexpr double FASTEST = 1.15;
constexpr int SLOWEST_RATE = 95;
const int FASTEST_RATE = static_cast<int>(Speaker::RATE * FASTEST);

struct Fitted {
  Wave voice;
  double pace = 1;  // the voice's rate over its natural one
};

Fitted fitted(Speaker& speaker, const SpokenLine& line, double englishSeconds) {
  int rate = Speaker::RATE;
  Wave voice = speaker.say(line.text, line.excitement, rate);
  for (int attempt = 0; attempt < 6; ++attempt) {
    double ratio = voice.seconds() / englishSeconds;
    if (ratio <= LONGEST && ratio >= SHORTEST) break;
    double aim = ratio > LONGEST ? LONGEST - 0.05 : SHORTEST + 0.08;
    int next = std::clamp(static_cast<int>(rate * ratio / aim), SLOWEST_RATE, FASTEST_RATE);
    if (next == rate) break;
    rate = next;
    voice = speaker.say(line.text, line.excitement, rate);
  }
  return {std::move(voice), double(rate) / Speaker::RATE};
}

}  // namespace

void speakLanguage(const Output& out, const Language& language) {
  std::vector<SoundClip> clips = configuredClips(out.sources / "sounds" / "sound.xml");
  const Language& english = englishLanguage();
  // English first, for the lengths, then the language in its own voice.
  std::vector<std::pair<SoundClip, double>> spoken;
  Speaker speaker(english.voice);
  for (const SoundClip& clip : clips)
    if (std::optional<SpokenLine> line = spokenLineFor(clip.name, english))
      spoken.push_back({clip, speaker.say(line->text, line->excitement).seconds()});
  speaker.setVoice(language.voice);
  fs::path folder = out.package / "lang" / language.code;
  double fastest = 0, longest = 0;
  for (const auto& [clip, seconds] : spoken) {
    const SpokenLine said = *spokenLineFor(clip.name, language);
    Fitted line = fitted(speaker, said, seconds);
    fastest = std::max(fastest, line.pace);
    longest = std::max(longest, line.voice.seconds() / seconds);
    if (line.voice.seconds() > LONGEST * seconds)
      std::printf("%s speech: %s \"%s\" lasts %.2f x the English even at the fastest pace\n",
                  language.code.c_str(), clip.name.c_str(), said.text.c_str(),
                  line.voice.seconds() / seconds);
    finishClip(line.voice, folder / clip.file, ClipKind::Speech);
  }
  std::printf(
      "%s speech: %zu clips, at most %.2f x the natural pace and %.2f x the English length\n",
      language.code.c_str(), spoken.size(), fastest, longest);
}

Job translatedSpeechJob(const Output& out, const Language& language) {
  std::vector<std::string> args = {
      "zz_assetgen",        "--package", out.package.string(), "--builtin",
      out.builtin.string(), "--sources", out.sources.string(), "--fonts",
      out.fonts.string(),   "--icons",   out.icons.string(),   "--po",
      out.po.string(),      "--speech",  language.code};
  return {
      language.code + " speech", [args] {
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        pid_t child = 0;
        if (posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, argv.data(), environ) != 0)
          throw std::runtime_error("cannot start a generator process");
        int status = 0;
        if (waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
          throw std::runtime_error("the generator process failed");
      }};
}

}  // namespace assetgen
