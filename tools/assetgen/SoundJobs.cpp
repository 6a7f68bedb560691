// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundJobs.hpp"

#include <memory>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>

#include "Language.hpp"
#include "Mp3Writer.hpp"
#include "SoundRecipes.hpp"
#include "Speaker.hpp"

namespace assetgen {

namespace fs = std::filesystem;

namespace {

// Turns the sound configuration into a list of jobs that make MP3 files. soundJobs reads the clips
// through configuredClips and collect, copies the configuration into the package, and sorts the
// clips by name into tunes, speech and effects. The jobs may run after it has returned, so they
// hold copies of paths and shared pointers to the clip lists, which are filled first and only read
// afterwards. The clips made here all end in finishClip.
constexpr double CLIP_RMS = 0.12, CLIP_PEAK = 0.89;  // every clip alike, 1 dB below full scale
// Mono speech from the speech engine keeps its loudness and words at 56 kbit/s, the effects'
// bells and clicks theirs at 64; the stereo music keeps 128. Below 56 a mono frame is too
// small for the info frame, and decoders would no longer know where a clip starts and ends.
constexpr int SPEECH_KBPS = 56, EFFECT_KBPS = 64, MUSIC_KBPS = 128;

int kbpsOf(ClipKind kind) {
  switch (kind) {
    case ClipKind::Speech:
      return SPEECH_KBPS;
    case ClipKind::Effect:
      return EFFECT_KBPS;
    case ClipKind::Music:
      return MUSIC_KBPS;
  }
  // Reached only by a value outside the enum, which then gets the music rate.
  return MUSIC_KBPS;
}

// An attribute that is present but empty counts as present, so prefix="" removes a default folder
// instead of bringing it back.
std::string attribute(const pugi::xml_node& node, const char* name, const char* fallback) {
  pugi::xml_attribute a = node.attribute(name);
  return a ? a.value() : fallback;
}

// Every url in the tree below `node`, with the prefixes of the elements that hold it.
void collect(const pugi::xml_node& node, const std::string& prefix, bool music,
             std::vector<SoundClip>& clips) {
  // Walks depth first, so clips come out in document order. The music flag passes down through the
  // levels until an element named music or effects sets it anew.
  for (const pugi::xml_node& child : node.children()) {
    if (child.type() != pugi::node_element) continue;
    std::string name = child.name();
    // An element with a url is a leaf: its own prefix and children are not looked at, and an empty
    // url is skipped without an error.
    if (child.attribute("url")) {
      std::string url = child.attribute("url").value();
      if (url.empty()) continue;
      // The length is tested first, because size() - 4 would wrap round for a shorter url.
      if (url.size() < 4 || url.substr(url.size() - 4) != ".mp3")
        throw std::runtime_error("sound.xml: " + url + " is not an MP3 file");
      // With the prefix "sounds/music/", the url "die.mp3" gives the file "sounds/music/die.mp3"
      // and the name "die". Prefixes are joined as plain text, so each must bring its own slash.
      clips.push_back({prefix + url, url.substr(0, url.size() - 4), music});
    } else if (name == "music") {
      collect(child, prefix + attribute(child, "prefix", "music/"), true, clips);
    } else if (name == "effects") {
      collect(child, prefix + attribute(child, "prefix", "effects/"), false, clips);
    } else {
      collect(child, prefix + attribute(child, "prefix", ""), music, clips);
    }
  }
}

}  // namespace

void finishClip(Wave wave, const fs::path& file, ClipKind kind) {
  if (kind != ClipKind::Music) {
    wave.normalise(CLIP_RMS, CLIP_PEAK);
    wave.fadeEdges();
  }
  fs::create_directories(file.parent_path());
  writeMp3(wave, file, kbpsOf(kind));
}

std::vector<SoundClip> configuredClips(const fs::path& source) {
  pugi::xml_document doc;
  pugi::xml_parse_result parsed = doc.load_file(source.c_str());
  if (!parsed)
    throw std::runtime_error(source.string() + ": " + parsed.description() + " at offset " +
                             std::to_string(parsed.offset));
  pugi::xml_node root = doc.document_element();
  std::vector<SoundClip> clips;
  collect(root, attribute(root, "prefix", "sounds/"), false, clips);
  return clips;
}

std::vector<Job> soundJobs(const Output& out) {
  fs::path source = out.sources / "sounds" / "sound.xml";
  std::vector<SoundClip> clips = configuredClips(source);
  // Copied before the names are checked, so an unknown sound throws with the copy already in the
  // package.
  fs::copy_file(source, out.sounds() / "sound.xml", fs::copy_options::overwrite_existing);

  auto spoken = std::make_shared<std::vector<std::pair<SoundClip, SpokenLine>>>();
  auto effects = std::make_shared<std::vector<SoundClip>>();
  std::vector<Job> jobs;
  for (const SoundClip& clip : clips) {
    fs::path file = out.package / clip.file;
    // Only these two names are tunes; any other clip, even one marked as music, goes on to the
    // speech and effect lookups.
    if (clip.music && (clip.name == "mainLoop" || clip.name == "die")) {
      bool theme = clip.name == "mainLoop";
      jobs.push_back({clip.file.string(), [file, theme] {
                        finishClip(theme ? mainTheme() : gameOverTheme(), file, ClipKind::Music);
                      }});
    } else if (std::optional<SpokenLine> line = spokenLineFor(clip.name, englishLanguage())) {
      spoken->push_back({clip, *line});
    } else if (effectFor(clip.name)) {
      effects->push_back(clip);
    } else {
      throw std::runtime_error("sound.xml names " + clip.file.string() +
                               ", which the generator does not know how to make");
    }
  }
  // A copy of its own for the jobs, since `out` is a reference that they may outlive.
  fs::path package = out.package;
  // The speech engine runs on one thread only, so all spoken clips are one job.
  jobs.push_back({"spoken clips", [spoken, package] {
                    Speaker speaker(englishLanguage().voice);
                    for (const auto& [clip, line] : *spoken)
                      finishClip(speaker.say(line.text, line.excitement), package / clip.file,
                                 ClipKind::Speech);
                  }});
  // One job takes the even places and the other the odd ones: of five effects, 0, 2 and 4 against
  // 1 and 3. No file is written by both.
  for (int half = 0; half < 2; ++half)
    jobs.push_back({"effects", [effects, package, half] {
                      for (std::size_t i = half; i < effects->size(); i += 2)
                        finishClip(*effectFor((*effects)[i].name), package / (*effects)[i].file,
                                   ClipKind::Effect);
                    }});
  for (const Language& language : languages())
    if (!language.english()) jobs.push_back(translatedSpeechJob(out, language));
  return jobs;
}

}  // namespace assetgen
