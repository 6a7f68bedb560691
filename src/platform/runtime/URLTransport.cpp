// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/runtime/URLTransport.hpp"

#include <algorithm>
#include <cctype>
#include <map>
#include <utility>

#include "platform/runtime/DelayedCall.hpp"
#include "platform/runtime/PackagedFiles.hpp"

namespace zz {

namespace {

// Chooses how an address is fetched and hands back a function that cancels it. fetchURL takes the
// scheme: none goes to PackagedFiles, one with an entry in the shared table to its transport, and
// any other to failLater. Keys are lower-cased both when set and when looked up, so the two meet.
// The table is built on first use, so code that registers during static initialisation finds it
// ready.
std::map<std::string, URLTransport, std::less<>>& transports() {
  static std::map<std::string, URLTransport, std::less<>> table;
  return table;
}

std::string lowerCase(std::string_view text) {
  std::string out(text);
  std::transform(out.begin(), out.end(), out.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return out;
}

// The scheme of an absolute address (RFC 3986: a letter, then letters, digits, "+", "-" or
// "."; then ":"), lower-cased; empty for a relative one.
std::string schemeOf(std::string_view url) {
  const auto colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0) return {};
  const auto isSchemeChar = [](unsigned char c) {
    return std::isalnum(c) || c == '+' || c == '-' || c == '.';
  };
  if (!std::isalpha(static_cast<unsigned char>(url[0])) ||
      !std::all_of(url.begin(), url.begin() + colon, isSchemeChar))
    return {};
  return lowerCase(url.substr(0, colon));
}

URLCancel cancelling(DelayedCall call) {
  return [call]() mutable { call.cancel(); };
}

URLCancel failLater(URLResponse::Status status, std::string error, URLDone done) {
  // A delay of 0 still goes through DelayedCall, so the caller holds its cancel function before
  // `done` can run.
  return cancelling(
      DelayedCall::after(0, [status, error = std::move(error), done = std::move(done)] {
        done({status, {}, error});
      }));
}

URLCancel fetchPackaged(const URLRequest& request, URLDone done) {
  if (!PackagedFiles::packagePath(request.url))
    return failLater(URLResponse::Status::SecurityError,
                     "cannot load " + request.url + ": the path leaves the package folder",
                     std::move(done));
  // Both callbacks keep their own copy of `done`, as either outcome may come.
  return cancelling(PackagedFiles::loadText(
      request.url,
      [done](std::string text) {
        done({URLResponse::Status::Complete, std::move(text), {}});
      },
      [done](const std::string& path, const std::string& reason) {
        done({URLResponse::Status::IoError, {}, "cannot load " + path + ": " + reason});
      }));
}

}  // namespace

URLTransport setURLTransport(std::string_view scheme, URLTransport transport) {
  const std::string key = lowerCase(scheme);
  URLTransport& slot = transports()[key];
  URLTransport previous = std::exchange(slot, std::move(transport));
  // Indexing made an entry even for a new scheme. Left empty, it would be found by fetchURL, and
  // calling an empty std::function throws. `slot` dangles after the erase.
  if (!slot) transports().erase(key);
  return previous;
}

URLCancel fetchURL(const URLRequest& request, URLDone done) {
  const std::string scheme = schemeOf(request.url);
  if (scheme.empty()) return fetchPackaged(request, std::move(done));
  const auto found = transports().find(scheme);
  if (found == transports().end())
    return failLater(URLResponse::Status::IoError,
                     "cannot load " + request.url + ": no transport for " + scheme + " addresses",
                     std::move(done));
  return found->second(request, std::move(done));
}

}  // namespace zz
