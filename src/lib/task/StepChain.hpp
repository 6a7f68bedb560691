// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Keeps the chains of a task flat. A sequence whose children end inside their own start, or a
// loop whose body does, would start its next step from inside the step before it, one nested
// call per step, and a long chain would overflow the stack. A step asked for while a step of
// the same run is already on the stack is only noted here, and the outer call takes it as soon
// as the current step returns. Steps, starts and events keep their order; the only difference
// is that the next step begins once the event that asked for it has reached all its listeners.

#include <cstdint>
#include <utility>

namespace zz {

class StepChain {
 public:
  // Asks for one more step of the run `run`. currentRun() gives the owner's run now: when it
  // changes (the owner ended, was cancelled or restarted) the loop stops taking steps.
  template <class Step, class CurrentRun>
  void request(std::uint64_t run, Step&& step, CurrentRun&& currentRun) {
    if (_active && _active->run == run) {
      _active->again = true;
      return;
    }
    Frame frame{run, false, _active};
    _active = &frame;
    // Restores the outer frame however the step leaves, errors of called functions included.
    struct Restore {
      StepChain& chain;
      Frame& frame;
      ~Restore() { chain._active = frame.outer; }
    } restore{*this, frame};
    do {
      frame.again = false;
      step();
    } while (frame.again && currentRun() == run);
  }

 private:
  struct Frame {
    std::uint64_t run;
    bool again;
    Frame* outer;
  };
  Frame* _active = nullptr;
};

}  // namespace zz
