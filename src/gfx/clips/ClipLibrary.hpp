// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A clip library: the symbols of one library file (format in docs/clips.md), each a timeline
// from which any number of clips can be made. Reading checks the whole file at once, images
// included, so a library that reads without error makes every one of its clips.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/ClipTimeline.hpp"
#include "platform/display/Image.hpp"
#include "platform/display/MovieClip.hpp"

namespace zz {

class ClipLibrary {
 public:
  // Gives the image of a path named by the library, or null with the reason in `why`.
  using ImageSource = std::function<ImagePtr(const std::string& path, std::string& why)>;
  // The images already read, by the path the libraries name them with.
  using ImageCache = std::map<std::string, ImagePtr>;

  // Reads a library's text. `file` names the library in messages; `images` reads the images
  // it names (each path once). Bad input throws zz::Error with a message naming the file and
  // the symbol: "clips/a.xml: symbol 'introMC': label 'show' given twice", or for a text that
  // is not XML where it went wrong: "clips/a.xml: not an XML text: Invalid XML input at line 3,
  // column 27".
  static std::shared_ptr<ClipLibrary> read(std::string_view text, const std::string& file,
                                           const ImageSource& images);
  // The same, with the images read before kept in `cache`, which gains the new ones: libraries
  // that name the same picture then share one image, decoded once.
  static std::shared_ptr<ClipLibrary> read(std::string_view text, const std::string& file,
                                           const ImageSource& images, ImageCache& cache);
  // Reads the image files from the package folder (PNG or JPEG).
  static ImagePtr packagedImage(const std::string& path, std::string& why);
  // Reads a library file of the package folder, with its images from there too; a file that
  // cannot be read throws zz::Error naming it and the reason. For start-up, before the loop
  // runs: it reads the files at once.
  static std::shared_ptr<ClipLibrary> readPackaged(const std::string& path);
  static std::shared_ptr<ClipLibrary> readPackaged(const std::string& path, ImageCache& cache);

  bool has(std::string_view symbol) const;
  // A new clip of the symbol, on its first frame; null for a symbol the library lacks.
  std::shared_ptr<MovieClip> create(std::string_view symbol) const;
  std::vector<std::string> symbols() const;

 private:
  std::map<std::string, std::shared_ptr<ClipTimeline>, std::less<>> _timelines;
};

}  // namespace zz
