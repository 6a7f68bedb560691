// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How a URL loader reaches what it loads. Addresses without a scheme name packaged files,
// served by PackagedFiles; every other scheme needs a transport registered for it (the
// network module registers "http" and "https"). A transport starts the fetch and returns
// at once; it calls `done` exactly once, later, on the game thread, unless the fetch is
// cancelled first with the function it returned.

#include <functional>
#include <string>
#include <string_view>

#include "platform/runtime/ScopedGlobal.hpp"
#include "platform/runtime/URLRequest.hpp"

namespace zz {

struct URLResponse {
  enum class Status { Complete, IoError, SecurityError };
  Status status = Status::Complete;
  std::string body;   // the content, when complete
  std::string error;  // the reason, otherwise
};

using URLDone = std::function<void(URLResponse)>;
using URLCancel = std::function<void()>;
using URLTransport = std::function<URLCancel(const URLRequest& request, URLDone done)>;

// Serves the addresses of `scheme` (case-insensitive) from now on; an empty transport
// removes the scheme's. Returns the scheme's transport it replaces (empty when none).
URLTransport setURLTransport(std::string_view scheme, URLTransport transport);
// A scheme's transport in place while it lives, then the one before (or none).
using ScopedURLTransport = ScopedGlobal<URLTransport, &setURLTransport, std::string>;

// Starts a fetch with the transport the address calls for. An address of a scheme without
// a transport, or a packaged path that leaves the package folder, fails through `done` as
// well, never inside the call.
URLCancel fetchURL(const URLRequest& request, URLDone done);

}  // namespace zz
