// SPDX-License-Identifier: GPL-3.0-or-later
#include "lib/sound/SoundsGroupXml.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

#include "core/ClassInfo.hpp"
#include "core/ClassRegistry.hpp"
#include "lib/parsing/ParsingUtils.hpp"
#include "lib/sound/BuiltInSound.hpp"

namespace zz {
namespace {

// Turns a group element into the record that SoundsGroup reads: attributes become settings, and
// each usable "sound" child becomes a nested record stored under its id. onlyChild reads the parts
// of a sound, and builtInSoundClass resolves a class name to a class value.
bool isTrue(std::string_view text) {
  std::string lower(text);
  std::transform(lower.begin(), lower.end(), lower.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  return lower == "true";
}

// The text of the one child element of that name with simple content; none otherwise.
std::optional<std::string> onlyChild(const XmlNode& sound, std::string_view name) {
  auto found = sound.elements(name);
  // A doubled or nested child counts as absent: with two url elements, the sound falls back to its
  // soundClass.
  if (found.size() != 1 || !found.front()->elements().empty()) return std::nullopt;
  return found.front()->text();
}

Value builtInSoundClass(const std::string& qualifiedName) {
  const ClassInfo* cls = ClassRegistry::global().byName(qualifiedName);
  // The type is tested on an instance created just for this, so each lookup of a registered class
  // runs its creation once.
  if (!cls || !std::dynamic_pointer_cast<BuiltInSound>(cls->create())) return Value::none();
  return cls->asValue();
}

}  // namespace

RecordPtr groupRecordFromXml(const XmlNode& element) {
  auto group = Record::make();
  for (std::string_view key : {"groupId", "urlPrefix"}) {
    if (element.hasAttribute(key)) group->set(key, std::string(element.attribute(key)));
  }
  if (element.hasAttribute("singleMode"))
    group->set("singleMode", isTrue(element.attribute("singleMode")));
  for (std::string_view key : {"volume", "pan"}) {
    // A NaN may be stored here; SoundsGroup's readNumber replaces it with the default, 1 for
    // volume and 0 for pan.
    if (element.hasAttribute(key))
      group->set(key, ParsingUtils::decimalAtStart(element.attribute(key)));
  }

  for (const auto& sound : element.elements("sound")) {
    auto id = onlyChild(*sound, "id");
    auto url = onlyChild(*sound, "url");
    auto soundClass = onlyChild(*sound, "soundClass");
    if (!id || (!url && !soundClass)) continue;
    auto entry = Record::make();
    if (url) {
      entry->set("url", *url);
    } else {
      Value cls = builtInSoundClass(*soundClass);
      if (cls.isNull()) continue;
      entry->set("soundClass", cls);
    }
    if (auto single = onlyChild(*sound, "singleMode")) entry->set("singleMode", isTrue(*single));
    for (std::string_view key : {"volume", "pan"}) {
      if (auto text = onlyChild(*sound, key)) {
        double n = ParsingUtils::decimalAtStart(*text);
        // Left out when NaN, so the sound takes the group's value.
        if (!std::isnan(n)) entry->set(key, n);
      }
    }
    group->set(*id, Value(entry));
  }
  return group;
}

}  // namespace zz
