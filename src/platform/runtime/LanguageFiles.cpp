// SPDX-License-Identifier: GPL-3.0-or-later
// A desktop's package folder holds every language's files.
#include "platform/runtime/PackagedFiles.hpp"

namespace zz {

void PackagedFiles::bringLanguage(const std::string&) {}

void PackagedFiles::haveLanguage(const std::string&) {}

}  // namespace zz
