// SPDX-License-Identifier: GPL-3.0-or-later
#include <curl/curl.h>

#include <map>
#include <mutex>

#include "platform/net/HttpTransfers.hpp"

namespace zz {
namespace {

// Runs HTTP GET requests over one libcurl multi handle. start() configures an easy handle and adds
// it, poll() drives all of them and collects those that ended, and cancel() drops one early.
// libcurl moves the transfers on only while poll() runs, so it must be called regularly. The id
// travels in the easy handle's private pointer, which leads poll() from a libcurl message back to
// the map entry.
void initCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Picks out failures of the TLS handshake, certificate or pinned key; others, such as a refused
// connection or a timeout, count as plain I/O errors.
bool isSecurityFailure(CURLcode code) {
  switch (code) {
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
      return true;
    default:
      return false;
  }
}

}  // namespace

struct HttpTransfers::Impl {
  struct Transfer {
    CURL* easy = nullptr;
    std::string body;
    bool overflow = false;
    std::size_t maxBody = 0;
  };

  HttpClient::Options options;
  CURLM* multi = nullptr;
  std::map<std::uint64_t, Transfer> transfers;  // nodes stay put: libcurl writes into them

  explicit Impl(const HttpClient::Options& o) : options(o) {
    // Global setup must precede the first handle, and happens once per process however many
    // instances there are.
    initCurlOnce();
    multi = curl_multi_init();
  }

  ~Impl() {
    // Easy handles leave the multi handle before it is cleaned up, as libcurl requires.
    for (auto& [id, t] : transfers) release(t);
    curl_multi_cleanup(multi);
  }

  void release(Transfer& t) {
    // A null handle marks an entry that never started or was already released.
    if (!t.easy) return;
    curl_multi_remove_handle(multi, t.easy);
    curl_easy_cleanup(t.easy);
    t.easy = nullptr;
  }

  static std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    std::size_t n = size * count;
    // Tested before appending, so the body never outgrows the limit. With a limit of 1000 and 900
    // bytes held, a chunk of 100 is taken and one of 101 ends the transfer.
    if (t.body.size() + n > t.maxBody) {
      t.overflow = true;
      return 0;  // makes libcurl abandon the transfer
    }
    t.body.append(data, n);
    return n;
  }

  // The outcome of a finished transfer. Reasons are libcurl's generic texts, never its
  // detailed messages: those name the host, which is a setting kept out of the log.
  URLResponse outcome(Transfer& t, CURLcode code) {
    // Comes first because libcurl reports the abandoned transfer only as a write error, which
    // would hide the real reason.
    if (t.overflow) {
      return transferFailure(URLResponse::Status::IoError,
                             "the reply is longer than " + std::to_string(t.maxBody) + " bytes");
    }
    if (code != CURLE_OK) {
      return transferFailure(isSecurityFailure(code) ? URLResponse::Status::SecurityError
                                                     : URLResponse::Status::IoError,
                             curl_easy_strerror(code));
    }
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    // A redirect is not followed (the reports go to the one server set): it is no reply.
    if (status >= 300 && status < 400)
      return transferFailure(
          URLResponse::Status::IoError,
          "redirected (HTTP status " + std::to_string(status) + "), not followed");
    if (status >= 400)
      return transferFailure(URLResponse::Status::IoError, "HTTP status " + std::to_string(status));
    URLResponse r;
    r.body = std::move(t.body);
    return r;
  }
};

HttpTransfers::HttpTransfers(const HttpClient::Options& options)
    : _impl(std::make_unique<Impl>(options)) {}

HttpTransfers::~HttpTransfers() = default;

std::optional<std::string> HttpTransfers::start(std::uint64_t id, const std::string& url) {
  Impl& impl = *_impl;
  // The id must not belong to a running transfer, whose entry and handle would be overwritten.
  auto& t = impl.transfers[id];
  t.maxBody = impl.options.maxBodyBytes;
  if (!impl.multi || !(t.easy = curl_easy_init())) {
    // No half-made entry stays behind, so poll() and cancel() only meet transfers that were really
    // added.
    impl.transfers.erase(id);
    return "the network library could not start";
  }
  CURL* e = t.easy;
  curl_easy_setopt(e, CURLOPT_URL, url.c_str());
  // Any other scheme, such as file, makes the transfer fail.
  curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
  // An empty proxy: the proxy variables of the environment are never read.
  curl_easy_setopt(e, CURLOPT_PROXY, "");
  // The certificate must come from a trusted authority and, by the next option, name the host
  // asked for; otherwise the transfer ends as a SecurityError.
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
  // Keeps libcurl from using signals for its timeouts, which would disturb a program with several
  // threads.
  curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(impl.options.connectTimeoutMs));
  // Limits the whole transfer, connecting included.
  curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(impl.options.timeoutMs));
  curl_easy_setopt(e, CURLOPT_USERAGENT, "Zibzib");
  curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Impl::onBody);
  curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
  // The id is stored as the pointer's value, so there is nothing to free.
  curl_easy_setopt(e, CURLOPT_PRIVATE, reinterpret_cast<void*>(static_cast<std::uintptr_t>(id)));
  if (curl_multi_add_handle(impl.multi, e) != CURLM_OK) {
    impl.release(t);
    impl.transfers.erase(id);
    return "the network library could not start";
  }
  return std::nullopt;
}

// A cancelled id gets no response from poll(), and an unknown id is ignored.
void HttpTransfers::cancel(std::uint64_t id) {
  if (auto it = _impl->transfers.find(id); it != _impl->transfers.end()) {
    _impl->release(it->second);
    _impl->transfers.erase(it);
  }
}

std::vector<std::pair<std::uint64_t, URLResponse>> HttpTransfers::poll() {
  Impl& impl = *_impl;
  std::vector<std::pair<std::uint64_t, URLResponse>> finished;
  if (impl.transfers.empty()) return finished;
  int running = 0;
  curl_multi_perform(impl.multi, &running);
  // Waits for network activity, at most pollWaitMs, then performs again to take in what arrived.
  // With pollWaitMs at 0 the call does not wait.
  if (running > 0 && impl.options.pollWaitMs > 0) {
    curl_multi_poll(impl.multi, nullptr, 0, static_cast<int>(impl.options.pollWaitMs), nullptr);
    curl_multi_perform(impl.multi, &running);
  }
  int queued = 0;
  while (CURLMsg* msg = curl_multi_info_read(impl.multi, &queued)) {
    if (msg->msg != CURLMSG_DONE) continue;
    void* priv = nullptr;
    curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &priv);
    const auto id = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(priv));
    auto it = impl.transfers.find(id);
    if (it == impl.transfers.end()) continue;
    CURLcode code = msg->data.result;  // read before the handle goes
    // The outcome reads the status from the easy handle and moves the body out of the entry, so
    // both must still exist here.
    finished.emplace_back(id, impl.outcome(it->second, code));
    impl.release(it->second);
    impl.transfers.erase(it);
  }
  return finished;
}

}  // namespace zz
