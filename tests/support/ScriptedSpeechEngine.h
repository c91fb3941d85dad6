#pragma once
#include <QString>
#include <vector>

#include "speech/SpeechEngine.h"

// A speech engine that records what it is asked and answers when the test
// says: a French voice found or not, a text read to its end.
class ScriptedSpeechEngine : public SpeechEngine {
 public:
  using SpeechEngine::SpeechEngine;

  struct Said {
    int id;
    QString text;
  };

  void open() override { ++opens; }
  void say(int id, const QString& text) override { said.push_back({id, text}); }
  void stop() override { ++stops; }

  void answerOpen(bool frenchVoice) { emit opened(frenchVoice); }
  void finishSaying() { emit spoken(said.back().id); }
  void fail() { emit failed(); }

  int opens = 0;
  int stops = 0;
  std::vector<Said> said;
};
