/*
 * Exposes a one-line text box as text and editable text to assistive technology. Every pair of
 * offsets from a client is passed through TextSpan::within, with the box's text length, before it
 * reaches the box. Only selection 0 exists, matching QLineEdit's single selection. Each edit goes
 * through replaceText, which sets the whole new text at once.
 */
#include "accessibility/LineEditAccessible.h"

#include <QFontMetrics>
#include <QLineEdit>

#include "accessibility/TextSpan.h"

LineEditAccessible::LineEditAccessible(QLineEdit* edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

QLineEdit* LineEditAccessible::edit() const { return static_cast<QLineEdit*>(widget()); }

// The same object serves as both text interfaces; any other type goes to the widget's own answer.
void* LineEditAccessible::interface_cast(QAccessible::InterfaceType type) {
  if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
  if (type == QAccessible::EditableTextInterface) return static_cast<QAccessibleEditableTextInterface*>(this);
  return QAccessibleWidget::interface_cast(type);
}

// The editable and readOnly flags follow the box's read-only setting each time they are asked for.
QAccessible::State LineEditAccessible::state() const {
  QAccessible::State state = QAccessibleWidget::state();
  state.editable = !edit()->isReadOnly();
  state.readOnly = edit()->isReadOnly();
  state.selectableText = true;
  state.focusable = true;
  return state;
}

QString LineEditAccessible::text(QAccessible::Text kind) const {
  if (kind == QAccessible::Value) return edit()->text();
  return QAccessibleWidget::text(kind);
}

// Any index but 0, or no selected text, reports an empty span from 0 to 0.
void LineEditAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
  const bool shown = selectionIndex == 0 && edit()->hasSelectedText();
  *startOffset = shown ? edit()->selectionStart() : 0;
  *endOffset = shown ? edit()->selectionEnd() : 0;
}

int LineEditAccessible::selectionCount() const { return edit()->hasSelectedText() ? 1 : 0; }

void LineEditAccessible::addSelection(int startOffset, int endOffset) { setSelection(0, startOffset, endOffset); }

void LineEditAccessible::removeSelection(int selectionIndex) {
  if (selectionIndex == 0) edit()->deselect();
}

// Only index 0 is honoured; the offsets are bounded by TextSpan::within before the box selects
// them.
void LineEditAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
  if (selectionIndex != 0) return;
  const TextSpan span = TextSpan::within(startOffset, endOffset, characterCount());
  edit()->setSelection(span.start, span.length);
}

int LineEditAccessible::cursorPosition() const { return edit()->cursorPosition(); }

void LineEditAccessible::setCursorPosition(int position) { edit()->setCursorPosition(position); }

QString LineEditAccessible::text(int startOffset, int endOffset) const {
  const TextSpan span = TextSpan::within(startOffset, endOffset, characterCount());
  return edit()->text().mid(span.start, span.length);
}

// Both the bounds checks and the attribute run take their length from here.
int LineEditAccessible::characterCount() const { return static_cast<int>(edit()->text().size()); }

// Measured from the start of the box's text (a text scrolled sideways is
// rare in these short boxes).
QRect LineEditAccessible::characterRect(int offset) const {
  const QString all = edit()->text();
  // An offset equal to the length has no character, so it gets an empty rectangle like any offset
  // out of range.
  if (offset < 0 || offset >= all.size()) return QRect();
  const QFontMetrics metrics(edit()->font());
  const QRect area = edit()->contentsRect().marginsRemoved(edit()->textMargins());
  // For "amour" at offset 2, left is the text area's left plus the width of "am", and the
  // rectangle is as wide as "o".
  const int left = area.left() + metrics.horizontalAdvance(all.left(offset));
  const QRect character(left, area.top(), metrics.horizontalAdvance(all.at(offset)), area.height());
  return QRect(edit()->mapToGlobal(character.topLeft()), character.size());
}

int LineEditAccessible::offsetAtPoint(const QPoint& point) const {
  // The client's point is in screen coordinates, so it is mapped into the box first.
  return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
}

// The end index is not used; the cursor is put at the start of the substring.
void LineEditAccessible::scrollToSubstring(int startIndex, int) { edit()->setCursorPosition(startIndex); }

// One run without attributes covers the whole text, from 0 to the length; an empty box gives 0 to
// 0.
QString LineEditAccessible::attributes(int, int* startOffset, int* endOffset) const {
  *startOffset = 0;
  *endOffset = characterCount();
  return QString();
}

void LineEditAccessible::deleteText(int startOffset, int endOffset) { replaceText(startOffset, endOffset, QString()); }

// An insertion is a replacement of the empty span at the offset.
void LineEditAccessible::insertText(int offset, const QString& text) { replaceText(offset, offset, text); }

void LineEditAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
  // A read-only box ignores edits from a client, as its state says.
  if (edit()->isReadOnly()) return;
  const TextSpan span = TextSpan::within(startOffset, endOffset, characterCount());
  // setText also clears the selection and the undo history and moves the cursor to the end of the
  // text.
  edit()->setText(edit()->text().replace(span.start, span.length, text));
}
