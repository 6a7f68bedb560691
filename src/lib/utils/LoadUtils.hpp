// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Starting a text load with its handlers in one call. The loader is the platform's URL loader:
// packaged files now, HTTP once the network module registers its transport. Handlers are
// listeners, so the same ones can later be removed with listenToURLLoader(loader, false, ...).

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/Listener.hpp"
#include "core/Value.hpp"
#include "platform/runtime/URLLoader.hpp"
#include "platform/runtime/URLRequest.hpp"

namespace zz::LoadUtils {

using Handler = std::optional<Listener>;

// A request for url with that method. When params is given (not none or unset), its fields
// (a record's keys, or an object's named properties) are copied with ASUtils::copyObject into
// a fresh set of URL variables that becomes the request's data.
std::shared_ptr<URLRequest> buildURLRequest(std::string_view url,
                                            const Value& params = Value::none(),
                                            std::string_view method = "GET");

// Adds (on) or removes the handlers: completion to onComplete, input/output and security
// errors both to onError, progress to onProgress, opening to onOpen; missing handlers are
// skipped. Nothing when there is no loader.
void listenToURLLoader(URLLoader* loader, bool on, const Handler& onComplete = std::nullopt,
                       const Handler& onError = std::nullopt,
                       const Handler& onProgress = std::nullopt,
                       const Handler& onOpen = std::nullopt, bool weak = true);

// Makes a loader of dataFormat, listens to it with the handlers, starts loading
// buildURLRequest(url, params, method) (an empty method is "GET") and returns it at once.
// The outcome arrives later through the handlers; on completion the loader's data() holds
// the content. An unknown data format is refused with zz::Error.
std::shared_ptr<URLLoader> createURLLoader(
    std::string_view url, const Value& params = Value::none(),
    const Handler& onComplete = std::nullopt, const Handler& onError = std::nullopt,
    const Handler& onProgress = std::nullopt, const Handler& onOpen = std::nullopt,
    bool weak = true, std::string_view method = "GET", std::string dataFormat = "text");

}  // namespace zz::LoadUtils
