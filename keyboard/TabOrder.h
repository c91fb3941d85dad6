#pragma once
#include <QObject>
#include <QPointer>
#include <utility>
#include <vector>

class Form1;
class QWidget;

// The order Tab and Shift+Tab go through the main window: the page, what
// lies on it (the selection icons, the scrolling badge and its delay box),
// the side panel from the search box down to the bookmark list, the view
// switch with the HTML view's Back and Forward on the menu bar, the HTML
// view itself, and the book and chapter drops above the page. What is hidden
// is passed over, and so is all the HTML view covers while it shows.
class TabOrder : public QObject {
  Q_OBJECT

 public:
  explicit TabOrder(Form1& form);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  static std::vector<QWidget*> order(const Form1& form);
  void reachUnderWebView(bool reachable);

  // Held apart from the window, whose own parts are gone while it closes
  // and its children still hear the HTML view hidden.
  QPointer<QWidget> webView_;
  // What the HTML view covers, with the focus policy each has of its own.
  std::vector<std::pair<QPointer<QWidget>, Qt::FocusPolicy>> covered_;
};
