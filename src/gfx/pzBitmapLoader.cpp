// SPDX-License-Identifier: GPL-3.0-or-later
#include "gfx/pzBitmapLoader.hpp"

#include "platform/runtime/ErrorEvent.hpp"
#include "platform/runtime/PackagedFiles.hpp"
#include "platform/runtime/Trace.hpp"
#include "platform/sdl/ImageCodec.hpp"

namespace zz {

pzBitmapLoader::pzBitmapLoader(std::string filename) : _filename(std::move(filename)) {}

pzBitmapLoader::~pzBitmapLoader() { _loading.cancel(); }

void pzBitmapLoader::load() {
  _loading.cancel();
  // The file's bytes as they were read, without a copy into a byte vector.
  _loading = PackagedFiles::loadText(
      _filename, [this](const std::string& bytes) { loaded(bytes); },
      [this](const std::string&, const std::string& reason) { failed(reason); });
}

void pzBitmapLoader::loaded(std::string_view bytes) {
  std::string why;
  ImagePtr image = ImageCodec::decode(bytes, why);
  if (!image) {
    failed(why);
    return;
  }
  _data = std::move(image);
  _used = false;
  dispatchEvent(BITMAP_LOADED);
}

// The start-up sequence waits for every sheet in turn: a silent failure would hold it for ever.
void pzBitmapLoader::failed(const std::string& reason) {
  const std::string text = _filename + ": " + reason;
  trace("ERROR - IMAGE NOT LOADED: " + text);
  ErrorEvent event(std::string(BITMAP_ERROR), text);
  dispatchEvent(event);
}

ImagePtr pzBitmapLoader::data() {
  if (!_data) return nullptr;
  if (_used) return _data->clone();
  _used = true;
  return _data;
}

}  // namespace zz
