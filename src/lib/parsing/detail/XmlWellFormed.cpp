#include "lib/parsing/detail/XmlWellFormed.hpp"

#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "lib/parsing/detail/XmlDocument.hpp"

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

// The characters that end a run of characters the checks pass over unread.
class Stops {
 public:
  constexpr explicit Stops(std::string_view chars) : _stop{} {
    for (char c : chars) _stop[static_cast<unsigned char>(c)] = true;
  }
  // The place of the first stop in text from i on; the text's size when there is none.
  std::size_t next(std::string_view text, std::size_t i) const {
    while (i < text.size() && !_stop[static_cast<unsigned char>(text[i])]) ++i;
    return i;
  }

 private:
  bool _stop[256];
};

constexpr Stops TEXT_STOPS("<&");
constexpr Stops TAG_STOPS(">\"'");
constexpr Stops DOUBLE_QUOTED_STOPS("\"<&");
constexpr Stops SINGLE_QUOTED_STOPS("'<&");

// A start or end tag from its '<'; where it ends (at least the text's size when it does not),
// or 0 when an attribute value is not well-formed.
std::size_t tag(std::string_view text, std::size_t at) {
  std::size_t i = at + 1;
  for (;;) {
    i = TAG_STOPS.next(text, i);
    if (i == text.size() || text[i] == '>') return i;
    const char quote = text[i++];
    const Stops& valueStops = quote == '"' ? DOUBLE_QUOTED_STOPS : SINGLE_QUOTED_STOPS;
    for (;;) {
      i = valueStops.next(text, i);
      if (i == text.size()) return i;
      if (text[i] == quote) break;
      if (text[i] == '<') return 0;
      const std::size_t length = reference(text, i);
      if (length == 0) return 0;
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

bool wellFormedText(std::string_view input) {
  const auto [unit, bigEndian] = wideForm(input);
  const std::string wide = unit == 1 ? std::string() : narrowed(input, unit, bigEndian);
  const std::string_view text = unit == 1 ? input : std::string_view(wide);
  if (text.find('\0') != std::string_view::npos) return false;
  std::size_t i = 0;
  while (i < text.size()) {
    // Only markup and references are checked: plain text is passed over in one run.
    i = TEXT_STOPS.next(text, i);
    if (i == text.size()) break;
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
      i = tag(text, i);
      if (i == 0) return false;
    } else if (text[i] == '&') {
      const std::size_t length = reference(text, i);
      if (length == 0) return false;
      i += length;
    }
    if (i == std::string_view::npos) return true;  // unclosed markup: the parser refuses it
  }
  return true;
}

bool plainText(std::string_view text) {
  using namespace std::string_view_literals;
  if (wideForm(text).first != 1) return false;
  if (text.find('\0') != std::string_view::npos || text.find('&') != std::string_view::npos)
    return false;
  // "<!" opens a comment, a CDATA section or a declaration; only the last may hide markup.
  for (std::size_t at = text.find('!'); at != std::string_view::npos; at = text.find('!', at + 1)) {
    const std::string_view after = text.substr(at + 1);
    if (at > 0 && text[at - 1] == '<' && !after.starts_with("--"sv) &&
        !after.starts_with("[CDATA["sv))
      return false;
  }
  return true;
}

bool attributesWellFormed(pugi::xml_node element, bool angles) {
  // Few elements have more attributes than this; those that do have them all compared.
  constexpr std::size_t FEW = 16;
  const char* names[FEW];
  std::size_t count = 0;
  for (pugi::xml_attribute a = element.first_attribute(); a; a = a.next_attribute()) {
    const char* name = a.name();
    if (angles && hasAngle(a.value())) return false;
    if (count == FEW) {
      for (pugi::xml_attribute b = element.first_attribute(); b != a; b = b.next_attribute())
        if (std::strcmp(b.name(), name) == 0) return false;
      continue;
    }
    // Names are compared in full only where their first letters agree.
    for (std::size_t i = 0; i < count; ++i)
      if (names[i][0] == name[0] && std::strcmp(names[i], name) == 0) return false;
    names[count++] = name;
  }
  return true;
}

bool treeWellFormed(pugi::xml_node root, bool angles, std::span<const pugi::xml_node> checked) {
  // Every element after its children, children in document order: an element found at the
  // head of checked in its turn is passed over, any other is checked.
  std::vector<pugi::xml_node> pending{root};
  std::vector<pugi::xml_node> order;
  while (!pending.empty()) {
    const pugi::xml_node node = pending.back();
    pending.pop_back();
    order.push_back(node);
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
      if (child.type() == pugi::node_element) pending.push_back(child);
  }
  for (auto node = order.rbegin(); node != order.rend(); ++node) {
    if (!checked.empty() && checked.front() == *node) {
      checked = checked.subspan(1);
    } else if (!attributesWellFormed(*node, angles)) {
      return false;
    }
  }
  return true;
}

std::size_t settleText(pugi::xml_node root) {
  std::vector<pugi::xml_node> pending{root};
  std::vector<pugi::xml_node> emptied;
  std::size_t elements = 0;
  while (!pending.empty()) {
    pugi::xml_node node = pending.back();
    pending.pop_back();
    ++elements;
    for (pugi::xml_node child = node.first_child(); present(child);
         child = child.next_sibling()) {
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
  return elements;
}

}  // namespace zz::detail
