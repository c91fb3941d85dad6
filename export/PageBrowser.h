#pragma once
#include <QTextBrowser>

// The text browser of the web view. A rule is one object character in the
// page's text: what is copied leaves it out, as a browser copies no rule.
class PageBrowser : public QTextBrowser {
  Q_OBJECT

 public:
  using QTextBrowser::QTextBrowser;

 protected:
  QMimeData* createMimeDataFromSelection() const override;
};
