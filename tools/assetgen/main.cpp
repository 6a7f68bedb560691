// SPDX-License-Identifier: GPL-3.0-or-later
// The asset generator: draws every picture and makes every sound the game loads, into the
// package folder, the same bytes on every run.
//
//   zz_assetgen --package DIR --builtin DIR --sources DIR --fonts DIR --icons DIR --po DIR
//               [--review DIR]
//
// Each language other than English is spoken by a process of its own, which the generator
// starts with `--speech CODE` (the speech engine is one per process).

#include <filesystem>
#include <iostream>
#include <string>
#include <thread>

#include "AssetJobs.hpp"
#include "JobRunner.hpp"
#include "Language.hpp"
#include "SoundJobs.hpp"
#include "Text.hpp"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  assetgen::Output out;
  std::string speech;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string option = argv[i];
    fs::path value = argv[i + 1];
    if (option == "--package")
      out.package = value;
    else if (option == "--builtin")
      out.builtin = value;
    else if (option == "--sources")
      out.sources = value;
    else if (option == "--fonts")
      out.fonts = value;
    else if (option == "--icons")
      out.icons = value;
    else if (option == "--po")
      out.po = value;
    else if (option == "--review")
      out.review = value;
    else if (option == "--speech")
      speech = value.string();
    else {
      std::cerr << "assetgen: unknown option " << option << '\n';
      return 2;
    }
  }
  if (out.package.empty() || out.builtin.empty() || out.sources.empty() || out.fonts.empty() ||
      out.icons.empty() || out.po.empty()) {
    std::cerr << "usage: zz_assetgen --package DIR --builtin DIR --sources DIR --fonts DIR "
                 "--icons DIR --po DIR [--review DIR]\n";
    return 2;
  }
  try {
    assetgen::loadLanguages(out.po);
    if (!speech.empty()) {
      for (const assetgen::Language& language : assetgen::languages())
        if (language.code == speech && !language.english()) {
          assetgen::speakLanguage(out, language);
          return 0;
        }
      std::cerr << "assetgen: no language " << speech << " to speak\n";
      return 2;
    }
    for (const fs::path& dir : {out.images(), out.ui(), out.sounds() / "music",
                                out.sounds() / "effects", out.package / "fonts", out.builtin})
      fs::create_directories(dir);
    if (!out.review.empty()) fs::create_directories(out.review);
  } catch (const std::exception& e) {
    std::cerr << "assetgen: " << e.what() << '\n';
    return 1;
  }
  assetgen::Text::setFontFile(out.fonts / "ComicNeue-Bold.otf");
  unsigned threads = std::max(2u, std::thread::hardware_concurrency());
  int failures = assetgen::runJobs(assetgen::assetJobs(out), threads);
  return failures == 0 ? 0 : 1;
}
