#pragma once
#include "speech/SpeechEngine.h"

class QThread;
class QtSpeaker;

// The speech engine of Qt's text-to-speech module (speech-dispatcher on
// Linux), run on a thread of its own.
class QtSpeechEngine : public SpeechEngine {
  Q_OBJECT

 public:
  explicit QtSpeechEngine(QObject* parent);
  ~QtSpeechEngine() override;

  void open() override;
  void say(int id, const QString& text) override;
  void stop() override;

 private:
  QThread* thread_;
  QtSpeaker* speaker_;
};
