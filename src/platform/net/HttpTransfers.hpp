// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The platform's side of HttpClient, chosen by the build: libcurl's multi interface on the
// desktop (CurlTransfers.cpp), the browser's fetch in the page (FetchTransfers.cpp). The
// client keeps the handlers and reports on the game thread; this only moves the bytes.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/net/HttpClient.hpp"

namespace zz {

class HttpTransfers {
 public:
  explicit HttpTransfers(const HttpClient::Options& options);
  ~HttpTransfers();  // abandons the transfers under way
  HttpTransfers(const HttpTransfers&) = delete;
  HttpTransfers& operator=(const HttpTransfers&) = delete;

  // Starts a GET of the http or https address `url` as transfer `id`; the reason when it
  // cannot start.
  std::optional<std::string> start(std::uint64_t id, const std::string& url);
  // Abandons transfer `id`, if it is under way.
  void cancel(std::uint64_t id);
  // Advances the transfers (waiting no longer than the options allow) and hands over those
  // that finished since the last poll, each with its outcome.
  std::vector<std::pair<std::uint64_t, URLResponse>> poll();

 private:
  struct Impl;
  std::unique_ptr<Impl> _impl;
};

// The response for a transfer that failed with `why`.
URLResponse transferFailure(URLResponse::Status status, std::string why);

}  // namespace zz
