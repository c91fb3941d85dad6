#include "export/PageFiller.h"

#include <QElapsedTimer>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTextDocument>

#include "export/PageDocument.h"

namespace {

// More rows than the tallest screen holds, so that it shows full at once.
constexpr size_t kFirstBlocks = 80;
// A slice reads and adds blocks a few at a time for about this long; laying
// them out takes about as long again.
constexpr qint64 kSliceMilliseconds = 8;
constexpr size_t kBlocksAtATime = 16;
// How often a filler waiting for the document's own layout looks again.
constexpr int kLayoutStepMilliseconds = 10;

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
  // While the document lays the whole page out again (after a new width or
  // font) it does so a step at a time between events; a block added at the
  // end now would make it lay out everything before that block at once.
  if (layingOutAgain()) {
    timer_.setInterval(kLayoutStepMilliseconds);
    return;
  }
  timer_.setInterval(0);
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

bool PageFiller::layingOutAgain() const {
  // A document without a page size lays nothing out; one that lays out again
  // has let every block's lines go and makes them anew from the top.
  return !document_->pageSize().isNull() && document_->lastBlock().layout()->lineCount() == 0;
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
