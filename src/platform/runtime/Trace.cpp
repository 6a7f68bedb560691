// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/runtime/Trace.hpp"

#include <algorithm>
#include <cstdio>

namespace zz {

namespace {

TraceSink& currentSink() {
  static TraceSink sink;
  return sink;
}

void writeToStdout(std::string_view line) {
  std::fwrite(line.data(), 1, line.size(), stdout);
  std::fputc('\n', stdout);
  // A log read by another process (the end-to-end tests) must not lose its tail when the game
  // is stopped, so every line goes out at once.
  std::fflush(stdout);
}

}  // namespace

void trace(std::string_view line) {
  const TraceSink& sink = currentSink();
  if (sink) {
    sink(line);
  } else {
    writeToStdout(line);
  }
}

TraceSink setTraceSink(TraceSink sink) {
  TraceSink previous = std::move(currentSink());
  currentSink() = std::move(sink);
  return previous;
}

TraceCapture::TraceCapture()
    : _sink([this](std::string_view line) { _lines.emplace_back(line); }) {}

bool TraceCapture::contains(std::string_view text) const {
  return std::any_of(_lines.begin(), _lines.end(),
                     [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

}  // namespace zz
