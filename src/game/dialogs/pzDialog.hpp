// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the four game dialogs share: a clip on top of the game's display whose named buttons
// take taps exactly while the dialog is shown, each handled tap playing "click", numbers filled
// into named texts, and the 0.5 s fades in and out.

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>

#include "game/pzButtons.hpp"
#include "game/pzSimpleItem.hpp"

namespace zz {

class TextField;

class pzDialog : public pzSimpleItem {
 public:
  static constexpr double FADE_SECONDS = 0.5;

  ~pzDialog() override;

  // The dialog's button named `name`; null when its clip has none.
  DisplayObjectPtr button(std::string_view name) const;

 protected:
  // The clip `symbol` on the game's display, centred on the screen when `centred`; the
  // buttons are the clip's children of these names (a missing one is traced and left out).
  pzDialog(pzGameContext& game, std::string_view symbol,
           std::initializer_list<std::string_view> buttons, bool centred,
           pzButtons::Scan scan = pzButtons::Scan::Child,
           std::initializer_list<std::string_view> grownUps = {});

  // A tap on the button `name` while the dialog is shown.
  virtual void onButton(const std::string& name) = 0;

  void buttonTaps(bool on);
  void click();
  // The text `name`, found in the clip or in its box `in`; null when there is none.
  std::shared_ptr<TextField> text(std::string_view name, std::string_view in = {}) const;
  // Writes `value` into the text `name` (see `text`).
  void showNumber(std::string_view name, int value, std::string_view in = {});
  // Opacity 0, added, then faded to 1 after `delay` seconds.
  void fadeIn(double delay = 0);
  // Buttons off, faded to 0, then removed.
  void fadeOut();

 private:
  pzButtons _buttons;
};

}  // namespace zz
