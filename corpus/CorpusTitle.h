#pragma once
#include <QString>

// The captions cut from the title string "short title - subtitle".
namespace CorpusTitle {
// 1-based position of the first "-", 0 when there is none.
int dashPosition(const QString& title);
// The text before " -": "La Sainte Bible".
QString shortTitle(const QString& title);
// The text after "- ": "Lumivar".
QString subtitle(const QString& title);
// The closing motto of the last page, English for a title that begins "The".
QString motto(const QString& title);
}  // namespace CorpusTitle
