#pragma once
#include <QColor>
#include <QString>
#include <QStringView>
#include <optional>
#include <vector>

#include "export/PageContent.h"

// Reads the plain markup the program's own pages are written in (paragraphs,
// rules, bold, font colours and sizes, links, pictures, line breaks, a body
// colour) the way a browser's parser does: text between paragraphs is a
// block of its own, empty paragraphs take no room, white space collapses,
// and a font or bold left open goes on into the next paragraphs. It reads a
// few blocks at a time, so a long page can show before it is all read, and
// its cost grows with the page alone, however many elements stay open. A
// block too long to lay out at once (a paragraph that never ends) goes out
// in parts, one under the other. A page that uses anything else (named
// anchors among it, so a jump inside a page never waits for the page to be
// read) is left to the general reader.
class PageMarkup {
 public:
  // A browser's sizes, in pixels: the body's margin, the default text, and
  // the seven sizes of <font size>.
  static constexpr int kBodyMargin = 8;
  static constexpr int kDefaultPixelSize = 16;
  static int fontSizePixels(int htmlSize);
  static QColor linkColor() { return {0x00, 0x00, 0xEE}; }
  // The longest part of a block handed out at once, in characters: a
  // longer unbroken word takes a while to break into lines.
  static constexpr qsizetype kLongestBlock = 1024;
  // How much of the page one read goes through, in characters, at most
  // (and the rest of the piece of markup it is in).
  static constexpr qsizetype kCharactersAtATime = 16384;

  explicit PageMarkup(QString html);

  // Reads on until count more blocks are done, the page ends, or about so
  // many characters of it have been read, and adds the blocks done to into.
  // False when the page holds markup this reader does not know.
  bool readBlocks(size_t count, std::vector<PageBlock>& into, qsizetype characters = kCharactersAtATime);
  bool atEnd() const { return at_ >= html_.size(); }
  // The page's colour, known once its body was read.
  QColor background() const { return background_; }
  const QString& html() const { return html_; }

 private:
  // An inline element: a bold, a font or a link.
  enum class Tag { Bold, Font, Link };
  struct Formatting {
    Tag tag = Tag::Bold;
    std::optional<QColor> color;
    int pixelSize = 0;
    QString href;
    bool open = true;
  };
  struct Attribute {
    QString name;
    QString value;
  };
  using Attributes = std::vector<Attribute>;

  bool readStep();
  bool readMarkup();
  bool readTag(bool end);
  bool readName(QString& name);
  bool readAttributes(Attributes& attributes);
  bool readValue(QString& value);
  bool readReference(QString& into);
  std::optional<char32_t> numericReference();
  bool skipPast(QStringView end);
  bool startTag(const QString& name, const Attributes& attributes);
  bool bodyTag(const Attributes& attributes);
  bool paragraphTag(const Attributes& attributes);
  bool ruleTag(const Attributes& attributes);
  bool formattingTag(const QString& name, const Attributes& attributes);
  bool imageTag(const Attributes& attributes);
  bool endTag(const QString& name);
  void openFormatting(Formatting formatting);
  void closeFormatting(Tag tag);
  std::vector<size_t>& openOfTag(Tag tag);
  static bool onlyThese(const Attributes& attributes, std::initializer_list<QStringView> names);

  void text(QStringView text);
  void append(const QString& text);
  PageBlock& openBlock();
  void grown(qsizetype characters);
  void cutBlock();
  void closeBlock();
  void trimTrailingSpace();
  PageRun styledRun() const;

  QString html_;
  qsizetype at_ = 0;
  qsizetype nextMarkup_ = -1;
  qsizetype nextReference_ = -1;
  QColor background_ = Qt::white;
  QColor textColor_ = Qt::black;
  // The elements opened, in order; a closed one stays until nothing open
  // follows it. Beside it, where in it the open ones of each kind are, and
  // those that give a colour (a font's, a link's) and a size, latest last:
  // the look of the text comes from the last of each at once.
  std::vector<Formatting> formatting_;
  std::vector<size_t> bold_, fonts_, links_, colors_, sizes_;
  std::vector<PageBlock> blocks_;  // done, not yet handed out
  std::optional<PageBlock> block_;
  bool firstBlock_ = true;
  bool blockIsParagraph_ = false;
  bool blockHasContent_ = false;
  qsizetype blockLength_ = 0;  // characters in the block's part not yet handed out
  bool lastWasSpace_ = false;
  qreal collapsedMargin_ = 0;  // of empty paragraphs, given to the next block
};
