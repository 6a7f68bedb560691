// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a URL loader fetches: the address, the method and the URL variables. With "GET" the
// variables travel URL-encoded in the query; a packaged file ignores them.

#include <string>

#include "core/Object.hpp"
#include "core/Value.hpp"

namespace zz {

class URLRequest : public Object {
 public:
  explicit URLRequest(std::string url = {}, std::string method = "GET")
      : url(std::move(url)), method(std::move(method)) {}

  std::string url;
  std::string method;
  RecordPtr data;  // the URL variables; null for none

  // The variables as "key=value&...", in their order, each part percent-encoded (RFC 3986
  // unreserved characters stay, a space becomes "%20"); values in their text form. Empty
  // without variables.
  std::string queryString() const;
};

}  // namespace zz
