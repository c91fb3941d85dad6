#include "export/PageBrowser.h"

#include <QMimeData>
#include <QTextCursor>
#include <QTextDocumentFragment>
#include <QWheelEvent>

namespace {

const QString kPlainText = QStringLiteral("text/plain");
const QString kHtml = QStringLiteral("text/html");

// The selection as copied, made into text or HTML only when asked for: a
// drag selecting thousands of verses offers the selection at every move of
// the mouse, and only a paste reads it.
class CopiedSelection : public QMimeData {
 public:
  explicit CopiedSelection(const QTextDocumentFragment& selection) : selection_(selection) {}

  QStringList formats() const override { return {kPlainText, kHtml}; }

 protected:
  QVariant retrieveData(const QString& format, QMetaType) const override {
    if (format == kPlainText) return selection_.toPlainText().remove(QChar::ObjectReplacementCharacter);
    if (format == kHtml) return selection_.toHtml();
    return {};
  }

 private:
  const QTextDocumentFragment selection_;
};

}  // namespace

QMimeData* PageBrowser::createMimeDataFromSelection() const {
  return new CopiedSelection(textCursor().selection());
}

QString PageBrowser::focusedLink() const {
  QTextCursor at = textCursor();
  if (!at.hasSelection()) return {};
  at.setPosition(at.selectionStart());
  at.movePosition(QTextCursor::NextCharacter);
  return at.charFormat().anchorHref();
}

void PageBrowser::wheelEvent(QWheelEvent* event) {
  // A zoom would also have the whole page laid out again, which for a page
  // of thousands of verses holds the window up.
  if (event->modifiers() & Qt::ControlModifier) {
    event->accept();
    return;
  }
  QTextBrowser::wheelEvent(event);
}
