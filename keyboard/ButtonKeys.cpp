#include "keyboard/ButtonKeys.h"

#include <QKeyEvent>
#include <QPushButton>
#include <algorithm>

#include "app/Form1.h"
#include "platform/EventLabel.h"

ButtonKeys::ButtonKeys(Form1& form) : buttons_(PaintedButtons::of(form)) {
  // Space presses the Delete button at the key's press too, not at its
  // release as a push button does: a Wayland compositor grants a menu only
  // to the latest press, and drops one opened at a release.
  QPushButton* remove = form.CommandDelete;
  buttons_.push_back({remove, "", [remove] { remove->click(); }});
}

bool ButtonKeys::handleKey(QWidget* focus, const QKeyEvent& key) const {
  const bool space = key.key() == Qt::Key_Space;
  const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
  if (!focus || (!space && !enter) || (key.modifiers() & ~Qt::KeypadModifier)) return false;
  const auto button =
      std::find_if(buttons_.begin(), buttons_.end(), [focus](const PaintedButton& b) { return b.control == focus; });
  if (button != buttons_.end()) {
    button->press();
    return true;
  }
  // Space is a push button's own key; Enter is made to press it as well.
  auto* push = qobject_cast<QPushButton*>(focus);
  if (!push || !enter) return false;
  push->click();
  return true;
}
