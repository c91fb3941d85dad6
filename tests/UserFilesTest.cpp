/*
 * Checks how QuotedField encodes and decodes the search history, and how Module1::programFolder
 * trims a trailing slash.
 */
#include <gtest/gtest.h>

#include "app/Module1.h"
#include "app/QuotedField.h"

TEST(QuotedField, HistoryIsOneQuotedFieldWithItsLineBreaks) {
  EXPECT_EQ(QuotedField::encode(QStringLiteral("grâce\r\npaix")), QByteArray("\"gr\xE2" "ce\r\npaix\"\r\n"));
  struct Case {
    QByteArray bytes;
    std::optional<QString> text;
  };
  // Decoding takes the first quoted span and reads to the end when the closing quote is missing.
  // Empty input gives empty text, and input with no quote gives nothing.
  const std::vector<Case> cases = {
      {"\"grace\r\npaix\"\r\n", "grace\r\npaix"},
      {"junk \"inside\" more \"x\"", "inside"},
      {"\"unterminated", "unterminated"},
      {"", ""},
      {"no quotes", std::nullopt},
      {"\r\n", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(QuotedField::decode(c.bytes), c.text) << c.bytes.toStdString();
}

TEST(Module1, ProgramFolderLosesOneTrailingSeparator) {
  EXPECT_EQ(Module1::programFolder("/opt/lumivar/"), "/opt/lumivar");
  EXPECT_EQ(Module1::programFolder("C:/"), "C:");
  // A path without a trailing slash comes back unchanged.
  EXPECT_EQ(Module1::programFolder("/opt/lumivar"), "/opt/lumivar");
  // A backslash is a letter of a name, not a separator.
  EXPECT_EQ(Module1::programFolder("/srv/Bible\\"), "/srv/Bible\\");
}
