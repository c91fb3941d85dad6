#pragma once
#include <QObject>
#include <QTextFormat>
#include <QTextObjectInterface>

class QTextDocument;

// A rule across the page as a browser draws one: two pixels of its colour,
// as wide as the page's text, following the page's width.
class RuleObject : public QObject, public QTextObjectInterface {
  Q_OBJECT
  Q_INTERFACES(QTextObjectInterface)

 public:
  static constexpr int kObjectType = QTextFormat::UserObject + 1;

  // Lets the document draw rules; the handler lives with the document.
  static void enableIn(QTextDocument& document);
  // The character format of a rule of that colour.
  static QTextCharFormat format(const QColor& color);

  QSizeF intrinsicSize(QTextDocument* document, int position, const QTextFormat& format) override;
  void drawObject(QPainter* painter, const QRectF& rect, QTextDocument* document, int position,
                  const QTextFormat& format) override;

 private:
  using QObject::QObject;
};
