// Saving the current chapter, its book or the whole text as an HTML or a
// text file in the program folder, named after its title.
#include <QLabel>
#include <QToolButton>

#include "app/Form1.h"
#include "app/Module1.h"
#include "export/ExportSession.h"
#include "export/HtmlPage.h"
#include "export/OpenWithDefaultProgram.h"
#include "export/SaveTarget.h"
#include "export/TextExport.h"
#include "platform/Dialogs.h"

namespace {

// The row's two boxes: chapter, book, or neither for the whole text.
ExportScope scopeOf(const QToolButton* chapterBox, const QToolButton* bookBox) {
  if (chapterBox->isChecked()) return ExportScope::Chapter;
  if (bookBox->isChecked()) return ExportScope::Book;
  return ExportScope::WholeText;
}

}  // namespace

void Form1::mSaveMessagestoHTMLFile_Click() { SaveScopedExport(SaveFormat::Html); }

void Form1::mSaveMessagestoTextFile_Click() { SaveScopedExport(SaveFormat::Text); }

void Form1::SaveScopedExport(SaveFormat format) {
  CloseMenus();
  const QString heading = LabelButtom->text();
  if (heading.isEmpty()) {
    MsgBox(QStringLiteral("Select Text First"));
    return;
  }
  const bool html = format == SaveFormat::Html;
  const ExportWriter writer = html ? &HtmlPage::build : &TextExport::build;
  const QString extension = html ? QStringLiteral(".html") : QStringLiteral(".txt");
  const ExportScope scope =
      html ? scopeOf(CheckSaveChapter, CheckSaveBook) : scopeOf(CheckSaveChapterText, CheckSaveBookText);
  // The working file; a chapter or a book then takes its title's name (a
  // title that is no plain file name leaves it under its working name).
  const QString working = Module1::appFile(QStringLiteral("Lumivar") + extension);
  const std::optional<QString> titled =
      scope == ExportScope::WholeText ? std::nullopt : SaveTarget::titledPath(ExportTitle(scope, heading), extension);
  const QString target = titled.value_or(working);
  {
    ExportSession session;
    const QByteArray bytes = session.build(writer, scope, heading);
    if (!session.write(working, bytes, TextFiles::Durability::Synced, target)) return;
    if (titled && !session.rename(working, *titled)) return;
  }
  const QString prompt = QStringLiteral("Saved to:  ") + target +
                         QStringLiteral("\r\n\r\nClick OK to View File or Cancel to Close.");
  if (MsgBox(prompt, MsgButtons::OKCancel, QStringLiteral("Lumivar.html"), MsgIcon::Information) != MsgAnswer::Cancel)
    openWithDefaultProgram(target);
}
