#pragma once
#include <QPointer>
#include <QString>

#include "platform/PictureBox.h"
#include "reader/PageLayout.h"

class QLabel;
class QListWidget;
class QTimer;
class BookmarksPanel;
class Form2;
class Form3;
class HtmlView;
class MenuBar;
class PageSelection;
class PaintedButton;
class ScrollBar;
class SearchPanel;

// The main window: the printed page with its book and chapter lists and its
// bars, composed with the parts that own the rest (menus, scroll bar, search
// panel, bookmarks, HTML view, selection), which are reached through it. The
// window's surface is itself persistent, like the boxes drawn on it.
class Form1 : public PictureBox {
  Q_OBJECT

 public:
  explicit Form1(QWidget* parent = nullptr);
  ~Form1() override;

  // --- Start-up and shut-down (app/) ---
  void Form_Load();
  void Form_Activate();
  void Form_QueryUnload();
  void Form_Unload();
  void Form_Resize();
  // Shows the window in the state the settings chose and activates it.
  void ShowWithSavedState();
  enum class WindowStates { Normal = 0, Minimized = 1, Maximized = 2 };
  WindowStates WindowState = WindowStates::Maximized;  // as designed, until settings say otherwise
  WindowStates CurrentWindowState() const;
  // Places the hidden window where it will show, at its final size, and draws
  // its first page there, so that showing it paints that page at once.
  void PrepareFirstPage();
  QRect NormalGeometry;  // where the window goes in the normal state, pixels
  bool LeavingMaximized = false;  // restored, and not yet given its normal place
  void TakeNormalGeometryIfFillingTheScreen();

  // --- Page renderer (reader/) ---
  int pLineNo = 1;
  void pGetDataFromFilePerPage();
  void ComputePageMetrics();
  // The page in another text size, measured and drawn again.
  void SetPageFontSize(int points);
  int PageFontSize = 12;

  int LineHeight = 0;
  int LinesPerPage = 0;
  float TrackTop = 0;
  int TrackLength = 0;
  int PageCount = 0;
  bool EndOfTextShown = false;
  int HeadingLookup = 0;
  void SetChapterCaption(const QString& headingText);
  // The page moved by lines, or by a page down or up, and drawn again.
  void ScrollByLines(int lines);
  void PageByTrack(bool down);
  PageLayout PaintedPage;  // where the page's rows are, what they show, in which fonts
  QImage Image7;  // the page watermark, painted five times its size

  // --- Book and chapter navigation (reader/) ---
  void PictureDropBooksList_Click();
  void PictureDropChapList_Click();
  void ListBooks_Click();
  void ListChapters_Click();
  // The book list and the first book's chapters, from the loaded text.
  void FillBookLists();
  int FindFromLine = 1;

  // --- Selection on the page, copy and paste (selection/) ---
  PageSelection* Selection = nullptr;

  // --- Bookmarks (bookmarks/) ---
  // The list, its buttons and its file.
  BookmarksPanel* Bookmarks = nullptr;

  // --- Layout (chrome/) ---
  void LayoutWindow();
  void TimerResize_Timer();
  void PaintMenuBar();
  void PaintBottomBar();
  void PaintPageEdge();
  void PaintSidePicture();
  void CentreSidePicture();
  void PaintResizedChrome();  // what a resize repaints besides the page
  bool FirstActivationDone = false;

  // --- Scroll bar and automatic scrolling (chrome/) ---
  ScrollBar* Scrolling = nullptr;

  // --- Menu bar, its panels and the text sizes (chrome/) ---
  MenuBar* Menus = nullptr;

  // --- HTML view and saves (export/) ---
  HtmlView* Html = nullptr;

  // --- Search and locate, search logs and their viewer (search/) ---
  SearchPanel* Search = nullptr;

  // --- Controls ---
  PictureBox* PictureMenu = nullptr;
  PictureBox* PictureButtom = nullptr;
  QLabel* LabelButtom = nullptr;
  QLabel* LabelButtom1 = nullptr;
  PictureBox* PictureTitle = nullptr;
  QLabel* LabelTitle = nullptr;
  QLabel* LabelTitle1 = nullptr;
  PictureBox* PictureMessages = nullptr;
  QLabel* ImageChapter = nullptr;

  PictureBox* PictureFinfBookmark = nullptr;
  PictureBox* Picture2 = nullptr;
  PictureBox* Picture3 = nullptr;
  QLabel* Image4 = nullptr;
  QLabel* Image5 = nullptr;

  PaintedButton* PictureDropBooksList = nullptr;
  PaintedButton* PictureDropChapList = nullptr;
  QListWidget* ListBooks = nullptr;
  QListWidget* ListChapters = nullptr;
  PictureBox* Picture1 = nullptr;
  QLabel* LabelWidth = nullptr;

  QTimer* TimerResize = nullptr;

  QPointer<Form2> DocumentsWindow;
  QPointer<Form3> NotesWindow;

 protected:
  void changeEvent(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  // The page keys, whichever control of the window has the keyboard.
  bool eventFilter(QObject* watched, QEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private:
  // Control creation, one group each (app/Form1Controls.cpp).
  void initControls();
  void initTitleAndBars();
  void initPage();
  void initSidePanel();
  void initLists();
  void initTimers();
  void connectEvents();

  void PaintDecoration();
  void PlaceTitleLabels();
  void ToggleList(QListWidget* list, QListWidget* other);
  void GoToHeading(QListWidget* list, const QString& item);
  void RefillChapters(const QString& book, int from);
  int LastPageTopLine() const;
  int WheelRemainder = 0;  // wheel turn not yet worth a notch
  bool PageKey(int key);   // false for a key the page does not use
  void DrawEndOfText(double y);
  RowFonts PrintHeading(const QString& line);
  RowFonts PrintVerseStart(const QString& line);
  RowFonts PrintOtherLine(const QString& line);
  void PaintWatermark();
  QImage WatermarkScaled;
  bool CreateWorkingFolders();
};
