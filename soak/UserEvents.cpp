/*
 * Draws simulated user events. next scores every kind in the kinds table with weightOf, which
 * keeps or zeroes a base weight from kWeights by what the screen shows. It picks one kind with the
 * seeded generator and calls that kind's maker with a generator of its own. The makers build
 * Gestures from the step helpers here. Each helper returns a closure that looks up its target
 * widget only when it runs, checks it with usable, and drives UserInput, noting keys and text in
 * the journal. made_ counts events per kind, in kinds() order, for tally.
 */
#include "soak/UserEvents.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <algorithm>

#include "app/Form1.h"
#include "app/Form4.h"
#include "app/Forms.h"
#include "bookmarks/BookmarksPanel.h"
#include "chrome/PaintedButton.h"
#include "chrome/ScrollBar.h"
#include "documents/Form2.h"
#include "documents/Form3.h"
#include "export/Form7.h"
#include "export/HtmlView.h"
#include "export/WebView.h"
#include "search/SearchPanel.h"
#include "soak/EventJournal.h"
#include "soak/SoakText.h"
#include "soak/UserInput.h"

namespace {

// One row of the base-weight table: a kind's name, which must equal a name in kinds() for
// baseWeight to find it, and its relative weight.
struct BaseWeight {
  const char* name;
  double weight;
};

// How often each kind of event comes, against the others, while it can.
constexpr BaseWeight kWeights[] = {
    {"press on the page", 6},     {"drag on the page", 5},      {"double press on the page", 5},
    {"wheel over the page", 5},   {"selection icon", 4},        {"hold a scroll arrow", 2},
    {"drag the thumb", 1.5},      {"press the track", 3},       {"auto-scroll badge", 3},
    {"delay box", 2},             {"menu row", 8},              {"text size", 2},
    {"File panel check box", 1.5}, {"view switch", 2},          {"Back or Forward", 1.5},
    {"pop-up menu", 40},          {"book list", 3},             {"chapter list", 3},
    {"search box", 5},            {"search button", 4},         {"search options", 2},
    {"history box", 1.5},         {"bookmark buttons", 4},      {"bookmarks list", 3},
    {"rename box", 6},            {"page keys", 6},             {"command keys", 3},
    {"typing", 2},                {"paste", 2},                 {"notes window", 6},
    {"documents window", 3},      {"viewer window", 6},         {"web link", 3},
    {"about box", 40},            {"window manager", 1.5},      {"pause", 1},
    {"close the main window", 0.03},
};

// A linear search by name. A kind missing from kWeights gets 0, so it is never drawn unless
// weightOf returns a value of its own, as it does for pause with no main window and for the window
// manager while the window is minimized.
double baseWeight(const QString& kind) {
  for (const BaseWeight& each : kWeights)
    if (kind == QLatin1String(each.name)) return each.weight;
  return 0;
}

// A null widget, a hidden one, and anything in a minimized window all count as not shown.
bool shown(const QWidget* widget) { return widget && widget->isVisible() && !widget->window()->isMinimized(); }

}  // namespace

// made_ gets one zeroed counter per kind, indexed as kinds() is.
UserEvents::UserEvents(std::uint64_t seed, UserInput& input, EventJournal& journal)
    : random_(seed), input_(input), journal_(journal), made_(kinds().size(), 0) {}

// The order here is the index used by the weighted draw, by made_ and by tally. Every name should
// also appear in kWeights, or its base weight is 0.
const std::vector<UserEvents::Kind>& UserEvents::kinds() {
  static const std::vector<Kind> all = {
      {"press on the page", &UserEvents::pagePress},
      {"drag on the page", &UserEvents::pageDrag},
      {"double press on the page", &UserEvents::pageDoublePress},
      {"wheel over the page", &UserEvents::pageWheel},
      {"selection icon", &UserEvents::selectionIcon},
      {"hold a scroll arrow", &UserEvents::arrowHold},
      {"drag the thumb", &UserEvents::thumbDrag},
      {"press the track", &UserEvents::trackPress},
      {"auto-scroll badge", &UserEvents::badge},
      {"delay box", &UserEvents::delayBox},
      {"menu row", &UserEvents::menuRow},
      {"text size", &UserEvents::textSize},
      {"File panel check box", &UserEvents::fileCheckBox},
      {"view switch", &UserEvents::viewSwitch},
      {"Back or Forward", &UserEvents::toolBar},
      {"pop-up menu", &UserEvents::popupChoice},
      {"book list", &UserEvents::bookList},
      {"chapter list", &UserEvents::chapterList},
      {"search box", &UserEvents::searchBox},
      {"search button", &UserEvents::searchButton},
      {"search options", &UserEvents::searchOptions},
      {"history box", &UserEvents::historyBox},
      {"bookmark buttons", &UserEvents::bookmarkButtons},
      {"bookmarks list", &UserEvents::bookmarkList},
      {"rename box", &UserEvents::renameBox},
      {"page keys", &UserEvents::pageKeys},
      {"command keys", &UserEvents::commandKeys},
      {"typing", &UserEvents::typing},
      {"paste", &UserEvents::paste},
      {"notes window", &UserEvents::notesWindow},
      {"documents window", &UserEvents::documentsWindow},
      {"viewer window", &UserEvents::viewerWindow},
      {"web link", &UserEvents::webLink},
      {"about box", &UserEvents::aboutBox},
      {"window manager", &UserEvents::windowManager},
      {"pause", &UserEvents::pause},
      {"close the main window", &UserEvents::quit},
  };
  return all;
}

// What the screen offers decides what the user can do.
double UserEvents::weightOf(const QString& kind, bool nested) const {
  const Form1* form = main();
  const double base = baseWeight(kind);
  // Once the main window is destroyed, main_ (a QPointer) reads null, and pause is the only kind
  // left, with weight 1.
  if (!form) return kind == QLatin1String("pause") ? 1 : 0;
  if (kind == QLatin1String("pop-up menu")) return popup() ? base : 0;
  if (kind == QLatin1String("about box")) return about() ? base : 0;
  // Closing is withheld while a step runs nested or a pop-up or the about box is up, so the run
  // never quits from inside another event.
  if (kind == QLatin1String("close the main window")) return nested || popup() || about() ? 0 : base;
  if (kind == QLatin1String("auto-scroll badge") || kind == QLatin1String("delay box"))
    return shown(form->Scrolling->ImageCrollTimer) ? base : 0;
  if (kind == QLatin1String("rename box")) return shown(form->Bookmarks->Text3) ? base : 0;
  if (kind == QLatin1String("Back or Forward"))
    return shown(form->Html->CommandToolBar[0]) || shown(form->Html->CommandToolBar[1]) ? base : 0;
  if (kind == QLatin1String("notes window")) return shown(form->NotesWindow) ? base : 0;
  if (kind == QLatin1String("documents window")) return shown(form->DocumentsWindow) ? base : 0;
  if (kind == QLatin1String("viewer window")) return shown(form->Search->ViewerWindow) ? base : 0;
  if (kind == QLatin1String("web link")) return webViewsShown(main()).empty() ? 0 : base;
  // A minimized main window is soon brought back.
  if (kind == QLatin1String("window manager")) return form->isMinimized() ? 30 : base;
  return base;
}

Gesture UserEvents::next(bool nested) {
  std::vector<double> weights;
  // Every kind gets an entry, even at weight 0, so the drawn index always matches kinds() whatever
  // the screen shows.
  for (const Kind& kind : kinds()) weights.push_back(weightOf(QLatin1String(kind.name), nested));
  // The same two draws for every event.
  const int chosen = random_.weighted(weights);
  // The maker draws only from own, which is seeded by the second draw. However many numbers the
  // maker takes, random_ still advances by exactly two per event.
  SoakRandom own(random_.next());
  ++made_[chosen];
  Gesture gesture = (this->*kinds()[chosen].make)(own);
  // A maker that leaves the name empty gets the kind's name.
  if (gesture.name.isEmpty()) gesture.name = QLatin1String(kinds()[chosen].name);
  return gesture;
}

QString UserEvents::tally() const {
  QStringList counts;
  // Gives, for example, "press on the page 3, drag on the page 0, ..." in kinds() order.
  for (size_t i = 0; i < kinds().size(); ++i)
    counts << QStringLiteral("%1 %2").arg(QLatin1String(kinds()[i].name)).arg(made_[i]);
  return counts.join(QStringLiteral(", "));
}

void UserEvents::setMainWindow(Form1* main) { main_ = main; }

Form1* UserEvents::main() const { return main_.data(); }

QWidget* UserEvents::popup() { return QApplication::activePopupWidget(); }

QWidget* UserEvents::about() {
  // Only a modal Form4 counts; any other modal widget, or none at all, gives null.
  QWidget* modal = QApplication::activeModalWidget();
  return qobject_cast<Form4*>(modal);
}

std::vector<WebView*> UserEvents::webViewsShown(Form1* form) {
  std::vector<WebView*> views;
  if (!form) return views;
  // Views in windows not yet created are null in this list and are dropped by shown.
  for (WebView* view : {form->Html->WebBrowser1, form->DocumentsWindow ? form->DocumentsWindow->WebBrowser1 : nullptr,
                        form->Search->ViewerWindow ? form->Search->ViewerWindow->WebBrowser1 : nullptr,
                        form->Search->ViewerWindow ? form->Search->ViewerWindow->WebBrowser2 : nullptr})
    if (shown(view)) views.push_back(view);
  return views;
}

QPoint UserEvents::placeIn(const QWidget* widget, double fx, double fy) {
  // Fractions map onto 0 to size - 1: fx 0.5 on a 201-pixel-wide widget gives x = 0.5 × 200 = 100.
  // The max keeps the span at least 1 for widgets one pixel wide or less.
  return {static_cast<int>(fx * std::max(1, widget->width() - 1)),
          static_cast<int>(fy * std::max(1, widget->height() - 1))};
}

bool UserEvents::usable(const QWidget* widget, const char* what) {
  // Checks the target's window, not the widget itself, so a hidden control in a shown window still
  // passes. A miss is only written to the journal.
  if (widget && widget->window()->isVisible() && !widget->window()->isMinimized()) return true;
  journal_.note(QStringLiteral("no %1 to use").arg(QLatin1String(what)));
  return false;
}

std::function<void()> UserEvents::hoverOn(Target target, double fx, double fy) {
  return [this, target, fx, fy] {
    // The target is looked up when the step runs, not when the gesture is made, so the widget
    // current at that moment is the one used.
    QWidget* widget = target();
    if (usable(widget, "place to point at")) input_.move(widget, placeIn(widget, fx, fy));
  };
}

std::function<void()> UserEvents::clickOn(Target target, double fx, double fy, Qt::MouseButton button) {
  return [this, target, fx, fy, button] {
    // Held as a QPointer, so a widget destroyed by the press reads as null afterwards.
    QPointer<QWidget> widget = target();
    if (!usable(widget, "control to click")) return;
    const QPoint at = placeIn(widget, fx, fy);
    input_.move(widget, at);
    if (widget) input_.press(widget, at, button);
    // The press may have closed the control's window: the release goes where the button was pressed.
    input_.release(widget ? widget.data() : nullptr, at);
  };
}

std::function<void()> UserEvents::doubleClickOn(Target target, double fx, double fy) {
  return [this, target, fx, fy] {
    QWidget* widget = target();
    if (!usable(widget, "control to double-click")) return;
    const QPoint at = placeIn(widget, fx, fy);
    input_.move(widget, at);
    input_.doubleClick(widget, at);
  };
}

std::function<void()> UserEvents::wheelOn(Target target, double fx, double fy, int angle,
                                          Qt::KeyboardModifiers modifiers) {
  return [this, target, fx, fy, angle, modifiers] {
    QWidget* widget = target();
    if (!usable(widget, "place for the wheel")) return;
    const QPoint at = placeIn(widget, fx, fy);
    input_.move(widget, at);
    input_.wheel(widget, at, angle, modifiers);
  };
}

std::function<void()> UserEvents::pressKey(int key, Qt::KeyboardModifiers modifiers) {
  return [this, key, modifiers] {
    // The key and its modifiers are combined into one QKeySequence only to name the key in the
    // journal, for instance Ctrl+A.
    journal_.note(QStringLiteral("key %1").arg(QKeySequence(key | modifiers.toInt()).toString()));
    input_.key(key, modifiers);
  };
}

std::function<void()> UserEvents::typeText(const QString& text) {
  return [this, text] {
    // Only the first 60 characters go into the journal; the whole text is typed.
    journal_.note(QStringLiteral("types \"%1\"").arg(text.left(60)));
    input_.type(text);
  };
}

std::function<void()> UserEvents::pasteText(const QString& text) {
  return [this, text] {
    journal_.note(QStringLiteral("pastes \"%1\"").arg(text.left(60)));
    // The clipboard is set first, so the Ctrl+V that follows, sent to whatever has the keyboard,
    // pastes this text.
    QGuiApplication::clipboard()->setText(text);
    input_.key(Qt::Key_V, Qt::ControlModifier);
  };
}

void UserEvents::editText(Gesture& gesture, SoakRandom& random) {
  // The weights total 14.5, so plain typing (weight 6) comes about 41% of the time. The other
  // cases are: select all then type, paste new text, paste what the clipboard already holds,
  // select all and delete, two backspaces, and undo.
  switch (random.weighted({6, 2, 2, 1.5, 1, 1, 1})) {
    case 0: gesture.then(typeText(SoakText::typed(random)), random.between(0, 20)); break;
    case 1:
      gesture.then(pressKey(Qt::Key_A, Qt::ControlModifier)).then(typeText(SoakText::typed(random)));
      break;
    case 2: gesture.then(pasteText(SoakText::pasted(random))); break;
    case 3: gesture.then(pressKey(Qt::Key_V, Qt::ControlModifier)); break;
    case 4: gesture.then(pressKey(Qt::Key_A, Qt::ControlModifier)).then(pressKey(Qt::Key_Delete)); break;
    case 5: gesture.then(pressKey(Qt::Key_Backspace)).then(pressKey(Qt::Key_Backspace)); break;
    default: gesture.then(pressKey(Qt::Key_Z, Qt::ControlModifier)); break;
  }
}

std::function<void()> UserEvents::clickListItem(Target target, double which) {
  return [this, target, which] {
    auto* list = qobject_cast<QListWidget*>(target());
    if (!usable(list, "list")) return;
    // The items in view; past them, the list's empty space.
    std::vector<QPoint> places;
    // Only items whose centre lies inside the viewport count, so items scrolled out of view are
    // never aimed at.
    for (int i = 0; i < list->count(); ++i) {
      const QRect rect = list->visualItemRect(list->item(i));
      if (!rect.isEmpty() && list->viewport()->rect().contains(rect.center())) places.push_back(rect.center());
    }
    // which, in [0, 1), spreads over the items plus one slot for empty space. With 4 items, which
    // 0.5 gives index 2, the third item. which 0.9 gives index 4, a click near the bottom of the
    // viewport at 0.9 of its width.
    const int index = static_cast<int>(which * (places.size() + 1));
    const QPoint at = index < static_cast<int>(places.size()) ? places[index] : placeIn(list->viewport(), which, 0.98);
    input_.move(list->viewport(), at);
    input_.click(list->viewport(), at);
  };
}

std::function<void()> UserEvents::followLink(Target target, double which) {
  return [this, target, which] {
    auto* view = qobject_cast<WebView*>(target());
    // The click goes to the QTextBrowser inside the web view; a view without one counts as
    // unusable.
    auto* browser = view ? view->findChild<QTextBrowser*>() : nullptr;
    if (!usable(browser, "web view")) return;
    std::vector<QPoint> links;
    // Each anchor fragment is placed by the cursor rectangle of its middle character, and only
    // places whose centre lies in the viewport are kept.
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
      for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
        if (!fragment.fragment().charFormat().isAnchor()) continue;
        QTextCursor cursor(browser->document());
        cursor.setPosition(fragment.fragment().position() + fragment.fragment().length() / 2);
        const QPoint centre = browser->cursorRect(cursor).center();
        if (browser->viewport()->rect().contains(centre)) links.push_back(centre);
      }
    }
    if (links.empty()) {
      // With no link in view, the view is wheeled 360 (three notches), one way for which below 0.5
      // and the other way above, bringing other text into view instead.
      input_.wheel(browser->viewport(), placeIn(browser->viewport(), which, 0.5), which < 0.5 ? -360 : 360, {});
      return;
    }
    // which scales onto the links: with 3 links, which 0.7 gives index 2.
    const QPoint at = links[static_cast<size_t>(which * links.size())];
    input_.move(browser->viewport(), at);
    input_.click(browser->viewport(), at);
  };
}
