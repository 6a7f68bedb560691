// SPDX-License-Identifier: GPL-3.0-or-later
#include "lib/parsing/detail/XmlWellFormed.hpp"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace zz::detail {
namespace {

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

// The characters a reference may stand for: any but NUL, which would cut the text short, and
// those with no UTF-8 form (surrogates, beyond U+10FFFF). Other control characters are let
// through as XML 1.1 does; the readers mask them where they show.
bool isReferable(std::uint32_t c) {
  return c != 0 && !(c >= 0xD800 && c <= 0xDFFF) && c <= 0x10FFFF;
}

// The reference starting at text[at] ('&'); its length, or 0 when it is no valid reference.
std::size_t reference(std::string_view text, std::size_t at) {
  const std::size_t end = text.find(';', at);
  if (end == std::string_view::npos) return 0;
  const std::string_view name = text.substr(at + 1, end - at - 1);
  if (name == "lt" || name == "gt" || name == "amp" || name == "apos" || name == "quot") {
    return end - at + 1;
  }
  if (name.size() < 2 || name[0] != '#') return 0;
  const bool hex = name[1] == 'x';
  const std::string_view digits = name.substr(hex ? 2 : 1);
  if (digits.empty()) return 0;
  std::uint32_t code = 0;
  for (char d : digits) {
    int v = d >= '0' && d <= '9'          ? d - '0'
            : hex && d >= 'a' && d <= 'f' ? d - 'a' + 10
            : hex && d >= 'A' && d <= 'F' ? d - 'A' + 10
                                          : -1;
    if (v < 0) return 0;
    code = code * (hex ? 16 : 10) + static_cast<std::uint32_t>(v);
    if (code > 0x10FFFF) return 0;  // before it can overflow
  }
  return isReferable(code) ? end - at + 1 : 0;
}

// Where the markup opened at `at` ends (past its closing text), for markup whose content is
// not checked here; npos when it does not end, which the parser refuses.
std::size_t skipPast(std::string_view text, std::size_t at, std::string_view close) {
  std::size_t end = text.find(close, at);
  return end == std::string_view::npos ? end : end + close.size();
}

// A document type declaration may hold an internal subset in brackets.
std::size_t skipDoctype(std::string_view text, std::size_t at) {
  std::size_t gt = text.find('>', at);
  std::size_t bracket = text.find('[', at);
  if (bracket != std::string_view::npos && bracket < gt) {
    std::size_t close = text.find(']', bracket);
    if (close == std::string_view::npos) return close;
    gt = text.find('>', close);
  }
  return gt == std::string_view::npos ? gt : gt + 1;
}

// A start or end tag from its '<': where it ends (at least the text's size when it does not),
// or where an attribute value in it is not well-formed, through fault.
std::size_t tag(std::string_view text, std::size_t at, std::size_t& fault) {
  std::size_t i = at + 1;
  for (;;) {
    i = text.find_first_of(">\"'", i);
    if (i == std::string_view::npos || text[i] == '>') return i;
    const char quote = text[i++];
    const char stops[] = {quote, '<', '&', '\0'};
    for (;;) {
      i = text.find_first_of(stops, i);
      if (i == std::string_view::npos) return i;
      if (text[i] == quote) break;
      const std::size_t length = text[i] == '<' ? 0 : reference(text, i);
      if (length == 0) {
        fault = i;
        return i;
      }
      i += length;
    }
    ++i;
  }
}

// Text in UTF-16 or UTF-32, told as the parser tells it (a byte-order mark, or "<?" in wide
// characters), narrowed to one byte a character: ASCII as it is, anything else as a letter, a
// NUL as a NUL. The checks only look at ASCII, so they read the narrowed text alike.
std::string narrowed(std::string_view text, std::size_t unit, bool bigEndian) {
  std::string out;
  out.reserve(text.size() / unit);
  for (std::size_t i = 0; i + unit <= text.size(); i += unit) {
    std::uint32_t c = 0;
    for (std::size_t b = 0; b < unit; ++b) {
      const auto byte = static_cast<unsigned char>(text[i + (bigEndian ? b : unit - 1 - b)]);
      c = (c << 8) | byte;
    }
    out += c < 0x80 ? static_cast<char>(c) : 'x';
  }
  return out;
}

// The unit size and byte order of a wide text; unit 1 for text in 8-bit characters.
std::pair<std::size_t, bool> wideForm(std::string_view t) {
  auto starts = [t](std::string_view bytes) { return t.starts_with(bytes); };
  using namespace std::string_view_literals;
  if (starts("\0\0\xfe\xff"sv) || starts("\0\0\0<"sv)) return {4, true};
  if (starts("\xff\xfe\0\0"sv) || starts("<\0\0\0"sv)) return {4, false};
  if (starts("\xfe\xff"sv) || starts("\0<\0?"sv)) return {2, true};
  if (starts("\xff\xfe"sv) || starts("<\0?\0"sv)) return {2, false};
  return {1, false};
}

}  // namespace

std::size_t textFault(std::string_view input) {
  const auto [unit, bigEndian] = wideForm(input);
  const std::string wide = unit == 1 ? std::string() : narrowed(input, unit, bigEndian);
  const std::string_view text = unit == 1 ? input : std::string_view(wide);
  std::size_t fault = std::string_view::npos;
  std::size_t i = 0;
  while (fault == std::string_view::npos && i < text.size()) {
    // Only markup and references are checked: plain text is passed over in one run.
    i = text.find_first_of("<&", i);
    if (i == std::string_view::npos) break;
    const std::string_view rest = text.substr(i);
    if (rest.starts_with("<!--")) {
      i = skipPast(text, i + 4, "-->");
    } else if (rest.starts_with("<![CDATA[")) {
      i = skipPast(text, i + 9, "]]>");
    } else if (rest.starts_with("<?")) {
      i = skipPast(text, i + 2, "?>");
    } else if (rest.starts_with("<!")) {
      i = skipDoctype(text, i + 2);
    } else if (text[i] == '<') {
      i = tag(text, i, fault);
    } else {
      const std::size_t length = reference(text, i);
      if (length == 0) fault = i;
      i += length;
    }
  }
  // Unclosed markup ends the checks, since the parser refuses it; a NUL is a fault anywhere.
  fault = std::min(fault, text.find('\0'));
  return fault == std::string_view::npos ? fault : fault * unit;
}

pugi::xml_node repeatedAttribute(pugi::xml_node root) {
  std::vector<pugi::xml_node> pending{root};
  std::vector<std::string_view> names;  // one element's, sorted
  while (!pending.empty()) {
    const pugi::xml_node element = pending.back();
    pending.pop_back();
    names.clear();
    for (pugi::xml_attribute a : element.attributes()) names.push_back(a.name());
    std::sort(names.begin(), names.end());
    if (std::adjacent_find(names.begin(), names.end()) != names.end()) return element;
    // Pushed last to first, so that they are looked at in document order.
    for (pugi::xml_node child = element.last_child(); child; child = child.previous_sibling())
      if (child.type() == pugi::node_element) pending.push_back(child);
  }
  return {};
}

void settleText(pugi::xml_node root) {
  std::vector<pugi::xml_node> pending{root};
  std::vector<pugi::xml_node> emptied;
  while (!pending.empty()) {
    pugi::xml_node node = pending.back();
    pending.pop_back();
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
      const pugi::xml_node_type type = child.type();
      if (type == pugi::node_element) {
        pending.push_back(child);
      } else if (type == pugi::node_pcdata) {
        std::string_view value = child.value();
        std::size_t first = 0, last = value.size();
        while (first < last && isSpace(value[first])) ++first;
        while (last > first && isSpace(value[last - 1])) --last;
        if (first == last) {
          emptied.push_back(child);
        } else if (first > 0 || last < value.size()) {
          child.set_value(std::string(value.substr(first, last - first)).c_str());
        }
      }
    }
  }
  for (pugi::xml_node node : emptied) node.parent().remove_child(node);
}

}  // namespace zz::detail
