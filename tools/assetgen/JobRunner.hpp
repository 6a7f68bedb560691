// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace assetgen {

// A named piece of the generator's work. Jobs share nothing but read-only inputs, so they may
// run in any order on any thread and still write the same bytes.
struct Job {
  std::string name;
  std::function<void()> run;
};

// Runs the jobs on `threads` threads, longest first as listed; reports each failure on
// stderr with the job's name. Returns the number of jobs that failed.
int runJobs(const std::vector<Job>& jobs, unsigned threads);

}  // namespace assetgen
