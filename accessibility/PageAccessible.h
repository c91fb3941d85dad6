#pragma once
#include <QAccessibleWidget>

class Form1;

// The printed page as assistive technology sees it: a read-only text named
// "Page" whose lines are the page's rows, in the order printed, with the
// highlighted rows as its selection. Qt makes this small object whenever it
// has an event for the page; the text is read, and page moves announced,
// only once a client asks for the page's text.
class PageAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
 public:
  explicit PageAccessible(Form1& form);

  void* interface_cast(QAccessible::InterfaceType type) override;
  QAccessible::State state() const override;
  QString text(QAccessible::Text kind) const override;

  void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
  int selectionCount() const override;
  void addSelection(int startOffset, int endOffset) override;
  void removeSelection(int selectionIndex) override;
  void setSelection(int selectionIndex, int startOffset, int endOffset) override;
  int cursorPosition() const override;
  void setCursorPosition(int position) override;
  QString text(int startOffset, int endOffset) const override;
  int characterCount() const override;
  // A character's rectangle is its row's: rows are what the page lays out.
  QRect characterRect(int offset) const override;
  int offsetAtPoint(const QPoint& point) const override;
  void scrollToSubstring(int startIndex, int endIndex) override;
  QString attributes(int offset, int* startOffset, int* endOffset) const override;

 private:
  Form1& form_;
  int cursor_ = 0;
  bool announcing_ = false;
};
