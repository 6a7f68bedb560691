// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// HTTP(S) GET requests that never hold up a frame: transfers run on libcurl's multi interface
// and advance only when the loop polls them, a few milliseconds apart while any is under way.
// Each finished transfer reports once, on the game thread, through the URLDone it was given:
// Complete with the body, IoError (no connection, a timeout, an HTTP error status, an
// oversized reply) or SecurityError (a TLS handshake or certificate that fails). Certificates
// are always verified.
//
// While a client lives it serves the "http" and "https" addresses of every URLLoader (see
// URLTransport.hpp); the backend makes one (one at a time) next to its runtime, and it must
// end before that runtime does.

#include <cstddef>
#include <memory>
#include <string>

#include "platform/runtime/Runtime.hpp"
#include "platform/runtime/URLTransport.hpp"

namespace zz {

class HttpClient {
 public:
  struct Options {
    double connectTimeoutMs = 10000;  // to reach the server
    double timeoutMs = 30000;         // for the whole transfer
    double pollIntervalMs = 10;       // between two polls while transfers are under way
    // How long one poll may wait for network activity. 0 for the game (a frame never
    // waits); tests on virtual time let a poll wait for the loopback server instead of
    // spinning.
    double pollWaitMs = 0;
    std::size_t maxBodyBytes = 4u << 20;  // a longer reply is an IoError
  };

  HttpClient();
  explicit HttpClient(Options options);
  ~HttpClient();  // abandons the transfers under way (their handlers are not called)
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Starts a GET of `url` (http or https only) and returns at once; `done` is called once,
  // later, on the game thread, unless the returned function cancels the transfer first.
  URLCancel get(const std::string& url, URLDone done);

  // Serves a loader's request: a GET of its URL with its variables URL-encoded in the query.
  // Other methods fail with an IoError.
  URLCancel fetch(const URLRequest& request, URLDone done);

  // Advances every transfer, without waiting beyond `pollWaitMs`, and reports those that
  // finished. The client schedules its own polls; backends need not call it.
  void poll();

  std::size_t activeTransfers() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

}  // namespace zz
