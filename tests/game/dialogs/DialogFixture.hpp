// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A game with sounds on the headless platform, and taps on a dialog's buttons by name.

#include <memory>
#include <string>

#include "game/dialogs/pzDialog.hpp"
#include "platform/display/TextField.hpp"
#include "support/game/GameFixture.hpp"

namespace zz::test {

class DialogFixture : public GameFixture {
 protected:
  // Taps the middle of `dialog`'s button `name`.
  void tapButton(const pzDialog& dialog, const std::string& name) {
    const auto b = dialog.button(name);
    ASSERT_TRUE(b) << name;
    const auto r = b->getBounds(nullptr);
    platform.tap({r.x + r.width / 2, r.y + r.height / 2});
  }
  // The text of `name` in `clip`, or in its box `in`.
  static std::string textOf(const MovieClip& clip, const std::string& name,
                            const std::string& in = "") {
    const DisplayObjectContainer* box = &clip;
    std::shared_ptr<DisplayObjectContainer> inner;
    if (!in.empty())
      box = (inner = std::dynamic_pointer_cast<DisplayObjectContainer>(clip.getChildByName(in)))
                .get();
    auto text = box ? std::dynamic_pointer_cast<TextField>(box->getChildByName(name)) : nullptr;
    return text ? text->text() : "<no " + name + ">";
  }
  std::size_t clicks() const { return plays("click.mp3"); }
};

}  // namespace zz::test
