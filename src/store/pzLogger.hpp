// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Anonymous usage reports to the maker's analytics server: one when the application starts
// ("view-new"), one each time it comes back to the foreground ("view-resume"), one when a game
// is paused and one when it ends ("game", with the game's statistics). Each report is one HTTP
// GET whose query carries appID, userID, versionID, name, eventID, the digest h and, for game
// reports, params. h is the lower-case hex MD5 of userID, the eventID in decimal and the pass
// string; the pass string itself is never sent and never traced.
//
// The game never waits for a report: it is sent and forgotten. The server's reply, or the
// failure, only writes a trace line; nothing is retried, queued or stored. A report sent while
// the previous one is under way completes beside it. Without a server address reports are
// traced and not sent (their event numbers are still counted). The reports are off until the
// parents turn them on (pzSO::reportsOn); while off nothing is counted, built or sent: the
// trace says "Analytics not sent (turned off)". A game that began while they were off is never
// reported.

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "core/Record.hpp"
#include "platform/runtime/URLTransport.hpp"
#include "store/pzReportSource.hpp"

namespace zz {

class pzLogger {
 public:
  // The round statistics carried in game reports, in this order.
  static constexpr std::array<std::string_view, 9> FIELDS{
      "totalTime",  "totalFood",        "swipeCount", "errorCount", "missCount",
      "rightCount", "doubleClickCount", "bonusCount", "comboCount"};

  struct Settings {
    // The analytics endpoint, an http or https address; empty: reports are not sent.
    std::string endpoint;
    // Mixed into the digest; shared with the server.
    std::string pass;
    // The build's: the links table's "_analytics" and LOG_PASS.
    static Settings fromBuild();
  };

  // Every report carries the store's identity of the moment (pzSO::getUserID). An endpoint
  // that is neither http nor https is refused with a trace line and counts as none.
  explicit pzLogger(pzReportSource& game, Settings settings = Settings::fromBuild());
  ~pzLogger();  // abandons the reports under way
  pzLogger(const pzLogger&) = delete;
  pzLogger& operator=(const pzLogger&) = delete;

  // With `isNew` marks the start report as sent in this run, then sends "view-new"; without, a
  // "view-resume", but only once the start report was sent. Called with true once the frame
  // loop runs, with false on every activation.
  void onStartApp(bool isNew);
  // A game starts: with the reports on, its statistics are zeroed, its number taken from the
  // store (pzSO::gameCount) and the mode and creature recorded. Sends nothing.
  void onStartGame();
  // Adds the round's counters to the game's statistics (after a won classic round, and when the
  // other modes re-tune, before the round clears its counters).
  void onLevelEnd();
  // Sends the game's statistics so far, the round under way included, without changing them;
  // brings the round's time up to date first while play is live.
  void onPauseGame();
  // Brings the last round's time up to date, adds the round and sends the game's statistics as
  // ended.
  void onEndGame();

  // The store's identity is new (the parents turned the reports on, or forgot the player): the
  // game under way is dropped, never to be reported, and with the reports on the new identity
  // starts with its "view-new".
  void newIdentity();

  bool newSent() const { return _newSent; }
  // Whether this build (or this run) names a server the reports go to.
  bool hasServer() const { return !_settings.endpoint.empty(); }
  const std::string& gameID() const { return _gameID; }
  const Record& stats() const { return _stats; }
  // Reports sent and not yet answered.
  std::size_t reportsUnderWay() const { return _underWay.size(); }

 private:
  // Whether a game report can go: the reports on and the game begun while they were.
  bool reportable();
  // Whether the reports are on; traces the report `name` not sent when they are off.
  static bool turnedOn(std::string_view name);
  void sendGameReport(Record stats);
  void send(std::string_view name, const std::string* params);
  void onReply(const URLResponse& response);

  pzReportSource& _game;
  Settings _settings;
  bool _newSent = false;
  std::string _gameID;  // empty: no game to report
  Record _stats;
  std::map<std::uint64_t, URLCancel> _underWay;
  std::uint64_t _lastReport = 0;
};

}  // namespace zz
