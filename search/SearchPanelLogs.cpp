// After a Search: the offer to keep the results page as a named search log,
// and the viewer window that shows it. Also the View panel's "Search Logs".
#include "search/SearchPanel.h"

#include "app/Module1.h"
#include "export/Form7.h"
#include "platform/Dialogs.h"
#include "platform/FileListBox.h"
#include "platform/PlainFileName.h"
#include "search/SearchLogFile.h"
#include "search/SearchLogsFolder.h"

namespace {

// A log is written as name + ".html" inside "SearchLogs" and nowhere else.
QString refusal(const QString& name, const QString& problem) {
  return QStringLiteral("The name \"%1\" cannot be used for a search log: %2.\n\n"
                        "Enter a plain file name, without \\ / : * ? \" < > | and not beginning with a period.")
      .arg(name, problem);
}

// Asks until the answer is a plain file name, showing why each other answer
// cannot be used; nothing when the user cancels.
std::optional<QString> askLogName(const QString& searchText) {
  QString offered = searchText;
  for (;;) {
    const std::optional<QString> name =
        Dialogs::current().inputBox(QStringLiteral("Enter File Name"), QStringLiteral("Save"), offered);
    if (!name) return std::nullopt;
    const QString problem = plainFileNameProblem(*name);
    if (problem.isEmpty()) return name;
    MsgBox(refusal(*name, problem));
    offered = *name;
  }
}

}  // namespace

void SearchPanel::OfferSearchLog(const QByteArray& page, const QString& searchText) {
  const MsgAnswer answer = MsgBox(QStringLiteral("Search Completed. Do you want to Save it to a File?"),
                                  MsgButtons::YesNoCancel, QStringLiteral("Search"), MsgIcon::Information);
  if (answer == MsgAnswer::Cancel) return;
  QString shown = Module1::appFile(QStringLiteral("SearchLog.html"));
  if (answer == MsgAnswer::Yes) {
    const std::optional<QString> saved = SaveSearchLog(page, searchText);
    if (!saved) return;
    if (!saved->isEmpty()) shown = *saved;
  }
  OpenViewerOn(shown);
}

// The path of the saved log; empty when the user cancelled the name (the
// results page is shown then); nothing when the log could not be written.
std::optional<QString> SearchPanel::SaveSearchLog(const QByteArray& page, const QString& searchText) {
  const std::optional<QString> name = askLogName(searchText);
  if (!name) return QString();
  return SearchLogFile::save(*name, page);
}

void SearchPanel::OpenViewerOn(const QString& page) {
  if (!ViewerWindow) ViewerWindow = new Form7(window_);
  ViewerWindow->ShowSearchPage(page, SearchLogsFolder::path());
}

void SearchPanel::ShowSearchLogs() {
  delete ViewerWindow;
  ViewerWindow = new Form7(window_);
  ViewerWindow->File1->setPattern(QStringLiteral("*.html"));
  ViewerWindow->File1->setPath(SearchLogsFolder::path());
  if (ViewerWindow->File1->count() > 0) {
    ViewerWindow->ShowWindow();
    return;
  }
  MsgBox(QStringLiteral("No Search Logs Found. Create and Save a Search Log first."));
  delete ViewerWindow;
}
