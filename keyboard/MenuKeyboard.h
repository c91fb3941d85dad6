#pragma once
#include <QObject>
#include <QPointer>
#include <vector>

class Form1;
class MenuBar;
class QKeyEvent;
class QWidget;

// The painted menu bar from the keyboard. Alt+F, Alt+V and Alt+D (F10 for
// the first) are the window's shortcuts: they open a title's panel with its
// first row chosen, whichever control has the keyboard, and the panel takes
// the keyboard: Up and Down choose a row, Tab and Shift+Tab go through
// the rows and the scope boxes on them, Right and Left go along a row's boxes
// and on to the next or previous title, Space ticks a box, Enter runs the
// row (or opens the Text Size sizes, chosen the same way), Escape closes.
// A chosen row looks as a pointed one does; when the panel closes the
// keyboard goes back where it was.
class MenuKeyboard : public QObject {
  Q_OBJECT

 public:
  explicit MenuKeyboard(Form1& form);

  // True when the key was the open panel's.
  bool handleKey(const QKeyEvent& key);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void titleKey(int title);
  void open(int title);
  void switchTitle(int step);
  bool inPanel(const QWidget* widget) const;
  bool inSizes(const QWidget* widget) const;
  int rowCount() const;
  int chosenRow() const;
  int rowOf(const QWidget* stop) const;
  int textSizeRow() const;
  std::vector<QWidget*> stops() const;
  std::vector<QWidget*> boxesOn(int row) const;
  void chooseRow(int row);
  void choose(QWidget* stop);
  void step(int by);
  void along(int by);
  void runChosen(QWidget* focus);
  bool panelKey(QWidget* focus, const QKeyEvent& key);
  bool sizesKey(int size, const QKeyEvent& key);
  void openSizes();
  void chooseSize(int size);
  void closeSizes();
  void giveBack();

  Form1& form_;
  QPointer<MenuBar> menus_;  // gone before its panels while the window is destroyed
  QPointer<QWidget> returnTo_;  // where the keyboard was before a panel took it
};
