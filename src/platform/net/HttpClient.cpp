// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/net/HttpClient.hpp"

#include <algorithm>
#include <cctype>
#include <map>
#include <vector>

#include "platform/net/HttpTransfers.hpp"

namespace zz {
namespace {

// Turns GET requests into numbered transfers and reports each outcome from a scheduled poll. Both
// get and fetch end in Impl::submit, which files the handler under a fresh id, starts the transfer
// and makes sure a poll is waiting. HttpClient::poll matches finished ids to their handlers, calls
// them, then schedules the next poll while transfers remain. The transfers map is the shared
// state: an entry lasts until its outcome is collected or its cancel function runs.
bool isHttpAddress(std::string_view url) {
  auto startsWith = [url](std::string_view scheme) {
    return url.size() > scheme.size() &&
           std::equal(scheme.begin(), scheme.end(), url.begin(), [](char a, char b) {
             return a == std::tolower(static_cast<unsigned char>(b));
           });
  };
  return startsWith("http://") || startsWith("https://");
}

}  // namespace

URLResponse transferFailure(URLResponse::Status status, std::string why) {
  URLResponse r;
  r.status = status;
  r.error = std::move(why);
  return r;
}

struct HttpClient::Impl {
  struct Transfer {
    URLDone done;
    std::optional<URLResponse> refused;  // a request that never started, reported at the next poll
  };

  Options options;
  Runtime& runtime;
  HttpTransfers net;
  std::map<std::uint64_t, Transfer> transfers;
  std::uint64_t lastId = 0;
  ScheduleId pollId = 0;
  // Lets a cancel function tell whether the client still exists.
  std::shared_ptr<Impl*> self = std::make_shared<Impl*>(this);

  explicit Impl(Options o) : options(o), runtime(Runtime::current()), net(options) {}

  // The waiting poll captured this object and its client, so it must not outlive them.
  ~Impl() { runtime.scheduler().cancel(pollId); }

  // Starts a transfer, or records one refused for `refusal`; either reports from a poll.
  URLCancel submit(HttpClient& client, const std::string& url, URLDone done,
                   std::optional<std::string> refusal) {
    // Ids count up from 1 and are not reused, so a late cancel cannot hit a newer transfer.
    auto id = ++lastId;
    auto& t = transfers[id];
    t.done = std::move(done);
    if (!refusal && !isHttpAddress(url)) refusal = "only http and https addresses can be loaded";
    if (!refusal) refusal = net.start(id, url);
    if (refusal) t.refused = transferFailure(URLResponse::Status::IoError, *refusal);
    schedulePoll(client);
    return [weak = std::weak_ptr<Impl*>(self), id] {
      if (auto alive = weak.lock()) {
        Impl& impl = **alive;
        // The erase finds nothing once the transfer was reported or cancelled, so calling the
        // function again does nothing.
        if (impl.transfers.erase(id)) impl.net.cancel(id);
      }
    };
  }

  void schedulePoll(HttpClient& client) {
    if (pollId == 0 && !transfers.empty()) {
      pollId = runtime.after(options.pollIntervalMs, [this, &client] {
        // Cleared before polling: while it is non-zero, schedulePoll takes a poll to be waiting
        // and would add no other, ending the chain.
        pollId = 0;
        client.poll();
      });
    }
  }
};

HttpClient::HttpClient() : HttpClient(Options{}) {}

HttpClient::HttpClient(Options options) : _impl(std::make_unique<Impl>(options)) {
  auto transport = [this](const URLRequest& request, URLDone done) {
    return fetch(request, std::move(done));
  };
  setURLTransport("http", transport);
  setURLTransport("https", transport);
}

HttpClient::~HttpClient() {
  // The transports captured this client, so they are taken out before it goes.
  setURLTransport("http", {});
  setURLTransport("https", {});
}

URLCancel HttpClient::get(const std::string& url, URLDone done) {
  return _impl->submit(*this, url, std::move(done), std::nullopt);
}

URLCancel HttpClient::fetch(const URLRequest& request, URLDone done) {
  if (request.method != "GET") {
    return _impl->submit(*this, request.url, std::move(done),
                         "HTTP method " + request.method + " is not supported");
  }
  std::string url = request.url;
  std::string query = request.queryString();
  if (!query.empty()) url += (url.find('?') == std::string::npos ? "?" : "&") + query;
  return get(url, std::move(done));
}

void HttpClient::poll() {
  Impl& impl = *_impl;
  std::vector<std::pair<URLDone, URLResponse>> finished;
  for (auto it = impl.transfers.begin(); it != impl.transfers.end();) {
    if (it->second.refused) {
      finished.emplace_back(std::move(it->second.done), std::move(*it->second.refused));
      it = impl.transfers.erase(it);
    } else {
      ++it;
    }
  }
  for (auto& [id, response] : impl.net.poll()) {
    auto it = impl.transfers.find(id);
    // An id without an entry has no handler left to tell, so its outcome is dropped.
    if (it == impl.transfers.end()) continue;
    finished.emplace_back(std::move(it->second.done), std::move(response));
    impl.transfers.erase(it);
  }
  // Handlers run last: they may start or cancel transfers.
  for (auto& [done, response] : finished) {
    if (done) done(std::move(response));
  }
  impl.schedulePoll(*this);
}

std::size_t HttpClient::activeTransfers() const { return _impl->transfers.size(); }

}  // namespace zz
