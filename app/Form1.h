#pragma once
#include <QPointer>
#include <QString>
#include <array>
#include <optional>

#include "platform/PictureBox.h"
#include "platform/UserFile.h"
#include "reader/PageLayout.h"

class QAction;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QTimer;
class QToolButton;
class MaskShape;
class MenuBar;
class EventLabel;
class PaintedButton;
class WebView;
class Form2;
class Form3;
class Form7;
class QRadioButton;

// The main window: the printed page, its painted chrome, the menu bar of its
// own, the scroll bar, the book and chapter lists and the side panel. The
// window's surface is itself persistent, like the boxes drawn on it.
// Its members are defined across the subsystem folders (one class, many files).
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
  PageLayout PaintedPage;  // where the page's rows are, what they show, in which fonts
  QImage Image7;  // the page watermark, painted five times its size

  // --- Book and chapter navigation (reader/) ---
  void PictureDropBooksList_Click();
  void PictureDropChapList_Click();
  void ListBooks_Click();
  void ListChapters_Click();
  void ShowJumpHighlight();
  // The book list and the first book's chapters, from the loaded text.
  void FillBookLists();
  int FindFromLine = 1;

  // --- Selection on the page (selection/): read by copy, search, bookmarks and exports ---
  int SelStartLine = 0;
  int SelEndLine = 0;
  QString PickedWord;
  bool Selecting = false;
  double SelAnchorX = 100;
  void PictureMessages_MouseDown(QPointF at);
  void PictureMessages_MouseMove(Qt::MouseButtons buttons, QPointF at);
  void PictureMessages_MouseUp(QPointF at);
  void PictureMessages_DblClick();
  void PlaceSelectionIcons();
  // The highlight across rows of the page from row (0 is the top row).
  void ShowRowHighlight(int row, int rows = 1);
  void ShowVerseNumberHighlight();

  // --- Copy and paste (selection/) ---
  bool KeepVerseNumbers = false;
  void CopySelectedText();
  void ImageCopy_Click();
  void ImageChaptCopy_Click();
  void ImagePaste_Click();
  void mCopySelectedTexttoClipboard_Click();
  void CopyHighlight();  // Ctrl+C

  // --- Bookmarks (bookmarks/) ---
  void CommandBookmark_Click();
  void List2_Click();
  void CommandRename_Click();
  void PictureList2Move_Click(int index);
  void CommandDelete_Click();
  void mDeleteSelected_Click();
  void mClearList_Click();

  // --- Layout (chrome/) ---
  void LayoutWindow();
  void TimerResize_Timer();
  void PaintMenuBar();
  void PaintBottomBar();
  void PaintPageEdge();
  void PaintSidePicture();
  void PaintTrack();
  void CentreSidePicture();
  void PaintResizedChrome();  // what a resize repaints besides the page
  bool FirstActivationDone = false;

  // --- Scroll bar and automatic scrolling (chrome/) ---
  void PictureScroll_MouseDown(int index, Qt::MouseButton button, QPointF at);
  void PictureScroll_MouseMove(int index, Qt::MouseButtons buttons, QPointF at);
  void PictureScroll_MouseUp(int index);
  void CommandScroll_MouseDown(QPointF at);
  void CommandScroll_MouseUp();
  void PictureScrollContainer_Resize();
  void StartAutoScroll();
  void Timer3_Timer();
  void mScrollUp_Click();
  void mScrollDown_Click();
  void mStopScroll_Click();
  void TextScrollTimer_Change();
  void ImageCrollTimer_MouseDown(Qt::MouseButton button);
  void ImageCrollTimer_MouseUp();
  void ImageCrollTimer_DblClick();
  // The top line for a thumb top, and the thumb top for the current top line.
  int LineForThumbTop(double thumbTop) const;
  double ThumbTopForLine() const;
  bool ArrowHeld = false;
  int ThumbDragY = 0;
  bool ThumbAtTop = false;
  int AutoScrollStep = 0;
  bool AutoScrollPrimed = false;

  // --- Menu bar, its panels and the text sizes (chrome/) ---
  MenuBar* Menus = nullptr;

  // --- HTML view and saves (export/) ---
  void BuildHtmlView();
  void mVHtml_Click(int index);
  void ImageSwitchViews_Click();
  void WebBrowser1_CommandStateChange(int command, bool enable);
  void mSaveMessagestoHTMLFile_Click();
  void mSaveMessagestoTextFile_Click();
  int ViewFileCounter = 0;
  // What the window shows: the printed page, or the web view over it.
  enum class View { Page, Html };
  View ShownView = View::Page;
  PaintedButton* ImageSwitchViews = nullptr;
  QLabel* ImageHtmlView = nullptr;
  QLabel* ImageNormalView = nullptr;
  QMenu* mHTMLView = nullptr;
  std::array<QAction*, 5> mVHtml{};  // items 1 to 4
  QAction* StepHTMLView = nullptr;
  QAction* mOpeninBrowser = nullptr;
  // --- Search and locate, search logs and their viewer (search/) ---
  void CommandSearch_Click();
  void LocateNext();
  void Text1_Change();
  void Text1_DblClick();
  void Text2_DblClick();
  void Text2_Change();
  void OptionLocate_Click();
  void CheckBook_Click();
  void LabelGoto_Click();
  // With the book box ticked in Locate mode, Locate keeps to the current book.
  void FollowBookForLocate();
  void ShowSearchLogs();  // the View panel's "Search Logs" row
  QString SearchBook;
  QString LocateBook;
  QString LocateHeadingBook;
  double LocateHits = 0;
  QLineEdit* Text1 = nullptr;
  QRadioButton* OptionSearch = nullptr;
  QRadioButton* OptionLocate = nullptr;
  EventLabel* Label1 = nullptr;
  EventLabel* LabelGoto = nullptr;
  QToolButton* CheckBook = nullptr;
  QToolButton* CommandSearch = nullptr;
  QPointer<Form7> ViewerWindow;

  // --- Side panel state kept now, used by later commands ---
  bool BookmarkClicksOff = false;
  // Read at start-up, written at exit; one that could not be read is kept as it was.
  UserFile BookmarksFile;
  UserFile SearchHistoryFile;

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
  MaskShape* Shape1 = nullptr;
  PaintedButton* ImageCrollTimer = nullptr;
  QLineEdit* TextScrollTimer = nullptr;
  PaintedButton* ImageCopy = nullptr;
  PaintedButton* ImageChaptCopy = nullptr;
  PaintedButton* ImagePaste = nullptr;

  PictureBox* PictureFinfBookmark = nullptr;
  PictureBox* Picture2 = nullptr;
  PictureBox* Picture3 = nullptr;
  QLabel* Image4 = nullptr;
  QLabel* Image5 = nullptr;
  QPlainTextEdit* Text2 = nullptr;
  QLineEdit* Text3 = nullptr;
  QLabel* Label4 = nullptr;
  QPushButton* CommandBookmark = nullptr;
  QPushButton* CommandDelete = nullptr;
  QPushButton* CommandRename = nullptr;
  QListWidget* List2 = nullptr;
  std::array<PaintedButton*, 3> PictureList2Move{};  // items 1 and 2

  PictureBox* PictureScrollContainer = nullptr;
  std::array<PictureBox*, 4> PictureScroll{};  // items 1 to 3
  PictureBox* CommandScroll = nullptr;
  PaintedButton* PictureDropBooksList = nullptr;
  PaintedButton* PictureDropChapList = nullptr;
  QListWidget* ListBooks = nullptr;
  QListWidget* ListChapters = nullptr;
  WebView* WebBrowser1 = nullptr;
  std::array<QToolButton*, 2> CommandToolBar{};
  PictureBox* Picture8 = nullptr;
  PictureBox* Picture1 = nullptr;
  QLabel* LabelWidth = nullptr;

  QMenu* mScroll = nullptr;
  QAction* mScrollUp = nullptr;
  QAction* mScrollDown = nullptr;
  QAction* mStopScroll = nullptr;
  QMenu* mDelete = nullptr;
  QAction* mDeleteSelected = nullptr;
  QAction* mClearList = nullptr;

  QTimer* TimerResize = nullptr;
  QTimer* Timer3 = nullptr;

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
  void initScrollBar();
  void initLists();
  void initMenuItems();
  void initTimers();
  void connectEvents();
  void connectScrollBar();
  void initSelectionIcons();
  void connectSelection();
  void initBookmarks();
  void connectBookmarks();

  void PaintDecoration();
  void PlaceTitleLabels();
  void HideSelection();
  void RepaintScrollPictures();
  void ToggleList(QListWidget* list, QListWidget* other);
  void GoToHeading(QListWidget* list, const QString& item);
  void RefillChapters(const QString& book, int from);
  void ScrollByLines(int lines);
  int LastPageTopLine() const;
  int WheelRemainder = 0;  // wheel turn not yet worth a notch
  bool PageKey(int key);   // false for a key the page does not use
  void PageByTrack(bool down);
  void ArrowStep(int index);
  void RunFirstAutoScroll();
  void RestartTicks();
  void ResumeAutoScroll();
  void DrawEndOfText(double y);
  RowFonts PrintHeading(const QString& line);
  RowFonts PrintVerseStart(const QString& line);
  RowFonts PrintOtherLine(const QString& line);
  void PaintWatermark();
  QImage WatermarkScaled;
  int DelayBoxValue() const;
  void ReadBookmarksFile();
  void ReadSearchHistoryFile();
  void WriteBookmarksFile();
  void SaveBookmarksAfterChange();
  void TakeBookmarksChangedOutside();
  void WriteSearchHistoryFile();
  bool CreateWorkingFolders();
  // Selection, copy and bookmarks helpers.
  void HideSelectionIcons();
  void PutOnClipboard(const QString& text);
  QString HighlightedText() const;
  void PutCopiedText(const QString& text);
  int SelectedBookmark() const;
  void EndRename();
  // HTML view and saves (export/).
  enum class SaveFormat { Html, Text };
  void initHtmlView();
  void connectHtmlView();
  QString WriteViewFile(const QString& heading);
  bool ShowStartPicture();
  void ShowWebView();
  void ShowPage();
  void SaveScopedExport(SaveFormat format);
  // Search and locate (search/).
  void initSearchPanel();
  void connectSearchPanel();
  void RunFullSearch();
  void AddToHistory(const QString& searchText);
  QString CurrentBookName() const;
  void OfferSearchLog(const QByteArray& page, const QString& searchText);
  std::optional<QString> SaveSearchLog(const QByteArray& page, const QString& searchText);
  void OpenViewerOn(const QString& page);
};
