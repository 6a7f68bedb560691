// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A tiny HTTP server on 127.0.0.1 and an ephemeral port, for network tests: it records the
// request target of every request and answers each with a fixed status and body, or, when
// silent, accepts connections and never answers (for timeouts). It runs on its own thread
// until destroyed.

#include <atomic>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace zz::test {

class LoopbackHttpServer {
 public:
  struct Reply {
    int status = 200;
    std::string body = "OK";
    bool silent = false;  // accept, read the request and never answer
  };

  LoopbackHttpServer();  // answers 200 "OK"
  explicit LoopbackHttpServer(Reply reply);
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  int port() const { return _port; }
  // "http://127.0.0.1:<port>" followed by `path`.
  std::string url(const std::string& path) const;
  // The request targets (path and query, as sent) received so far.
  std::vector<std::string> targets() const;

  // A port on 127.0.0.1 where nothing listens (bound, then closed).
  static int closedPort();

 private:
  void serve();
  void handle(int client);

  Reply _reply;
  int _listener = -1;
  int _port = 0;
  int _wake[2] = {-1, -1};
  std::vector<int> _held;  // connections of a silent server
  mutable std::mutex _lock;
  std::vector<std::string> _targets;
  std::thread _thread;
};

// Decodes one percent-encoded query component ("+" stays "+").
std::string percentDecode(const std::string& text);

}  // namespace zz::test
