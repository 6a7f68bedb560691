// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A reader of gettext's PO files (and their template, the .pot), enough for the game's
// translations: the header's fields, and each message's context, English, translation and
// whether it is marked fuzzy. Plural forms and obsolete (#~) messages are not read; a line
// the reader cannot place is an error naming the file and line.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace assetgen {

struct PoMessage {
  std::string context;  // msgctxt, empty when there is none
  std::string id;       // msgid: the English
  std::string str;      // msgstr: the translation, empty when untranslated
  bool fuzzy = false;   // "#, fuzzy": a guess that no translator has confirmed
  int line = 0;         // where its msgid stands in the file
};

struct PoFile {
  std::filesystem::path path;
  std::map<std::string, std::string, std::less<>> header;  // "Language" to "fr"...
  std::vector<PoMessage> messages;                         // in the file's order, no header
};

// Throws std::runtime_error ("fr.po:12: ...") on a file that cannot be read or parsed.
PoFile readPoFile(const std::filesystem::path& path);

}  // namespace assetgen
