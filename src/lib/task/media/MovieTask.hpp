// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A task that plays the labelled section "label" of the clip "movie" and manages its idle
// state. With a label: an idling clip stops idling, the section plays, and at its end (or at
// once when "wait4end" is false or the clip lacks the label) the clip idles again when "idle"
// is true, or when "idle" is not given and the clip was idling. Without a label it only sets
// the idle state: "idle" true-like enters it, false-like leaves it. Idle bounds come from
// "minLoops" and "maxLoops" (whole numbers; −2147483648 keeps the clip's own).

#include <memory>
#include <string>

#include "lib/task/Task.hpp"

namespace zz {

class LabeledMovieClip;
class IdledMovieClip;

class MovieTask : public Task {
 public:
  explicit MovieTask(std::string type = "movie") : Task(std::move(type)) {}
  ~MovieTask() override;

 protected:
  void run() override;
  void onCancel() override;
  void onCleanup() override;
  std::string description() const override;

 private:
  void onSectionEnd(const Event&);
  void sectionEnded();
  void enterIdle(IdledMovieClip& clip) const;
  int loopBound(std::string_view key, double fallback) const;
  void stopListening();

  std::shared_ptr<LabeledMovieClip> _movie;
  bool _wasIdle = false;
};

}  // namespace zz
