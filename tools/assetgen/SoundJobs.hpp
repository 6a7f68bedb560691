#pragma once

#include <vector>

#include "JobRunner.hpp"
#include "Output.hpp"

namespace assetgen {

// Reads the hand-kept sound configuration (assets/sounds/sound.xml), copies it into the
// package, and returns the jobs that make every MP3 file it names, where the game will look
// for it (its root, section and group prefixes in front of each url). Throws
// std::runtime_error when the file cannot be read or names a sound the generator cannot make.
std::vector<Job> soundJobs(const Output& out);

}  // namespace assetgen
