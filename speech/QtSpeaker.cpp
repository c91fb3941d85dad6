/*
 * Drives Qt's text-to-speech one text at a time. open makes the engine once and reports whether a
 * French voice was set, and say tags the text with an id. The engine's state changes then become
 * spoken(id) once that text is read, or failed() on an error.
 */
#include "speech/QtSpeaker.h"

#include <QLocale>
#include <utility>

namespace {

// A French locale of the engine, France's first; C when it has none.
QLocale frenchLocale(const QList<QLocale>& locales) {
  // France's French locale is returned at once; otherwise the first French locale found is kept,
  // so fr_CA listed before fr_BE gives fr_CA.
  QLocale chosen(QLocale::C);
  for (const QLocale& locale : locales) {
    if (locale.language() != QLocale::French) continue;
    if (locale.territory() == QLocale::France) return locale;
    if (chosen.language() != QLocale::French) chosen = locale;
  }
  return chosen;
}

}  // namespace

QtSpeaker::~QtSpeaker() {
  if (speech_) speech_->stop();
}

void QtSpeaker::open() {
  if (!speech_ && !QTextToSpeech::availableEngines().isEmpty()) {
    speech_ = new QTextToSpeech(this);
    connect(speech_, &QTextToSpeech::stateChanged, this, &QtSpeaker::stateChanged);
  }
  emit opened(openFrenchVoice());
}

bool QtSpeaker::openFrenchVoice() {
  if (!speech_ || speech_->state() == QTextToSpeech::Error) return false;
  const QLocale french = frenchLocale(speech_->availableLocales());
  if (french.language() != QLocale::French) return false;
  speech_->setLocale(french);
  // The locale is read back in case the engine did not take it, and at least one voice must exist.
  return speech_->locale().language() == QLocale::French && !speech_->availableVoices().isEmpty();
}

void QtSpeaker::say(int id, const QString& text) {
  if (!speech_) return;
  saying_ = id;
  startedSaying_ = false;
  speech_->say(text);
}

void QtSpeaker::stop() {
  saying_ = -1;
  if (speech_) speech_->stop();
}

void QtSpeaker::stateChanged(QTextToSpeech::State state) {
  switch (state) {
    case QTextToSpeech::Speaking: startedSaying_ = true; break;
    // A Ready before the text began is the end of one stopped before it.
    case QTextToSpeech::Ready:
      if (saying_ >= 0 && startedSaying_) emit spoken(std::exchange(saying_, -1));
      break;
    case QTextToSpeech::Error:
      saying_ = -1;
      emit failed();
      break;
    case QTextToSpeech::Paused: break;
  }
}
