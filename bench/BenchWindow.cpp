/*
 * Sets up the main window for benchmarks as it would stand after start-up on a 1920 by 1080
 * screen, and times single key presses. loadedWindow builds it once per process in a temporary
 * program folder, loads the embedded text at the wrap width that screen gives, then runs the load,
 * activation and resize handlers directly. keySeconds times one key from delivery to return.
 */
#include "bench/BenchWindow.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>

#include "app/Form1.h"
#include "app/Module1.h"
#include "chrome/ScrollBar.h"
#include "corpus/WrapWidth.h"
#include "platform/EmbeddedResources.h"
#include "platform/LineReader.h"
#include "platform/Twips.h"

namespace {

constexpr int kScreenWidth = 1920;
constexpr int kScreenHeight = 1080;

// The wrap width the loader takes on a screen 1920 pixels wide.
int wrapWidthAt1920(const Form1& form) {
  // The text's width is the screen's width minus the bookmark picture and the scroll picture, all
  // in twips.
  const double available = Twips::fromPixels(kScreenWidth) - Twips::Width(form.PictureFinfBookmark) -
                           Twips::Width(form.Scrolling->PictureScroll[1]);
  const QFontMetricsF metrics(form.LabelWidth->font());
  return measureWrapWidth(available,
                          [&](const QString& caption) { return Twips::fromPixels(metrics.horizontalAdvance(caption)); });
}

}  // namespace

Form1& loadedWindow() {
  // Static, so the folder stays set as AppFolder for as long as the window is used.
  static QTemporaryDir folder;
  static Form1* window = [] {
    Module1::AppFolder = folder.path();
    auto* form = new Form1();
    LineReader reader(EmbeddedResources::customData(EmbeddedResources::kCorpusText));
    loadDisplayText(reader, wrapWidthAt1920(*form), Module1::Text);
    form->Form_Load();
    Twips::resize(form, Twips::fromPixels(kScreenWidth), Twips::fromPixels(kScreenHeight));
    form->show();
    form->Form_Activate();
    // Called directly, so the benchmark need not wait for the timer to lay the window out.
    form->TimerResize_Timer();
    return form;
  }();
  return *window;
}

double keySeconds(Form1& form, int key, Qt::KeyboardModifiers modifiers) {
  QElapsedTimer timer;
  timer.start();
  // The key goes to the focused widget, or to the window itself when nothing has focus.
  QWidget* focus = form.focusWidget() ? form.focusWidget() : &form;
  // The window's shortcuts take their keys first, as from the window system.
  if (!qt_sendShortcutOverrideEvent(focus, 0, key, modifiers)) {
    QKeyEvent event(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(focus, &event);
  }
  // Wall-clock seconds from the first send to the return, including any work the key triggered
  // synchronously.
  return timer.nsecsElapsed() / 1e9;
}
