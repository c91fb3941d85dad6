#include <gtest/gtest.h>

#include "tests/support/FileBytes.h"

#include <QFile>
#include <QTemporaryDir>

#include "platform/IniFile.h"


TEST(IniFile, MissingFileSectionOrKeyGivesTheDefault) {
  QTemporaryDir dir;
  const QString path = dir.filePath("a.ini");
  EXPECT_EQ(IniFile::readValue(path, "Settings", "Form1W", "12000"), "12000");
  ASSERT_TRUE(writeFileBytes(path, "[Other]\r\nForm1W=1\r\n[Settings]\r\nTxtSze=Large\r\n"));
  EXPECT_EQ(IniFile::readValue(path, "Settings", "Form1W", "12000"), "12000");
  EXPECT_EQ(IniFile::readValue(path, "settings", "txtsze", "Small"), "Large");
}

TEST(IniFile, ValuesAreTrimmedAndCutTo254Characters) {
  QTemporaryDir dir;
  const QString path = dir.filePath("a.ini");
  ASSERT_TRUE(writeFileBytes(path, "[Settings]\r\n  Form1W =  7000.5  \r\nLong=" + QByteArray(300, 'x') + "\r\n"));
  EXPECT_EQ(IniFile::readValue(path, "Settings", "Form1W", ""), "7000.5");
  EXPECT_EQ(IniFile::readValue(path, "Settings", "Long", "").size(), 254);
}

TEST(IniFile, WritingCreatesReplacesAndKeepsOtherLines) {
  QTemporaryDir dir;
  const QString path = dir.filePath("a.ini");
  ASSERT_TRUE(IniFile::writeValue(path, "Settings", "Form1WS", "2"));
  EXPECT_EQ(readFileBytes(path), QByteArray("[Settings]\r\nForm1WS=2\r\n"));
  ASSERT_TRUE(IniFile::writeValue(path, "Settings", "Form1W", "12000"));
  ASSERT_TRUE(IniFile::writeValue(path, "Settings", "form1ws", "0"));
  EXPECT_EQ(readFileBytes(path), QByteArray("[Settings]\r\nform1ws=0\r\nForm1W=12000\r\n"));

  ASSERT_TRUE(writeFileBytes(path, "; note\r\n[Settings]\r\nTxtSze=Small\r\n\r\n[Other]\r\nx=1\r\n"));
  ASSERT_TRUE(IniFile::writeValue(path, "Settings", "Form1H", "8364"));
  EXPECT_EQ(readFileBytes(path), QByteArray("; note\r\n[Settings]\r\nTxtSze=Small\r\nForm1H=8364\r\n\r\n[Other]\r\nx=1\r\n"));
}

TEST(IniFile, UnwritableFileReportsFailure) {
  QTemporaryDir dir;
  EXPECT_FALSE(IniFile::writeValue(dir.filePath("missing/a.ini"), "Settings", "k", "v"));
}
