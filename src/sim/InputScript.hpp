// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scripted input for the simulator, one event a line:
//
//   SECONDS tap X Y
//   SECONDS drag X1 Y1 X2 Y2 DURATION
//   SECONDS down ID X Y      SECONDS move ID X Y      SECONDS up ID X Y
//   SECONDS deactivate       SECONDS activate
//   SECONDS close            SECONDS escape     (the window's close button; the Escape key)
//   SECONDS key NAME         (a key pressed: space, enter, tab or escape)
//   SECONDS click X Y        (the mouse pressed and released at one point)
//
// Times are virtual seconds from the start of the run; blank lines and lines starting with '#'
// are skipped. Events come back ordered by time, lines of the same time in file order.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zz::sim {

struct InputEvent {
  enum class Kind { Tap, Drag, Down, Move, Up, Deactivate, Activate, Close, Escape, Key, Click };
  double seconds = 0;
  Kind kind = Kind::Tap;
  int id = 0;             // the touch point of down, move and up
  double x = 0, y = 0;    // the point; a drag's start
  double x2 = 0, y2 = 0;  // a drag's end
  double duration = 0;    // a drag's length in seconds
  std::string key;        // a key's name
  int line = 0;           // where it was written
};

struct InputScriptResult {
  std::optional<std::vector<InputEvent>> events;
  std::string error;  // "line N: ..." when events is empty
};

InputScriptResult parseInputScript(std::string_view text);

}  // namespace zz::sim
