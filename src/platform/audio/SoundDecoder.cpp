// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/audio/SoundDecoder.hpp"

#include <algorithm>
#include <utility>

namespace zz {

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
const bool SoundDecoder::THREADS = false;
#else
const bool SoundDecoder::THREADS = true;
#endif

SoundDecoder::SoundDecoder(Loop& loop, std::function<void(std::vector<Done>&)> collected,
                           bool threaded)
    : _loop(loop),
      _collected(std::move(collected)),
      _threaded(threaded),
      _self(std::make_shared<SoundDecoder*>(this)) {
  if (_threaded) _worker = std::thread([this] { work(); });
}

// Clearing the shared pointer first turns calls already posted to the loop into no-ops, since they
// hold only a weak reference to it.
SoundDecoder::~SoundDecoder() {
  *_self = nullptr;
  if (_worker.joinable()) {
    {
      // Set under the lock, so the worker cannot miss it between testing its wait condition and
      // going to sleep.
      const std::lock_guard hold(_lock);
      _stopping = true;
    }
    _wake.notify_all();
    _worker.join();
  }
  for (auto& done : _done) Mix_FreeChunk(done.chunk);
}

std::uint64_t SoundDecoder::add(Bytes bytes, bool urgent) {
  const std::uint64_t number = ++_made;
  {
    const std::lock_guard hold(_lock);
    Job job{number, std::move(bytes)};
    if (urgent) {
      _jobs.push_front(std::move(job));
    } else {
      _jobs.push_back(std::move(job));
    }
  }
  if (_threaded) {
    _wake.notify_one();
  } else if (!_pumping) {
    // One chain of pump calls serves the whole queue; a second would decode two sounds per
    // iteration.
    _pumping = true;
    pump();
  }
  return number;
}

void SoundDecoder::pump() {
  // One job per loop iteration, so that a frame decodes at most one sound: a call posted while
  // the posted calls run waits for the next iteration.
  _loop.post([self = std::weak_ptr(_self)] {
    auto held = self.lock();
    if (!held || !*held) return;
    SoundDecoder& decoder = **held;
    // No lock is needed here: in this mode no worker exists to share the queue.
    if (decoder._jobs.empty()) {
      decoder._pumping = false;
      return;
    }
    Job job = std::move(decoder._jobs.front());
    decoder._jobs.pop_front();
    decoder.finished(decode(job));
    decoder.pump();
  });
}

// With jobs 4, 5, 6 waiting, hurrying 6 leaves 6, 4, 5. A job already taken or already first
// changes nothing.
void SoundDecoder::hurry(std::uint64_t number) {
  const std::lock_guard hold(_lock);
  auto it = std::find_if(_jobs.begin(), _jobs.end(),
                         [number](const Job& job) { return job.number == number; });
  if (it == _jobs.end() || it == _jobs.begin()) return;
  Job job = std::move(*it);
  _jobs.erase(it);
  _jobs.push_front(std::move(job));
}

SoundDecoder::Done SoundDecoder::decode(const Job& job) {
  Done done{job.number, nullptr, {}};
  // The stream reads the bytes in place; the job's shared pointer keeps them alive meanwhile. The
  // 1 below has the loader close the stream, even on failure.
  SDL_RWops* rw = SDL_RWFromConstMem(job.bytes->data(), static_cast<int>(job.bytes->size()));
  done.chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
  if (!done.chunk) done.why = Mix_GetError();
  return done;
}

void SoundDecoder::work() {
  for (;;) {
    Job job;
    {
      std::unique_lock hold(_lock);
      _wake.wait(hold, [this] { return _stopping || !_jobs.empty(); });
      // Tested before taking a job, so stopping abandons whatever still waits.
      if (_stopping) return;
      job = std::move(_jobs.front());
      _jobs.pop_front();
    }
    // Decoding runs outside the lock, so `add` and `hurry` never wait for it.
    finished(decode(job));
  }
}

void SoundDecoder::finished(Done done) {
  bool first = false;
  {
    const std::lock_guard hold(_lock);
    // Only the first buffer into an empty list posts a call: if 3 and 4 finish before it runs, 4
    // goes out with 3.
    first = _done.empty();
    _done.push_back(std::move(done));
  }
  // One posted call gives out every buffer finished before it runs.
  if (first) {
    _loop.post([self = std::weak_ptr(_self)] {
      if (auto held = self.lock(); held && *held) (*held)->collect();
    });
  }
}

void SoundDecoder::collect() {
  // Drops the old entries without freeing their chunks, which the callback owns. Swapping keeps
  // the lock short and lets the callback queue new jobs without deadlock.
  _given.clear();
  {
    const std::lock_guard hold(_lock);
    _given.swap(_done);
  }
  _collected(_given);
}

}  // namespace zz
