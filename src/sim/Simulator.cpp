// SPDX-License-Identifier: GPL-3.0-or-later
#include "sim/Simulator.hpp"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <iostream>
#include <iterator>
#include <memory>
#include <thread>
#include <vector>

#include "app/pzGameOnStage.hpp"
#include "app/pzManager.hpp"
#include "constants/pz.hpp"
#include "core/Error.hpp"
#include "core/Value.hpp"
#include "game/pzPlayTime.hpp"
#include "game/pzScanner.hpp"
#include "game/screens/pzChildLock.hpp"
#include "lib/utils/Words.hpp"
#include "platform/audio/RecordingAudioDevice.hpp"
#include "platform/display/Stage.hpp"
#include "platform/headless/HeadlessPlatform.hpp"
#include "platform/net/Browser.hpp"
#include "platform/net/HttpClient.hpp"
#include "platform/runtime/ProcessMemory.hpp"
#include "platform/runtime/RegularFile.hpp"
#include "platform/runtime/Trace.hpp"
#include "sim/InputScript.hpp"
#include "sim/Player.hpp"
#include "sim/RunFolder.hpp"
#include "sim/TouchInput.hpp"
#include "store/pzLearning.hpp"
#include "store/pzSO.hpp"

namespace zz::sim {

namespace {

constexpr double FRAME_MS = 40;

// The signal that asked the run to stop; 0 while none has. Written by a signal handler.
volatile std::sig_atomic_t stopSignal = 0;
// Real time left to the reports still under way once the virtual time is up.
constexpr auto REPORTS_GRACE = std::chrono::seconds(3);
constexpr std::string_view ANALYTICS_PATH = "/AnalyticsWeb/el";

void complain(const std::string& message) { std::cerr << "zibzib-sim: " << message << '\n'; }

bool isHostName(std::string_view host) {
  if (host.empty() || host.front() == '.' || host.front() == '-' || host.back() == '.' ||
      host.back() == '-') {
    return false;
  }
  return std::all_of(host.begin(), host.end(),
                     [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '-'; });
}

bool isPort(std::string_view port) {
  if (port.empty() || port.size() > 5 ||
      !std::all_of(port.begin(), port.end(), [](unsigned char c) { return std::isdigit(c); })) {
    return false;
  }
  const int n = std::stoi(std::string(port));
  return n >= 1 && n <= 65535;
}

// "localhost" or an IPv4 address of 127.0.0.0/8: a server on this machine, the only kind that
// may take reports over plain http.
bool isLoopback(std::string_view host) {
  if (host == "localhost") return true;
  if (!host.starts_with("127.")) return false;
  int parts = 0;
  for (std::size_t start = 0; start <= host.size(); ++parts) {
    const std::size_t dot = std::min(host.find('.', start), host.size());
    const std::string_view part = host.substr(start, dot - start);
    if (part.empty() || part.size() > 3 ||
        !std::all_of(part.begin(), part.end(), [](unsigned char c) { return std::isdigit(c); }) ||
        std::stoi(std::string(part)) > 255) {
      return false;
    }
    start = dot + 1;
  }
  return parts == 4;
}

// The debug log on standard output, each line after the virtual time when asked.
class LogOutput {
 public:
  explicit LogOutput(bool timestamps)
      : _previous(setTraceSink([timestamps](std::string_view line) { write(line, timestamps); })) {}
  ~LogOutput() {
    setTraceSink(std::move(_previous));
    std::fflush(stdout);
  }
  LogOutput(const LogOutput&) = delete;
  LogOutput& operator=(const LogOutput&) = delete;

 private:
  static void write(std::string_view line, bool timestamps) {
    if (timestamps) {
      const double ms = Runtime::exists() ? getTimer() : 0;
      std::fprintf(stdout, "[%8.3f] ", ms / 1000);
    }
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    // A run that crashes must still show the lines that led there; a run writes few lines.
    std::fflush(stdout);
  }

  TraceSink _previous;
};

// What the run replaces for its time and puts back at the end: the memory reading (fixed,
// so that the log depends on nothing but the options) and the browser (recorded, not opened).
class RunSurroundings {
 public:
  RunSurroundings()
      : _memory(setProcessMemoryReader([] { return std::uint64_t{0}; })),
        _browser(Browser::setOpener([](const std::string& url) {
          trace("Browser: open " + url);
          return true;
        })) {}
  ~RunSurroundings() {
    Browser::setOpener(std::move(_browser));
    setProcessMemoryReader(std::move(_memory));
  }
  RunSurroundings(const RunSurroundings&) = delete;
  RunSurroundings& operator=(const RunSurroundings&) = delete;

 private:
  ProcessMemoryReader _memory;
  Browser::Opener _browser;
};

// The store of the run, in its folder while the run lives, closed before the platform goes.
class RunStore {
 public:
  explicit RunStore(const std::filesystem::path& folder) { pzSO::setFolder(folder); }
  ~RunStore() {
    pzSO::close();
    pzSO::setFolder({});
  }
  RunStore(const RunStore&) = delete;
  RunStore& operator=(const RunStore&) = delete;
};

// The language of the run: the one asked for, else the one chosen in the run's store, else
// English (a run never reads the machine's own languages, so it plays the same everywhere).
// The next run in the process starts from English again.
class RunLanguage {
 public:
  explicit RunLanguage(const std::string& asked) {
    Words::use(Words::choose(asked.empty() ? pzSO::getLanguage() : asked, {}));
  }
  ~RunLanguage() { Words::reset(); }
  RunLanguage(const RunLanguage&) = delete;
  RunLanguage& operator=(const RunLanguage&) = delete;
};

// The game and everything it stands on, made in the order each needs the ones before and
// ended in the reverse: the player and the manager first, then the store, then the platform.
class Session {
 public:
  Session(const SimOptions& options, const std::filesystem::path& storeFolder,
          pzLogger::Settings reports)
      : _platform(options.seed, true),
        _store(storeFolder),
        _language(options.language),
        _fingers(_platform),
        _game(
            _platform.stage(),
            [reports = std::move(reports), help = options.fingerHelp] {
              auto manager = std::make_shared<pzManager>(reports);
              manager->state().fingerHelp = help;
              return manager;
            },
            // A new game (a parent chose another language) gets a new player, who starts
            // from its intro.
            [this, options](pzManager& manager) {
              _player = std::make_unique<Player>(
                  manager, _fingers, options.bot,
                  MenuChoices{options.mode, options.creature, options.afterGame == AfterGame::Retry,
                              options.parent, options.bot == Bot::Monkey && !options.parent});
            }) {
    // The run is the device: full screen means nothing headless, quitting ends the run.
    pzChildLock::connect({[](bool on) { trace(on ? "Device: full screen." : "Device: windowed."); },
                          [this] { _quit = true; }});
    // As a parent turns them on in the corner, before the game starts.
    if (options.reports) pzSO::setReportsOn(true);
    if (options.playMinutes) pzSO::setNumber(pzPlayTime::MINUTES_KEY, *options.playMinutes);
    if (options.bot == Bot::Switch) pzScanner::setOn(true);
    _game.start();
  }
  ~Session() { pzChildLock::connect({}); }
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // Each scripted event at its virtual time, through the run's one pair of hands.
  void schedule(const std::vector<InputEvent>& events) {
    for (const InputEvent& e : events) {
      _platform.runtime().scheduler().at(e.seconds * 1000, [this, e] { apply(e); });
    }
  }

  // A picture of the screen at `seconds`; a file that cannot be written counts as failed.
  void schedule(const Screenshot& shot) {
    _platform.runtime().scheduler().at(shot.seconds * 1000, [this, shot] {
      if (_platform.screenshot(shot.file)) return;
      complain("cannot write the screenshot '" + shot.file + "'");
      _failedScreenshots = true;
    });
  }

  // Frames of 40 ms until `seconds` of virtual time, or until the game quits: the pilot on the
  // menus, the bot in play. What is due at the very end still runs, also in a run of no time.
  void play(double seconds) {
    const double endMs = seconds * 1000;
    double now = _platform.runtime().now();
    do {
      _player->frame();
      _platform.advance(std::min(FRAME_MS, endMs - now));
      now = _platform.runtime().now();
    } while (now < endMs && stopSignal == 0 && !_quit);
  }

  // Lets the reports sent in the last frames reach the server, without moving virtual time.
  void finishReports() {
    const auto deadline = std::chrono::steady_clock::now() + REPORTS_GRACE;
    while (_http.activeTransfers() > 0 && std::chrono::steady_clock::now() < deadline) {
      _http.poll();
      _platform.advance(0);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }

  bool failedScreenshots() const { return _failedScreenshots; }
  // The game ended on its repair screen, as the window's game ends with exit 1.
  bool needsRepairing() const { return _game.manager().needsRepairing(); }

 private:
  void apply(const InputEvent& e) {
    switch (e.kind) {
      case InputEvent::Kind::Tap:
        _fingers.tap({e.x, e.y});
        break;
      case InputEvent::Kind::Drag:
        _fingers.drag({e.x, e.y}, {e.x2, e.y2}, e.duration);
        break;
      case InputEvent::Kind::Down:
        _fingers.down(e.id, {e.x, e.y});
        break;
      case InputEvent::Kind::Move:
        _fingers.move(e.id, {e.x, e.y});
        break;
      case InputEvent::Kind::Up:
        _fingers.up(e.id, {e.x, e.y});
        break;
      case InputEvent::Kind::Deactivate:
        _platform.stage().setActive(false);
        break;
      case InputEvent::Kind::Activate:
        _platform.stage().setActive(true);
        break;
      case InputEvent::Kind::Close:
      case InputEvent::Kind::Escape:
        pzChildLock::requestQuit(_game.manager().context(), e.kind == InputEvent::Kind::Escape);
        break;
      case InputEvent::Kind::Key:
        // Escape as the window's backend takes it: a request to leave, as its own line does.
        if (e.key == "escape") {
          pzChildLock::requestQuit(_game.manager().context(), true);
        } else {
          _platform.stage().keyDown(e.key);
        }
        break;
      case InputEvent::Kind::Click:
        _platform.stage().mouseDown(e.x, e.y);
        _platform.stage().mouseUp(e.x, e.y);
        break;
    }
  }

  HeadlessPlatform _platform;
  // The run reads nothing back from its device: it keeps no record, so hours of play take no
  // more memory than minutes.
  RecordingAudioDevice _audio{32, 0};
  HttpClient _http;
  RunStore _store;
  RunLanguage _language;
  TouchInput _fingers;
  pzGameOnStage _game;  // taken off the stage first, while all the game stands on is there
  std::unique_ptr<Player> _player;
  bool _failedScreenshots = false;
  bool _quit = false;
};

// The longest input script read: hours of recorded play at 30 bytes a line.
constexpr std::size_t INPUT_LIMIT = std::size_t{16} * 1024 * 1024;

// The input script's events; none, with the reason written, when the file cannot be used.
std::optional<std::vector<InputEvent>> readInput(const std::string& file) {
  RegularFile::Content content = RegularFile::read(file, INPUT_LIMIT, "an input script");
  if (!content.ok()) {
    complain("cannot read the input script '" + file + "' (" + content.failure + ")");
    return std::nullopt;
  }
  InputScriptResult script = parseInputScript(content.bytes);
  if (!script.events) complain(file + ": " + script.error);
  return std::move(script.events);
}

}  // namespace

std::optional<std::string> analyticsEndpoint(std::string_view server) {
  std::string_view rest = server;
  const bool plain = rest.starts_with("http://");
  if (!plain && !rest.starts_with("https://")) return std::nullopt;
  rest.remove_prefix(plain ? 7 : 8);
  const auto colon = rest.find(':');
  const std::string_view host = rest.substr(0, colon);
  if (!isHostName(host) || (colon != std::string_view::npos && !isPort(rest.substr(colon + 1))) ||
      (plain && !isLoopback(host))) {
    return std::nullopt;
  }
  return std::string(server).append(ANALYTICS_PATH);
}

Simulator::Simulator(SimOptions options) : _options(std::move(options)) {}

int Simulator::run() {
  pzLogger::Settings reports = pzLogger::Settings::fromBuild();
  if (!_options.analytics.empty()) {
    auto endpoint = analyticsEndpoint(_options.analytics);
    if (!endpoint) {
      complain("--analytics: '" + _options.analytics +
               "' is not https://host[:port] (or http:// to a loopback address)");
      return BAD_INPUT;
    }
    reports = {std::move(*endpoint), std::string(pz::LOG_PASS)};
  }
  std::vector<InputEvent> events;
  if (!_options.inputFile.empty()) {
    auto read = readInput(_options.inputFile);
    if (!read) return BAD_INPUT;
    events = std::move(*read);
  }
  for (const Screenshot& shot : _options.screenshots) {
    if (shot.seconds > _options.seconds) {
      complain("--screenshot: " + numberToString(shot.seconds) + " s is after the end of the run");
      return BAD_INPUT;
    }
  }
  std::optional<RunFolder> storeFolder;
  if (_options.storeDir.empty()) {
    storeFolder.emplace(RunFolder::temporary());
  } else {
    try {
      storeFolder.emplace(RunFolder::kept(_options.storeDir));
    } catch (const Error& e) {
      complain(std::string("--store: ") + e.what());
      return BAD_INPUT;
    }
  }

  LogOutput log(_options.timestamps);
  RunSurroundings surroundings;
  bool failedScreenshots = false;
  bool needsRepairing = false;
  std::vector<std::string> report;
  {
    Session session(_options, storeFolder->path(), std::move(reports));
    session.schedule(events);
    for (const Screenshot& shot : _options.screenshots) session.schedule(shot);
    session.play(_options.seconds);
    if (stopSignal != 0) {
      complain(std::string("stopped by ") + (stopSignal == SIGINT    ? "SIGINT"
                                             : stopSignal == SIGTERM ? "SIGTERM"
                                                                     : "a signal"));
      return 128 + stopSignal;  // the session and the temporary store go first
    }
    session.finishReports();
    failedScreenshots = session.failedScreenshots();
    needsRepairing = session.needsRepairing();
    if (_options.printReport) report = pzLearning::lines(pzLearning::allPlay());
  }
  for (const std::string& line : report) std::printf("%s\n", line.c_str());
  return failedScreenshots || needsRepairing ? FAILED : RUN_ENDED;
}

void Simulator::requestStop(int signal) { stopSignal = signal; }

}  // namespace zz::sim
