// The search history: the box under the search box that keeps each text
// searched or located, its double clicks, and its file.
#include "search/SearchPanel.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextDocument>

#include "app/QuotedField.h"
#include "corpus/CorpusLines.h"
#include "platform/Dialogs.h"
#include "platform/EncodingLoss.h"
#include "platform/TextBoxText.h"
#include "platform/TextFiles.h"

namespace {

// What is selected in the history, a line break across lines kept (the
// search box then refuses it).
QString selectedHistory(const QPlainTextEdit& history) {
  return history.textCursor().selectedText().replace(QChar::ParagraphSeparator, QStringLiteral("\r\n"));
}

}  // namespace

void SearchPanel::Text1_DblClick() {
  const QString selected = selectedHistory(*Text2);
  QTextCursor cursor = Text2->textCursor();
  cursor.clearSelection();
  Text2->setTextCursor(cursor);
  Text1->setText(selected);
}

void SearchPanel::Text2_DblClick() { Text1->setText(selectedHistory(*Text2)); }

// The history's file keeps it between two double quotes, so a quote in it
// would end the history there at the next start: one typed or pasted is
// taken out at once, with a word, as the search box refuses a line break.
void SearchPanel::Text2_Change() {
  QTextDocument& history = *Text2->document();
  QTextCursor quote = history.find(QStringLiteral("\""));
  if (quote.isNull()) return;
  QTextCursor oneEdit(&history);  // one change, undone as one
  oneEdit.beginEditBlock();
  for (; !quote.isNull(); quote = history.find(QStringLiteral("\""), quote)) quote.removeSelectedText();
  oneEdit.endEditBlock();
  MsgBox(QStringLiteral("The search history cannot contain a double quote (\"): its file would end the history there. "
                        "The quote was taken out."));
}

void SearchPanel::AddToHistory(const QString& searchText) {
  if (textBoxText(*Text2).contains(CorpusLines::trimBlanks(searchText))) return;
  Text2->moveCursor(QTextCursor::End);
  Text2->insertPlainText(searchText + u'\n');
  Text2->moveCursor(QTextCursor::End);
}

void SearchPanel::ReadSearchHistoryFile() {
  OpenedHistory.reset();
  const auto bytes = SearchHistoryFile.read();
  if (!bytes) return;
  if (const std::optional<QString> history = QuotedField::decode(*bytes)) {
    Text2->setPlainText(TextFiles::withLf(*history));
    OpenedHistory = OpenedFile{*bytes, textBoxText(*Text2)};
  } else {
    SearchHistoryFile.refuse(
        QStringLiteral("it holds no double quote, so it is not a search history; it is left as it was"));
  }
}

// Characters the file cannot hold are named first; Cancel keeps the file as
// it was. A history the user left as it was read is written back as it was.
void SearchPanel::WriteSearchHistoryFile() {
  const QString shown = textBoxText(*Text2);
  const QString history = TextFiles::withCrLf(shown);
  if (history.size() < kShortestSavedHistory)
    SearchHistoryFile.remove();
  else if (const std::optional<QByteArray> kept = unchangedBytes(OpenedHistory, shown))
    SearchHistoryFile.write(*kept);
  else if (SearchHistoryFile.readFailed() || AcceptEncodingLoss(history, QStringLiteral("The search history file")))
    SearchHistoryFile.write(QuotedField::encode(history));
}
