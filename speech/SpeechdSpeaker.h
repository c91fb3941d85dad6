#pragma once
#include <libspeechd.h>

#include <QObject>
#include <QString>
#include <optional>

// speech-dispatcher's own client on the speech thread: its calls wait for
// the service's answers, which may take seconds (the service starts on the
// first call) or never come, and the window must not wait.
class SpeechdSpeaker : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;
  ~SpeechdSpeaker() override;

  void open();
  void say(int id, const QString& text);
  void stop();

 signals:
  void opened(bool frenchVoice);
  void spoken(int id);
  void failed();

 private:
  struct Saying {
    int id;
    QString text;
    int message;  // the service's number for it
  };

  bool openFrenchVoice();
  void listen();
  void speak();
  void heard(size_t message, SPDNotificationType event);
  static void onEvent(size_t message, size_t client, SPDNotificationType event);

  SPDConnection* connection_ = nullptr;
  size_t client_ = 0;  // the service's number for the connection
  std::optional<Saying> saying_;
};
