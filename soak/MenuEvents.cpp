// Events on the menu bar, its panels and the pop-up menus.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QToolButton>
#include <memory>
#include <numeric>

#include "app/Form1.h"
#include "chrome/MenuBar.h"
#include "chrome/PaintedButton.h"
#include "export/HtmlView.h"
#include "platform/EventLabel.h"
#include "soak/EventJournal.h"
#include "soak/UserEvents.h"
#include "soak/UserInput.h"

namespace {

// The item a fraction falls on when items have weights.
int weightedIndex(const std::vector<double>& weights, double fraction) {
  double left = fraction * std::accumulate(weights.begin(), weights.end(), 0.0);
  for (size_t i = 0; i < weights.size(); ++i) {
    if (left < weights[i]) return static_cast<int>(i);
    left -= weights[i];
  }
  return static_cast<int>(weights.size()) - 1;
}

// Menu rows that start the slow work on the whole text come less often.
double rowWeight(const QString& caption) {
  if (caption == QLatin1String("Lumivar")) return 0.3;
  if (caption == QLatin1String("Save to HTML File") || caption == QLatin1String("Save to Text File")) return 0.5;
  return 1;
}

}  // namespace

// Onto a title, down to one of its rows, and a click.
Gesture UserEvents::menuRow(SoakRandom& random) {
  const int title = random.below(3);
  const double which = random.fraction();
  const auto row = std::make_shared<int>(0);
  const Target rowArea = [this, row] { return main() ? main()->Menus->ImageMenu[*row] : nullptr; };
  Gesture gesture;
  gesture.then(hoverOn(onMain(&Form1::Menus, &MenuBar::LabelMenu, title), random.fraction(), random.fraction()));
  // The row is chosen among those the open panel shows (the first row's
  // place, over the page, when none is open).
  gesture.then([this, which, row] {
    Form1* form = main();
    if (!form) return;
    std::vector<double> weights;
    for (QLabel* caption : form->Menus->Label7)
      if (!caption->text().isEmpty()) weights.push_back(rowWeight(caption->text()));
    *row = weights.empty() ? 0 : weightedIndex(weights, which);
    journal_.note(QStringLiteral("row \"%1\"").arg(form->Menus->Label7[*row]->text()));
  });
  const double x = random.fraction();
  const double y = random.fraction();
  gesture.then(hoverOn(rowArea, x, y), random.between(0, 15));
  gesture.then(clickOn(rowArea, x, y), random.between(0, 15));
  return gesture;
}

// View, Text Size, and one of the three sizes.
Gesture UserEvents::textSize(SoakRandom& random) {
  const int size = random.below(3);
  Gesture gesture;
  gesture.then(hoverOn(onMain(&Form1::Menus, &MenuBar::LabelMenu, 1), 0.5, 0.5));
  gesture.then(hoverOn(onMain(&Form1::Menus, &MenuBar::ImageMenu, 0), 0.5, 0.5), 10);
  const Target item = onMain(&Form1::Menus, &MenuBar::Label8, size);
  gesture.then(hoverOn(item, 0.5, 0.5), 10);
  gesture.then(clickOn(item, random.fraction(), random.fraction()), random.between(0, 20));
  return gesture;
}

Gesture UserEvents::fileCheckBox(SoakRandom& random) {
  const int which = random.below(5);
  const Target box = [this, which]() -> QWidget* {
    Form1* form = main();
    if (!form) return nullptr;
    const MenuBar& menus = *form->Menus;
    const QToolButton* boxes[] = {menus.CheckCopyChapter, menus.CheckSaveBook, menus.CheckSaveChapter,
                                  menus.CheckSaveBookText, menus.CheckSaveChapterText};
    return const_cast<QToolButton*>(boxes[which]);
  };
  Gesture gesture;
  gesture.then(hoverOn(onMain(&Form1::Menus, &MenuBar::LabelMenu, 0), 0.5, 0.5));
  gesture.then(clickOn(box, random.fraction(), random.fraction()), random.between(5, 25));
  return gesture;
}

Gesture UserEvents::viewSwitch(SoakRandom& random) {
  Gesture gesture;
  gesture.then(clickOn(onMain(&Form1::Html, &HtmlView::ImageSwitchViews), random.fraction(),
                       random.fraction()));
  return gesture;
}

Gesture UserEvents::toolBar(SoakRandom& random) {
  const int index = random.below(2);
  Gesture gesture;
  gesture.name = index == 0 ? QStringLiteral("Back") : QStringLiteral("Forward");
  gesture.then(clickOn(onMain(&Form1::Html, &HtmlView::CommandToolBar, index), random.fraction(),
                       random.fraction()));
  return gesture;
}

// An open pop-up menu: an item clicked, chosen with the keys, or the menu
// dismissed with Escape or a press elsewhere.
Gesture UserEvents::popupChoice(SoakRandom& random) {
  const double which = random.fraction();
  Gesture gesture;
  switch (random.weighted({55, 15, 15, 15})) {
    case 0:
      gesture.then([this, which] {
        auto* menu = qobject_cast<QMenu*>(popup());
        if (!menu) return;
        std::vector<QAction*> items;
        std::vector<double> weights;
        for (QAction* action : menu->actions()) {
          if (action->isSeparator() || !action->isVisible()) continue;
          items.push_back(action);
          weights.push_back(rowWeight(action->text()));
        }
        if (items.empty()) return;
        QAction* item = items[weightedIndex(weights, which)];
        journal_.note(QStringLiteral("item \"%1\"").arg(item->text()));
        const QPoint at = menu->actionGeometry(item).center();
        input_.move(menu, at);
        input_.click(menu, at);
      });
      break;
    case 1: gesture.then(pressKey(Qt::Key_Escape)); break;
    case 2:
      for (int i = random.between(1, 5); i > 0; --i) gesture.then(pressKey(Qt::Key_Down));
      gesture.then(pressKey(Qt::Key_Return));
      break;
    default:
      gesture.then(clickOn(onMain(&Form1::PictureMessages), random.fraction(),
                           random.fraction()));
      break;
  }
  return gesture;
}
