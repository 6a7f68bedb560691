// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The debug log: one line at a time, to standard output unless a sink is installed. Lines are
// written as given; the log adds the line end.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/runtime/ScopedGlobal.hpp"

namespace zz {

// Writes one line to the debug log.
void trace(std::string_view line);

// Where trace lines go. Installing a sink returns the previous one, so it can be put back.
using TraceSink = std::function<void(std::string_view line)>;
TraceSink setTraceSink(TraceSink sink);  // an empty sink means standard output
// Sends the lines to a sink while it lives, then back where they went before.
using ScopedTraceSink = ScopedGlobal<TraceSink, &setTraceSink>;

// Collects the trace lines written while it lives (and nothing reaches standard output);
// the sink in place before it is restored when it ends. For tests.
class TraceCapture {
 public:
  TraceCapture();
  TraceCapture(const TraceCapture&) = delete;
  TraceCapture& operator=(const TraceCapture&) = delete;

  const std::vector<std::string>& lines() const { return _lines; }
  // True when some line contains `text`.
  bool contains(std::string_view text) const;
  void clear() { _lines.clear(); }

 private:
  std::vector<std::string> _lines;
  ScopedTraceSink _sink;
};

}  // namespace zz
