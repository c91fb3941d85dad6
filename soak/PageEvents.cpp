// Events on the page, its selection icons and the scroll bar.
#include <QLineEdit>
#include <memory>

#include "app/Form1.h"
#include "chrome/PaintedButton.h"
#include "chrome/ScrollBar.h"
#include "selection/PageSelection.h"
#include "soak/EventJournal.h"
#include "soak/SoakText.h"
#include "soak/UserEvents.h"
#include "soak/UserInput.h"

Gesture UserEvents::pagePress(SoakRandom& random) {
  const Target page = onMain(&Form1::PictureMessages);
  Gesture gesture;
  // random.chance(0.1) makes about one press in ten a right press, each at a random place on the
  // page.
  gesture.then(clickOn(page, random.fraction(), random.fraction(), random.chance(0.1) ? Qt::RightButton : Qt::LeftButton));
  return gesture;
}

// A press, a few moves (often within the pressed row), a release where the
// last move left the pointer.
Gesture UserEvents::pageDrag(SoakRandom& random) {
  const Target page = onMain(&Form1::PictureMessages);
  // Shared so that each step's lambda, run later, moves on from where the previous step left the
  // pointer rather than from the start.
  const auto pointer = std::make_shared<QPointF>(random.fraction(), random.fraction());
  Gesture gesture;
  gesture.then([this, page, pointer] {
    QWidget* widget = page();
    // With no usable page no press is sent, though the queued moves and the release still run.
    if (!usable(widget, "page")) return;
    input_.move(widget, placeIn(widget, pointer->x(), pointer->y()));
    input_.press(widget, placeIn(widget, pointer->x(), pointer->y()));
  });
  const int moves = random.between(1, 6);
  for (int i = 0; i < moves; ++i) {
    // dx lies between -0.09 and 0.21 of the width per move, so drags lean rightwards.
    const double dx = (random.fraction() - 0.3) * 0.3;
    // Half the moves go down only 0.005 of the height, staying in the pressed row; the others
    // shift from -0.1 to 0.3.
    const double dy = random.chance(0.5) ? 0.005 : random.fraction() * 0.4 - 0.1;
    gesture.then([this, page, pointer, dx, dy] {
      *pointer += QPointF(dx, dy);
      if (QWidget* widget = page()) input_.move(widget, placeIn(widget, pointer->x(), pointer->y()));
    }, random.between(0, 15));
  }
  gesture.then([this, page, pointer] {
    QWidget* widget = page();
    // The release is queued even when the page has gone, with a null widget and a default point.
    input_.release(widget, widget ? placeIn(widget, pointer->x(), pointer->y()) : QPoint());
  });
  return gesture;
}

Gesture UserEvents::pageDoublePress(SoakRandom& random) {
  const Target page = onMain(&Form1::PictureMessages);
  Gesture gesture;
  gesture.then(doubleClickOn(page, random.fraction(), random.fraction()));
  return gesture;
}

Gesture UserEvents::pageWheel(SoakRandom& random) {
  const Target page = onMain(&Form1::PictureMessages);
  const Qt::KeyboardModifiers modifiers = random.chance(0.25) ? Qt::ControlModifier : Qt::NoModifier;
  // Multiples of 120 are whole wheel notches: 40 is a third of one, 720 six at once, each either
  // way.
  const int angles[] = {120, -120, 240, -240, 40, -40, 720, -720};
  Gesture gesture;
  // Only the Ctrl variant gets a name; plain turns keep an empty one.
  gesture.name = modifiers ? QStringLiteral("Ctrl and wheel over the page") : QString();
  const int turns = random.between(1, 3);
  for (int i = 0; i < turns; ++i)
    gesture.then(wheelOn(page, random.fraction(), random.fraction(), angles[random.below(8)], modifiers),
                 random.between(0, 10));
  return gesture;
}

Gesture UserEvents::selectionIcon(SoakRandom& random) {
  // 0, 1 and 2 pick ImageCopy, ImageChaptCopy and ImagePaste, a third of the time each.
  const int which = random.below(3);
  const Target icon = [this, which] {
    Form1* form = main();
    // Both returns are cast to QWidget* so the lambda's deduced return type is the same on every
    // path.
    if (!form) return static_cast<QWidget*>(nullptr);
    const PageSelection& selection = *form->Selection;
    return static_cast<QWidget*>(which == 0   ? selection.ImageCopy
                                 : which == 1 ? selection.ImageChaptCopy
                                              : selection.ImagePaste);
  };
  Gesture gesture;
  gesture.name = QStringLiteral("selection icon %1").arg(which);
  gesture.then(clickOn(icon, random.fraction(), random.fraction()));
  return gesture;
}

// Held for a while: the page runs on until the release.
Gesture UserEvents::arrowHold(SoakRandom& random) {
  // Index 1 is the up arrow and 3 the down arrow among PictureScroll's pictures, as the gesture
  // names say; 2 is the thumb dragged below.
  const int index = random.chance(0.5) ? 1 : 3;
  const Target arrow = onMain(&Form1::Scrolling, &ScrollBar::PictureScroll, index);
  const double x = random.fraction();
  const double y = random.fraction();
  Gesture gesture;
  gesture.name = index == 1 ? QStringLiteral("hold the up arrow") : QStringLiteral("hold the down arrow");
  gesture.then([this, arrow, x, y] {
    QWidget* widget = arrow();
    if (usable(widget, "arrow")) input_.press(widget, placeIn(widget, x, y));
  });
  gesture.then([this, arrow, x, y] {
    QWidget* widget = arrow();
    input_.release(widget, widget ? placeIn(widget, x, y) : QPoint());
  }, random.between(0, 200));
  return gesture;
}

Gesture UserEvents::thumbDrag(SoakRandom& random) {
  const Target thumb = onMain(&Form1::Scrolling, &ScrollBar::PictureScroll, 2);
  Gesture gesture;
  gesture.then([this, thumb] {
    QWidget* widget = thumb();
    if (usable(widget, "thumb")) input_.press(widget, placeIn(widget, 0.5, 0.5));
  });
  const int moves = random.between(1, 3);
  for (int i = 0; i < moves; ++i) {
    // Each move puts the pointer between -200 and 200 pixels from the thumb's top, at mid-width,
    // so it can leave the thumb either way.
    const double pixels = (random.fraction() - 0.5) * 400;
    gesture.then([this, thumb, pixels] {
      if (QWidget* widget = thumb()) input_.move(widget, QPoint(widget->width() / 2, static_cast<int>(pixels)));
    }, random.between(0, 20));
  }
  gesture.then([this, thumb] {
    QWidget* widget = thumb();
    // Released at the centre rather than at the last move's point, so the release lands elsewhere.
    input_.release(widget, widget ? placeIn(widget, 0.5, 0.5) : QPoint());
  });
  return gesture;
}

Gesture UserEvents::trackPress(SoakRandom& random) {
  const Target track = onMain(&Form1::Scrolling, &ScrollBar::CommandScroll);
  Gesture gesture;
  gesture.then(clickOn(track, random.fraction(), random.fraction()));
  return gesture;
}

// The badge of automatic scrolling: held to pause, its menu, a double press to stop.
Gesture UserEvents::badge(SoakRandom& random) {
  const Target badge = onMain(&Form1::Scrolling, &ScrollBar::ImageCrollTimer);
  Gesture gesture;
  // Each of the three badge actions is picked a third of the time.
  switch (random.below(3)) {
    case 0:
      gesture.name = QStringLiteral("hold the auto-scroll badge");
      gesture.then([this, badge] {
        if (QWidget* widget = badge(); usable(widget, "badge")) input_.press(widget, placeIn(widget, 0.5, 0.5));
      });
      gesture.then([this, badge] {
        QWidget* widget = badge();
        input_.release(widget, widget ? placeIn(widget, 0.5, 0.5) : QPoint());
      }, random.between(0, 200));
      break;
    case 1:
      gesture.name = QStringLiteral("right press on the auto-scroll badge");
      gesture.then(clickOn(badge, 0.5, 0.5, Qt::RightButton));
      break;
    default:
      gesture.name = QStringLiteral("double press on the auto-scroll badge");
      gesture.then(doubleClickOn(badge, 0.5, 0.5));
      break;
  }
  return gesture;
}

Gesture UserEvents::delayBox(SoakRandom& random) {
  const Target box = onMain(&Form1::Scrolling, &ScrollBar::TextScrollTimer);
  Gesture gesture;
  gesture.then(clickOn(box, random.fraction(), 0.5));
  // Six times in ten the text is selected with Ctrl+A and replaced by one of twelve values: large
  // ones, a negative, letters, an exponent, a bare fraction and a leading space.
  if (random.chance(0.6)) {
    const QString values[] = {QStringLiteral("0"),     QStringLiteral("1"),    QStringLiteral("5"),
                              QStringLiteral("50"),    QStringLiteral("2000"), QStringLiteral("65000"),
                              QStringLiteral("99999"), QStringLiteral("-5"),   QStringLiteral("abc"),
                              QStringLiteral("1e3"),   QStringLiteral(".5"),   QStringLiteral(" 7")};
    gesture.then(pressKey(Qt::Key_A, Qt::ControlModifier)).then(typeText(values[random.below(12)]));
  } else {
    // Otherwise the box gets the same random editing as the other text boxes.
    editText(gesture, random);
  }
  return gesture;
}
