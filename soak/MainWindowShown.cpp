/*
 * Runs a local event loop, checking every 20 ms for both the loaded text and the shown main
 * window, then returns that window.
 */
#include "soak/MainWindowShown.h"

#include <QEventLoop>
#include <QTimer>

#include "app/Form1.h"
#include "app/Forms.h"
#include "app/Module1.h"
#include "soak/SoakFailure.h"

namespace {
constexpr int kLongestStartMs = 60'000;
constexpr int kStartPollMs = 20;
}  // namespace

Form1& waitForMainWindow() {
  // The loader marks the text loaded once the main window shows.
  QEventLoop wait;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &wait, [&wait] {
    if (Module1::CorpusLoaded && Forms::form1Shown()) wait.quit();
  });
  poll.start(kStartPollMs);
  // The loop is the timeout's context object, so the timeout is dropped once the loop is destroyed
  // on return.
  QTimer::singleShot(kLongestStartMs, &wait, [] { SoakFailure::fail(QStringLiteral("the program did not start")); });
  wait.exec();
  return Forms::form1();
}
