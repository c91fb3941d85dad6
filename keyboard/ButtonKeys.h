#pragma once
#include <vector>

#include "chrome/PaintedButtons.h"

class Form1;
class QKeyEvent;
class QWidget;

// Space and Enter press the pictures that serve as buttons (the book and
// chapter drops, the view switch, the selection icons, the scrolling badge,
// the bookmark arrows) as a click does, and Enter presses the push buttons
// too (a menu the press opens shows under the button: see MenuPlace).
class ButtonKeys {
 public:
  explicit ButtonKeys(Form1& form);

  // True when the key pressed the button that has the keyboard.
  bool handleKey(QWidget* focus, const QKeyEvent& key) const;

 private:
  std::vector<PaintedButton> buttons_;
};
