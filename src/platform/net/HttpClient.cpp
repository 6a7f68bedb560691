#include "platform/net/HttpClient.hpp"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <mutex>
#include <vector>

namespace zz {
namespace {

void initCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool isHttpAddress(std::string_view url) {
  auto startsWith = [url](std::string_view scheme) {
    return url.size() > scheme.size() &&
           std::equal(scheme.begin(), scheme.end(), url.begin(), [](char a, char b) {
             return a == std::tolower(static_cast<unsigned char>(b));
           });
  };
  return startsWith("http://") || startsWith("https://");
}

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

URLResponse failure(URLResponse::Status status, std::string why) {
  URLResponse r;
  r.status = status;
  r.error = std::move(why);
  return r;
}

}  // namespace

struct HttpClient::Impl {
  struct Transfer {
    CURL* easy = nullptr;  // none for a request refused before it started
    std::string body;
    bool overflow = false;
    URLResponse refused;
    URLDone done;
    std::size_t maxBody = 0;
  };

  Options options;
  Runtime& runtime;
  CURLM* multi = nullptr;
  std::map<std::uint64_t, Transfer> transfers;
  std::uint64_t lastId = 0;
  ScheduleId pollId = 0;
  // Lets a cancel function tell whether the client still exists.
  std::shared_ptr<Impl*> self = std::make_shared<Impl*>(this);

  Impl(Options o) : options(o), runtime(Runtime::current()) {
    initCurlOnce();
    multi = curl_multi_init();
  }

  ~Impl() {
    runtime.scheduler().cancel(pollId);
    for (auto& [id, t] : transfers) release(t);
    curl_multi_cleanup(multi);
  }

  void release(Transfer& t) {
    if (!t.easy) return;
    curl_multi_remove_handle(multi, t.easy);
    curl_easy_cleanup(t.easy);
    t.easy = nullptr;
  }

  static std::size_t onBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    std::size_t n = size * count;
    if (t.body.size() + n > t.maxBody) {
      t.overflow = true;
      return 0;  // makes libcurl abandon the transfer
    }
    t.body.append(data, n);
    return n;
  }

  // Sets a transfer up; the reason when it cannot start.
  std::optional<std::string> start(Transfer& t, std::uint64_t id, const std::string& url) {
    if (!isHttpAddress(url)) return "only http and https addresses can be loaded";
    if (!multi || !(t.easy = curl_easy_init())) return "the network library could not start";
    CURL* e = t.easy;
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.connectTimeoutMs));
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeoutMs));
    curl_easy_setopt(e, CURLOPT_USERAGENT, "Zibzib");
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Impl::onBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_PRIVATE, reinterpret_cast<void*>(static_cast<std::uintptr_t>(id)));
    if (curl_multi_add_handle(multi, e) != CURLM_OK) {
      release(t);
      return "the network library could not start";
    }
    return std::nullopt;
  }

  // The outcome of a finished transfer. Reasons are libcurl's generic texts, never its
  // detailed messages: those name the host, which is a setting kept out of the log.
  URLResponse outcome(Transfer& t, CURLcode code) {
    if (t.overflow) {
      return failure(URLResponse::Status::IoError,
                     "the reply is longer than " + std::to_string(t.maxBody) + " bytes");
    }
    if (code != CURLE_OK) {
      return failure(isSecurityFailure(code) ? URLResponse::Status::SecurityError
                                             : URLResponse::Status::IoError,
                     curl_easy_strerror(code));
    }
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    if (status >= 400) return failure(URLResponse::Status::IoError, "HTTP status " + std::to_string(status));
    URLResponse r;
    r.body = std::move(t.body);
    return r;
  }

  // Starts a transfer, or records one refused for `refusal`; either reports from a poll.
  URLCancel submit(HttpClient& client, const std::string& url, URLDone done,
                   std::optional<std::string> refusal) {
    auto id = ++lastId;
    auto& t = transfers[id];
    t.done = std::move(done);
    t.maxBody = options.maxBodyBytes;
    if (!refusal) refusal = start(t, id, url);
    if (refusal) t.refused = failure(URLResponse::Status::IoError, *refusal);
    schedulePoll(client);
    return [weak = std::weak_ptr<Impl*>(self), id] {
      if (auto alive = weak.lock()) {
        Impl& impl = **alive;
        if (auto it = impl.transfers.find(id); it != impl.transfers.end()) {
          impl.release(it->second);
          impl.transfers.erase(it);
        }
      }
    };
  }

  void schedulePoll(HttpClient& client) {
    if (pollId == 0 && !transfers.empty()) {
      pollId = runtime.after(options.pollIntervalMs, [this, &client] {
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
  setURLTransport("http", {});
  setURLTransport("https", {});
}

URLCancel HttpClient::get(std::string url, URLDone done) {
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
  return get(std::move(url), std::move(done));
}

void HttpClient::poll() {
  Impl& impl = *_impl;
  int running = 0;
  curl_multi_perform(impl.multi, &running);
  if (running > 0 && impl.options.pollWaitMs > 0) {
    curl_multi_poll(impl.multi, nullptr, 0, static_cast<int>(impl.options.pollWaitMs), nullptr);
    curl_multi_perform(impl.multi, &running);
  }

  std::vector<std::pair<URLDone, URLResponse>> finished;
  for (auto it = impl.transfers.begin(); it != impl.transfers.end();) {
    if (!it->second.easy) {
      finished.emplace_back(std::move(it->second.done), std::move(it->second.refused));
      it = impl.transfers.erase(it);
    } else {
      ++it;
    }
  }
  int queued = 0;
  while (CURLMsg* msg = curl_multi_info_read(impl.multi, &queued)) {
    if (msg->msg != CURLMSG_DONE) continue;
    void* priv = nullptr;
    curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &priv);
    auto it = impl.transfers.find(static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(priv)));
    if (it == impl.transfers.end()) continue;
    CURLcode code = msg->data.result;  // read before the handle goes
    auto response = impl.outcome(it->second, code);
    finished.emplace_back(std::move(it->second.done), std::move(response));
    impl.release(it->second);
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
