// SPDX-License-Identifier: GPL-3.0-or-later
#include "constants/pz.hpp"

#include "constants/BuildSettings.hpp"
#include "platform/display/DisplayObject.hpp"

namespace zz::pz {

// The build writes the review path; it must name the platform this code is built for.
static_assert(build::RATE_URL.ends_with(PLATFORM));
// The folder and the platform are separate literals, so changing one means changing the other and
// this check.
static_assert(IMAGES_FOLDER == std::string_view("images_android/") && PLATFORM == "android",
              "IMAGES_FOLDER is \"images_\" + PLATFORM + \"/\"");

const std::string_view LOG_PASS = build::LOG_PASS;

const std::array<Link, 7> LINKS{{{"_site1", build::SITE1_URL},
                                 {"_site2", build::SITE2_URL},
                                 {"_site3", build::SITE3_URL},
                                 {"_site4", build::SITE4_URL},
                                 {"_site5", build::SITE5_URL},
                                 {"_rate", build::RATE_URL},
                                 {"_analytics", build::ANALYTICS_URL}}};

void cacheIt(DisplayObject& object) {
  // Settled at compile time; for another platform name the function does nothing.
  if constexpr (PLATFORM == "android") object.setCacheAsBitmap(true);
}

}  // namespace zz::pz
