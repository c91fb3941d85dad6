#pragma once
#include <QString>
#include <QWidget>
#include <array>

class FileListBox;
class Form1;
class PictureBox;
class QLabel;
class QToolButton;
class WebView;

// The search-log viewer: the saved logs in a list, the chosen log in a web
// view and, under it, the chapter of a followed link with the search text
// marked in each verse; or, with the locate box down, the main page moved to
// that chapter.
class Form7 : public QWidget {
  Q_OBJECT

 public:
  explicit Form7(Form1& main);

  void Form_Load();
  void LayoutViewer();
  void SplitViewerBrowsers();
  // Shows the window with the caption "Search Logs", restored and in front.
  void ShowWindow();
  // Opening after a search: the page in the log view, the list on the logs'
  // folder, the log view and its buttons shown.
  void ShowSearchPage(const QString& page, const QString& logsFolder);

  void File1_Click();
  void File1_MouseMove();
  void Command1_Click();
  void PictureFilScrollH_Click(int index);
  void CommandToolBar_Click(int index);
  void Check1_Click();
  void WebBrowser1_StatusTextChange(const QString& text);
  void WebBrowser1_CommandStateChange(int command, bool enable);
  void WebBrowser1_BeforeNavigate2();

  QString LastStatusText;
  bool SkipNextNavigate = false;
  double FileListWidth = 0;

  PictureBox* PictureTop = nullptr;
  QLabel* Label1 = nullptr;
  QToolButton* Command1 = nullptr;
  std::array<QToolButton*, 2> CommandToolBar{};
  QToolButton* Check1 = nullptr;
  FileListBox* File1 = nullptr;
  std::array<PictureBox*, 2> PictureFilScrollH{};
  PictureBox* Picture3 = nullptr;
  QLabel* Image4 = nullptr;
  WebView* WebBrowser1 = nullptr;
  WebView* WebBrowser2 = nullptr;

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void initControls();
  void initTopBar();
  void connectEvents();
  void PictureTop_Paint();
  void ShowLogView();
  void HideChapterView();
  void ShowChapterMatches(const QString& heading, const QString& searchText);
  void LocateChapter(const QString& heading);

  Form1& main_;
};
