#pragma once
#include <QObject>
#include <QString>

// A voice that reads one text at a time. Every call returns at once; the
// engine answers with its signals.
class SpeechEngine : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;

  // Looks for a French voice; answers opened(true) when it can read with one.
  virtual void open() = 0;
  // Reads a text; answers spoken(id) once it has been read to its end.
  virtual void say(int id, const QString& text) = 0;
  // Stops reading at once; the text being read gets no spoken().
  virtual void stop() = 0;

 signals:
  void opened(bool frenchVoice);
  void spoken(int id);
  void failed();
};
