#pragma once
#include <QEvent>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <Qt>
#include <functional>

class EventJournal;
class StepTimes;
class QWidget;

// Input as the window system delivers it. Pointer events go to the top-level
// window at a place, and Qt hands them to whatever lies there (the control
// the user sees), follows the button's grab, makes double clicks from quick
// presses, closes pop-up menus on a press outside them and keeps events from
// windows a modal one blocks. Keys go to the window that has the keyboard.
// A press also activates its window, as a window manager does.
class UserInput {
 public:
  UserInput(EventJournal& journal, StepTimes& times) : journal_(journal), times_(times) {}

  // Places are in the coordinates of the widget named; the event goes to its
  // window (or, while a button is held, to the window that was pressed).
  void press(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton,
             Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  void move(QWidget* widget, QPoint at);
  void release(QWidget* widget, QPoint at);
  void click(QWidget* widget, QPoint at, Qt::MouseButton button = Qt::LeftButton);
  void doubleClick(QWidget* widget, QPoint at);
  // One wheel turn, in eighths of a degree (120 a notch), to the widget under
  // the place and up to its window until one takes it.
  void wheel(QWidget* widget, QPoint at, int angle, Qt::KeyboardModifiers modifiers);
  // Lets go of any button still held (an event cut short).
  void releaseAll();

  // A key pressed and released, with the text it types.
  void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString& text = {});
  // Each character as the key that types it.
  void type(const QString& text);
  // The widget that takes the keys now.
  static QWidget* keyboardWindow();

  bool buttonHeld() const { return held_ != Qt::NoButton; }
  // Tells, before a press (key 0) or a key reaches a control, whether it may
  // start one of the program's long commands.
  void setLongCommandTest(std::function<bool(const QWidget* receiver, int key)> test) { longCommand_ = std::move(test); }

 private:
  void pointer(QWidget* widget, QPoint at, Qt::MouseButton button, QEvent::Type type,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  void activate(QWidget* window);

  EventJournal& journal_;
  StepTimes& times_;
  Qt::MouseButtons held_ = Qt::NoButton;
  QPointer<QWidget> grabbed_;  // the window pressed, while a button is held
  int timestamp_ = 1000;
  std::function<bool(const QWidget*, int)> longCommand_;
};
