#pragma once
#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "soak/Gesture.h"
#include "soak/SoakRandom.h"

class EventJournal;
class Form1;
class QWidget;
class UserInput;
class WebView;

// The user: draws each event from a table of kinds weighted by what is on
// the screen (a pop-up menu open is answered first, a window's own events
// come only while it is open), then makes its steps. Each event takes the
// same two draws from the seeded sequence, whatever the windows show, so
// that a run replays from its seed. Slow commands (a search of the whole
// text, an HTML view of it) come from rare choices.
class UserEvents {
 public:
  UserEvents(std::uint64_t seed, UserInput& input, EventJournal& journal);

  void setMainWindow(Form1* main);
  Gesture next(bool nested);
  // Events made, by kind, for the summary.
  QString tally() const;

  using Target = std::function<QWidget*()>;

 private:
  struct Kind {
    const char* name;
    Gesture (UserEvents::*make)(SoakRandom&);
  };
  static const std::vector<Kind>& kinds();
  double weightOf(const QString& kind, bool nested) const;

  // The page, its selection icons and the scroll bar (PageEvents.cpp).
  Gesture pagePress(SoakRandom& random);
  Gesture pageDrag(SoakRandom& random);
  Gesture pageDoublePress(SoakRandom& random);
  Gesture pageWheel(SoakRandom& random);
  Gesture selectionIcon(SoakRandom& random);
  Gesture arrowHold(SoakRandom& random);
  Gesture thumbDrag(SoakRandom& random);
  Gesture trackPress(SoakRandom& random);
  Gesture badge(SoakRandom& random);
  Gesture delayBox(SoakRandom& random);
  // The menu bar, its panels and the pop-up menus (MenuEvents.cpp).
  Gesture menuRow(SoakRandom& random);
  Gesture textSize(SoakRandom& random);
  Gesture fileCheckBox(SoakRandom& random);
  Gesture viewSwitch(SoakRandom& random);
  Gesture toolBar(SoakRandom& random);
  Gesture popupChoice(SoakRandom& random);
  // The lists and the side panel (PanelEvents.cpp).
  Gesture bookList(SoakRandom& random);
  Gesture chapterList(SoakRandom& random);
  Gesture searchBox(SoakRandom& random);
  Gesture searchButton(SoakRandom& random);
  Gesture searchOptions(SoakRandom& random);
  Gesture historyBox(SoakRandom& random);
  Gesture bookmarkButtons(SoakRandom& random);
  Gesture bookmarkList(SoakRandom& random);
  Gesture renameBox(SoakRandom& random);
  // The keyboard, to whatever has it (KeyEvents.cpp).
  Gesture pageKeys(SoakRandom& random);
  Gesture commandKeys(SoakRandom& random);
  Gesture typing(SoakRandom& random);
  Gesture paste(SoakRandom& random);
  // The other windows and the window manager (WindowEvents.cpp).
  Gesture notesWindow(SoakRandom& random);
  Gesture documentsWindow(SoakRandom& random);
  Gesture viewerWindow(SoakRandom& random);
  Gesture webLink(SoakRandom& random);
  Gesture aboutBox(SoakRandom& random);
  Gesture windowManager(SoakRandom& random);
  Gesture pause(SoakRandom& random);
  Gesture quit(SoakRandom& random);

  // Steps shared by the events.
  // Moves onto the place (fractions of the widget's size), then clicks it.
  std::function<void()> clickOn(Target target, double fx, double fy, Qt::MouseButton button = Qt::LeftButton);
  std::function<void()> hoverOn(Target target, double fx, double fy);
  std::function<void()> doubleClickOn(Target target, double fx, double fy);
  std::function<void()> wheelOn(Target target, double fx, double fy, int angle, Qt::KeyboardModifiers modifiers);
  std::function<void()> pressKey(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  std::function<void()> typeText(const QString& text);
  // Puts text on the clipboard, as another program would, and pastes it.
  std::function<void()> pasteText(const QString& text);
  // Something to do in a text box that has the keyboard.
  void editText(Gesture& gesture, SoakRandom& random);
  // Chooses in a drop-down list just opened: a click, the keys, the wheel first, or Escape.
  void listChoice(Gesture& gesture, SoakRandom& random, Target list);
  // As a window manager does.
  std::function<void()> resizeWindow(Target window, double fx, double fy);
  std::function<void()> closeWindow(Target window);
  // Clicks one of the list's items in view, or its empty space.
  std::function<void()> clickListItem(Target list, double which);
  // A web view's links in view: hovers over one and clicks it.
  std::function<void()> followLink(Target view, double which);
  // Where a step would click, in widget coordinates, and whether there is a window to click.
  static QPoint placeIn(const QWidget* widget, double fx, double fy);
  bool usable(const QWidget* widget, const char* what);

  // The windows as they are now.
  Form1* main() const;
  // A control of the main window, as it is when the step runs (none while it is closed).
  template <class Control>
  Target onMain(Control* Form1::*control) const {
    return [this, control]() -> QWidget* {
      Form1* form = main();
      return form ? form->*control : nullptr;
    };
  }
  // A control of one of the main window's parts.
  template <class Part, class Control>
  Target onMain(Part* Form1::*part, Control* Part::*control) const {
    return [this, part, control]() -> QWidget* {
      Form1* form = main();
      return form ? (form->*part)->*control : nullptr;
    };
  }
  template <class Control, std::size_t N>
  Target onMain(std::array<Control*, N> Form1::*controls, std::size_t index) const {
    return [this, controls, index]() -> QWidget* {
      Form1* form = main();
      return form ? (form->*controls)[index] : nullptr;
    };
  }
  // A control of one of the main window's parts (its menus, ...).
  template <class Part, class Control, std::size_t N>
  Target onMain(Part* Form1::*part, std::array<Control*, N> Part::*controls, std::size_t index) const {
    return [this, part, controls, index]() -> QWidget* {
      Form1* form = main();
      return form ? ((form->*part)->*controls)[index] : nullptr;
    };
  }
  static QWidget* popup();
  static QWidget* about();
  static std::vector<WebView*> webViewsShown(Form1* main);

  SoakRandom random_;
  UserInput& input_;
  EventJournal& journal_;
  QPointer<Form1> main_;
  std::vector<int> made_;
};
