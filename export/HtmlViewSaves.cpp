// Saving the current chapter, its book or the whole text as an HTML or a
// text file in the program folder, named after its title.
#include <QLabel>
#include <QToolButton>

#include "app/Form1.h"
#include "chrome/MenuBar.h"
#include "export/HtmlPage.h"
#include "export/HtmlView.h"
#include "export/OpenWithDefaultProgram.h"
#include "export/ScopedSave.h"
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

void HtmlView::mSaveMessagestoHTMLFile_Click() { SaveScopedExport(SaveFormat::Html); }

void HtmlView::mSaveMessagestoTextFile_Click() { SaveScopedExport(SaveFormat::Text); }

void HtmlView::SaveScopedExport(SaveFormat format) {
  window_.Menus->CloseMenus();
  const QString heading = window_.LabelButtom->text();
  if (heading.isEmpty()) {
    MsgBox(QStringLiteral("Select Text First"));
    return;
  }
  const bool html = format == SaveFormat::Html;
  const ExportWriter writer = html ? &HtmlPage::build : &TextExport::build;
  const QString extension = html ? QStringLiteral(".html") : QStringLiteral(".txt");
  const ExportScope scope =
      html ? scopeOf(window_.Menus->CheckSaveChapter, window_.Menus->CheckSaveBook)
           : scopeOf(window_.Menus->CheckSaveChapterText, window_.Menus->CheckSaveBookText);
  // The session ends (and reports any failure) before the question below.
  const std::optional<QString> target = saveScopedExport(writer, extension, scope, heading);
  if (!target) return;
  const QString prompt = QStringLiteral("Saved to:  ") + *target +
                         QStringLiteral("\r\n\r\nClick OK to View File or Cancel to Close.");
  if (MsgBox(prompt, MsgButtons::OKCancel, QStringLiteral("Lumivar.html"), MsgIcon::Information) != MsgAnswer::Cancel)
    openWithDefaultProgram(*target);
}
