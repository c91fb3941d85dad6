#pragma once
#include <QByteArray>
#include <algorithm>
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

// A text loaded again for each input. Making its 100,002 strings anew would
// take most of a run, so only the lines the last input can have written are
// emptied: every display line but the last takes at least two bytes (its
// characters or its line end), and a text loaded whole keeps only its own.
class ReusedText {
 public:
  const DisplayText* load(const QByteArray& bytes, int wrapWidth) {
    const int kept = static_cast<int>(text_->SourceLines.size()) - 1;
    for (int i = 0; i <= std::min(used_, kept); ++i) {
      text_->SourceLines[i].clear();
      text_->DisplayLines[i].clear();
    }
    text_->Books.clear();
    text_->FirstBookChapters.clear();
    text_->DisplayLineCount = 0;
    used_ = static_cast<int>(std::min<qsizetype>(DisplayText::kCapacity, bytes.size() + 2));
    LineReader reader(bytes);
    return loadDisplayText(reader, wrapWidth, *text_) == LoadOutcome::Loaded ? text_.get() : nullptr;
  }

 private:
  std::unique_ptr<DisplayText> text_ = std::make_unique<DisplayText>();
  int used_ = 0;
};

// A wrap width from one input byte: 7 (the narrowest the program measures)
// to 262.
inline int wrapWidthFrom(unsigned char byte) { return 7 + byte; }
