#pragma once
#include "speech/SpeechEngine.h"

class QThread;
class SpeechdSpeaker;

// speech-dispatcher, the speech service of Linux desktops, through its own
// client on a thread of its own.
class SpeechdEngine : public SpeechEngine {
  Q_OBJECT

 public:
  explicit SpeechdEngine(QObject* parent);
  ~SpeechdEngine() override;

  void open() override;
  void say(int id, const QString& text) override;
  void stop() override;

 private:
  QThread* thread_;
  SpeechdSpeaker* speaker_;
};
