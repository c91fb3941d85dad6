#pragma once
#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <optional>

#include "platform/OpenedFile.h"
#include "platform/UserFile.h"

class EventLabel;
class Form1;
class Form7;
class QLineEdit;
class QPlainTextEdit;
class QRadioButton;
class QToolButton;
class QWidget;

// The search panel of the main window's side panel: the search box and its
// history, Search and Locate with the book box, the offer to keep a Search's
// results as a search log, and the viewer that shows the logs. Locate moves
// the window's page; Search leaves it alone.
class SearchPanel : public QObject {
 public:
  // Makes the panel's controls on the side panel and wires them.
  SearchPanel(Form1& window, QWidget* sidePanel);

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

  // The history is read at start-up and written at exit; one that could not
  // be read is kept as it was. Exit removes the file when the history, with
  // its CR LF line ends, is shorter than this.
  static constexpr qsizetype kShortestSavedHistory = 4;
  void ReadSearchHistoryFile();
  void WriteSearchHistoryFile();

  QLineEdit* Text1 = nullptr;
  QPlainTextEdit* Text2 = nullptr;  // the search history
  QRadioButton* OptionSearch = nullptr;
  QRadioButton* OptionLocate = nullptr;
  EventLabel* Label1 = nullptr;
  EventLabel* LabelGoto = nullptr;
  QToolButton* CheckBook = nullptr;
  QToolButton* CommandSearch = nullptr;
  QPointer<Form7> ViewerWindow;

  // The current book when the last Search ran; the book Locate keeps to,
  // the book of the last heading Locate passed, and the matching lines it met.
  QString SearchBook;
  QString LocateBook;
  QString LocateHeadingBook;
  double LocateHits = 0;

 private:
  void initSearchPanel(QWidget* sidePanel);
  void connectSearchPanel();
  void RunFullSearch();
  void AddToHistory(const QString& searchText);
  QString CurrentBookName() const;
  void OfferSearchLog(const QByteArray& page, const QString& searchText);
  std::optional<QString> SaveSearchLog(const QByteArray& page, const QString& searchText);
  void OpenViewerOn(const QString& page);

  Form1& window_;
  UserFile SearchHistoryFile;
  std::optional<OpenedFile> OpenedHistory;
};
