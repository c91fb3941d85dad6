#pragma once
#include <map>

#include "speech/SpeechEngine.h"

class QWinEventNotifier;
struct ISpVoice;

// Windows' own speech (SAPI) with a French voice. Its calls return at once:
// the voice reads in the background and signals each text's end through an
// event the window's thread watches.
class SapiEngine : public SpeechEngine {
  Q_OBJECT

 public:
  explicit SapiEngine(QObject* parent);
  ~SapiEngine() override;

  void open() override;
  void say(int id, const QString& text) override;
  void stop() override;

 private:
  bool openFrenchVoice();
  void readEvents();

  ISpVoice* voice_ = nullptr;
  QWinEventNotifier* notifier_ = nullptr;
  bool comStarted_ = false;
  std::map<unsigned long, int> reading_;  // SAPI's stream number: the text's id
};
