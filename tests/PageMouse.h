#pragma once
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTest>

#include "app/Form1.h"
#include "app/Module1.h"
#include "platform/EmbeddedResources.h"
#include "platform/Twips.h"
#include "tests/support/MainWindowFixture.h"

// The main window with the mouse on its page: presses, moves and releases
// sent as the window system sends them, at page positions in twips.
class PageMouseFixture : public MainWindowFixture {
 protected:
  static bool fullTextEmbedded() {
    return EmbeddedResources::customData(EmbeddedResources::kCorpusText).contains("~Apocalypse de St Jean - Chapitre 22");
  }

  QWidget* page() const { return form->PictureMessages; }
  static QPointF pixels(double x, double y) { return {x / Twips::perPixel(), y / Twips::perPixel()}; }
  double rowY(int row) const { return (row + 0.5) * form->LineHeight; }

  void send(QWidget* target, QEvent::Type type, QPointF at, Qt::MouseButton button, Qt::MouseButtons held) {
    QMouseEvent event(type, at, target->mapToGlobal(at), button, held, Qt::NoModifier);
    QApplication::sendEvent(target, &event);
  }
  void press(double x, double y) { send(page(), QEvent::MouseButtonPress, pixels(x, y), Qt::LeftButton, Qt::LeftButton); }
  void move(double x, double y) { send(page(), QEvent::MouseMove, pixels(x, y), Qt::NoButton, Qt::LeftButton); }
  void release(double x, double y) { send(page(), QEvent::MouseButtonRelease, pixels(x, y), Qt::LeftButton, Qt::NoButton); }
  void doublePress(double x, double y) {
    press(x, y);
    release(x, y);
    send(page(), QEvent::MouseButtonDblClick, pixels(x, y), Qt::LeftButton, Qt::LeftButton);
    release(x, y);
  }
  // A key as the window system sends it: to the window's shortcuts first,
  // then to the control with the keyboard.
  void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = form->focusWidget() ? form->focusWidget() : form.get();
    if (qt_sendShortcutOverrideEvent(target, 0, key, modifiers)) return;
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(target, &event);
  }
  void click(QWidget* target) {
    const QPointF middle(target->width() / 2.0, target->height() / 2.0);
    send(target, QEvent::MouseButtonPress, middle, Qt::LeftButton, Qt::LeftButton);
    send(target, QEvent::MouseButtonRelease, middle, Qt::LeftButton, Qt::NoButton);
  }

  // Shows the page from a heading, the heading on the top row.
  void showFrom(const QString& heading) {
    form->pLineNo = headingLine(heading);
    ASSERT_GT(form->pLineNo, 0) << heading.toStdString();
    form->pGetDataFromFilePerPage();
  }
  // The page row of a display line, which must be on the page.
  int rowOf(int line) const { return line - form->pLineNo; }
  static const QString& line(int index) { return Module1::DisplayLines()[index]; }

  // Where part of a verse line lies as the renderer prints it (the verse
  // number 3 points smaller), measured as whole strings on a box of its own.
  struct Span {
    double left;
    double right;
    double middle() const { return (left + right) / 2; }
  };
  Span spanOf(const QString& verseLine, const QString& part) const {
    PictureBox box;
    box.setFontName(QStringLiteral("Times New Roman"));
    box.setFontSize(form->PageFontSize - 3);
    const double number = box.TextWidth(verseLine.left(2));
    box.setFontSize(form->PageFontSize);
    const qsizetype at = verseLine.indexOf(part, 2);
    const double left = 100 + number + box.TextWidth(verseLine.mid(2, at - 2));
    return {left, left + box.TextWidth(part)};
  }
};
