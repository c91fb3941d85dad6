// Events on the book and chapter lists and the side panel: search, history
// and bookmarks.
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "app/Form1.h"
#include "bookmarks/BookmarksPanel.h"
#include "chrome/PaintedButton.h"
#include "platform/EventLabel.h"
#include "platform/PictureBox.h"
#include "search/SearchPanel.h"
#include "soak/SoakText.h"
#include "soak/UserEvents.h"
#include "soak/UserInput.h"

// Adds the choice made in a list: a click on an item (6 in 11), a wheel turn then a click (2 in
// 11), arrow keys then Enter (2 in 11) or Escape (1 in 11).
void UserEvents::listChoice(Gesture& gesture, SoakRandom& random, Target list) {
  // One wait, drawn once, is the pause before whichever step the branch puts it on: the click, the
  // wheel, the Enter or the Escape.
  const int wait = random.between(0, 40);
  switch (random.weighted({6, 2, 2, 1})) {
    case 0: gesture.then(clickListItem(list, random.fraction()), wait); break;
    case 1:
      // Two notches, up or down, so the clicked item may lie in a scrolled part of the list.
      gesture.then(wheelOn(list, 0.5, 0.5, random.chance(0.5) ? -240 : 240, Qt::NoModifier), wait);
      gesture.then(clickListItem(list, random.fraction()), random.between(0, 30));
      break;
    case 2:
      // One to four arrow presses, seven in ten going down.
      for (int i = random.between(1, 4); i > 0; --i) gesture.then(pressKey(random.chance(0.7) ? Qt::Key_Down : Qt::Key_Up));
      gesture.then(pressKey(Qt::Key_Return), wait);
      break;
    default: gesture.then(pressKey(Qt::Key_Escape), wait); break;
  }
}

Gesture UserEvents::bookList(SoakRandom& random) {
  Gesture gesture;
  gesture.then(clickOn(onMain(&Form1::PictureDropBooksList), random.fraction(),
                       random.fraction()));
  listChoice(gesture, random, onMain(&Form1::ListBooks));
  return gesture;
}

Gesture UserEvents::chapterList(SoakRandom& random) {
  Gesture gesture;
  gesture.then(clickOn(onMain(&Form1::PictureDropChapList), random.fraction(),
                       random.fraction()));
  listChoice(gesture, random, onMain(&Form1::ListChapters));
  return gesture;
}

// Into the search box: typing, pasting, a double click, Enter.
Gesture UserEvents::searchBox(SoakRandom& random) {
  const Target box = onMain(&Form1::Search, &SearchPanel::Text1);
  Gesture gesture;
  // About 15 percent of the time only a double click is sent and the gesture ends there, with no
  // typing.
  if (random.chance(0.15)) {
    gesture.name = QStringLiteral("double click in the search box");
    gesture.then(doubleClickOn(box, random.fraction(), 0.5));
    return gesture;
  }
  gesture.then(clickOn(box, random.fraction(), 0.5));
  editText(gesture, random);
  // Enter searches, as the search button does.
  if (random.chance(0.2)) gesture.then(pressKey(Qt::Key_Return), random.between(0, 30));
  return gesture;
}

Gesture UserEvents::searchButton(SoakRandom& random) {
  Gesture gesture;
  gesture.then(clickOn(onMain(&Form1::Search, &SearchPanel::CommandSearch), random.fraction(), random.fraction()));
  return gesture;
}

// Search or Locate (the buttons or their labels), and the book box.
Gesture UserEvents::searchOptions(SoakRandom& random) {
  const int which = random.below(5);
  // which is drawn once, outside the lambda, so every call of the target gives the same control,
  // looked up afresh on the main window.
  const Target control = [this, which]() -> QWidget* {
    Form1* form = main();
    if (!form) return nullptr;
    const SearchPanel& panel = *form->Search;
    QWidget* controls[] = {panel.OptionSearch, panel.OptionLocate, panel.Label1, panel.LabelGoto, panel.CheckBook};
    return controls[which];
  };
  Gesture gesture;
  gesture.then(clickOn(control, random.fraction(), random.fraction()));
  return gesture;
}

// The history box: edited by hand, or a word double-clicked into the search box.
Gesture UserEvents::historyBox(SoakRandom& random) {
  // The viewport is the target because a QPlainTextEdit takes its mouse events on its viewport.
  const Target viewport = [this] { return main() ? main()->Search->Text2->viewport() : nullptr; };
  Gesture gesture;
  // Four history gestures in ten are a lone double click.
  if (random.chance(0.4)) {
    gesture.name = QStringLiteral("double click in the history box");
    gesture.then(doubleClickOn(viewport, random.fraction(), random.fraction()));
    return gesture;
  }
  gesture.then(clickOn(viewport, random.fraction(), random.fraction()));
  editText(gesture, random);
  return gesture;
}

// Add, Rename, Delete (its menu) and the two move pictures.
Gesture UserEvents::bookmarkButtons(SoakRandom& random) {
  // Add comes up 4 in 10, Rename and Delete 2 in 10 each, and each move picture 1 in 10.
  const int which = random.weighted({4, 2, 2, 1, 1});
  const Target button = [this, which]() -> QWidget* {
    Form1* form = main();
    if (!form) return nullptr;
    const BookmarksPanel& bookmarks = *form->Bookmarks;
    QWidget* buttons[] = {bookmarks.CommandBookmark, bookmarks.CommandRename, bookmarks.CommandDelete,
                          bookmarks.PictureList2Move[1], bookmarks.PictureList2Move[2]};
    return buttons[which];
  };
  // names follows the same order as buttons, so which labels the gesture with the button it
  // clicks.
  const char* names[] = {"Add Bookmark", "Rename Bookmark", "Delete Bookmark", "Move Up", "Move Down"};
  Gesture gesture;
  gesture.name = QLatin1String(names[which]);
  gesture.then(clickOn(button, random.fraction(), random.fraction()));
  return gesture;
}

Gesture UserEvents::bookmarkList(SoakRandom& random) {
  const Target list = onMain(&Form1::Bookmarks, &BookmarksPanel::List2);
  Gesture gesture;
  // A click (6 in 9), a one-notch wheel turn (1 in 9), or a click followed by an arrow key (2 in
  // 9).
  switch (random.weighted({6, 1, 2})) {
    case 0: gesture.then(clickListItem(list, random.fraction())); break;
    case 1: gesture.then(wheelOn(list, 0.5, 0.5, random.chance(0.5) ? -120 : 120, Qt::NoModifier)); break;
    default:
      gesture.then(clickListItem(list, random.fraction()));
      gesture.then(pressKey(random.chance(0.5) ? Qt::Key_Down : Qt::Key_Up), random.between(0, 30));
      break;
  }
  return gesture;
}

// The rename box, open: a new label typed, then often Rename again to end it.
Gesture UserEvents::renameBox(SoakRandom& random) {
  Gesture gesture;
  gesture.then(clickOn(onMain(&Form1::Bookmarks, &BookmarksPanel::Text3), random.fraction(), 0.5));
  editText(gesture, random);
  // Six times in ten Rename is clicked again at its centre after the typing; the rest end with the
  // box as the typing left it.
  if (random.chance(0.6))
    gesture.then(clickOn(onMain(&Form1::Bookmarks, &BookmarksPanel::CommandRename), 0.5, 0.5),
                 random.between(0, 30));
  return gesture;
}
