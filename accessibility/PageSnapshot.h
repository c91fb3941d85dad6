#pragma once
#include <QString>
#include <QStringList>
#include <optional>

#include "accessibility/PageText.h"

class Form1;

// What the main window's page shows now, as assistive technology reads it.
struct PageSnapshot {
  int top = 0;          // the display line of the first row
  QStringList rows;     // as printed; the closing motto last on the text's last page
  std::optional<PageText::Range> selection;  // the highlighted rows
  QString chapter;      // the heading text of the chapter being read

  QString text() const { return rows.join(u'\n'); }
  bool operator==(const PageSnapshot&) const = default;

  static PageSnapshot of(const Form1& form);
};
