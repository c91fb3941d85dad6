#pragma once
#include <functional>
#include <vector>

class Form1;
class QWidget;

// A picture of the main window that serves as a button.
struct PaintedButton {
  QWidget* control;
  const char* name;             // what it is called, for assistive technology
  std::function<void()> press;  // what a click on it does
};

// The main window's painted buttons, listed once: the book and chapter
// drops, the view switch, the selection icons, the scrolling badge and the
// bookmark arrows. The keys press them, Tab reaches them and assistive
// technology names them from this list.
namespace PaintedButtons {
std::vector<PaintedButton> of(Form1& form);
}
