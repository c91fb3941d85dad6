/*
 * Checks the plain-text helpers: Windows-1252 decoding and encoding, the listing of characters the
 * code page cannot hold, line splitting at CRLF only with two ways of treating NUL, and writing
 * lines that end in CRLF.
 */
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "platform/LineReader.h"
#include "platform/TextFiles.h"
#include "platform/Windows1252.h"

TEST(Windows1252, EveryByteDecodesAndEncodesBackUnchanged) {
  QByteArray all;
  // All 256 byte values round-trip, so every byte must decode to a character that encodes back to
  // that same byte.
  for (int b = 0; b < 256; ++b) all.append(static_cast<char>(b));
  EXPECT_EQ(Windows1252::encode(Windows1252::decode(all)), all);
}

TEST(Windows1252, AccentsEuroAndUnmappableCharacters) {
  EXPECT_EQ(Windows1252::decode(QByteArray("\xE0\xE9\xFB\x80")), QStringLiteral("àéû€"));
  EXPECT_EQ(Windows1252::encode(QStringLiteral("Vérité €")), QByteArray("V\xE9rit\xE9 \x80"));
  // A character outside the code page is written as a question mark.
  EXPECT_EQ(Windows1252::encode(QStringLiteral("Ωx")), QByteArray("?x"));
}

TEST(Windows1252, NamesEachCharacterItCannotHoldOnce) {
  struct Case {
    QString text;
    QStringList lost;
  };
  // Each lost character is listed once, in the order first seen. An emoji counts as one character
  // although it is a surrogate pair. U+0081 passes, because it round-trips, but U+0080 is lost,
  // because byte 0x80 decodes to the euro sign.
  const std::vector<Case> cases = {
      {QStringLiteral("Vérité … € œ \u0081\u00A0"), {}},
      {QStringLiteral("αβα → x"), {QStringLiteral("α"), QStringLiteral("β"), QStringLiteral("→")}},
      {QStringLiteral("a😀b😀"), {QStringLiteral("😀")}},
      {QString(QChar(0x0080)) + QChar(0xD800) + "z", {QString(QChar(0x0080)), QString(QChar(0xD800))}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Windows1252::unencodable(c.text), c.lost) << c.text.toStdString();
    // A lost surrogate pair becomes two question marks, because size counts UTF-16 units.
    for (const QString& character : c.lost) EXPECT_EQ(Windows1252::encode(character), QByteArray(character.size(), '?'));
  }
}

TEST(LineReader, SplitsAtCrLfOnly) {
  struct Case {
    QByteArray bytes;
    LineReader::Nul nul;
    QStringList lines;
  };
  // A trailing CRLF adds no empty last line, but a blank line before it does. A lone LF or CR
  // stays inside the line. EndsText stops at the first NUL, while IsText keeps it as a character.
  // Empty input gives no lines.
  const std::vector<Case> cases = {
      {"a\r\nb", LineReader::Nul::EndsText, {"a", "b"}},
      {"a\r\nb\r\n", LineReader::Nul::EndsText, {"a", "b"}},
      {"a\r\n\r\n", LineReader::Nul::EndsText, {"a", ""}},
      {"lone\nLF\rCR", LineReader::Nul::EndsText, {"lone\nLF\rCR"}},
      {QByteArray(".....\0\0", 7), LineReader::Nul::EndsText, {"....."}},
      {QByteArray("x\0y\r\nz", 6), LineReader::Nul::IsText, {QString("x") + QChar(0) + "y", "z"}},
      {"", LineReader::Nul::EndsText, {}},
  };
  for (const Case& c : cases) {
    LineReader reader(c.bytes, c.nul);
    QStringList lines;
    while (!reader.atEnd()) lines << reader.readLine();
    EXPECT_EQ(lines, c.lines) << c.bytes.toStdString();
  }
}

TEST(TextFiles, WritesLinesWithCrLf) {
  QTemporaryDir dir;
  const QString path = dir.filePath("out.dat");
  ASSERT_TRUE(TextFiles::writeLines(path, {"é", "", "x"}).ok());
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  // The é is written as one byte, and every line ends in CRLF, the last one included.
  EXPECT_EQ(file.readAll(), QByteArray("\xE9\r\n\r\nx\r\n"));
}
