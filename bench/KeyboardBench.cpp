// The keyboard's own work: a menu panel opened and closed from its key, a
// row chosen, a step of Tab with the ring placed round the next control.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "app/Form1.h"
#include "chrome/MenuBar.h"
#include "chrome/MenuPanels.h"
#include "bench/BenchWindow.h"
#include "keyboard/FocusRing.h"

namespace {

// Alt+F until the File panel shows with its first row chosen (Arg 0), Down
// to the next row (Arg 1), Escape until it is closed and the keyboard is
// back on the page (Arg 2).
void MenuPanelKeys(benchmark::State& state) {
  Form1& form = loadedWindow();
  // Alt+F is a shortcut of the active window.
  form.activateWindow();
  QCoreApplication::processEvents();
  form.PictureMessages->setFocus();
  bool opened = true;
  for (auto _ : state) {
    const double open = keySeconds(form, Qt::Key_F, Qt::AltModifier);
    opened = opened && form.Menus->OpenMenuIndex == 0;
    const double down = keySeconds(form, Qt::Key_Down);
    const double close = keySeconds(form, Qt::Key_Escape);
    state.SetIterationTime(state.range(0) == 0 ? open : state.range(0) == 1 ? down : close);
  }
  if (!opened) state.SkipWithError("Alt+F did not open the panel");
  if (form.Menus->OpenMenuIndex != MenuPanels::kNoPanel || form.focusWidget() != form.PictureMessages)
    state.SkipWithError("the panel did not close");
}
BENCHMARK(MenuPanelKeys)->Arg(0)->Arg(1)->Arg(2)->UseManualTime()->Unit(benchmark::kMicrosecond);

// One step of Tab round the page and the side panel, the ring following.
void TabStep(benchmark::State& state) {
  Form1& form = loadedWindow();
  form.activateWindow();
  QCoreApplication::processEvents();
  form.PictureMessages->setFocus();
  for (auto _ : state) state.SetIterationTime(keySeconds(form, Qt::Key_Tab));
  const FocusRing* ring = form.findChild<FocusRing*>();
  if (!ring || !ring->isVisible()) state.SkipWithError("no ring followed the keyboard");
}
BENCHMARK(TabStep)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace
