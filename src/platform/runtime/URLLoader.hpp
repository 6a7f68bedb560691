// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Loads the content of a URL (a packaged file now, HTTP once the network module registers
// its transport, see URLTransport.hpp) and announces the outcome as events, always later on
// the game thread: OPEN, PROGRESS and COMPLETE on success, with the content in `data()`;
// IO_ERROR or SECURITY_ERROR (ErrorEvent, with the reason) on failure.

#include <string>
#include <string_view>

#include "core/EventSource.hpp"
#include "core/Value.hpp"
#include "platform/runtime/URLTransport.hpp"

namespace zz {

class URLLoader : public EventSource {
 public:
  static constexpr std::string_view COMPLETE = "complete";
  static constexpr std::string_view IO_ERROR = "ioError";
  static constexpr std::string_view SECURITY_ERROR = "securityError";
  static constexpr std::string_view PROGRESS = "progress";
  static constexpr std::string_view OPEN = "open";

  // Data formats: "text" (the content as it came, UTF-8 expected) and "binary" (the same bytes,
  // held in a text value). Any other is refused with zz::Error.
  explicit URLLoader(std::string dataFormat = "text");
  ~URLLoader() override;

  // Starts loading; a load already under way is abandoned and sends nothing more.
  void load(const URLRequest& request);
  // Abandons the load under way, if any.
  void close();

  // The content of the last completed load; unset before and while loading, or after a failure.
  const Value& data() const { return _data; }
  const std::string& dataFormat() const { return _dataFormat; }
  void setDataFormat(std::string format);
  double bytesLoaded() const { return _bytesLoaded; }
  double bytesTotal() const { return _bytesTotal; }

 private:
  void finish(URLResponse response);

  std::string _dataFormat;
  Value _data;
  double _bytesLoaded = 0;
  double _bytesTotal = 0;
  URLCancel _cancel;
  unsigned _generation =
      0;  // counts loads, so a handler that starts another stops the events of this one
};

}  // namespace zz
