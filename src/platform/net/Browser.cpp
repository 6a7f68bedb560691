// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/net/Browser.hpp"

#include <SDL.h>

#include <algorithm>
#include <cctype>

#include "platform/runtime/Trace.hpp"

namespace zz {
namespace {

// Checks a web address and hands it to one replaceable opener, by default SDL's. open() refuses
// before the opener is reached, so a replacement sees only accepted addresses.
bool openWithPlatform(const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; }

Browser::Opener& opener() {
  // Made on first use, and shared by open and setOpener through the reference.
  static Browser::Opener current = openWithPlatform;
  return current;
}

bool startsWithNoCase(std::string_view text, std::string_view prefix) {
  // The length test comes first, keeping the comparison inside the text. Only the text is lowered,
  // so prefixes must be given in lower case.
  return text.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
           return a == std::tolower(static_cast<unsigned char>(b));
         });
}

}  // namespace

bool Browser::acceptable(std::string_view url) {
  std::string_view rest;
  if (startsWithNoCase(url, "https://")) {
    rest = url.substr(8);
  } else if (startsWithNoCase(url, "http://")) {
    rest = url.substr(7);
  } else {
    return false;
  }
  if (rest.empty() || rest.front() == '/') return false;
  return std::none_of(rest.begin(), rest.end(), [](char c) {
    auto u = static_cast<unsigned char>(c);
    // Compared unsigned: as negative chars, the bytes of non-ASCII letters would count as control
    // characters.
    return u <= ' ' || u == 0x7f || c == '"' || c == '\'' || c == '`' || c == '\\';
  });
}

bool Browser::open(std::string_view url) {
  if (!acceptable(url)) {
    trace("Browser: refused to open an address that is not a plain web address");
    return false;
  }
  if (!opener()(std::string(url))) {
    trace("Browser: the system could not open the web page");
    return false;
  }
  return true;
}

Browser::Opener Browser::setOpener(Opener next) {
  // Moved out before the slot is overwritten, so the caller can put it back later.
  Opener previous = std::move(opener());
  opener() = next ? std::move(next) : Opener(openWithPlatform);
  return previous;
}

}  // namespace zz
