#include "keyboard/KeyboardAccess.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include "app/Form1.h"
#include "bookmarks/BookmarksPanel.h"
#include "chrome/ScrollBar.h"
#include "keyboard/BookmarkListKeys.h"
#include "keyboard/FocusFrame.h"
#include "keyboard/FocusRing.h"
#include "keyboard/MenuKeyboard.h"
#include "keyboard/TabOrder.h"
#include "platform/MaskShape.h"
#include "search/SearchPanel.h"
#include "selection/PageSelection.h"

namespace {

// Enter presses the push buttons too: Qt gives them Enter in dialogs alone.
// Space presses the Delete button at the key's press, not at its release as
// a push button does: a Wayland compositor grants a menu only to the latest
// press, and drops one opened at a release.
bool pressesPushButton(const Form1& form, QWidget* focus, const QKeyEvent& key) {
  auto* button = qobject_cast<QPushButton*>(focus);
  const bool enter = key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
  const bool space = key.key() == Qt::Key_Space && button == form.Bookmarks->CommandDelete;
  if (!button || (!enter && !space) || (key.modifiers() & ~Qt::KeypadModifier)) return false;
  button->click();
  return true;
}

}  // namespace

void KeyboardAccess::install(Form1& form) {
  if (!of(form)) new KeyboardAccess(form);
}

KeyboardAccess* KeyboardAccess::of(const Form1& form) {
  return form.findChild<KeyboardAccess*>(QString(), Qt::FindDirectChildrenOnly);
}

bool KeyboardAccess::handleKey(Form1& form, const QKeyEvent& key) {
  KeyboardAccess* access = of(form);
  return access && access->handleKey(key);
}

KeyboardAccess::KeyboardAccess(Form1& form)
    : QObject(&form), form_(form), menus_(new MenuKeyboard(form)) {
  new TabOrder(form);
  showFocusRings();
  followLocate();
  BookmarkListKeys::keepAnEntryCurrent(*form.Bookmarks);
  BookmarkListKeys::renameOnEnter(*form.Bookmarks);
}

void KeyboardAccess::showFocusRings() {
  FocusFrame::install();
  // The page reaches under the scroll bar and the side panel: its ring goes
  // round the part in view, in the margins about it and over the top of the
  // bottom bar, never over the text; on the right it stops short of the
  // scroll bar, which lies above it.
  Form1* form = &form_;
  FocusFrame::surroundArea(form_.PictureMessages, [form] {
    const QRect page = form->PictureMessages->geometry();
    const int right = form->Scrolling->PictureScrollContainer->x() - FocusRing::kWidth - 2;
    return QRect(page.topLeft(), QPoint(right, page.bottom()));
  });
}

// A Locate step run from the keys (Enter in the search box, Space on the
// search button that has the keyboard) gives the page the keyboard when it
// found a verse: a screen reader reads the page's line its cursor is on, the
// verse found. Such a step leaves the verse at the top of the page,
// highlighted, with the next step to start below it.
void KeyboardAccess::followLocate() {
  const auto toLocatedVerse = [this] {
    if (form_.Search->OptionLocate->isChecked() && form_.Selection->Shape1->isVisible() &&
        form_.FindFromLine == form_.Selection->SelStartLine + 1)
      form_.PictureMessages->setFocus(Qt::OtherFocusReason);
  };
  connect(form_.Search->Text1, &QLineEdit::returnPressed, this, toLocatedVerse);
  connect(form_.Search->CommandSearch, &QToolButton::clicked, this, [this, toLocatedVerse] {
    if (form_.Search->CommandSearch->hasFocus()) toLocatedVerse();
  });
}

bool KeyboardAccess::handleKey(const QKeyEvent& key) {
  QWidget* focus = form_.focusWidget();
  if (menus_->handleKey(key)) return true;
  return pressesPushButton(form_, focus, key) || BookmarkListKeys::handleKey(*form_.Bookmarks, focus, key);
}
