// SPDX-License-Identifier: GPL-3.0-or-later
#include "store/pzLogger.hpp"

#include "constants/pz.hpp"
#include "platform/crypto/Md5.hpp"
#include "platform/runtime/Trace.hpp"
#include "store/ReplyLine.hpp"
#include "store/pzSO.hpp"

namespace zz {
namespace {

bool isHttpAddress(std::string_view url) {
  return url.starts_with("http://") || url.starts_with("https://");
}

// Adds the round's counters to the statistics of the same names (absent ones count as 0).
void addCounters(Record& stats, const pzReportSource::Counters& counters) {
  for (std::size_t i = 0; i < pzLogger::FIELDS.size(); ++i) {
    const Value have = stats.get(pzLogger::FIELDS[i]);
    stats.set(pzLogger::FIELDS[i], (have.isNull() ? 0.0 : have.toNumber()) + counters[i]);
  }
}

// "key=value;" for every entry, in the record's order.
std::string paramsText(const Record& stats) {
  std::string text;
  for (const auto& [key, value] : stats) text += key + "=" + value.toString() + ";";
  return text;
}

}  // namespace

pzLogger::Settings pzLogger::Settings::fromBuild() {
  return {std::string(pz::lookup(pz::LINKS, "_analytics")->url), std::string(pz::LOG_PASS)};
}

pzLogger::pzLogger(pzReportSource& game, Settings settings)
    : _game(game), _settings(std::move(settings)) {
  if (!_settings.endpoint.empty() && !isHttpAddress(_settings.endpoint)) {
    // Only the scheme is named: the address is a setting that stays out of the log.
    trace("pzLogger: the analytics address is not http or https; reports will not be sent");
    _settings.endpoint.clear();
  }
}

pzLogger::~pzLogger() {
  // The reply callbacks capture this, so open requests are cancelled before the members go.
  for (auto& [id, cancel] : _underWay) cancel();
}

void pzLogger::onStartApp(bool isNew) {
  if (isNew) _newSent = true;
  // A resume only counts in a run that has already reported its start.
  if (!_newSent) return;
  send(isNew ? "view-new" : "view-resume", nullptr);
}

void pzLogger::onStartGame() {
  _stats.clear();
  // While the reports are off a game takes no number and counts nothing.
  _gameID.clear();
  if (!pzSO::reportsOn()) return;
  const auto number = pzSO::gameCount();
  if (!number) {
    trace("Analytics not sent: no game number could be stored; this game is not reported");
    return;
  }
  _gameID = std::to_string(*number);
  _stats.set("mode", _game.mode());
  _stats.set("avatar", _game.avatar());
  _stats.set("gameID", _gameID);
  for (auto field : FIELDS) _stats.set(field, 0);
}

void pzLogger::onLevelEnd() {
  if (!_gameID.empty()) addCounters(_stats, _game.counters());
}

void pzLogger::onPauseGame() {
  if (!reportable()) return;
  if (_game.ready()) _game.calcTime();
  Record soFar = _stats;
  addCounters(soFar, _game.counters());
  soFar.set("sentWhen", "pause");
  sendGameReport(std::move(soFar));
}

void pzLogger::onEndGame() {
  if (!reportable()) return;
  // The meter's end leads straight here, so the round's time up to now is its time played.
  _game.calcTime();
  onLevelEnd();
  _stats.set("sentWhen", "end");
  sendGameReport(_stats);
}

void pzLogger::sendGameReport(Record stats) {
  // Set on the by-value copy, so _stats itself never holds a score or level.
  stats.set("score", _game.score());
  stats.set("level", _game.level());
  trace("================ SEND STATS ============");
  const std::string params = paramsText(stats);
  send("game", &params);
}

bool pzLogger::reportable() {
  if (!turnedOn("game")) return false;
  if (!_gameID.empty()) return true;
  trace("Analytics not sent: the game under way is not reported");
  return false;
}

bool pzLogger::turnedOn(std::string_view name) {
  if (pzSO::reportsOn()) return true;
  trace("Analytics not sent (turned off): " + std::string(name));
  return false;
}

void pzLogger::newIdentity() {
  // Nothing of the game under way is reported under the new identity, which starts as a
  // fresh install does.
  _gameID.clear();
  _stats.clear();
  if (pzSO::reportsOn()) onStartApp(true);
}

void pzLogger::send(std::string_view name, const std::string* params) {
  if (!turnedOn(name)) return;
  const auto number = pzSO::eventCount();
  if (!number) {
    // A number that was not stored could be given again by the next run.
    trace("Analytics not sent: no event number could be stored: " + std::string(name));
    return;
  }
  const std::string userID = pzSO::getUserID();
  const std::string eventID = std::to_string(*number);
  const std::string h = crypto::md5Hex(userID + eventID + _settings.pass);

  auto vars = Record::make({{"appID", std::string(pz::APP_ID)},
                            {"userID", userID},
                            {"versionID", std::string(pz::VERSION)},
                            {"name", std::string(name)},
                            {"eventID", eventID},
                            {"h", h}});
  if (params) vars->set("params", *params);

  std::string line = "Sending Analytics: " + std::string(name) + "," + std::string(pz::APP_ID) +
                     "," + std::string(pz::VERSION) + "," + userID + "," + eventID + "," + h;
  if (params) line += " => " + *params;
  trace(line);

  if (_settings.endpoint.empty()) {
    trace("Analytics not sent: no analytics server is set");
    return;
  }
  URLRequest request(_settings.endpoint);
  request.data = std::move(vars);
  const auto id = ++_lastReport;
  // The transport answers later, never inside this call, so the entry is in place by then.
  _underWay[id] = fetchURL(request, [this, id](const URLResponse& response) {
    _underWay.erase(id);
    onReply(response);
  });
}

void pzLogger::onReply(const URLResponse& response) {
  switch (response.status) {
    case URLResponse::Status::Complete:
      trace("Server Reply: " + replyLine(response.body));
      break;
    case URLResponse::Status::IoError:
      // "Analytics Error" starts the line as it always has, for the tools that look for it.
      trace("Analytics Error: " + replyLine(response.error));
      break;
    case URLResponse::Status::SecurityError:
      trace("Analytics Security Error");
      break;
  }
}

}  // namespace zz
