// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <vector>

#include "JobRunner.hpp"
#include "Output.hpp"

namespace assetgen {

// Every piece of the generator's work, the longest first, so that two threads finish close
// together.
std::vector<Job> assetJobs(const Output& out);

}  // namespace assetgen
