/*
 * Tests IniFile lookups by section and key, which ignore case and trim values, and setValue, which
 * edits in place and keeps every other line.
 */
#include <gtest/gtest.h>

#include "platform/IniFile.h"

TEST(IniFile, MissingSectionOrKeyGivesTheDefault) {
  // An empty IniFile gives the default for any lookup.
  EXPECT_EQ(IniFile().value("Settings", "Form1W", "12000"), "12000");
  const IniFile ini(QByteArray("[Other]\r\nForm1W=1\r\n[Settings]\r\nTxtSze=Large\r\n"));
  EXPECT_EQ(ini.value("Settings", "Form1W", "12000"), "12000");
  // Section and key match regardless of case.
  EXPECT_EQ(ini.value("settings", "txtsze", "Small"), "Large");
}

TEST(IniFile, ValuesAreTrimmedAndCutTo254Characters) {
  const IniFile ini("[Settings]\r\n  Form1W =  7000.5  \r\nLong=" + QByteArray(300, 'x') + "\r\n");
  EXPECT_EQ(ini.value("Settings", "Form1W", ""), "7000.5");
  // A 300-character value comes back cut to 254.
  EXPECT_EQ(ini.value("Settings", "Long", "").size(), 254);
}

TEST(IniFile, SettingReplacesOrAddsAndKeepsOtherLines) {
  IniFile ini;
  ini.setValue("Settings", "Form1WS", "2");
  EXPECT_EQ(ini.bytes(), QByteArray("[Settings]\r\nForm1WS=2\r\n"));
  ini.setValue("Settings", "Form1W", "12000");
  // A case-insensitive match replaces the line in its place and takes the new key's spelling.
  ini.setValue("Settings", "form1ws", "0");
  EXPECT_EQ(ini.bytes(), QByteArray("[Settings]\r\nform1ws=0\r\nForm1W=12000\r\n"));

  IniFile other(QByteArray("; note\r\n[Settings]\r\nTxtSze=Small\r\n\r\n[Other]\r\nx=1\r\n"));
  other.setValue("Settings", "Form1H", "8364");
  // A new key goes at the end of its section, before the blank line that precedes [Other], and the
  // comment line is kept.
  EXPECT_EQ(other.bytes(), QByteArray("; note\r\n[Settings]\r\nTxtSze=Small\r\nForm1H=8364\r\n\r\n[Other]\r\nx=1\r\n"));
}
