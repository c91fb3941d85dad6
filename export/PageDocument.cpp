#include "export/PageDocument.h"

#include <QDir>
#include <QImage>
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
