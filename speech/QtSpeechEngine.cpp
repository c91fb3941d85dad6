#include "speech/QtSpeechEngine.h"

#include <QThread>

#include "speech/QtSpeaker.h"

namespace {
// How long closing waits for a speech service that may never answer.
constexpr int kClosingWaitMs = 2000;
}  // namespace

QtSpeechEngine::QtSpeechEngine(QObject* parent)
    : SpeechEngine(parent), thread_(new QThread), speaker_(new QtSpeaker) {
  thread_->setObjectName(QStringLiteral("Speech"));
  speaker_->moveToThread(thread_);
  connect(speaker_, &QtSpeaker::opened, this, &SpeechEngine::opened);
  connect(speaker_, &QtSpeaker::spoken, this, &SpeechEngine::spoken);
  connect(speaker_, &QtSpeaker::failed, this, &SpeechEngine::failed);
  thread_->start();
}

QtSpeechEngine::~QtSpeechEngine() {
  speaker_->deleteLater();
  thread_->quit();
  // A thread caught in a speech service that hangs is left to end with the
  // process: destroying a running thread would bring the program down.
  if (thread_->wait(kClosingWaitMs)) delete thread_;
}

void QtSpeechEngine::open() {
  QMetaObject::invokeMethod(speaker_, [speaker = speaker_] { speaker->open(); });
}

void QtSpeechEngine::say(int id, const QString& text) {
  QMetaObject::invokeMethod(speaker_, [speaker = speaker_, id, text] { speaker->say(id, text); });
}

void QtSpeechEngine::stop() {
  QMetaObject::invokeMethod(speaker_, [speaker = speaker_] { speaker->stop(); });
}
