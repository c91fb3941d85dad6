#pragma once
#include <QByteArray>
#include <QString>
#include <string_view>

// The search text as the match rule compares it: lower-cased and held as
// Windows-1252 bytes, the form of the lower-cased copy of the text. Finding
// it tests sixteen places per step, so a pass over the whole text stays
// short even for words whose letters are common.
class SearchPattern {
 public:
  explicit SearchPattern(const QString& searchText);

  // False for an empty text, and for one that holds a character the text's
  // encoding cannot (such a text occurs nowhere).
  bool canMatch() const { return canMatch_; }
  qsizetype size() const { return bytes_.size(); }

  // The first occurrence starting at or after from, or -1.
  qsizetype find(std::string_view haystack, qsizetype from = 0) const;

 private:
  QByteArray bytes_;
  bool canMatch_ = false;
  qsizetype rarest_ = 0;  // the places of the pattern's two least common bytes
  qsizetype second_ = 0;
};
