/*
 * Draws horizontal rules as text objects: a character carrying the format's object type is sized
 * and painted by the handler that enableIn registers with the document's layout.
 */
#include "export/RuleObject.h"

#include <QAbstractTextDocumentLayout>
#include <QPainter>
#include <QTextDocument>
#include <QTextFrame>
#include <algorithm>

namespace {

constexpr qreal kThickness = 2;

}  // namespace

void RuleObject::enableIn(QTextDocument& document) {
  // A handler already parented to this document is reused, so enabling it twice makes no second
  // one.
  RuleObject* handler = document.findChild<RuleObject*>(QString(), Qt::FindDirectChildrenOnly);
  if (!handler) handler = new RuleObject(&document);
  document.documentLayout()->registerHandler(kObjectType, handler);
}

QTextCharFormat RuleObject::format(const QColor& color) {
  QTextCharFormat rule;
  rule.setObjectType(kObjectType);
  rule.setForeground(color);
  // The line holds the rule alone: no text height around it.
  rule.setProperty(QTextFormat::FontPixelSize, 1);
  return rule;
}

QSizeF RuleObject::intrinsicSize(QTextDocument* document, int, const QTextFormat&) {
  const QTextFrameFormat body = document->rootFrame()->frameFormat();
  // Rules span the page inside the body frame's margins, border and padding, and are never
  // negative: an 800-pixel page with 8-pixel margins gives a rule 784 wide and 2 high.
  const qreal width =
      document->pageSize().width() - body.leftMargin() - body.rightMargin() - 2 * (body.border() + body.padding());
  return {std::max<qreal>(0, width), kThickness};
}

void RuleObject::drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int, const QTextFormat& format) {
  painter->fillRect(rect, format.foreground());
}
