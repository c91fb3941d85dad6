#pragma once
#include <QObject>
#include <QString>
#include <QTextToSpeech>

// Qt's text-to-speech on the speech thread: the engine may take seconds to
// start its speech service, or never answer, and the window must not wait.
class QtSpeaker : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;
  ~QtSpeaker() override;

  void open();
  void say(int id, const QString& text);
  void stop();

 signals:
  void opened(bool frenchVoice);
  void spoken(int id);
  void failed();

 private:
  bool openFrenchVoice();
  void stateChanged(QTextToSpeech::State state);

  QTextToSpeech* speech_ = nullptr;
  int saying_ = -1;           // the text being read, -1 when none
  bool startedSaying_ = false;  // its reading has begun: the next Ready ends it
};
