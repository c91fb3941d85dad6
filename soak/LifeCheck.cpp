/*
 * Checks that closing the main window saves what the next start needs. capture reads the form's
 * bookmarks, search history, window state, size and page font size, plus the history file and the
 * count of message boxes, before the close. checkFiles then reads the files written at the close
 * and fails the soak on any difference or leftover scratch file, and checkHistory sets
 * historyReloaded_, the history the next start should show. checkReloaded compares a fresh window
 * with the same values; saveExpected and loadExpected carry them through a file in one fixed field
 * order.
 */
#include "soak/LifeCheck.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <cmath>

#include "app/Module1.h"
#include "app/Moduleini.h"
#include "app/QuotedField.h"
#include "app/ScratchFiles.h"
#include "app/SettingsValues.h"
#include "bookmarks/BookmarkItems.h"
#include "bookmarks/BookmarksPanel.h"
#include "platform/LineReader.h"
#include "platform/TextBoxText.h"
#include "platform/TextFiles.h"
#include "platform/Twips.h"
#include "platform/Windows1252.h"
#include "search/SearchPanel.h"
#include "soak/RandomDialogs.h"
#include "soak/SoakFailure.h"

namespace {

constexpr double kOnePixel = 15;  // twips, at the offscreen screen's resolution
const QString kHistoryLossWarning = QStringLiteral("The search history file keeps Western European text only.");
const QString kHistoryFileName = QStringLiteral("SearchLumivar.dat");

// Text round-tripped through Windows-1252, so what the user typed compares with what a file in
// that encoding can give back.
QString asTheFileKeepsIt(const QString& text) { return Windows1252::decode(Windows1252::encode(text)); }

// Messages keep the first 200 characters, with "..." after a longer text.
QString shortened(const QString& text) {
  constexpr qsizetype kShown = 200;
  return text.size() > kShown ? text.left(kShown) + QStringLiteral("...") : text;
}

// A user file, read as the program reads it; fails the soak when unreadable.
std::optional<QByteArray> readUserFile(const QString& name) {
  // A failed read ends the soak; a result with nothing read yields nullopt, which the checks treat
  // as no file.
  const TextFiles::ReadResult file = TextFiles::readBytes(Module1::appFile(name));
  if (file.failed()) SoakFailure::fail(QStringLiteral("%1 cannot be read back: %2").arg(name, file.error));
  if (!file.read()) return std::nullopt;
  return file.bytes;
}

QString historyIn(const QByteArray& bytes) {
  // The file must hold a quoted field; its text gets LF line ends to compare with the text box.
  const std::optional<QString> history = QuotedField::decode(bytes);
  if (!history) SoakFailure::fail(QStringLiteral("the history file holds no quoted field"));
  return TextFiles::withLf(*history);
}

const char* nameOf(Form1::WindowStates state) {
  switch (state) {
    case Form1::WindowStates::Normal: return "normal";
    case Form1::WindowStates::Minimized: return "minimized";
    case Form1::WindowStates::Maximized: return "maximized";
  }
  // Reached only for a value outside the three named states.
  return "?";
}

// 13 points is Medium, 14 Large, and any other size Small.
QString sizeName(int pageFontSize) {
  return pageFontSize == 13 ? QStringLiteral("Medium") : pageFontSize == 14 ? QStringLiteral("Large") : QStringLiteral("Small");
}

}  // namespace

void LifeCheck::capture(Form1& form) {
  bookmarks_ = BookmarkItems::entries(*form.Bookmarks->List2);
  history_ = textBoxText(*form.Search->Text2);
  state_ = form.CurrentWindowState();
  width_ = Twips::Width(&form);
  height_ = Twips::Height(&form);
  pageFontSize_ = form.PageFontSize;
  // Read before the close so a cancelled history save can be checked as leaving the file as it
  // was.
  historyFileBefore_ = readUserFile(kHistoryFileName);
  // Only boxes shown after this count for historySaveCancelled.
  boxesBefore_ = dialogs_.boxesShown();
}

void LifeCheck::checkFiles() {
  checkSettings();
  checkBookmarks();
  checkHistory();
  checkNoScratchFiles();
}

void LifeCheck::checkSettings() const {
  const auto bytes = readUserFile(Moduleini::kSettingsFileName);
  if (!bytes) SoakFailure::fail(QStringLiteral("no settings file after closing the main window"));
  const SettingsValues values = readSettingsValues(*bytes);
  // Compares the stored state number with the enum's value; a missing state reports as "none".
  if (values.windowState != static_cast<int>(state_))
    SoakFailure::fail(QStringLiteral("settings hold window state %1, the window was %2")
                          .arg(values.windowState ? QString::number(*values.windowState) : QStringLiteral("none"),
                               QLatin1String(nameOf(state_))));
  // A maximized window's size is not compared; otherwise each side may differ by half a twip, so
  // 7200.4 against 7200 passes.
  if (state_ != Form1::WindowStates::Maximized &&
      (!values.width || !values.height || std::abs(*values.width - width_) > 0.5 || std::abs(*values.height - height_) > 0.5))
    SoakFailure::fail(QStringLiteral("settings hold a window of %1 x %2 twips, it was %3 x %4")
                          .arg(values.width.value_or(-1))
                          .arg(values.height.value_or(-1))
                          .arg(width_)
                          .arg(height_));
  // sizeName turns the font size into the name the settings hold.
  if (values.textSize != sizeName(pageFontSize_))
    SoakFailure::fail(QStringLiteral("settings hold text size \"%1\", the page was %2").arg(values.textSize, sizeName(pageFontSize_)));
}

void LifeCheck::checkBookmarks() const {
  const auto bytes = readUserFile(QStringLiteral("BookmarksLumivar.dat"));
  // An empty list must leave no file; a file then fails the soak.
  if (bookmarks_.isEmpty()) {
    if (bytes) SoakFailure::fail(QStringLiteral("a bookmarks file is left after closing with an empty list"));
    return;
  }
  if (!bytes) SoakFailure::fail(QStringLiteral("no bookmarks file after closing with %1 bookmarks").arg(bookmarks_.size()));
  // One line per bookmark, in list order, each compared with its Windows-1252 round trip.
  const QStringList lines = LineReader::allLines(*bytes, LineReader::Nul::IsText);
  if (lines.size() != bookmarks_.size())
    SoakFailure::fail(QStringLiteral("the bookmarks file holds %1 lines for %2 bookmarks").arg(lines.size()).arg(bookmarks_.size()));
  for (qsizetype i = 0; i < lines.size(); ++i)
    if (lines[i] != asTheFileKeepsIt(bookmarks_[i]))
      SoakFailure::fail(QStringLiteral("bookmark %1 reads back as \"%2\", not \"%3\"")
                            .arg(i + 1)
                            .arg(shortened(lines[i]), shortened(bookmarks_[i])));
}

// The history file is one quoted field: it keeps the text up to a quote the
// text holds, and a history of fewer than four characters is not kept.
QString LifeCheck::historyReadBack() const {
  // The saved length is counted with CRLF breaks, as the file holds them, before the short-history
  // rule applies.
  const QString saved = TextFiles::withCrLf(history_);
  if (saved.size() < SearchPanel::kShortestSavedHistory) return {};
  // Only the text before the first quote survives: "say \"hi\" now" reads back as "say ".
  return TextFiles::withLf(asTheFileKeepsIt(saved).section(u'"', 0, 0));
}

// The history is the last file written at the close, so the last box answers for it.
bool LifeCheck::historySaveCancelled() const {
  return dialogs_.boxesShown() > boxesBefore_ && dialogs_.lastPrompt.startsWith(kHistoryLossWarning) &&
         dialogs_.lastAnswer == MsgAnswer::Cancel;
}

void LifeCheck::checkHistory() {
  const auto bytes = readUserFile(kHistoryFileName);
  if (historySaveCancelled()) {
    // Comparing the optionals also requires a file absent before to stay absent.
    if (bytes != historyFileBefore_) SoakFailure::fail(QStringLiteral("the history file changed although its save was cancelled"));
    historyReloaded_ = bytes ? historyIn(*bytes) : QString();
    return;
  }
  // The same CRLF length rule as historyReadBack decides whether a file must exist.
  const bool kept = TextFiles::withCrLf(history_).size() >= SearchPanel::kShortestSavedHistory;
  if (kept != bytes.has_value())
    SoakFailure::fail(kept ? QStringLiteral("no history file after closing with the history \"%1\"").arg(shortened(history_))
                           : QStringLiteral("a history file is left after closing with the history \"%1\"").arg(history_));
  // Set on both paths, since checkReloaded and saveExpected compare with it.
  historyReloaded_ = bytes ? historyIn(*bytes) : QString();
  if (historyReloaded_ != historyReadBack())
    SoakFailure::fail(QStringLiteral("the history reads back as \"%1\", not \"%2\"")
                          .arg(shortened(historyReloaded_), shortened(historyReadBack())));
}

// Pages, copies and half-written files go at exit (the program's scratch
// files, and a replacement file's temporary twin "name.XXXXXX").
void LifeCheck::checkNoScratchFiles() const {
  // A name ending in a dot, one of these extensions, a dot and six letters or digits, such as
  // "notes.txt.a1B2c3", in any case.
  static const QRegularExpression twin(QStringLiteral(R"(\.(html?|txt|dat|ini|bmp|hb)\.[A-Za-z0-9]{6}$)"),
                                       QRegularExpression::CaseInsensitiveOption);
  // Hidden and system files are listed too.
  for (const QString& name : QDir(Module1::AppFolder).entryList(QDir::Files | QDir::Hidden | QDir::System)) {
    if (ScratchFiles::isScratchName(name) || twin.match(name).hasMatch())
      SoakFailure::fail(QStringLiteral("\"%1\" is left in the program folder after closing").arg(name));
  }
}

void LifeCheck::checkReloaded(Form1& form) const {
  const QStringList reloaded = BookmarkItems::entries(*form.Bookmarks->List2);
  QStringList expected;
  // The next start shows the bookmarks as the file kept them, so each expected entry is
  // round-tripped.
  for (const QString& entry : bookmarks_) expected << asTheFileKeepsIt(entry);
  if (reloaded != expected)
    SoakFailure::fail(QStringLiteral("the next start shows %1 bookmarks, not the %2 kept").arg(reloaded.size()).arg(expected.size()));
  // Compared with historyReloaded_, the text the file gave back rather than the text typed before
  // the close.
  if (textBoxText(*form.Search->Text2) != historyReloaded_)
    SoakFailure::fail(QStringLiteral("the next start shows the history \"%1\", not \"%2\"")
                          .arg(shortened(textBoxText(*form.Search->Text2)), shortened(historyReloaded_)));
  if (form.CurrentWindowState() != state_)
    SoakFailure::fail(QStringLiteral("the next start shows the window %1, it was closed %2")
                          .arg(QLatin1String(nameOf(form.CurrentWindowState())), QLatin1String(nameOf(state_))));
  // Size is compared only for a normal window, within one pixel on each side.
  if (state_ == Form1::WindowStates::Normal &&
      (std::abs(Twips::Width(&form) - width_) > kOnePixel || std::abs(Twips::Height(&form) - height_) > kOnePixel))
    SoakFailure::fail(QStringLiteral("the next start shows a window of %1 x %2 twips, it was closed at %3 x %4")
                          .arg(Twips::Width(&form))
                          .arg(Twips::Height(&form))
                          .arg(width_)
                          .arg(height_));
  if (form.PageFontSize != pageFontSize_)
    SoakFailure::fail(QStringLiteral("the next start shows the text at %1 points, it was %2").arg(form.PageFontSize).arg(pageFontSize_));
}

void LifeCheck::saveExpected(const QString& path) const {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly))
    SoakFailure::fail(QStringLiteral("%1 cannot be written: %2").arg(path, file.errorString()));
  QDataStream out(&file);
  // The order and widths here must match loadExpected field for field; the enum and font size go
  // as qint32 so both sides use four bytes.
  out << bookmarks_ << historyReloaded_ << static_cast<qint32>(state_) << width_ << height_
      << static_cast<qint32>(pageFontSize_);
  // A failed flush counts as a partial write.
  if (out.status() != QDataStream::Ok || !file.flush()) SoakFailure::fail(QStringLiteral("%1 was not written whole").arg(path));
}

void LifeCheck::loadExpected(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) SoakFailure::fail(QStringLiteral("%1 cannot be read: %2").arg(path, file.errorString()));
  QDataStream in(&file);
  qint32 state = 0;
  qint32 pageFontSize = 0;
  in >> bookmarks_ >> historyReloaded_ >> state >> width_ >> height_ >> pageFontSize;
  if (in.status() != QDataStream::Ok) SoakFailure::fail(QStringLiteral("%1 was not read whole").arg(path));
  state_ = static_cast<Form1::WindowStates>(state);
  pageFontSize_ = pageFontSize;
}
