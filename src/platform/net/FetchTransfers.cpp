// SPDX-License-Identifier: GPL-3.0-or-later
#include <emscripten/fetch.h>

#include <cstring>
#include <map>

#include "platform/net/HttpTransfers.hpp"

namespace zz {

// Runs HTTP GET requests through Emscripten's fetch API, where the browser does the transferring.
// start() files the handle under its id, the callback turns an ended fetch into a response and
// queues it, and poll() just hands the queue over. Of the options, only the total timeout and the
// body limit are used.
struct HttpTransfers::Impl {
  HttpClient::Options options;
  std::map<std::uint64_t, emscripten_fetch_t*> transfers;
  std::vector<std::pair<std::uint64_t, URLResponse>> finished;  // since the last poll

  explicit Impl(const HttpClient::Options& o) : options(o) {}

  ~Impl() {
    for (auto& [id, fetch] : transfers) emscripten_fetch_close(fetch);
  }

  // Both of the page's callbacks: the transfer ended, well or not.
  static void onDone(emscripten_fetch_t* fetch) {
    auto* impl = static_cast<Impl*>(fetch->userData);
    // The fetch carries the Impl but not the id, so its entry is found by comparing handles.
    for (auto it = impl->transfers.begin(); it != impl->transfers.end(); ++it) {
      if (it->second != fetch) continue;
      impl->finished.emplace_back(it->first, impl->outcome(*fetch));
      impl->transfers.erase(it);
      break;
    }
    // Closing frees the fetch and its data, so it comes after outcome() has copied the body.
    emscripten_fetch_close(fetch);
  }

  // The browser says no more than a status: 0 when the server could not be reached (the
  // page's own rules, a refused connection or a timeout alike).
  URLResponse outcome(const emscripten_fetch_t& fetch) const {
    if (fetch.status == 0)
      return transferFailure(URLResponse::Status::IoError, "the server could not be reached");
    if (fetch.status >= 400) {
      return transferFailure(URLResponse::Status::IoError,
                             "HTTP status " + std::to_string(fetch.status));
    }
    const auto size = static_cast<std::size_t>(fetch.numBytes);
    // Judged once the reply has ended and lies in memory; a body of exactly the limit passes.
    if (size > options.maxBodyBytes) {
      return transferFailure(
          URLResponse::Status::IoError,
          "the reply is longer than " + std::to_string(options.maxBodyBytes) + " bytes");
    }
    URLResponse r;
    r.body.assign(fetch.data, size);
    return r;
  }
};

HttpTransfers::HttpTransfers(const HttpClient::Options& options)
    : _impl(std::make_unique<Impl>(options)) {}

HttpTransfers::~HttpTransfers() = default;

std::optional<std::string> HttpTransfers::start(std::uint64_t id, const std::string& url) {
  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  std::strcpy(attr.requestMethod, "GET");
  // Without this flag the reply's bytes would not be in fetch.data, from which outcome() copies.
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  attr.timeoutMSecs = static_cast<unsigned long>(_impl->options.timeoutMs);
  // The Impl lives on the heap at a fixed address, so the pointer holds for as long as the
  // transfers object does.
  attr.userData = _impl.get();
  attr.onsuccess = &Impl::onDone;
  // The same handler serves both ends, since outcome() tells success from failure by the status.
  attr.onerror = &Impl::onDone;
  emscripten_fetch_t* fetch = emscripten_fetch(&attr, url.c_str());
  // Nothing has been filed yet, so a failed start leaves no entry to remove.
  if (!fetch) return "the browser could not start the request";
  _impl->transfers[id] = fetch;
  return std::nullopt;
}

void HttpTransfers::cancel(std::uint64_t id) {
  if (auto it = _impl->transfers.find(id); it != _impl->transfers.end()) {
    emscripten_fetch_close(it->second);  // aborts it; no callback follows
    _impl->transfers.erase(it);
  }
}

std::vector<std::pair<std::uint64_t, URLResponse>> HttpTransfers::poll() {
  // Leaves an empty queue behind, so each outcome is handed out once. This never waits.
  return std::exchange(_impl->finished, {});
}

}  // namespace zz
