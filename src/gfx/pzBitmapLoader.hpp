// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Loads one image file packaged with the game (PNG or JPEG), decoding it as it loads so that
// its first drawing costs nothing, and announces the outcome later on the game thread:
// BITMAP_LOADED when the pixels are ready, or BITMAP_ERROR (an ErrorEvent whose text names
// the file and the reason, also written to the debug log) when the file cannot be read or
// decoded. Used once: made, loaded, heard from, read.

#include <string>
#include <string_view>

#include "constants/pz.hpp"
#include "core/EventSource.hpp"
#include "platform/display/Image.hpp"
#include "platform/runtime/DelayedCall.hpp"

namespace zz {

class pzBitmapLoader : public EventSource {
 public:
  static constexpr std::string_view BITMAP_LOADED = pz::BITMAP_LOADED;
  static constexpr std::string_view BITMAP_ERROR = "BITMAP_ERROR";

  // `filename`: the path relative to the package folder. Nothing is loaded yet.
  explicit pzBitmapLoader(std::string filename);
  ~pzBitmapLoader() override;  // drops a load under way

  // Starts loading; a load already under way is dropped first.
  void load();

  // The first read hands out the loaded image itself, every later read a new independent
  // copy; null before the image has loaded.
  ImagePtr data();

  const std::string& filename() const { return _filename; }
  bool used() const { return _used; }

 private:
  void loaded(std::string_view bytes);
  void failed(const std::string& reason);

  std::string _filename;
  ImagePtr _data;
  bool _used = false;
  DelayedCall _loading;
};

}  // namespace zz
