// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// How far a load has come: bytes received so far and bytes expected (0 when unknown).

#include <string>

#include "core/Event.hpp"

namespace zz {

class ProgressEvent : public Event {
 public:
  ProgressEvent(std::string_view type, double bytesLoaded, double bytesTotal)
      : Event(type), _bytesLoaded(bytesLoaded), _bytesTotal(bytesTotal) {}
  double bytesLoaded() const { return _bytesLoaded; }
  double bytesTotal() const { return _bytesTotal; }

 private:
  double _bytesLoaded;
  double _bytesTotal;
};

}  // namespace zz
