#pragma once
#include <QObject>

class Form1;
class MenuKeyboard;
class QKeyEvent;

// Everything of the main window reached from the keyboard beyond what Qt's
// controls do for themselves: the menu bar and its panels, Enter on the
// push buttons, the bookmark list's keys, the Tab order and the ring that shows
// which control has the keyboard. After a Locate run from the keyboard
// the page takes the keyboard, so that a screen reader reads the located
// verse. Its keys reach it through the window's key routing.
class KeyboardAccess : public QObject {
  Q_OBJECT

 public:
  static void install(Form1& form);
  // True when the key was one of these and was used.
  static bool handleKey(Form1& form, const QKeyEvent& key);

 private:
  explicit KeyboardAccess(Form1& form);
  static KeyboardAccess* of(const Form1& form);
  void showFocusRings();
  void followLocate();
  bool handleKey(const QKeyEvent& key);

  Form1& form_;
  MenuKeyboard* menus_;
};
