#include "speech/SpeechdEngine.h"

#include <QThread>

#include "speech/SpeechdSpeaker.h"

namespace {
// How long closing waits for a speech service that may never answer.
constexpr int kClosingWaitMs = 2000;
}  // namespace

SpeechdEngine::SpeechdEngine(QObject* parent)
    : SpeechEngine(parent), thread_(new QThread), speaker_(new SpeechdSpeaker) {
  thread_->setObjectName(QStringLiteral("Speech"));
  speaker_->moveToThread(thread_);
  connect(speaker_, &SpeechdSpeaker::opened, this, &SpeechEngine::opened);
  connect(speaker_, &SpeechdSpeaker::spoken, this, &SpeechEngine::spoken);
  connect(speaker_, &SpeechdSpeaker::failed, this, &SpeechEngine::failed);
  thread_->start();
}

SpeechdEngine::~SpeechdEngine() {
  speaker_->deleteLater();
  thread_->quit();
  // A thread caught in a speech service that hangs is left to end with the
  // process: destroying a running thread would bring the program down.
  if (thread_->wait(kClosingWaitMs)) delete thread_;
}

void SpeechdEngine::open() {
  QMetaObject::invokeMethod(speaker_, [speaker = speaker_] { speaker->open(); });
}

void SpeechdEngine::say(int id, const QString& text) {
  QMetaObject::invokeMethod(speaker_, [speaker = speaker_, id, text] { speaker->say(id, text); });
}

void SpeechdEngine::stop() {
  QMetaObject::invokeMethod(speaker_, [speaker = speaker_] { speaker->stop(); });
}
