// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Sound groups described in XML: a group element whose attributes are the settings
// (groupId, urlPrefix, singleMode, volume, pan) and whose "sound" children each describe a
// sound by child elements id, url, soundClass, singleMode, volume and pan:
//
//   <soundGroup groupId="menu" urlPrefix="sounds/" volume="0.5">
//     <sound><id>click</id><url>click.mp3</url></sound>
//   </soundGroup>

#include <string_view>

#include "core/Record.hpp"
#include "lib/parsing/XmlNode.hpp"

namespace zz {

inline constexpr std::string_view SOUND_GROUP_TAG = "soundGroup";

// The load description of a group element. A sound's child counts only when exactly one
// element of its name is there with simple content; singleMode is true for "true" in any
// case; volume and pan are the decimal number at the start, a sound's ignored when there is
// none. A sound without id, with neither url nor soundClass, or with a soundClass that names
// no built-in sound, is left out; a later sound with the same id replaces the earlier.
RecordPtr groupRecordFromXml(const XmlNode& element);

}  // namespace zz
