#pragma once
#include <QObject>
#include <QString>
#include <array>

class Form1;
class PaintedButton;
class QAction;
class QLabel;
class QMenu;
class QToolButton;
class QWidget;
class WebView;

// The main window's HTML view: the current chapter, its book or the whole
// text as a page in the web view over the printed page, or handed to the
// default browser; the view switch on the menu bar, its pop-up menu and the
// view's Back and Forward buttons. It also saves the same scopes as HTML or
// text files.
class HtmlView : public QObject {
 public:
  // The switch and the history buttons go on the menu bar, the web view on
  // the window, over the page.
  HtmlView(Form1& window, QWidget* menuBar);

  void BuildHtmlView();
  void mVHtml_Click(int index);
  void ImageSwitchViews_Click();
  void WebBrowser1_CommandStateChange(int command, bool enable);
  void mSaveMessagestoHTMLFile_Click();
  void mSaveMessagestoTextFile_Click();

  // What the window shows: the printed page, or the web view over it.
  enum class View { Page, Html };
  View CurrentView() const { return ShownView; }

  WebView* WebBrowser1 = nullptr;
  std::array<QToolButton*, 2> CommandToolBar{};
  PaintedButton* ImageSwitchViews = nullptr;
  QLabel* ImageHtmlView = nullptr;
  QLabel* ImageNormalView = nullptr;
  QMenu* mHTMLView = nullptr;
  std::array<QAction*, 5> mVHtml{};  // items 1 to 4
  QAction* StepHTMLView = nullptr;
  QAction* mOpeninBrowser = nullptr;

 private:
  enum class SaveFormat { Html, Text };
  void initHtmlView(QWidget* menuBar);
  void connectHtmlView();
  QString WriteViewFile(const QString& heading);
  bool ShowStartPicture();
  void ShowWebView();
  void ShowPage();
  void SaveScopedExport(SaveFormat format);

  Form1& window_;
  int ViewFileCounter = 0;
  View ShownView = View::Page;
};
