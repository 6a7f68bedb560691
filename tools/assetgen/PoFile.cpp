// SPDX-License-Identifier: GPL-3.0-or-later
#include "PoFile.hpp"

#include <fstream>
#include <stdexcept>
#include <string_view>

namespace assetgen {

namespace {

// Turns a PO file into messages, one line at a time. `readPoFile` keeps one message under
// construction and the part last opened: keyword lines set a part, bare quoted lines extend it,
// and `finish` stores the message at a blank line, a comment, the next message or the end of the
// file. The message with neither id nor context is the header and goes to `readHeader` instead of
// the list. `Reader` undoes the quoting and holds the path for error texts; a parse error throws,
// so no half-read file is returned.
class Reader {
 public:
  explicit Reader(const std::filesystem::path& path) : _path(path) {}

  [[noreturn]] void fail(int line, const std::string& what) const {
    throw std::runtime_error(_path.filename().string() + ":" + std::to_string(line) + ": " + what);
  }

  // The text of a quoted string, its escapes undone.
  std::string unquoted(std::string_view text, int line) const {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r'))
      text.remove_suffix(1);
    // The size test rejects a lone quote, which would otherwise count as both the opening and the
    // closing one.
    if (text.size() < 2 || text.front() != '"' || text.back() != '"')
      fail(line, "a quoted string was expected");
    std::string out;
    for (std::size_t i = 1; i + 1 < text.size(); ++i) {
      char c = text[i];
      if (c == '"') fail(line, "a quote inside a string must be \\\"");
      if (c != '\\') {
        out += c;
        continue;
      }
      // Steps on to the escaped character, which must lie before the closing quote: in "abc\" the
      // backslash has only that quote after it, so this fails.
      if (++i + 1 >= text.size()) fail(line, "a string ends in a lone backslash");
      switch (text[i]) {
        case 'n':
          out += '\n';
          break;
        case 't':
          out += '\t';
          break;
        case '"':
          out += '"';
          break;
        case '\\':
          out += '\\';
          break;
        default:
          fail(line, std::string("unknown escape \\") + text[i]);
      }
    }
    return out;
  }

 private:
  std::filesystem::path _path;
};

void readHeader(const Reader& reader, const PoMessage& message, PoFile& file) {
  std::string_view fields = message.str;
  while (!fields.empty()) {
    // The last field may lack its newline; `find` then gives npos and the minimum takes the rest
    // of the text.
    const std::size_t end = std::min(fields.find('\n'), fields.size());
    const std::string_view field = fields.substr(0, end);
    fields.remove_prefix(std::min(end + 1, fields.size()));
    const std::size_t colon = field.find(':');
    if (field.empty()) continue;
    if (colon == std::string_view::npos) reader.fail(message.line, "a header field without ':'");
    std::string_view value = field.substr(colon + 1);
    while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
    // Splits at the first colon, so a value may contain more of them; if a field is repeated,
    // `emplace` keeps the first.
    file.header.emplace(std::string(field.substr(0, colon)), std::string(value));
  }
}

}  // namespace

PoFile readPoFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  const Reader reader(path);
  PoFile file{path, {}, {}};

  // The part of the message that the last keyword opened, which a line of just "..." goes on.
  enum class Part { None, Context, Id, Str } part = Part::None;
  PoMessage message;
  auto finish = [&] {
    // Returns before the reset below, so a fuzzy mark read ahead of its message survives further
    // comments and blank lines.
    if (part == Part::None) return;
    if (part != Part::Str) reader.fail(message.line, "a message without its msgstr");
    if (message.id.empty() && message.context.empty())
      readHeader(reader, message, file);
    else
      file.messages.push_back(message);
    message = PoMessage{};
    part = Part::None;
  };
  auto current = [&]() -> std::string& {
    return part == Part::Context ? message.context : part == Part::Id ? message.id : message.str;
  };
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string_view text = line;
    // The space after the word is required, so "msgid_plural" and "msgstr[0]" do not pass for
    // "msgid" and "msgstr" and reach the plural error instead.
    auto keyword = [&](std::string_view word) {
      return text.starts_with(word) && text.size() > word.size() && text[word.size()] == ' ';
    };
    if (text.find_first_not_of(" \t") == std::string_view::npos) {
      finish();
    } else if (text.starts_with("#~")) {
      // an obsolete message, kept by the tools for a translator's memory
    } else if (text.starts_with("#")) {
      finish();  // the comments before a message are its own
      // Set after `finish`, so the mark falls on the message that follows and not on the one just
      // stored.
      if (text.starts_with("#,") && text.find("fuzzy") != std::string_view::npos)
        message.fuzzy = true;
    } else if (keyword("msgctxt")) {
      finish();
      message.context = reader.unquoted(text.substr(7), number);
      part = Part::Context;
    } else if (keyword("msgid")) {
      // After a msgctxt the msgid continues the same message; after an id or a translation it
      // begins a new one, even without a blank line between.
      if (part == Part::Id || part == Part::Str) finish();
      message.id = reader.unquoted(text.substr(5), number);
      message.line = number;
      part = Part::Id;
    } else if (keyword("msgstr")) {
      if (part != Part::Id) reader.fail(number, "a msgstr without its msgid");
      message.str = reader.unquoted(text.substr(6), number);
      part = Part::Str;
    } else if (text.starts_with("msgid_plural") || text.starts_with("msgstr[")) {
      reader.fail(number, "plural forms are not used by the game");
    } else if (text.starts_with("\"") && part != Part::None) {
      // Long texts are split over lines: msgid "" followed by "Hello " and "world" gives the id
      // "Hello world".
      current() += reader.unquoted(text, number);
    } else {
      reader.fail(number, "not a line of a PO file: " + line);
    }
  }
  // Stores the last message, which needs no blank line after it.
  finish();
  return file;
}

}  // namespace assetgen
