#pragma once
#include <QByteArray>
#include <memory>

#include "corpus/CorpusLoader.h"
#include "platform/LineReader.h"

// Any bytes loaded as the program loads its text (read up to the first NUL,
// wrapped at wrapWidth); nothing when they need more lines than it holds.
inline std::unique_ptr<DisplayText> loadedText(const QByteArray& bytes, int wrapWidth) {
  auto text = std::make_unique<DisplayText>();
  LineReader reader(bytes);
  if (loadDisplayText(reader, wrapWidth, *text) != LoadOutcome::Loaded) return nullptr;
  return text;
}

// A wrap width from one input byte: 7 (the narrowest the program measures)
// to 262.
inline int wrapWidthFrom(unsigned char byte) { return 7 + byte; }
