/*
 * Builds DisplayText objects for the search tests through loadDisplayText at a chosen wrap width.
 * The text comes either from given lines or from the embedded corpus. loadedText and embeddedText
 * ignore the load outcome. twoBooks supplies a small two-book corpus, and fullTextEmbedded tells
 * whether the embedded data reaches the last chapter.
 */
#pragma once
#include <QStringList>
#include <memory>

#include "corpus/CorpusLoader.h"
#include "platform/EmbeddedResources.h"
#include "platform/LineReader.h"
#include "platform/Windows1252.h"

// Small texts in the corpus format for the search tests, loaded as the
// program loads its own.
inline std::unique_ptr<DisplayText> loadedText(const QStringList& lines, int wrapWidth = 79) {
  auto text = std::make_unique<DisplayText>();
  // The lines are joined with CRLF and encoded as Windows-1252, so the reader gets bytes in the
  // same form as the embedded corpus data.
  LineReader reader(Windows1252::encode(lines.join(QStringLiteral("\r\n"))));
  loadDisplayText(reader, wrapWidth, *text);
  return text;
}

inline std::unique_ptr<DisplayText> embeddedText(int wrapWidth = 79) {
  auto text = std::make_unique<DisplayText>();
  LineReader reader(EmbeddedResources::customData(EmbeddedResources::kCorpusText));
  loadDisplayText(reader, wrapWidth, *text);
  return text;
}

inline bool fullTextEmbedded() {
  // The embedded data counts as the full text only when it holds the heading of chapter 22 of the
  // Apocalypse.
  return EmbeddedResources::customData(EmbeddedResources::kCorpusText).contains("~Apocalypse de St Jean - Chapitre 22");
}

// Two books, three chapters; one verse long enough to wrap at width 30.
inline QStringList twoBooks() {
  // Each heading starts with '~' and is followed by a blank line. The verses mix "1." and "2  "
  // numbering, and the text varies in case and accents. The list ends with a "....." line.
  return {QStringLiteral("~Livre Un - Chapitre 1"),
          QString(),
          QStringLiteral(" 1. Au commencement était la Parole, parole de vie."),
          QStringLiteral(" 2  Et la PAROLE était avec Dieu; amour et Amour."),
          QStringLiteral(" 10  Élan vers l'ÉTÉ."),
          QString(),
          QStringLiteral("~Livre Un - Chapitre 2"),
          QString(),
          QStringLiteral(" 1. Rien ici."),
          QStringLiteral(" 2  Encore la parole."),
          QString(),
          QStringLiteral("~Autre Livre - Chapitre 1"),
          QString(),
          QStringLiteral(" 1. La parole d'un autre livre."),
          QStringLiteral(".....")};
}
