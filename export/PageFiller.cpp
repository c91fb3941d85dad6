#include "export/PageFiller.h"

#include <QElapsedTimer>
#include <QTextCursor>
#include <QTextDocument>

#include "export/PageDocument.h"

namespace {

// More rows than the tallest screen holds, so that it shows full at once.
constexpr size_t kFirstBlocks = 80;
// A slice reads and adds blocks a few at a time for about this long; laying
// them out takes about as long again.
constexpr qint64 kSliceMilliseconds = 8;
constexpr size_t kBlocksAtATime = 16;

}  // namespace

PageFiller::PageFiller(QObject* parent) : QObject(parent) {
  timer_.setInterval(0);
  connect(&timer_, &QTimer::timeout, this, &PageFiller::fillSlice);
}

bool PageFiller::start(QTextDocument& document, const QString& html, const QString& folder) {
  stop();
  PageMarkup markup(html);
  std::vector<PageBlock> firstBlocks;
  if (!markup.readBlocks(kFirstBlocks, firstBlocks)) return false;
  PageDocument::begin(document, markup.background());
  document_ = &document;
  markup_.emplace(std::move(markup));
  folder_ = folder;
  first_ = true;
  append(firstBlocks);
  if (!markup_->atEnd()) timer_.start();
  return true;
}

void PageFiller::stop() {
  timer_.stop();
  markup_.reset();
  document_ = nullptr;
}

void PageFiller::fillSlice() {
  QElapsedTimer slice;
  slice.start();
  while (!markup_->atEnd() && slice.elapsed() < kSliceMilliseconds)
    if (!fill(kBlocksAtATime)) return;
  if (markup_->atEnd()) stop();
}

// A page found unreadable part-way is handed back whole.
bool PageFiller::fill(size_t blocks) {
  std::vector<PageBlock> read;
  if (!markup_->readBlocks(blocks, read)) {
    const QString html = markup_->html();
    stop();
    emit unreadable(html);
    return false;
  }
  append(read);
  return true;
}

// One edit of the document, laid out when it ends.
void PageFiller::append(const std::vector<PageBlock>& blocks) {
  QTextCursor cursor(document_);
  cursor.movePosition(QTextCursor::End);
  cursor.beginEditBlock();
  for (const PageBlock& block : blocks) {
    PageDocument::append(cursor, block, first_, folder_);
    first_ = false;
  }
  cursor.endEditBlock();
}
