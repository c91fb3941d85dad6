// The viewer's own page reader on any page a log can be: read in slices of
// any size it gives what it gives read at once (or finds the page
// unreadable both ways), no block it hands out is longer than its limit,
// and its cost follows the page's length alone: the page repeated to a few
// tens of thousands of characters is read within a budget per character.
#include <time.h>

#include <QColor>
#include <limits>
#include <optional>
#include <vector>

#include "export/PageMarkup.h"
#include "fuzz/FuzzCheck.h"
#include "fuzz/FuzzInput.h"
#include "platform/Windows1252.h"

namespace {

// Generous for the sanitizers and a busy machine; a reader whose cost grows
// with the square of the elements left open takes tens of times longer.
constexpr double kFixedMs = 100;
constexpr double kMsPerThousandCharacters = 3;
constexpr qsizetype kRepeatedTo = 65536;

bool sameRun(const PageRun& a, const PageRun& b) {
  return a.text == b.text && a.image == b.image && a.looksLike(b);
}

bool sameBlocks(const std::vector<PageBlock>& a, const std::vector<PageBlock>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    const PageBlock& x = a[i];
    const PageBlock& y = b[i];
    if (x.kind != y.kind || x.alignment != y.alignment || x.topMargin != y.topMargin ||
        x.bottomMargin != y.bottomMargin || x.ruleColor != y.ruleColor || x.runs.size() != y.runs.size())
      return false;
    for (size_t r = 0; r < x.runs.size(); ++r)
      if (!sameRun(x.runs[r], y.runs[r])) return false;
  }
  return true;
}

std::optional<std::vector<PageBlock>> atOnce(const QString& html) {
  PageMarkup markup(html);
  std::vector<PageBlock> blocks;
  if (!markup.readBlocks(std::numeric_limits<size_t>::max(), blocks, std::numeric_limits<qsizetype>::max()))
    return std::nullopt;
  FUZZ_CHECK(markup.atEnd());
  return blocks;
}

// Slices of a few blocks or a few characters, as the input says.
std::optional<std::vector<PageBlock>> inSlices(const QString& html, uint8_t blocksAtATime, uint8_t charactersAtATime) {
  PageMarkup markup(html);
  std::vector<PageBlock> blocks;
  const size_t count = 1 + blocksAtATime % 8;
  const qsizetype characters = 1 + charactersAtATime;
  do {
    if (!markup.readBlocks(count, blocks, characters)) return std::nullopt;
  } while (!markup.atEnd());
  if (!markup.readBlocks(count, blocks, characters)) return std::nullopt;
  return blocks;
}

double processorMs() {
  timespec now{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzInput input(data, size);
  const uint8_t blocksAtATime = input.byte();
  const uint8_t charactersAtATime = input.byte();
  // As the viewer reads a page: up to its first NUL, in the files' code page.
  QByteArray bytes = input.rest();
  if (const qsizetype nul = bytes.indexOf('\0'); nul >= 0) bytes.truncate(nul);
  const QString html = Windows1252::decode(bytes);

  const auto whole = atOnce(html);
  const auto sliced = inSlices(html, blocksAtATime, charactersAtATime);
  FUZZ_CHECK(whole.has_value() == sliced.has_value());
  if (whole) {
    FUZZ_CHECK(sameBlocks(*whole, *sliced));
    for (const PageBlock& block : *whole) {
      qsizetype length = 0;
      for (const PageRun& run : block.runs) length += run.image.isEmpty() ? run.text.size() : 1;
      FUZZ_CHECK(length <= PageMarkup::kLongestBlock + 1);  // + 1: a character of two units stays whole
    }
  }

  if (html.isEmpty()) return 0;
  const QString repeated = html.repeated(std::max<qsizetype>(1, kRepeatedTo / html.size()));
  const double budget = kFixedMs + kMsPerThousandCharacters * repeated.size() / 1000.0;
  // The quicker of two reads: a cost that grows too fast is slow every time,
  // a machine busy elsewhere only now and then.
  double took = budget;
  for (int attempt = 0; attempt < 2 && took >= budget; ++attempt) {
    const double start = processorMs();
    atOnce(repeated);
    took = processorMs() - start;
  }
  FUZZ_CHECK(took < budget);
  return 0;
}
