// SPDX-License-Identifier: GPL-3.0-or-later
#include "gfx/clips/ClipLibrary.hpp"

#include <algorithm>
#include <cmath>
#include <set>

#include "core/Error.hpp"
#include "core/NumberChars.hpp"
#include "lib/parsing/ParsingUtils.hpp"
#include "lib/parsing/XMLishError.hpp"
#include "lib/parsing/XmlNode.hpp"
#include "lib/utils/Words.hpp"
#include "platform/display/Bitmap.hpp"
#include "platform/display/Shape.hpp"
#include "platform/display/TextField.hpp"
#include "platform/runtime/PackagedFiles.hpp"
#include "platform/sdl/ImageCodec.hpp"

namespace zz {

namespace {

using Node = std::shared_ptr<XmlNode>;

// A text wider than its box is set smaller until it fits: a long word is never cut.
void fitWidth(TextField& t) {
  // The size shrinks in proportion and is rounded down: with 96 pixels of room, a text 120 wide at
  // size 20 is set at 16. The measurement needs the format, the box width and the text to be in
  // place already.
  const double room = t.boxWidth() - 2 * TextField::GUTTER;
  const double wide = t.textWidth();
  if (wide <= room || room <= 0) return;
  TextFormat f = t.format();
  f.size = std::floor(f.size * room / wide);
  t.setFormat(f);
}
// Where a nested clip finds its symbol's timeline, once every symbol has been read.
using TimelineSlot = std::shared_ptr<std::shared_ptr<const ClipTimeline>>;
// A reference waiting to be resolved. The slot is shared with the factory that builds the clip, so
// filling it after all symbols are read lets a symbol name one that stands later in the text.
struct NestedClip {
  std::string symbol;
  TimelineSlot slot;
};

// Reads one symbol; every failure names the symbol through `fail`.
class SymbolReader {
 public:
  // The symbol, the image source and the cache are held by reference, so a reader must not outlive
  // the call that supplies them.
  SymbolReader(const XmlNode& symbol, std::string prefix, const ClipLibrary::ImageSource& images,
               std::map<std::string, ImagePtr>& imageCache)
      : _symbol(symbol), _prefix(std::move(prefix)), _images(images), _imageCache(imageCache) {}

  // Fills `timeline`; the nested clips' symbols are left in `nested`.
  void read(ClipTimeline& timeline, std::vector<NestedClip>& nested) {
    // This must be set before the elements are walked, because maker adds each nested clip through
    // this pointer.
    _nested = &nested;
    // Checked as read, before it becomes an int: a huge count is no int at all.
    const double frames = number(_symbol, "frames", 1);
    // The upper bound is 100001 because the conversion below drops any fraction: 100000.5 passes
    // and becomes 100000.
    if (!(frames >= 1 && frames < 100001))
      fail("frames must be 1 to 100000, not " + std::string(_symbol.attribute("frames")));
    timeline.totalFrames = static_cast<int>(frames);
    // frame() checks every frame number against this count, so it has to be known before the first
    // child element is read.
    _frames = timeline.totalFrames;
    std::set<std::string, std::less<>> labels;
    for (const Node& e : _symbol.elements()) {
      std::string_view tag = e->name();
      if (tag == "label") {
        std::string name(e->attribute("name"));
        if (name.empty()) fail("a label without a name");
        if (!labels.insert(name).second) fail("label '" + name + "' given twice");
        timeline.labels.push_back({name, frame(*e, "frame")});
      } else if (tag == "stop") {
        timeline.actions.push_back({FrameAction::Kind::Stop, "", frame(*e, "frame")});
      } else if (tag == "event") {
        std::string name(e->attribute("name"));
        if (name.empty())
          fail("an event without a name on frame " + std::string(e->attribute("frame")));
        timeline.actions.push_back({FrameAction::Kind::Event, name, frame(*e, "frame")});
      } else if (tag == "bitmap" || tag == "text" || tag == "shape" || tag == "clip") {
        timeline.tracks.push_back(track(*e));
      } else {
        fail("unknown element <" + std::string(tag) + ">");
      }
    }
    // A stable sort keeps entries of the same frame in the order of the text, here and for the
    // actions below, so a stop written before an event on frame 5 stays before it.
    std::stable_sort(timeline.labels.begin(), timeline.labels.end(),
                     [](const FrameLabel& a, const FrameLabel& b) { return a.frame < b.frame; });
    std::stable_sort(timeline.actions.begin(), timeline.actions.end(),
                     [](const FrameAction& a, const FrameAction& b) { return a.frame < b.frame; });
  }

  [[noreturn]] void fail(const std::string& what) const { throw Error(_prefix + what); }

 private:
  // The result begins with a space because it is appended to a message, as in: in <bitmap
  // name="logo">.
  static std::string childName(const XmlNode& e) {
    std::string_view name = e.attribute("name");
    return " in <" + std::string(e.name()) +
           (name.empty() ? "" : " name=\"" + std::string(name) + "\"") + ">";
  }

  // Only a missing attribute gives the default; one that is present but empty is an error.
  double number(const XmlNode& e, std::string_view attr, double dflt) const {
    if (!e.hasAttribute(attr)) return dflt;
    std::string_view text = e.attribute(attr);
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    double v = 0;
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    // The number must use up the whole trimmed text, so 12px is refused instead of being read as
    // 12. Infinity and NaN are refused as well, which lets callers compare ranges without testing
    // for them.
    auto [end, ec] = readDouble(text.data(), text.data() + text.size(), v);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v))
      fail("malformed number '" + std::string(e.attribute(attr)) + "' in attribute '" +
           std::string(attr) + "'" + childName(e));
    return v;
  }

  // Just the exact words true and false are accepted; unlike in number, surrounding spaces are not
  // removed.
  bool flag(const XmlNode& e, std::string_view attr, bool dflt) const {
    if (!e.hasAttribute(attr)) return dflt;
    std::string_view text = e.attribute(attr);
    if (text == "true") return true;
    if (text == "false") return false;
    fail("malformed boolean '" + std::string(text) + "' in attribute '" + std::string(attr) + "'" +
         childName(e));
  }

  std::uint32_t colour(const XmlNode& e, std::string_view attr) const {
    if (!e.hasAttribute(attr)) return 0;
    // An unreadable colour comes back as NaN and must be caught before the cast, since converting
    // NaN to an integer is undefined. A missing attribute has already given 0, which is black.
    double c = ParsingUtils::parseColor(e.attribute(attr));
    if (std::isnan(c))
      fail("malformed colour '" + std::string(e.attribute(attr)) + "' in attribute '" +
           std::string(attr) + "'" + childName(e));
    return static_cast<std::uint32_t>(c);
  }

  // Frame numbers stay 1-based as in the text. A fraction such as 2.5 is refused, not rounded, and
  // the range is checked while the value is still a double, so the cast cannot overflow.
  int frame(const XmlNode& e, std::string_view attr, double dflt = 1) const {
    double f = number(e, attr, dflt);
    if (f < 1 || f > _frames || f != std::floor(f))
      fail("frame " + numberToString(f) + " outside 1 … " + std::to_string(_frames) + childName(e));
    return static_cast<int>(f);
  }

  ChildState state(const XmlNode& e, const ChildState& base) const {
    return {number(e, "x", base.x),
            number(e, "y", base.y),
            number(e, "scaleX", base.scaleX),
            number(e, "scaleY", base.scaleY),
            number(e, "rotation", base.rotation),
            number(e, "alpha", base.alpha)};
  }

  // Bitmaps naming the same path share one image through the cache, across symbols and across any
  // libraries read with the same cache. A failure throws before anything is stored, so a later
  // reading with that cache tries the path again.
  ImagePtr image(const XmlNode& e) const {
    std::string path(e.attribute("image"));
    if (path.empty()) fail("a bitmap without an image" + childName(e));
    auto it = _imageCache.find(path);
    if (it != _imageCache.end()) return it->second;
    std::string why;
    ImagePtr img = _images ? _images(path, why) : nullptr;
    if (!img) fail("image '" + path + "' cannot be read: " + (why.empty() ? "no image" : why));
    return _imageCache[path] = img;
  }

  ClipTrack track(const XmlNode& e) {
    ClipTrack t;
    t.name = std::string(e.attribute("name"));
    t.firstFrame = frame(e, "from", 1);
    t.lastFrame = frame(e, "to", _frames);
    if (t.lastFrame < t.firstFrame) fail("'to' comes before 'from'" + childName(e));
    // The child's own attributes are the base for each of its keys; a key does not inherit from
    // the key before it. With x="10" on the child, a first key of x="50" and a second key giving
    // only alpha, the second key has x 10.
    ChildState base = state(e, {});
    for (const Node& k : e.elements("key")) {
      int f = frame(*k, "frame");
      if (f < t.firstFrame || f > t.lastFrame)
        fail("key on frame " + std::to_string(f) + " outside the child's frames" + childName(e));
      // Key frames must rise strictly, so two keys on one frame are refused too.
      if (!t.keys.empty() && f <= t.keys.back().frame) fail("keys out of order" + childName(e));
      t.keys.push_back({f, state(*k, base), flag(*k, "tween", false)});
    }
    // A child without keys gets a single one holding its own attributes, so a finished track has
    // at least one key.
    if (t.keys.empty()) t.keys.push_back({t.firstFrame, base, false});
    bool visible = flag(e, "visible", true), taps = flag(e, "taps", true);
    // maker runs now, while the track is being read, so a bad attribute fails the reading with the
    // symbol's name in the message. The inner make runs on each call of t.make and builds a new
    // child every time.
    t.make = [make = maker(e), visible, taps] {
      DisplayObjectPtr child = make();
      child->setVisible(visible);
      child->setMouseEnabled(taps);
      return child;
    };
    return t;
  }

  // Returns a factory for one child. Attributes are parsed and checked before the factory is
  // returned, and it captures plain values or shared pointers, never the XML node, so it stays
  // usable after the XML tree is gone.
  std::function<DisplayObjectPtr()> maker(const XmlNode& e) {
    std::string_view tag = e.name();
    if (tag == "bitmap") {
      // The image is loaded once, at reading; the bitmaps made by this factory share it.
      ImagePtr img = image(e);
      bool smooth = flag(e, "smoothing", true);
      return [img, smooth] { return std::make_shared<Bitmap>(img, smooth); };
    }
    if (tag == "text") {
      TextFormat f;
      if (e.hasAttribute("font")) f.font = std::string(e.attribute("font"));
      f.size = number(e, "size", f.size);
      f.color = colour(e, "color");
      f.bold = flag(e, "bold", false);
      std::string_view align = e.attribute("align");
      if (align == "center")
        f.align = TextAlign::Center;
      else if (align == "right")
        f.align = TextAlign::Right;
      else if (!align.empty() && align != "left")
        fail("unknown alignment '" + std::string(align) + "'" + childName(e));
      double w = number(e, "width", 100), h = number(e, "height", 100);
      // The words in the language the game speaks.
      std::string text = Words::of(e.attribute("text"));
      // The text was looked up at reading, so clips created later show those words even if the
      // language has changed since.
      return [f, w, h, text] {
        auto t = std::make_shared<TextField>();
        t->setFormat(f);
        t->setWidth(w);
        t->setHeight(h);
        t->setText(text);
        // Fitting comes last because it measures the text with the format and width set above.
        fitWidth(*t);
        return t;
      };
    }
    if (tag == "shape") {
      struct Fill {
        bool ellipse;
        double x, y, w, h, alpha;
        std::uint32_t rgb;
      };
      // Fills are kept and drawn in the order of the text, so a later one covers an earlier one
      // where they overlap.
      std::vector<Fill> fills;
      for (const Node& f : e.elements()) {
        // Keys belong to the track and are read by track(); they are passed over here so that they
        // are not reported as unknown elements.
        if (f->name() == "key") continue;
        if (f->name() != "rect" && f->name() != "ellipse")
          fail("unknown element <" + std::string(f->name()) + ">" + childName(e));
        fills.push_back({f->name() == "ellipse", number(*f, "x", 0), number(*f, "y", 0),
                         number(*f, "width", 0), number(*f, "height", 0), number(*f, "alpha", 1),
                         colour(*f, "color")});
      }
      return [fills] {
        auto s = std::make_shared<Shape>();
        for (const auto& f : fills) {
          if (f.ellipse)
            s->drawEllipse(f.x, f.y, f.w, f.h, f.rgb, f.alpha);
          else
            s->drawRect(f.x, f.y, f.w, f.h, f.rgb, f.alpha);
        }
        return s;
      };
    }
    // Only the clip tag gets this far, since read() admits four tags and the other three have
    // returned above.
    std::string symbol(e.attribute("symbol"));
    if (symbol.empty()) fail("a clip without a symbol" + childName(e));
    // The slot holds null until ClipLibrary::read fills it. The factory captures the slot itself
    // and looks inside only when called, so it must not run before that.
    auto slot = std::make_shared<std::shared_ptr<const ClipTimeline>>();
    _nested->push_back({symbol, slot});
    return [slot] { return std::make_shared<MovieClip>(*slot); };
  }

  const XmlNode& _symbol;
  std::string _prefix;
  const ClipLibrary::ImageSource& _images;
  std::map<std::string, ImagePtr>& _imageCache;
  int _frames = 1;
  std::vector<NestedClip>* _nested = nullptr;
};

// True when `symbol` reaches itself through its nested clips.
bool containsItself(const std::string& symbol,
                    const std::map<std::string, std::vector<NestedClip>>& graph,
                    std::set<std::string>& onPath, std::set<std::string>& cleared) {
  // A depth-first walk: onPath holds the chain from the start down to this symbol, and cleared
  // holds symbols already explored without finding a cycle. If A nests B and C and both nest D, D
  // is explored once, under B, and skipped under C.
  if (cleared.count(symbol)) return false;
  // Meeting a symbol that is already on the chain closes a cycle: for A → B → A the third call
  // fails to insert A and answers true.
  if (!onPath.insert(symbol).second) return true;
  // A name missing from the graph counts as nesting nothing here; read() checks for unknown
  // symbols itself.
  auto it = graph.find(symbol);
  if (it != graph.end())
    for (const auto& n : it->second)
      if (containsItself(n.symbol, graph, onPath, cleared)) return true;
  onPath.erase(symbol);
  cleared.insert(symbol);
  return false;
}

}  // namespace

std::shared_ptr<ClipLibrary> ClipLibrary::read(std::string_view text, const std::string& file,
                                               const ImageSource& images) {
  // This cache lasts for one reading, so images are shared among the symbols of this text but not
  // with other libraries.
  ImageCache cache;
  return read(text, file, images, cache);
}

std::shared_ptr<ClipLibrary> ClipLibrary::read(std::string_view text, const std::string& file,
                                               const ImageSource& images, ImageCache& imageCache) {
  Node root;
  try {
    // A parse error is rethrown as Error with the file name in front, so callers meet one kind of
    // error for bad XML and for bad content.
    root = XmlNode::parse(text);
  } catch (const XMLishError& e) {
    throw Error(file + ": not an XML text: " + e.what());
  }
  if (root->name() != "clips")
    throw Error(file + ": the root element is <" + std::string(root->name()) + ">, not <clips>");
  auto lib = std::make_shared<ClipLibrary>();
  std::map<std::string, std::vector<NestedClip>> nested;  // by the symbol holding them
  for (const Node& s : root->elements()) {
    std::string name(s->attribute("name"));
    if (s->name() != "symbol")
      throw Error(file + ": unknown element <" + std::string(s->name()) + ">");
    if (name.empty()) throw Error(file + ": a symbol without a name");
    std::string prefix = file + ": symbol '" + name + "': ";
    // Checked before the symbol is read, so a duplicate is reported as such and cannot add its
    // clips to the list of the first one.
    if (lib->_timelines.count(name)) throw Error(prefix + "given twice");
    auto timeline = std::make_shared<ClipTimeline>();
    // The list in nested is created here even for a symbol without nested clips, so the checks
    // below visit every symbol.
    SymbolReader(*s, prefix, images, imageCache).read(*timeline, nested[name]);
    lib->_timelines.emplace(name, timeline);
  }
  // Every nested symbol must exist and none may contain itself before any slot is filled:
  // a filled cycle would keep its timelines alive for ever.
  for (const auto& [holder, clips] : nested) {
    // All the names this holder uses are checked before the search for cycles starts from it. An
    // error thrown here abandons the whole library, while images already read stay in the caller's
    // cache.
    for (const auto& n : clips)
      if (!lib->has(n.symbol))
        throw Error(file + ": symbol '" + holder + "': unknown symbol '" + n.symbol + "'");
    std::set<std::string> onPath, cleared;
    if (containsItself(holder, nested, onPath, cleared))
      throw Error(file + ": symbol '" + holder + "': contains itself");
  }
  // The lookup cannot miss, because the loop above has found every name. From here on each factory
  // builds its clip from the same timeline that the library holds.
  for (const auto& [holder, clips] : nested)
    for (const auto& n : clips) *n.slot = lib->_timelines.find(n.symbol)->second;
  return lib;
}

// Failure is reported by null and a reason in `why`, not by an exception; SymbolReader::image
// turns it into an Error that names the symbol and the path.
ImagePtr ClipLibrary::packagedImage(const std::string& path, std::string& why) {
  PackagedFiles::Content file = PackagedFiles::read(path);
  if (!file.ok()) {
    why = file.failure;
    return nullptr;
  }
  return ImageCodec::decode(file.bytes, why);
}

std::shared_ptr<ClipLibrary> ClipLibrary::readPackaged(const std::string& path) {
  ImageCache cache;
  return readPackaged(path, cache);
}

// The path also serves as the file name in error messages. Passing one cache to several calls lets
// their libraries share images.
std::shared_ptr<ClipLibrary> ClipLibrary::readPackaged(const std::string& path, ImageCache& cache) {
  PackagedFiles::Content file = PackagedFiles::read(path);
  if (!file.ok()) throw Error(path + ": " + file.failure);
  return read(file.bytes, path, packagedImage, cache);
}

bool ClipLibrary::has(std::string_view symbol) const {
  return _timelines.find(symbol) != _timelines.end();
}

// An unknown symbol gives null instead of an error. Each call makes a separate clip, but clips of
// one symbol share its timeline, which stays alive as long as any of them holds it.
std::shared_ptr<MovieClip> ClipLibrary::create(std::string_view symbol) const {
  auto it = _timelines.find(symbol);
  return it == _timelines.end() ? nullptr : std::make_shared<MovieClip>(it->second);
}

std::vector<std::string> ClipLibrary::symbols() const {
  std::vector<std::string> names;
  for (const auto& [name, tl] : _timelines) names.push_back(name);
  return names;
}

}  // namespace zz
