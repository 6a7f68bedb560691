// SPDX-License-Identifier: GPL-3.0-or-later
#include "AssetJobs.hpp"

#include "CreatureSheets.hpp"
#include "Icons.hpp"
#include "Language.hpp"
#include "RepairArt.hpp"
#include "SheetWriters.hpp"
#include "SoundJobs.hpp"

namespace assetgen {

// Gathers the generator's work as labelled closures; those made here write their files only when
// they are run. The sound jobs head the list, and the picture, word and font jobs join behind
// them. The closures hold `out` and the languages by reference, so both must outlive the last job.
std::vector<Job> assetJobs(const Output& out) {
  std::vector<Job> jobs = soundJobs(out);  // the main theme and the speech take longest
  // `colour` is captured by value because the loop variable is gone when the job runs; the literal
  // it points to lives on.
  for (const char* colour : {"yellow", "pink", "blue"})
    jobs.push_back({std::string(colour) + " creature sheet",
                    [&out, colour] { writeCreatureSheet(out, colour); }});
  jobs.push_back({"fall sheet", [&out] { writeFallSheet(out); }});
  jobs.push_back({"food sheet", [&out] { writeFoodSheet(out); }});
  jobs.push_back({"bubble sheet", [&out] { writeBubbleSheet(out, englishLanguage()); }});
  jobs.push_back({"tips sheet", [&out] { writeTipsSheet(out, englishLanguage()); }});
  jobs.push_back({"words", [&out] {
                    for (const Language& language : languages()) writeRuntimeWords(out, language);
                  }});
  // English pictures are made only when a review folder is set; the other languages get theirs
  // regardless.
  for (const Language& language : languages())
    if (!language.english() || !out.review.empty())
      jobs.push_back({language.code + " pictures",
                      [&out, &language] { writeLanguagePictures(out, language); }});
  jobs.push_back({"background sheet", [&out] { writeBackgroundSheet(out); }});
  jobs.push_back({"clip pictures", [&out] { writeUiPictures(out); }});
  jobs.push_back({"icons", [&out] { writeIcons(out); }});
  jobs.push_back({"repair pictures", [&out] { writeRepairPictures(out); }});
  // Overwriting lets a second run succeed; copy_file makes no folders, so package/fonts must exist
  // by then.
  jobs.push_back({"font", [&out] {
                    for (const char* face : {"ComicNeue-Regular.otf", "ComicNeue-Bold.otf"})
                      std::filesystem::copy_file(out.fonts / face, out.package / "fonts" / face,
                                                 std::filesystem::copy_options::overwrite_existing);
                  }});
  return jobs;
}

}  // namespace assetgen
