// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/runtime/URLLoader.hpp"

#include <utility>

#include "core/Error.hpp"
#include "platform/runtime/ErrorEvent.hpp"
#include "platform/runtime/ProgressEvent.hpp"

namespace zz {

namespace {

std::string checkedFormat(std::string format) {
  if (format != "text" && format != "binary")
    throw Error("URLLoader: unknown data format \"" + format + "\" (text or binary)");
  return format;
}

}  // namespace

URLLoader::URLLoader(std::string dataFormat) : _dataFormat(checkedFormat(std::move(dataFormat))) {}

// The fetch's callback holds a bare `this`, so a pending fetch is cancelled before the loader
// goes.
URLLoader::~URLLoader() { close(); }

void URLLoader::setDataFormat(std::string format) {
  // A refused format throws before the assignment, so the old one stays.
  _dataFormat = checkedFormat(std::move(format));
}

void URLLoader::load(const URLRequest& request) {
  close();
  _data = Value();
  _bytesLoaded = _bytesTotal = 0;
  _cancel = fetchURL(request, [this](URLResponse response) { finish(std::move(response)); });
}

void URLLoader::close() {
  // Raised even with no fetch pending, so that a handler calling close() also silences the rest of
  // a finish() in progress.
  ++_generation;
  // Emptied before the call, so a nested close() finds nothing left to cancel.
  if (_cancel) std::exchange(_cancel, nullptr)();
}

void URLLoader::finish(URLResponse response) {
  // A handler may drop the last owner of this loader or start another load with it.
  const auto keepAlive = weak_from_this().lock();
  // If this takes 5 and an OPEN handler calls load(), close() makes it 6: stillOurs() turns false,
  // and PROGRESS and COMPLETE are not sent.
  const unsigned generation = ++_generation;
  _cancel = nullptr;
  const auto stillOurs = [&] { return generation == _generation; };

  if (response.status != URLResponse::Status::Complete) {
    ErrorEvent error(
        std::string(response.status == URLResponse::Status::SecurityError ? SECURITY_ERROR
                                                                          : IO_ERROR),
        std::move(response.error));
    dispatchEvent(error);
    return;
  }
  // The body arrives whole, so 300 bytes report as 300 of 300; the size is read before the move
  // below.
  _bytesLoaded = _bytesTotal = static_cast<double>(response.body.size());
  _data = Value(std::move(response.body));
  dispatchEvent(OPEN);
  if (!stillOurs()) return;
  ProgressEvent progress(std::string(PROGRESS), _bytesLoaded, _bytesTotal);
  dispatchEvent(progress);
  if (!stillOurs()) return;
  dispatchEvent(COMPLETE);
}

}  // namespace zz
