#include "soak/SoakText.h"

#include <QStringList>

#include "app/Module1.h"
#include "soak/SoakRandom.h"

namespace SoakText {

namespace {

QString oddText(SoakRandom& random) {
  static const std::vector<QString> odd = {
      QStringLiteral("\""),          QStringLiteral("<b>"),         QStringLiteral("&amp;"),
      QStringLiteral("~"),           QStringLiteral("!"),           QStringLiteral("#"),
      QStringLiteral("html#x!y"),    QStringLiteral("Ézéchias"),    QStringLiteral("œuvre"),
      QStringLiteral("€"),           QStringLiteral("Ωμέγα"),       QStringLiteral("日本"),
      QStringLiteral("😀"),          QStringLiteral(" "),           QStringLiteral("  "),
      QStringLiteral("1"),           QStringLiteral("12"),          QStringLiteral("....."),
      QStringLiteral("-"),           QStringLiteral("\t"),          QStringLiteral("a\u0301"),
      QStringLiteral("\u200f"),      QStringLiteral("%s%n"),        QStringLiteral("../"),
      QStringLiteral("\\"),          QStringLiteral("ÀÉÎÕÜ"),       QStringLiteral("ß"),
  };
  return random.pick(odd);
}

}  // namespace

QString word(SoakRandom& random) {
  const int count = Module1::DisplayLineCount();
  const QString& line = Module1::DisplayLines()[count > 0 ? random.between(1, count) : 0];
  const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
  return words.isEmpty() ? QStringLiteral("Dieu") : words[random.below(static_cast<int>(words.size()))];
}

QString typed(SoakRandom& random) {
  QString text;
  const int pieces = random.between(1, 3);
  for (int i = 0; i < pieces; ++i) {
    if (i > 0) text += u' ';
    const int kind = random.weighted({8, 2, 0.3});
    if (kind == 0)
      text += random.chance(0.8) ? word(random).toLower() : word(random);
    else if (kind == 1)
      text += oddText(random);
    else
      text += QString(random.between(20, 200), QChar(u'a' + random.below(26)));
  }
  // Most searches are short words or the start of one.
  if (random.chance(0.2)) text.truncate(random.between(1, 4));
  return text;
}

// At most one long run of a letter. When a paste is longer than a one-line
// box has room for, Qt copies the part that fits once for each character it
// inserts: tens of thousands of large copies, some 30 ms in the program for
// 80,000 characters, but over a second under AddressSanitizer, whose
// allocator is slow for large blocks.
QString pasted(SoakRandom& random) {
  constexpr int kLongestRun = 4000;
  QStringList lines;
  const int count = random.between(1, 4);
  bool longRun = false;
  for (int i = 0; i < count; ++i) {
    const bool makeLongRun = !longRun && random.chance(0.05);
    longRun = longRun || makeLongRun;
    lines << (makeLongRun ? QString(random.between(1000, kLongestRun), QChar(u'a' + random.below(26))) : typed(random));
  }
  const QString breaks[] = {QStringLiteral("\r\n"), QStringLiteral("\n"), QStringLiteral("\r")};
  return lines.join(breaks[random.below(3)]);
}

}  // namespace SoakText
