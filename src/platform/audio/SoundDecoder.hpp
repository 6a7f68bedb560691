// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Decodes compressed sounds into the mixer's format away from the frame: a thread that only
// decodes takes the jobs in order and hands each finished buffer back through the game loop,
// where `collect` gives it out. Without threads (the browser) each job is decoded on the game
// thread from a call posted to the loop, one per loop iteration.

#include <SDL_mixer.h>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/runtime/Loop.hpp"

namespace zz {

class SoundDecoder {
 public:
  using Bytes = std::shared_ptr<const std::vector<std::uint8_t>>;
  struct Done {
    std::uint64_t job = 0;
    Mix_Chunk* chunk = nullptr;  // null when the bytes do not decode
    std::string why;
  };
  // Whether this build has threads (the browser's may not).
  static const bool THREADS;

  // `collected` runs on the game thread with every job finished since the last call; it owns
  // their chunks. `threaded` false decodes on the game thread.
  SoundDecoder(Loop& loop, std::function<void(std::vector<Done>&)> collected,
               bool threaded = THREADS);
  ~SoundDecoder();  // finishes the job under way, drops the rest; frees what was not collected
  SoundDecoder(const SoundDecoder&) = delete;
  SoundDecoder& operator=(const SoundDecoder&) = delete;

  // Queues `bytes` for decoding, first in line when `urgent`; returns the job's number.
  std::uint64_t add(Bytes bytes, bool urgent);
  // Puts job `number` first in line, if it still waits (one under way comes back soon).
  void hurry(std::uint64_t number);

 private:
  struct Job {
    std::uint64_t number;
    Bytes bytes;
  };
  static Done decode(const Job& job);
  void work();
  void finished(Done done);
  void collect();
  void pump();  // without threads: decodes the next job at the next loop iteration

  Loop& _loop;
  std::function<void(std::vector<Done>&)> _collected;
  std::mutex _lock;
  std::condition_variable _wake;
  std::deque<Job> _jobs;     // guarded by _lock
  bool _stopping = false;    // guarded by _lock: the decoder is going
  std::vector<Done> _done;   // guarded by _lock
  std::vector<Done> _given;  // game thread: the batch being given out
  std::uint64_t _made = 0;
  bool _threaded;
  bool _pumping = false;                 // without threads: a pump call is posted
  std::shared_ptr<SoundDecoder*> _self;  // posted calls find the decoder through it, or none
  std::thread _worker;                   // last: the destructor stops and joins it first
};

}  // namespace zz
