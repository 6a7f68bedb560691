// SPDX-License-Identifier: GPL-3.0-or-later
#include "JobRunner.hpp"

#include <atomic>
#include <iostream>
#include <mutex>
#include <thread>

namespace assetgen {

// Workers share one counter: each fetch-and-increment hands out a different index, so no job runs
// twice, and a worker stops once its index reaches the end.
int runJobs(const std::vector<Job>& jobs, unsigned threads) {
  std::atomic<std::size_t> nextJob{0};
  std::atomic<int> failures{0};
  std::mutex reportLock;
  auto worker = [&] {
    for (std::size_t i = nextJob++; i < jobs.size(); i = nextJob++) {
      try {
        jobs[i].run();
      } catch (const std::exception& e) {
        std::lock_guard lock(reportLock);
        std::cerr << "assetgen: " << jobs[i].name << ": " << e.what() << '\n';
        ++failures;
      }
    }
  };
  std::vector<std::thread> pool;
  for (unsigned t = 1; t < threads; ++t) pool.emplace_back(worker);
  // The calling thread works as well, so 4 threads means 3 spawned here.
  worker();
  for (std::thread& t : pool) t.join();
  return failures;
}

}  // namespace assetgen
