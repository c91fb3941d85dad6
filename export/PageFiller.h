#pragma once
#include <QObject>
#include <QString>
#include <QTimer>
#include <optional>

#include "export/PageMarkup.h"

class QTextDocument;

// Fills a shown document with a page as it is read: the first screens at
// once, so the page shows without waiting, and the rest in short slices
// between the user's events, so a page of thousands of verses never holds
// the window up.
class PageFiller : public QObject {
  Q_OBJECT

 public:
  explicit PageFiller(QObject* parent = nullptr);

  // False, with the document untouched, when the page is not one the quick
  // reader knows.
  bool start(QTextDocument& document, const QString& html, const QString& folder);
  // Leaves the rest out: the document is about to show another page.
  void stop();

 signals:
  // Markup the quick reader does not know came after the start: the page
  // is to be read again by the general reader.
  void unreadable(const QString& html);

 private:
  void fillSlice();
  bool layingOutAgain() const;
  bool fill(size_t blocks);
  void append(const std::vector<PageBlock>& blocks);

  QTimer timer_;
  QTextDocument* document_ = nullptr;
  std::optional<PageMarkup> markup_;
  QString folder_;
  bool first_ = true;
};
