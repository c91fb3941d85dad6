#include "soak/UserInput.h"

#include <QApplication>
#include <QTest>
#include <QWheelEvent>
#include <QWidget>
#include <QWindow>

#include "soak/EventJournal.h"
#include "soak/StepTimes.h"

namespace {
// Apart by more than any double-click interval, unless a double click is meant.
constexpr int kBetweenClicks = 1000;
constexpr int kWithinDoubleClick = 20;

QString describe(const QWidget* widget) {
  const QString name = widget->objectName();
  return name.isEmpty() ? QString::fromLatin1(widget->metaObject()->className()) : name;
}
}  // namespace

QWidget* UserInput::keyboardWindow() {
  if (QWidget* popup = QApplication::activePopupWidget()) return popup;
  if (QWidget* modal = QApplication::activeModalWidget()) return modal;
  return QApplication::activeWindow();
}

void UserInput::activate(QWidget* window) {
  // A pop-up keeps the keyboard, and a window a modal one blocks never gets it.
  if (QApplication::activePopupWidget() || QApplication::activeWindow() == window) return;
  if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != window) return;
  QApplication::setActiveWindow(window);
}

void UserInput::pointer(QWidget* widget, QPoint at, Qt::MouseButton button, QEvent::Type type,
                        Qt::KeyboardModifiers modifiers) {
  // While a button is held, the pressed window has the pointer; without a
  // widget the place is in that window's coordinates.
  QWidget* window = grabbed_ ? grabbed_.data() : widget ? widget->window() : nullptr;
  QWindow* handle = window ? window->windowHandle() : nullptr;
  if (type == QEvent::MouseButtonRelease) {
    held_ &= ~button;
    if (held_ == Qt::NoButton) grabbed_ = nullptr;
  }
  if (!handle || !window->isVisible() || window->isMinimized()) {
    journal_.note(QStringLiteral("no window to point at"));
    return;
  }
  const QPoint local = widget ? window->mapFromGlobal(widget->mapToGlobal(at)) : at;
  if (type == QEvent::MouseButtonPress) {
    const QWidget* receiver = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : window->childAt(local);
    if (longCommand_ && longCommand_(receiver ? receiver : window, 0)) times_.allowLong();
    activate(window);
    held_ |= button;
    grabbed_ = window;
  }
  qt_handleMouseEvent(handle, local, handle->mapToGlobal(local), held_, button, type, modifiers, timestamp_);
  times_.inputHandled();
}

void UserInput::press(QWidget* widget, QPoint at, Qt::MouseButton button, Qt::KeyboardModifiers modifiers) {
  timestamp_ += kBetweenClicks;
  journal_.note(QStringLiteral("press %1 at %2,%3 of %4")
                    .arg(int(button))
                    .arg(at.x())
                    .arg(at.y())
                    .arg(widget ? describe(widget) : QStringLiteral("the pressed window")));
  pointer(widget, at, button, QEvent::MouseButtonPress, modifiers);
}

void UserInput::move(QWidget* widget, QPoint at) {
  timestamp_ += kWithinDoubleClick;
  pointer(widget, at, Qt::NoButton, QEvent::MouseMove);
}

void UserInput::release(QWidget* widget, QPoint at) {
  timestamp_ += kWithinDoubleClick;
  const Qt::MouseButton button = held_ & Qt::LeftButton    ? Qt::LeftButton
                                 : held_ & Qt::RightButton ? Qt::RightButton
                                                           : Qt::MiddleButton;
  if (held_ != Qt::NoButton) pointer(widget, at, button, QEvent::MouseButtonRelease);
}

void UserInput::click(QWidget* widget, QPoint at, Qt::MouseButton button) {
  press(widget, at, button);
  release(widget, at);
}

void UserInput::doubleClick(QWidget* widget, QPoint at) {
  click(widget, at);
  journal_.note(QStringLiteral("and again"));
  timestamp_ += kWithinDoubleClick;
  pointer(widget, at, Qt::LeftButton, QEvent::MouseButtonPress);
  release(widget, at);
}

void UserInput::releaseAll() {
  while (held_ != Qt::NoButton) release(nullptr, {});
}

void UserInput::wheel(QWidget* widget, QPoint at, int angle, Qt::KeyboardModifiers modifiers) {
  QWidget* window = widget->window();
  if (!window->isVisible()) return;
  // Qt drops the wheel over windows a pop-up or a modal window shuts out.
  if (QWidget* popup = QApplication::activePopupWidget(); popup && popup != window) return;
  if (QWidget* modal = QApplication::activeModalWidget(); modal && modal != window) return;
  const QPoint local = window->mapFromGlobal(widget->mapToGlobal(at));
  QWidget* target = window->childAt(local);
  if (!target) target = window;
  journal_.note(QStringLiteral("wheel %1 over %2").arg(angle).arg(describe(target)));
  // Passed up the parents until one takes it, as the application does with
  // a wheel from the window system.
  for (QPointer<QWidget> receiver = target; receiver; receiver = receiver->parentWidget()) {
    const QPointF place = receiver->mapFrom(window, QPointF(local));
    QWheelEvent event(place, receiver->mapToGlobal(place), QPoint(), QPoint(0, angle), held_, modifiers,
                      Qt::NoScrollPhase, false);
    event.ignore();
    QApplication::sendEvent(receiver, &event);
    if (!receiver || event.isAccepted() || receiver->isWindow()) break;
  }
  times_.inputHandled();
}

void UserInput::key(int key, Qt::KeyboardModifiers modifiers, const QString& text) {
  QWidget* window = keyboardWindow();
  const QPointer<QWindow> handle = window ? window->windowHandle() : nullptr;
  if (!handle) return;
  ++timestamp_;
  const QWidget* receiver = QApplication::activePopupWidget() ? QApplication::activePopupWidget() : QApplication::focusWidget();
  if (longCommand_ && longCommand_(receiver ? receiver : window, key)) times_.allowLong();
  // A shortcut takes the key before the control does, as with a real keyboard.
  if (qt_sendShortcutOverrideEvent(handle, ulong(timestamp_), key, modifiers, text)) return;
  qt_handleKeyEvent(handle, QEvent::KeyPress, key, modifiers, text);
  // The press may have closed the window.
  if (handle) qt_handleKeyEvent(handle, QEvent::KeyRelease, key, modifiers, text);
  times_.inputHandled();
}

void UserInput::type(const QString& text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar character = text[i];
    if (character == u'\n') {
      key(Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    } else if (character == u'\t') {
      key(Qt::Key_Tab, Qt::NoModifier, QStringLiteral("\t"));
    } else if (character.isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
      key(Qt::Key_unknown, Qt::NoModifier, text.mid(i++, 2));
    } else {
      // Keys are named by the capital letter they carry; Latin-1 has a key code of its own.
      const char16_t code = character.toUpper().unicode();
      key(code < 0x100 ? int(code) : int(Qt::Key_unknown), Qt::NoModifier, QString(character));
    }
  }
}
