// Automatic scrolling: one line per tick of Timer3 at the delay the user sets.
#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QThread>
#include <QTimer>

#include "app/Form1.h"
#include "app/Module1.h"
#include "chrome/PaintedButton.h"
#include "chrome/ScrollBar.h"
#include "keyboard/MenuPlace.h"
#include "platform/Shade.h"
#include "selection/PageSelection.h"

namespace {

constexpr int kLongestDelay = 65000;
constexpr int kFirstRunLines = 25;
// The first run takes 25 ticks of 10 ms; it gives up well after that.
constexpr int kFirstRunLimitMs = 5000;
constexpr int kFirstRunPollMs = 5;

qsizetype skipDigits(const QString& text, qsizetype at) {
  while (at < text.size() && text.at(at) >= u'0' && text.at(at) <= u'9') ++at;
  return at;
}

// The value of the text's leading number (blanks, a sign, digits with a
// decimal point, an exponent), 0 when it starts with none.
double leadingNumber(const QString& text) {
  qsizetype start = 0;
  while (start < text.size() && text.at(start).isSpace()) ++start;
  qsizetype end = start;
  if (end < text.size() && (text.at(end) == u'+' || text.at(end) == u'-')) ++end;
  const qsizetype digits = end;
  end = skipDigits(text, end);
  bool mantissa = end > digits;
  if (end < text.size() && text.at(end) == u'.') {
    const qsizetype fraction = skipDigits(text, end + 1);
    mantissa = mantissa || fraction > end + 1;
    end = fraction;
  }
  if (!mantissa) return 0;
  if (end < text.size() && (text.at(end) == u'e' || text.at(end) == u'E')) {
    qsizetype exponent = end + 1;
    if (exponent < text.size() && (text.at(exponent) == u'+' || text.at(exponent) == u'-')) ++exponent;
    const qsizetype exponentEnd = skipDigits(text, exponent);
    if (exponentEnd > exponent) end = exponentEnd;
  }
  return QStringView(text).mid(start, end - start).toDouble();
}

}  // namespace

int ScrollBar::DelayBoxValue() const {
  const double value = leadingNumber(TextScrollTimer->text());
  return value > kLongestDelay ? kLongestDelay + 1 : static_cast<int>(roundHalfEven(std::max(value, -1.0)));
}

void ScrollBar::RestartTicks() {
  Timer3->stop();
  Timer3->setInterval(DelayBoxValue());
  // A delay of 0 (text that is no number) pauses scrolling until a new value.
  if (Timer3->interval() > 0) Timer3->start();
}

void ScrollBar::TextScrollTimer_Change() {
  if (DelayBoxValue() < 0 || TextScrollTimer->text().isEmpty()) TextScrollTimer->setText(QStringLiteral("1"));
  if (DelayBoxValue() > kLongestDelay) TextScrollTimer->setText(QString::number(kLongestDelay));
  RestartTicks();
}

void ScrollBar::Timer3_Timer() {
  window_.pGetDataFromFilePerPage();
  window_.pLineNo += AutoScrollStep;
}

void ScrollBar::mScrollDown_Click() {
  if (window_.pLineNo >= Module1::DisplayLineCount()) return;
  AutoScrollStep = 1;
  mScrollDown->setChecked(true);
  mScrollUp->setChecked(false);
  RestartTicks();
}

void ScrollBar::mScrollUp_Click() {
  if (window_.pLineNo <= 0) return;
  AutoScrollStep = -1;
  mScrollUp->setChecked(true);
  mScrollDown->setChecked(false);
  RestartTicks();
}

void ScrollBar::mStopScroll_Click() {
  Timer3->stop();
  ImageCrollTimer->hide();
  TextScrollTimer->hide();
  mScrollUp->setChecked(false);
  mScrollDown->setChecked(false);
  window_.pGetDataFromFilePerPage();
}

void ScrollBar::StartAutoScroll() {
  window_.Selection->HideSelection();
  if (Timer3->interval() > 0) Timer3->start();
  mScrollDown_Click();
  if (!AutoScrollPrimed) RunFirstAutoScroll();
  ImageCrollTimer->show();
  TextScrollTimer->show();
}

void ScrollBar::RunFirstAutoScroll() {
  TextScrollTimer->setText(QStringLiteral("10"));
  const int start = window_.pLineNo;
  QElapsedTimer elapsed;
  elapsed.start();
  // Ends when 25 lines have gone by, or when that cannot happen: the text
  // ends first, the ticks stopped or do not move forward.
  const int& line = window_.pLineNo;
  while (line < start + kFirstRunLines && line < Module1::DisplayLineCount() && Timer3->isActive() &&
         AutoScrollStep > 0 && elapsed.elapsed() < kFirstRunLimitMs) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, kFirstRunPollMs);
    QThread::msleep(1);
  }
  window_.pLineNo = start;
  window_.pGetDataFromFilePerPage();
  TextScrollTimer->setText(QStringLiteral("2000"));
  AutoScrollPrimed = true;
}

void ScrollBar::ImageCrollTimer_MouseDown(Qt::MouseButton button) {
  if (button == Qt::LeftButton) {
    Timer3->stop();
    ImageCrollTimer->showBorder(true);
  } else if (button == Qt::RightButton) {
    mScroll->popup(MenuPlace::forButton(*ImageCrollTimer));
  }
}

void ScrollBar::ImageCrollTimer_MouseUp() {
  ImageCrollTimer->showBorder(false);
  // The release that follows a double-click must not restart what it stopped.
  ResumeAutoScroll();
}

// Ticks again after a pause, if automatic scrolling is still on (its badge
// shows) at a delay that runs.
void ScrollBar::ResumeAutoScroll() {
  if (!ImageCrollTimer->isHidden() && Timer3->interval() > 0) Timer3->start();
}

void ScrollBar::ImageCrollTimer_DblClick() { mStopScroll_Click(); }
