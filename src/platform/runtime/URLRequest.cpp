// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/runtime/URLRequest.hpp"

#include "core/Record.hpp"

namespace zz {

namespace {

// Builds the request's query: queryString walks the record and passes keys and values through
// appendEncoded, which escapes byte by byte, so an "&" or "=" inside a value cannot pass for a
// separator.
void appendEncoded(std::string& out, const std::string& text) {
  static constexpr char HEX[] = "0123456789ABCDEF";
  for (const char ch : text) {
    // Unsigned first, since a negative char would make the index into HEX negative; the UTF-8
    // bytes of "é" come out as "%C3%A9".
    const auto c = static_cast<unsigned char>(ch);
    const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                            (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' || c == '~';
    if (unreserved) {
      out += ch;
    } else {
      out += '%';
      out += HEX[c >> 4];
      out += HEX[c & 0xF];
    }
  }
}

}  // namespace

std::string URLRequest::queryString() const {
  std::string query;
  if (!data) return query;
  for (const auto& [key, value] : *data) {
    if (!query.empty()) query += '&';
    appendEncoded(query, key);
    query += '=';
    appendEncoded(query, value.toString());
  }
  return query;
}

}  // namespace zz
