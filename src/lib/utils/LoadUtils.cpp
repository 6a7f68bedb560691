// SPDX-License-Identifier: GPL-3.0-or-later
#include "lib/utils/LoadUtils.hpp"

#include <utility>

#include "core/Record.hpp"
#include "lib/utils/ASUtils.hpp"
#include "lib/utils/EventUtils.hpp"

namespace zz::LoadUtils {

// Builds a request, ties a loader's five events to four optional handlers and starts the load.
// createURLLoader chains the other two functions: it attaches the handlers through
// listenToURLLoader, then loads what buildURLRequest returns. Adding and removing share one route
// table, so both reach the same events.
std::shared_ptr<URLRequest> buildURLRequest(std::string_view url, const Value& params,
                                            std::string_view method) {
  auto request = std::make_shared<URLRequest>(std::string(url), std::string(method));
  if (!ASUtils::isNull(params)) {
    request->data = std::make_shared<Record>();
    ASUtils::copyObject(params, request->data);
  }
  return request;
}

void listenToURLLoader(URLLoader* loader, bool on, const Handler& onComplete,
                       const Handler& onError, const Handler& onProgress, const Handler& onOpen,
                       bool weak) {
  if (!loader) return;
  // Pointers avoid copying the optionals; they refer to the caller's arguments, which outlive the
  // loop. onError stands twice, so one handler hears both kinds of failure.
  const std::pair<std::string_view, const Handler*> routes[] = {
      {URLLoader::COMPLETE, &onComplete},
      {URLLoader::IO_ERROR, &onError},
      {URLLoader::SECURITY_ERROR, &onError},
      {URLLoader::PROGRESS, &onProgress},
      {URLLoader::OPEN, &onOpen},
  };
  for (const auto& [event, handler] : routes)
    EventUtils::setListening(on, loader, event, *handler, false, 0, weak);
}

std::shared_ptr<URLLoader> createURLLoader(std::string_view url, const Value& params,
                                           const Handler& onComplete, const Handler& onError,
                                           const Handler& onProgress, const Handler& onOpen,
                                           bool weak, std::string_view method,
                                           std::string dataFormat) {
  auto loader = std::make_shared<URLLoader>(std::move(dataFormat));
  // Listening comes before load, so an event raised as soon as loading starts still finds its
  // handler.
  listenToURLLoader(loader.get(), true, onComplete, onError, onProgress, onOpen, weak);
  // The request is a temporary, held here only until load returns.
  loader->load(*buildURLRequest(url, params, method.empty() ? "GET" : method));
  return loader;
}

}  // namespace zz::LoadUtils
