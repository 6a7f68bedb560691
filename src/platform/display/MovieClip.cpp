// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/display/MovieClip.hpp"

#include <algorithm>

namespace zz {

namespace {
LiveList<MovieClip>& clips() {
  static LiveList<MovieClip> list;
  return list;
}
// The clips that may be playing, under their serials in `clips()`: most clips are still art of
// one frame, or halted, and the frame walks none of them.
LiveList<MovieClip>& running() {
  static LiveList<MovieClip> list;
  return list;
}
std::shared_ptr<const ClipTimeline> orEmpty(std::shared_ptr<const ClipTimeline> timeline) {
  static const auto empty = std::make_shared<const ClipTimeline>();
  if (!timeline) return empty;
  return timeline;
}
}  // namespace

MovieClip::MovieClip(std::shared_ptr<const ClipTimeline> timeline)
    : _timeline(orEmpty(std::move(timeline))), _clipSerial(clips().join(this)) {
  run();
  _trackChildren.reserve(_timeline->tracks.size());
  for (const auto& track : _timeline->tracks) {
    DisplayObjectPtr child = track.make ? track.make() : std::make_shared<Sprite>();
    child->setName(track.name);
    _trackChildren.push_back(std::move(child));
  }
  // Every child takes its keyed state once, also one that first appears on a later frame:
  // a still child is not set again when it comes on stage.
  for (std::size_t i = 0; i < _trackChildren.size(); ++i) {
    applyTrackState(i);
    placeTrack(i, false);
  }
  enter(1);
}

MovieClip::~MovieClip() {
  running().leave(_clipSerial);
  clips().leave(_clipSerial);
}

void MovieClip::run() {
  if (totalFrames() > 1) running().joinAs(_clipSerial, this);
}

std::string MovieClip::currentLabel() const {
  std::string label;
  for (const auto& l : _timeline->labels)
    if (l.frame <= _frame) label = l.name;
  return label;
}

std::string MovieClip::currentFrameLabel() const {
  for (const auto& l : _timeline->labels)
    if (l.frame == _frame) return l.name;
  return {};
}

void MovieClip::gotoAndStop(int frame) {
  _playing = false;
  enter(frame);
}

bool MovieClip::gotoAndStop(std::string_view label) {
  int frame = _timeline->frameOf(label);
  if (frame == 0) return false;
  gotoAndStop(frame);
  return true;
}

void MovieClip::gotoAndPlay(int frame) {
  _playing = true;
  run();
  enter(frame);
}

bool MovieClip::gotoAndPlay(std::string_view label) {
  int frame = _timeline->frameOf(label);
  if (frame == 0) return false;
  gotoAndPlay(frame);
  return true;
}

void MovieClip::nextFrame() { gotoAndStop(std::min(_frame + 1, totalFrames())); }
void MovieClip::prevFrame() { gotoAndStop(std::max(_frame - 1, 1)); }

void MovieClip::advanceAll() {
  // The clips made before the walk, in the order they were made, as they are at their turn.
  running().forEachUpTo(clips().newest(), [](MovieClip& clip) {
    if (!clip._playing) {
      running().leave(clip._clipSerial);
      return;
    }
    clip.enter(clip._frame >= clip.totalFrames() ? 1 : clip._frame + 1);
  });
}

void MovieClip::placeTrack(std::size_t i, bool applyState) {
  const ClipTrack& track = _timeline->tracks[i];
  const DisplayObjectPtr& child = _trackChildren[i];
  if (!track.presentOn(_frame)) {
    if (child->parent() == this) removeChild(*child);
    return;
  }
  if (child->parent() != this) {
    // Above the present children of the tracks before it, below everything else.
    int at = 0;
    for (std::size_t j = 0; j < i; ++j)
      if (_trackChildren[j]->parent() == this)
        at = std::max(at, getChildIndex(*_trackChildren[j]) + 1);
    addChildAt(child, at);
  }
  if (applyState) applyTrackState(i);
}

void MovieClip::applyTrackState(std::size_t i) {
  const ChildState s = _timeline->tracks[i].stateAt(_frame);
  const DisplayObjectPtr& child = _trackChildren[i];
  child->setX(s.x);
  child->setY(s.y);
  child->setScaleX(s.scaleX);
  child->setScaleY(s.scaleY);
  child->setRotation(s.rotation);
  child->setAlpha(s.alpha);
}

void MovieClip::enter(int frame) {
  auto keep = weak_from_this().lock();  // a listener may drop the last reference
  _frame = std::clamp(frame, 1, totalFrames());
  std::uint64_t entry = ++_entries;
  // Only animated tracks are set again: the code may move a still child where it likes.
  for (std::size_t i = 0; i < _trackChildren.size(); ++i)
    placeTrack(i, _timeline->tracks[i].keys.size() > 1);
  for (const auto& action : _timeline->actions) {
    if (action.frame != _frame) continue;
    if (action.kind == FrameAction::Kind::Stop) {
      _playing = false;
    } else {
      dispatchEvent(action.event);
    }
    if (_entries != entry) return;  // a listener went to another frame
  }
}

}  // namespace zz
