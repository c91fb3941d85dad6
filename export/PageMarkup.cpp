#include "export/PageMarkup.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <iterator>

namespace {

constexpr qreal kParagraphMargin = PageMarkup::kDefaultPixelSize;  // 1em
constexpr qreal kRuleMargin = PageMarkup::kDefaultPixelSize / 2.0;  // 0.5em

bool isSpace(QChar c) { return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r' || c == u'\f'; }
bool isAsciiLetter(QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }
bool isAsciiAlnum(QChar c) { return isAsciiLetter(c) || (c >= u'0' && c <= u'9'); }

std::optional<QColor> colorValue(const QString& text) {
  const QColor color = QColor::fromString(text.trimmed());
  if (!color.isValid()) return std::nullopt;
  return color;
}

// "1pt", "16px", "0.5em" in pixels.
std::optional<qreal> lengthValue(QStringView text) {
  text = text.trimmed();
  struct Unit {
    QStringView suffix;
    qreal pixels;
  };
  for (const Unit unit :
       {Unit{u"pt", 96.0 / 72.0}, Unit{u"px", 1.0}, Unit{u"em", qreal(PageMarkup::kDefaultPixelSize)}}) {
    if (!text.endsWith(unit.suffix)) continue;
    bool ok = false;
    const qreal number = text.chopped(2).trimmed().toDouble(&ok);
    if (ok) return number * unit.pixels;
  }
  if (text == u"0") return 0.0;
  return std::nullopt;
}

// The style attribute of a paragraph: its top and bottom margins only.
bool readMargins(QStringView style, qreal& top, qreal& bottom) {
  for (QStringView declaration : style.split(u';')) {
    if (declaration.trimmed().isEmpty()) continue;
    const qsizetype colon = declaration.indexOf(u':');
    if (colon < 0) return false;
    const QStringView property = declaration.left(colon).trimmed();
    const std::optional<qreal> length = lengthValue(declaration.mid(colon + 1));
    if (!length) return false;
    if (property.compare(u"margin-top", Qt::CaseInsensitive) == 0)
      top = *length;
    else if (property.compare(u"margin-bottom", Qt::CaseInsensitive) == 0)
      bottom = *length;
    else
      return false;
  }
  return true;
}

std::optional<Qt::Alignment> alignmentValue(const QString& text) {
  static const QHash<QString, Qt::Alignment> alignments = {{QStringLiteral("left"), Qt::AlignLeft},
                                                           {QStringLiteral("center"), Qt::AlignHCenter},
                                                           {QStringLiteral("right"), Qt::AlignRight},
                                                           {QStringLiteral("justify"), Qt::AlignJustify}};
  const auto found = alignments.constFind(text.trimmed().toLower());
  if (found == alignments.constEnd()) return std::nullopt;
  return *found;
}

// "4", "+1", "-2": one of the seven sizes, counted from 3.
std::optional<int> fontSizeValue(const QString& text) {
  const QString value = text.trimmed();
  bool ok = false;
  const int number = value.toInt(&ok);
  if (!ok) return std::nullopt;
  const bool relative = value.startsWith(u'+') || value.startsWith(u'-');
  return PageMarkup::fontSizePixels(relative ? 3 + number : number);
}

}  // namespace

// Only the attributes named may appear, each read by its handler.
bool PageMarkup::onlyThese(const Attributes& attributes, std::initializer_list<QStringView> names) {
  return std::all_of(attributes.begin(), attributes.end(), [&](const Attribute& attribute) {
    return std::find(names.begin(), names.end(), attribute.name) != names.end();
  });
}

int PageMarkup::fontSizePixels(int htmlSize) {
  static constexpr std::array<int, 7> kSizes = {10, 13, 16, 18, 24, 32, 48};
  return kSizes[std::clamp(htmlSize, 1, 7) - 1];
}

PageMarkup::PageMarkup(QString html) : html_(std::move(html)) {}

bool PageMarkup::readBlocks(size_t count, std::vector<PageBlock>& into, qsizetype characters) {
  const size_t wanted = blocks_.size() + count;
  const qsizetype until = at_ + std::min(characters, html_.size() - at_);
  while (at_ < html_.size() && blocks_.size() < wanted && at_ < until) {
    if (!readStep()) return false;
  }
  if (at_ >= html_.size()) closeBlock();
  std::move(blocks_.begin(), blocks_.end(), std::back_inserter(into));
  blocks_.clear();
  return true;
}

// Text up to the next "<" or "&" (a long one a part at a time), then what
// begins there. Where those are is looked for again only once passed (a
// page may hold no "&" at all).
bool PageMarkup::readStep() {
  for (auto [c, found] : {std::pair{u'<', &nextMarkup_}, std::pair{u'&', &nextReference_}}) {
    if (*found != html_.size() && *found < at_) {
      *found = html_.indexOf(c, at_);
      if (*found < 0) *found = html_.size();
    }
  }
  const qsizetype next = std::min(nextMarkup_, nextReference_);
  if (next - at_ > kCharactersAtATime) {
    qsizetype part = kCharactersAtATime;
    if (html_[at_ + part - 1].isHighSurrogate()) --part;  // a character stays whole
    text(QStringView(html_).mid(at_, part));
    at_ += part;
    return true;
  }
  text(QStringView(html_).mid(at_, next - at_));
  at_ = next;
  if (at_ == html_.size()) return true;
  if (html_[at_] == u'<') return readMarkup();
  QString character;
  if (!readReference(character)) return false;
  text(character);
  return true;
}

// At a "<": a tag, a comment or a declaration; or a plain "<" in the text.
bool PageMarkup::readMarkup() {
  const QStringView rest = QStringView(html_).mid(at_);
  if (rest.startsWith(u"<!--")) return skipPast(u"-->");
  if (rest.startsWith(u"<!") || rest.startsWith(u"<?")) return skipPast(u">");
  if (rest.size() > 1 && isAsciiLetter(rest[1])) return readTag(false);
  if (rest.size() > 2 && rest[1] == u'/' && isAsciiLetter(rest[2])) return readTag(true);
  if (rest.size() > 1 && rest[1] == u'/') return false;
  text(u"<");
  ++at_;
  return true;
}

bool PageMarkup::skipPast(QStringView end) {
  const qsizetype found = html_.indexOf(end, at_);
  if (found < 0) return false;
  at_ = found + end.size();
  return true;
}

bool PageMarkup::readTag(bool end) {
  at_ += end ? 2 : 1;
  QString name;
  Attributes attributes;
  if (!readName(name) || !readAttributes(attributes)) return false;
  if (end) return endTag(name);
  if (name == u"title") return skipPast(u"</title") && skipPast(u">");
  return startTag(name, attributes);
}

bool PageMarkup::readName(QString& name) {
  const qsizetype start = at_;
  while (at_ < html_.size() && !isSpace(html_[at_]) && html_[at_] != u'/' && html_[at_] != u'>' &&
         (at_ == start || html_[at_] != u'='))
    ++at_;
  name = QStringView(html_).mid(start, at_ - start).toString().toLower();
  return !name.isEmpty();
}

// Up to and past the tag's ">"; a missing blank between attributes is
// forgiven, as browsers do.
bool PageMarkup::readAttributes(Attributes& attributes) {
  for (;;) {
    while (at_ < html_.size() && (isSpace(html_[at_]) || html_[at_] == u'/')) ++at_;
    if (at_ >= html_.size()) return false;
    if (html_[at_] == u'>') {
      ++at_;
      return true;
    }
    Attribute attribute;
    if (!readName(attribute.name)) return false;
    while (at_ < html_.size() && isSpace(html_[at_])) ++at_;
    if (at_ < html_.size() && html_[at_] == u'=') {
      ++at_;
      if (!readValue(attribute.value)) return false;
    }
    attributes.push_back(std::move(attribute));
  }
}

bool PageMarkup::readValue(QString& value) {
  while (at_ < html_.size() && isSpace(html_[at_])) ++at_;
  if (at_ >= html_.size()) return false;
  const QChar quote = html_[at_];
  const bool quoted = quote == u'"' || quote == u'\'';
  if (quoted) ++at_;
  while (at_ < html_.size()) {
    const QChar c = html_[at_];
    if (quoted ? c == quote : (isSpace(c) || c == u'>')) break;
    if (c == u'&') {
      if (!readReference(value)) return false;
      continue;
    }
    value += c;
    ++at_;
  }
  if (at_ >= html_.size()) return false;
  if (quoted) ++at_;
  return true;
}

// At a "&": a character reference appended to into; a lone "&" is itself.
// A name this reader does not know leaves the page to the general reader.
bool PageMarkup::readReference(QString& into) {
  ++at_;
  if (at_ < html_.size() && html_[at_] == u'#') {
    const std::optional<char32_t> code = numericReference();
    if (!code) return false;
    into += QString::fromUcs4(&*code, 1);
    return true;
  }
  const qsizetype start = at_;
  while (at_ < html_.size() && isAsciiAlnum(html_[at_])) ++at_;
  if (at_ == start) {
    into += u'&';
    return true;
  }
  static const QHash<QString, QChar> names = {{QStringLiteral("amp"), u'&'},  {QStringLiteral("lt"), u'<'},
                                              {QStringLiteral("gt"), u'>'},   {QStringLiteral("quot"), u'"'},
                                              {QStringLiteral("apos"), u'\''}, {QStringLiteral("nbsp"), QChar(0xA0)}};
  const auto found = names.constFind(html_.mid(start, at_ - start));
  if (found == names.constEnd() || at_ >= html_.size() || html_[at_] != u';') return false;
  ++at_;
  into += *found;
  return true;
}

// After "&#": decimal or "x" and hexadecimal digits, then ";".
std::optional<char32_t> PageMarkup::numericReference() {
  ++at_;
  const bool hex = at_ < html_.size() && (html_[at_] == u'x' || html_[at_] == u'X');
  if (hex) ++at_;
  const qsizetype start = at_;
  while (at_ < html_.size() && (hex ? isAsciiAlnum(html_[at_]) : html_[at_].isDigit())) ++at_;
  bool ok = false;
  const uint code = QStringView(html_).mid(start, at_ - start).toUInt(&ok, hex ? 16 : 10);
  if (!ok || at_ >= html_.size() || html_[at_] != u';') return std::nullopt;
  ++at_;
  const bool valid = code != 0 && code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF);
  return valid ? char32_t(code) : char32_t(0xFFFD);
}

bool PageMarkup::startTag(const QString& name, const Attributes& attributes) {
  if (name == u"html" || name == u"head") return attributes.empty();
  if (name == u"body") return bodyTag(attributes);
  if (name == u"p") return paragraphTag(attributes);
  if (name == u"hr") return ruleTag(attributes);
  if (name == u"img") return imageTag(attributes);
  if (name == u"br") {
    trimTrailingSpace();
    append(QString(QChar::LineSeparator));
    lastWasSpace_ = true;  // blanks at the start of the new line go
    return attributes.empty();
  }
  return formattingTag(name, attributes);
}

bool PageMarkup::bodyTag(const Attributes& attributes) {
  if (!onlyThese(attributes, {u"bgcolor", u"text"})) return false;
  for (const Attribute& attribute : attributes) {
    const std::optional<QColor> color = colorValue(attribute.value);
    if (!color) return false;
    (attribute.name == u"bgcolor" ? background_ : textColor_) = *color;
  }
  return true;
}

bool PageMarkup::paragraphTag(const Attributes& attributes) {
  if (!onlyThese(attributes, {u"align", u"style"})) return false;
  closeBlock();
  PageBlock& block = openBlock();
  blockIsParagraph_ = true;
  block.topMargin = block.bottomMargin = kParagraphMargin;
  for (const Attribute& attribute : attributes) {
    if (attribute.name == u"style") {
      if (!readMargins(attribute.value, block.topMargin, block.bottomMargin)) return false;
    } else if (const std::optional<Qt::Alignment> alignment = alignmentValue(attribute.value)) {
      block.alignment = *alignment;
    } else {
      return false;
    }
  }
  return true;
}

// A rule: two pixels of its colour (a browser's grey without one), half a
// line above and below.
bool PageMarkup::ruleTag(const Attributes& attributes) {
  if (!onlyThese(attributes, {u"color"})) return false;
  closeBlock();
  PageBlock& rule = openBlock();
  rule.kind = PageBlock::Kind::Rule;
  rule.topMargin = rule.bottomMargin = kRuleMargin;
  rule.ruleColor = QColor(0x9A, 0x9A, 0x9A);
  if (!attributes.empty()) {
    const std::optional<QColor> color = colorValue(attributes.front().value);
    if (!color) return false;
    rule.ruleColor = *color;
  }
  blockHasContent_ = true;
  closeBlock();
  return true;
}

bool PageMarkup::formattingTag(const QString& name, const Attributes& attributes) {
  Formatting formatting;
  if (name == u"b") {
    if (!attributes.empty()) return false;
  } else if (name == u"a") {
    if (!onlyThese(attributes, {u"href"})) return false;
    closeFormatting(Tag::Link);  // a link inside a link ends the first
    if (attributes.empty()) return true;
    formatting.tag = Tag::Link;
    formatting.href = attributes.front().value;
  } else if (name == u"font") {
    formatting.tag = Tag::Font;
    if (!onlyThese(attributes, {u"color", u"size"})) return false;
    for (const Attribute& attribute : attributes) {
      if (attribute.name == u"color" && !(formatting.color = colorValue(attribute.value))) return false;
      if (attribute.name == u"size") {
        const std::optional<int> size = fontSizeValue(attribute.value);
        if (!size) return false;
        formatting.pixelSize = *size;
      }
    }
  } else {
    return false;
  }
  openFormatting(std::move(formatting));
  return true;
}

bool PageMarkup::imageTag(const Attributes& attributes) {
  if (attributes.size() != 1 || attributes.front().name != u"src") return false;
  PageRun picture = styledRun();
  picture.image = attributes.front().value;
  openBlock().runs.push_back(std::move(picture));
  blockHasContent_ = true;
  lastWasSpace_ = false;
  grown(1);
  return true;
}

bool PageMarkup::endTag(const QString& name) {
  if (name == u"html" || name == u"head" || name == u"body" || name == u"title") return true;
  if (name == u"p") {
    // Without an open paragraph a browser makes an empty one.
    if (!blockIsParagraph_) paragraphTag({});
    closeBlock();
    return true;
  }
  if (name == u"b")
    closeFormatting(Tag::Bold);
  else if (name == u"font")
    closeFormatting(Tag::Font);
  else if (name == u"a")
    closeFormatting(Tag::Link);
  else
    return false;
  return true;
}

std::vector<size_t>& PageMarkup::openOfTag(Tag tag) {
  switch (tag) {
    case Tag::Bold: return bold_;
    case Tag::Font: return fonts_;
    case Tag::Link: break;
  }
  return links_;
}

void PageMarkup::openFormatting(Formatting formatting) {
  const size_t at = formatting_.size();
  openOfTag(formatting.tag).push_back(at);
  if (formatting.color || formatting.tag == Tag::Link) colors_.push_back(at);
  if (formatting.pixelSize) sizes_.push_back(at);
  formatting_.push_back(std::move(formatting));
}

// The last one of that name ends; those opened after it stay in force, as a
// browser reopens them. Each element is opened, closed and let go once, so
// a page costs the same however many stay open.
void PageMarkup::closeFormatting(Tag tag) {
  std::vector<size_t>& open = openOfTag(tag);
  if (open.empty()) return;
  formatting_[open.back()].open = false;
  open.pop_back();
  while (!formatting_.empty() && !formatting_.back().open) formatting_.pop_back();
  for (std::vector<size_t>* latest : {&colors_, &sizes_})
    while (!latest->empty() && (latest->back() >= formatting_.size() || !formatting_[latest->back()].open))
      latest->pop_back();
}

// The last open font or link gives the colour, the last font with a size
// the size, the last link the target.
PageRun PageMarkup::styledRun() const {
  PageRun run;
  run.color = textColor_;
  run.bold = !bold_.empty();
  if (!colors_.empty()) {
    const Formatting& colored = formatting_[colors_.back()];
    run.color = colored.tag == Tag::Link ? linkColor() : *colored.color;
  }
  if (!sizes_.empty()) run.pixelSize = formatting_[sizes_.back()].pixelSize;
  if (!links_.empty()) {
    run.link = true;
    run.href = formatting_[links_.back()].href;
  }
  return run;
}

// White space collapses to one blank, and none at the start of a block (nor
// of a long block's next part).
void PageMarkup::text(QStringView text) {
  QString shown;
  shown.reserve(text.size());
  bool content = blockHasContent_;
  for (const QChar c : text) {
    if (!isSpace(c)) {
      shown += c;
      content = true;
      lastWasSpace_ = false;
    } else if (content && !lastWasSpace_) {
      shown += u' ';
      lastWasSpace_ = true;
    }
  }
  const bool endsInSpace = lastWasSpace_;
  for (qsizetype from = 0; from < shown.size();) {
    if (!blockHasContent_ && shown[from] == u' ') {
      ++from;
      continue;
    }
    qsizetype part = std::min(shown.size() - from, kLongestBlock - blockLength_);
    if (from + part < shown.size() && shown[from + part - 1].isHighSurrogate()) ++part;  // a character stays whole
    lastWasSpace_ = shown[from + part - 1] == u' ';  // a cut after this part trims its blank
    append(shown.mid(from, part));
    from += part;
  }
  lastWasSpace_ = endsInSpace && blockHasContent_;  // a cut trims the blank it ends with
}

void PageMarkup::append(const QString& text) {
  PageBlock& block = openBlock();
  PageRun run = styledRun();
  if (!block.runs.empty() && block.runs.back().image.isEmpty() && block.runs.back().looksLike(run)) {
    block.runs.back().text += text;
  } else {
    run.text = text;
    block.runs.push_back(std::move(run));
  }
  blockHasContent_ = true;
  grown(text.size());
}

void PageMarkup::grown(qsizetype characters) {
  blockLength_ += characters;
  if (blockLength_ >= kLongestBlock) cutBlock();
}

// The part read so far goes out as a block without a bottom margin; the
// rest follows as one without a top margin, in the same paragraph's place.
void PageMarkup::cutBlock() {
  PageBlock rest;
  rest.kind = block_->kind;
  rest.alignment = block_->alignment;
  rest.bottomMargin = block_->bottomMargin;
  block_->bottomMargin = 0;
  const bool paragraph = blockIsParagraph_;
  closeBlock();
  block_ = std::move(rest);
  blockIsParagraph_ = paragraph;
}

PageBlock& PageMarkup::openBlock() {
  // The content flags were cleared when the last block closed.
  if (!block_) {
    block_.emplace();
    blockIsParagraph_ = false;
  }
  return *block_;
}

// A block with nothing in it takes no room: its margins fold into the
// next block's, as a browser's do.
void PageMarkup::closeBlock() {
  if (!block_) return;
  trimTrailingSpace();
  PageBlock block = std::move(*block_);
  const bool empty = !blockHasContent_;
  block_.reset();
  blockIsParagraph_ = false;
  blockHasContent_ = false;
  blockLength_ = 0;
  lastWasSpace_ = false;
  if (empty) {
    collapsedMargin_ = std::max({collapsedMargin_, block.topMargin, block.bottomMargin});
    return;
  }
  block.topMargin = std::max(block.topMargin, collapsedMargin_);
  collapsedMargin_ = 0;
  // The first block's margin and the body's fold into one.
  if (firstBlock_) block.topMargin = std::max<qreal>(0, block.topMargin - kBodyMargin);
  firstBlock_ = false;
  blocks_.push_back(std::move(block));
}

void PageMarkup::trimTrailingSpace() {
  if (!block_ || !lastWasSpace_ || block_->runs.empty()) return;
  QString& last = block_->runs.back().text;
  if (last.endsWith(u' ')) last.chop(1);
  if (last.isEmpty() && block_->runs.back().image.isEmpty()) block_->runs.pop_back();
  lastWasSpace_ = false;
}

