#include "keyboard/MenuKeyboard.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QShortcut>
#include <QToolButton>
#include <algorithm>

#include "app/Form1.h"
#include "chrome/MenuBar.h"
#include "chrome/MenuPanels.h"
#include "keyboard/FocusFrame.h"
#include "platform/EventLabel.h"
#include "platform/ShapeBox.h"

namespace {


// Keys with Ctrl or Alt are commands of their own (Ctrl+R reads aloud): an
// open panel keeps only the plain ones.
bool isPlain(const QKeyEvent& key) {
  return !(key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

int wrapped(int index, int count) { return (index % count + count) % count; }

}  // namespace

MenuKeyboard::MenuKeyboard(Form1& form) : QObject(&form), form_(form), menus_(form.Menus) {
  menus_->Picture4->installEventFilter(this);
  menus_->Picture5->installEventFilter(this);
  for (QWidget* size : menus_->Label8) FocusFrame::showsItself(size);
  const std::pair<QKeySequence, int> titleKeys[] = {
      {QKeySequence(Qt::ALT | Qt::Key_F), 0}, {QKeySequence(Qt::Key_F10), 0},
      {QKeySequence(Qt::ALT | Qt::Key_V), 1}, {QKeySequence(Qt::ALT | Qt::Key_D), 2}};
  for (const auto& [sequence, title] : titleKeys)
    connect(new QShortcut(sequence, &form), &QShortcut::activated, this, [this, title = title] { titleKey(title); });
}

// The key of the open title closes it again, as on other menu bars.
void MenuKeyboard::titleKey(int title) {
  QWidget* focus = form_.focusWidget();
  if (title == menus_->OpenMenuIndex && (inPanel(focus) || inSizes(focus)))
    menus_->CloseMenus();
  else
    open(title);
}

bool MenuKeyboard::handleKey(const QKeyEvent& key) {
  QWidget* focus = form_.focusWidget();
  for (int size = 0; size < static_cast<int>(menus_->Label8.size()); ++size)
    if (focus == menus_->Label8[size]) return sizesKey(size, key);
  return inPanel(focus) && panelKey(focus, key);
}

// The titles are disabled while the HTML view covers the page: their keys do nothing then.
void MenuKeyboard::open(int title) {
  if (!menus_->LabelMenu[title]->isEnabled()) return;
  QWidget* focus = form_.focusWidget();
  if (!inPanel(focus) && !inSizes(focus)) returnTo_ = focus;
  menus_->OpenMenu(title);
  chooseRow(0);
}

void MenuKeyboard::switchTitle(int step) { open(wrapped(menus_->OpenMenuIndex + step, MenuPanels::kTitles)); }

bool MenuKeyboard::inPanel(const QWidget* widget) const { return widget && menus_->Picture4->isAncestorOf(widget); }

bool MenuKeyboard::inSizes(const QWidget* widget) const { return widget && menus_->Picture5->isAncestorOf(widget); }

int MenuKeyboard::rowCount() const {
  const int title = menus_->OpenMenuIndex;
  return title == MenuPanels::kNoPanel ? 0 : static_cast<int>(MenuPanels::panel(title).rows.size());
}

// The row that looks chosen: the highlighted one, whether the keys or the pointer chose it.
int MenuKeyboard::chosenRow() const {
  for (int row = 0; row < rowCount(); ++row)
    if (!menus_->ShapeMenu[row]->isHidden()) return row;
  return std::max(0, rowOf(form_.focusWidget()));
}

// The row a hit area or a scope box lies on.
int MenuKeyboard::rowOf(const QWidget* stop) const {
  if (!stop) return -1;
  const int middle = stop->geometry().center().y();
  for (int row = 0; row < rowCount(); ++row) {
    const QRect band = menus_->ShapeMenu[row]->geometry();
    if (middle >= band.top() && middle <= band.bottom()) return row;
  }
  return -1;
}

int MenuKeyboard::textSizeRow() const {
  for (int row = 0; row < rowCount(); ++row)
    if (MenuPanels::commandAt(menus_->OpenMenuIndex, row) == MenuCommand::TextSize) return row;
  return -1;
}

// The scope boxes shown on a row, left to right.
std::vector<QWidget*> MenuKeyboard::boxesOn(int row) const {
  std::vector<QWidget*> boxes;
  for (QToolButton* box : menus_->Picture4->findChildren<QToolButton*>(QString(), Qt::FindDirectChildrenOnly))
    if (!box->isHidden() && rowOf(box) == row) boxes.push_back(box);
  std::sort(boxes.begin(), boxes.end(), [](QWidget* a, QWidget* b) { return a->x() < b->x(); });
  return boxes;
}

// Where Tab stops in the open panel: each row, then the boxes on it.
std::vector<QWidget*> MenuKeyboard::stops() const {
  std::vector<QWidget*> all;
  for (int row = 0; row < rowCount(); ++row) {
    all.push_back(menus_->ImageMenu[row]);
    const std::vector<QWidget*> boxes = boxesOn(row);
    all.insert(all.end(), boxes.begin(), boxes.end());
  }
  return all;
}

// A row shows it is chosen by its highlight, as under the pointer.
void MenuKeyboard::chooseRow(int row) {
  FocusFrame::showsItself(menus_->ImageMenu[row]);
  choose(menus_->ImageMenu[row]);
}

void MenuKeyboard::choose(QWidget* stop) {
  menus_->ChooseMenuRow(rowOf(stop));
  stop->setFocus(Qt::OtherFocusReason);
  // The pointer resting on Text Size opens the sizes; from the keys, Right
  // or Enter does.
  if (rowOf(stop) == textSizeRow()) closeSizes();
}

// Up and Down (by -1 and 1) from row to row, round the panel.
void MenuKeyboard::step(int by) { chooseRow(wrapped(chosenRow() + by, rowCount())); }

// Right and Left (by 1 and -1) along the boxes of a row; past its end, into
// the Text Size sizes or on to the next or previous title.
void MenuKeyboard::along(int by) {
  const std::vector<QWidget*> all = stops();
  QWidget* focus = form_.focusWidget();
  const auto at = std::find(all.begin(), all.end(), focus) - all.begin();
  const auto next = at + by;
  if (next >= 0 && next < static_cast<qsizetype>(all.size()) && rowOf(all[next]) == rowOf(focus))
    choose(all[next]);
  else if (by > 0 && rowOf(focus) == textSizeRow())
    openSizes();
  else
    switchTitle(by);
}

void MenuKeyboard::runChosen(QWidget* focus) {
  const int row = qobject_cast<QToolButton*>(focus) ? rowOf(focus) : chosenRow();
  if (row == textSizeRow())
    openSizes();
  else
    menus_->ImageMenu_Click(row);
}

bool MenuKeyboard::panelKey(QWidget* focus, const QKeyEvent& key) {
  auto* box = qobject_cast<QToolButton*>(focus);
  const std::vector<QWidget*> all = stops();
  const auto at = std::find(all.begin(), all.end(), focus) - all.begin();
  const int count = static_cast<int>(all.size());
  switch (key.key()) {
    case Qt::Key_Up: step(-1); return true;
    case Qt::Key_Down: step(1); return true;
    case Qt::Key_Home: chooseRow(0); return true;
    case Qt::Key_End: chooseRow(rowCount() - 1); return true;
    case Qt::Key_Tab: choose(all[wrapped(static_cast<int>(at) + 1, count)]); return true;
    case Qt::Key_Backtab: choose(all[wrapped(static_cast<int>(at) - 1, count)]); return true;
    case Qt::Key_Right: along(1); return true;
    case Qt::Key_Left: along(-1); return true;
    case Qt::Key_Space:
      if (box) box->click();
      else runChosen(focus);
      return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: runChosen(focus); return true;
    case Qt::Key_Escape: menus_->CloseMenus(); return true;
    default: return isPlain(key);
  }
}

bool MenuKeyboard::sizesKey(int size, const QKeyEvent& key) {
  const int sizes = static_cast<int>(menus_->Label8.size());
  switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Backtab: chooseSize(wrapped(size - 1, sizes)); return true;
    case Qt::Key_Down:
    case Qt::Key_Tab: chooseSize(wrapped(size + 1, sizes)); return true;
    case Qt::Key_Home: chooseSize(0); return true;
    case Qt::Key_End: chooseSize(sizes - 1); return true;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter: menus_->Label8_Click(size); return true;
    case Qt::Key_Left:
    case Qt::Key_Escape: closeSizes(); return true;
    case Qt::Key_Right: switchTitle(1); return true;
    default: return isPlain(key);
  }
}

// The sizes open on the highlighted one, or else on the size in use.
void MenuKeyboard::openSizes() {
  menus_->OpenTextSizePanel();
  const auto highlighted = std::find_if(menus_->ShapeMenu1.begin(), menus_->ShapeMenu1.end(),
                                        [](const ShapeBox* highlight) { return !highlight->isHidden(); });
  const int inUse = std::clamp(form_.PageFontSize - 12, 0, static_cast<int>(menus_->Label8.size()) - 1);
  chooseSize(highlighted != menus_->ShapeMenu1.end() ? int(highlighted - menus_->ShapeMenu1.begin()) : inUse);
}

void MenuKeyboard::chooseSize(int size) {
  menus_->ChooseTextSize(size);
  menus_->Label8[size]->setFocus(Qt::OtherFocusReason);
}

void MenuKeyboard::closeSizes() {
  menus_->Picture5->hide();
  menus_->Picture7->hide();
}

// A panel that closes, by a key, a command or the pointer, gives the keyboard
// back; the sizes give it back to their row while the View panel stays. A
// panel hidden with its window alone (the window closing, its parts going)
// is left as it is, as are the panels once the menus have gone.
bool MenuKeyboard::eventFilter(QObject* watched, QEvent* event) {
  if (menus_ && event->type() == QEvent::Hide && static_cast<QWidget*>(watched)->isHidden()) {
    QWidget* focus = form_.focusWidget();
    if (watched != menus_->Picture5) {
      if (inPanel(focus) || inSizes(focus)) giveBack();
    } else if (inSizes(focus)) {
      if (!menus_->Picture4->isHidden() && textSizeRow() >= 0)
        chooseRow(textSizeRow());
      else
        giveBack();
    }
  }
  return QObject::eventFilter(watched, event);
}

void MenuKeyboard::giveBack() {
  QWidget* target = returnTo_;
  returnTo_ = nullptr;
  if (!target || !target->isVisible() || !target->isEnabled()) target = form_.PictureMessages;
  target->setFocus(Qt::OtherFocusReason);
}
