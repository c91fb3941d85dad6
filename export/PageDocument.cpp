#include "export/PageDocument.h"

#include <QDir>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QUrl>

#include "export/PageMarkup.h"
#include "export/PictureDensity.h"
#include "export/RuleObject.h"
#include "platform/TextFiles.h"

namespace PageDocument {

namespace {

// Blocks less than half a pixel apart are laid into one block, a line each:
// a page of thousands of such rows (a verse each) costs a text layout per
// block, more than its text. A joined block stays short enough to lay out
// again quickly each time a row is added to it.
constexpr qreal kJoinedGap = 0.5;
constexpr int kLongestJoinedBlock = 4 * PageMarkup::kLongestBlock;

int lengthOf(const PageBlock& block) {
  int length = 0;
  for (const PageRun& run : block.runs) length += run.image.isEmpty() ? run.text.size() : 1;
  return length;
}

bool joinsLast(const QTextCursor& end, const PageBlock& block) {
  const QTextBlock last = end.block();
  const QTextBlockFormat format = last.blockFormat();
  return block.kind == PageBlock::Kind::Text && format.alignment() == block.alignment &&
         format.bottomMargin() + block.topMargin < kJoinedGap &&
         last.length() + lengthOf(block) <= kLongestJoinedBlock;
}

// The line ends in the look of the text before it, so that no run is cut in
// two for it, but outside any link or picture.
void breakLine(QTextCursor& end, const PageBlock& block) {
  QTextCharFormat format = end.charFormat();
  if (format.objectType() != QTextFormat::NoObject) {
    format = QTextCharFormat();
  } else if (format.isAnchor()) {
    format.setAnchor(false);
    format.clearProperty(QTextFormat::AnchorHref);
  }
  end.insertText(QString(QChar::LineSeparator), format);
  QTextBlockFormat margins = end.blockFormat();
  if (margins.bottomMargin() == block.bottomMargin) return;
  margins.setBottomMargin(block.bottomMargin);
  end.setBlockFormat(margins);
}

QTextBlockFormat blockFormat(const PageBlock& block) {
  QTextBlockFormat format;
  format.setAlignment(block.alignment);
  format.setTopMargin(block.topMargin);
  format.setBottomMargin(block.bottomMargin);
  return format;
}

QTextCharFormat charFormat(const PageRun& run) {
  QTextCharFormat format;
  format.setForeground(run.color);
  if (run.bold) format.setFontWeight(QFont::Bold);
  if (run.pixelSize) format.setProperty(QTextFormat::FontPixelSize, run.pixelSize);
  if (run.link) {
    format.setAnchor(true);
    format.setAnchorHref(run.href);
    format.setFontUnderline(true);
  }
  return format;
}

// The picture is read here, so that its resolution sets its size; one that
// cannot be read is left to the view's own loading.
void insertPicture(QTextCursor& end, const PageRun& run, const QString& folder) {
  QTextImageFormat format;
  format.setName(run.image);
  const QUrl url(run.image);
  const QString path = url.isLocalFile() ? url.toLocalFile() : QDir(folder).absoluteFilePath(url.path());
  QImage picture = QImage::fromData(TextFiles::readBytes(path).bytes);
  if (!picture.isNull()) {
    const double ratio = PictureDensity::ratioOf(picture);
    picture.setDevicePixelRatio(ratio);
    end.document()->addResource(QTextDocument::ImageResource, url, picture);
    format.setWidth(picture.width() / ratio);
    format.setHeight(picture.height() / ratio);
  }
  end.insertImage(format);
}

}  // namespace

void begin(QTextDocument& document, const QColor& background) {
  document.clear();
  QTextFrameFormat body = document.rootFrame()->frameFormat();
  body.setMargin(PageMarkup::kBodyMargin);
  body.setBackground(background);
  document.rootFrame()->setFrameFormat(body);
  RuleObject::enableIn(document);
}

void append(QTextCursor& end, const PageBlock& block, bool first, const QString& folder) {
  if (first)
    end.setBlockFormat(blockFormat(block));
  else if (joinsLast(end, block))
    breakLine(end, block);
  else
    end.insertBlock(blockFormat(block), QTextCharFormat());
  if (block.kind == PageBlock::Kind::Rule)
    end.insertText(QString(QChar::ObjectReplacementCharacter), RuleObject::format(block.ruleColor));
  for (const PageRun& run : block.runs) {
    if (run.image.isEmpty())
      end.insertText(run.text, charFormat(run));
    else
      insertPicture(end, run, folder);
  }
}

}  // namespace PageDocument
