/*
 * Shows a real message box through QtDialogs and answers it from inside its own modal loop. A 10
 * ms timer looks for the box with this prompt on top, then clicks a button or sends Escape or
 * Enter. If the box is still up after a minute, the soak fails.
 */
#include "soak/RealBoxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "platform/QtDialogs.h"
#include "soak/EventJournal.h"
#include "soak/SoakFailure.h"
#include "soak/SoakRandom.h"

namespace RealBoxes {

namespace {

constexpr int kPollMs = 10;
constexpr int kLongestMs = 60'000;

enum class Way { Press, Escape, Enter };

// The box showing this prompt, when it is the one on top.
QMessageBox* boxOnTop(const QString& prompt) {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  return box && box->isVisible() && box->text() == prompt ? box : nullptr;
}

void act(QMessageBox* box, Way way, int button, EventJournal& journal) {
  const QList<QAbstractButton*> buttons = box->buttons();
  switch (way) {
    case Way::Escape:
      journal.note(QStringLiteral("Escape on the box"));
      QTest::keyClick(box, Qt::Key_Escape);
      return;
    case Way::Enter:
      journal.note(QStringLiteral("Enter on the box"));
      QTest::keyClick(box, Qt::Key_Return);
      return;
    case Way::Press:
      break;
  }
  // The drawn index wraps over the buttons present: with two buttons, a draw of 2 presses the
  // first. An empty list yields null, and nothing is pressed.
  QAbstractButton* pressed = buttons.value(button % std::max<qsizetype>(1, buttons.size()));
  if (!pressed) return;
  journal.note(QStringLiteral("press on \"%1\"").arg(pressed->text()));
  QTest::mouseClick(pressed, Qt::LeftButton);
}

}  // namespace

MsgAnswer answer(const QString& prompt, MsgButtons buttons, const QString& title, MsgIcon icon, SoakRandom& random,
                 EventJournal& journal) {
  // The same draws for every box.
  const Way way = static_cast<Way>(random.below(3));
  const int button = random.below(3);
  // The timer lives in this frame and is destroyed when the box returns, so no tick outlives the
  // call.
  QTimer poll;
  QElapsedTimer shown;
  shown.start();
  int tries = 0;
  // The ticks run inside the modal loop that real.messageBox() starts below, because the box only
  // appears after the timer has started.
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (shown.elapsed() > kLongestMs) SoakFailure::fail(QStringLiteral("the box \"%1\" kept the screen").arg(prompt.left(70)));
    QMessageBox* box = boxOnTop(prompt);
    if (!box) return;
    // A box still up after the user's answer is answered with its first button.
    const bool first = tries++ == 0;
    act(box, first ? way : Way::Press, first ? button : 0, journal);
  });
  poll.start(kPollMs);
  QtDialogs real;
  return real.messageBox(prompt, buttons, title, icon);
}

}  // namespace RealBoxes
