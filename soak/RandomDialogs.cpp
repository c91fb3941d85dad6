/*
 * Stands in for the program's dialogs during the soak. Every message or input box is counted by
 * its first line, answered from a sequence of its own and noted in the journal. A quarter of the
 * message boxes go to RealBoxes, which shows them modal and answers them with events; the rest get
 * one of their buttons at random. The constructor installs this object and the destructor puts
 * back the one it replaced, so the two must pair.
 */
#include "soak/RandomDialogs.h"

#include "soak/EventJournal.h"
#include "soak/RealBoxes.h"

namespace {

// The share of message boxes shown for real and answered with events.
constexpr double kRealBoxes = 0.25;

// This is the key for counting and for the journal: the text up to the first line break, at most
// 70 characters, so prompts that differ only in later lines count as one.
QString firstLine(const QString& prompt) {
  constexpr qsizetype kLongest = 70;
  return prompt.section(u'\n', 0, 0).left(kLongest);
}

// Lists the answers a random reply may choose among; the closing OK covers a value the switch does
// not list.
std::vector<MsgAnswer> buttonsOf(MsgButtons buttons) {
  switch (buttons) {
    case MsgButtons::OK: return {MsgAnswer::OK};
    case MsgButtons::OKCancel: return {MsgAnswer::OK, MsgAnswer::Cancel};
    case MsgButtons::YesNo: return {MsgAnswer::Yes, MsgAnswer::No};
    case MsgButtons::YesNoCancel: return {MsgAnswer::Yes, MsgAnswer::No, MsgAnswer::Cancel};
  }
  return {MsgAnswer::OK};
}

const char* nameOf(MsgAnswer answer) {
  switch (answer) {
    case MsgAnswer::OK: return "OK";
    case MsgAnswer::Cancel: return "Cancel";
    case MsgAnswer::Yes: return "Yes";
    case MsgAnswer::No: return "No";
  }
  return "?";
}

}  // namespace

RandomDialogs::RandomDialogs(std::uint64_t seed, EventJournal& journal)
    : random_(seed ^ 0x5eed0fd1a1095ULL), journal_(journal), previous_(Dialogs::install(this)) {}

RandomDialogs::~RandomDialogs() { Dialogs::install(previous_); }

MsgAnswer RandomDialogs::messageBox(const QString& prompt, MsgButtons buttons, const QString& title, MsgIcon icon) {
  ++shown_[firstLine(prompt)];
  ++boxesShown_;
  // Either way the choice draws from random_, so a real box takes its way and button from the same
  // sequence.
  const bool real = random_.chance(kRealBoxes);
  const MsgAnswer answer = real ? RealBoxes::answer(prompt, buttons, title, icon, random_, journal_)
                                : random_.pick(buttonsOf(buttons));
  if (real) ++realBoxes_;
  // Set once answered: a box the user's events raise while a real one is up
  // is answered first.
  lastPrompt = prompt;
  lastAnswer = answer;
  journal_.note(QStringLiteral("box \"%1\" answered %2%3")
                    .arg(firstLine(prompt), QLatin1String(nameOf(answer)), real ? QStringLiteral(" on the real box") : QString()));
  return answer;
}

std::optional<QString> RandomDialogs::inputBox(const QString& prompt, const QString&, const QString& offered) {
  ++shown_[firstLine(prompt)];
  std::optional<QString> answer;
  // There are six equal cases: a cancel (1 in 6), empty text (1 in 6), the offered text (1 in 3)
  // or a typed name (1 in 3).
  switch (random_.below(6)) {
    case 0: break;  // cancelled
    case 1: answer = QString(); break;
    case 2:
    case 3: answer = offered; break;
    default: answer = typedName(offered); break;
  }
  journal_.note(QStringLiteral("input \"%1\" answered %2")
                    .arg(firstLine(prompt), answer ? u'"' + answer->left(60) + u'"' : QStringLiteral("Cancel")));
  return answer;
}

// Names a user might give a saved page, the awkward ones included.
QString RandomDialogs::typedName(const QString& offered) {
  static const std::vector<QString> names = {
      QStringLiteral("amour"), QStringLiteral("Jésus Christ"), QStringLiteral("notes du 3 mai"),
      QStringLiteral("../outside"), QStringLiteral("a/b"), QStringLiteral(".."), QStringLiteral("."),
      QStringLiteral(" "), QStringLiteral("con"), QStringLiteral("log?*"), QStringLiteral("\"quoted\""),
      QStringLiteral("tab\there"), QStringLiteral("line\nbreak"), QStringLiteral("€uro œuvre"),
      QStringLiteral("Ωμέγα"), QStringLiteral("日本語"), QStringLiteral("😀"), QStringLiteral(".hidden"),
      QStringLiteral("SearchLog"), QStringLiteral("trailing. "), QStringLiteral("back\\slash"),
      QString(300, u'x'), QStringLiteral("nul\u0000byte"),
  };
  QString name = random_.pick(names);
  // Three names in ten are appended to the offered text, so an offered "notes" with ".." gives
  // "notes..".
  if (random_.chance(0.3)) name = offered + name;
  return name;
}
