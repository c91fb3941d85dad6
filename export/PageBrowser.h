#pragma once
#include <QTextBrowser>

// The text browser of the web view. A rule is one object character in the
// page's text: what is copied leaves it out, as a browser copies no rule.
// A link reached with the keyboard is selected whole.
// Ctrl and the wheel do not zoom: the text's own pixel sizes would stay as
// they are, and Qt's zoom turns a font sized in pixels into a tiny point size.
class PageBrowser : public QTextBrowser {
  Q_OBJECT

 public:
  using QTextBrowser::QTextBrowser;

  // The target of the link the keyboard is on, as written; empty when none is.
  QString focusedLink() const;

 protected:
  QMimeData* createMimeDataFromSelection() const override;
  void wheelEvent(QWheelEvent* event) override;
};
