#pragma once
#include <QObject>
#include <QTimer>
#include <functional>
#include <vector>

#include "speech/ReadingScript.h"

class Form1;
class QKeyEvent;
class SpeechEngine;

// Reads aloud, in a French voice, the highlighted rows of the main window's
// page or else the chapter at the top of the page, verse by verse, bringing
// each verse into view as it is read. Ctrl+R starts and stops it, Escape
// stops it; the page's keyboard menu (the Menu key) offers the same command.
// The speech engine is made on the first reading.
class ReadAloud : public QObject {
  Q_OBJECT

 public:
  using EngineFactory = std::function<SpeechEngine*(QObject* parent)>;

  // Gives the window its reader, before any speech engine is made.
  static void install(Form1& form);
  // While the window's reader reads, it takes Escape (Ctrl+R is a shortcut of the window).
  static bool handleKey(Form1& form, const QKeyEvent& key);
  static ReadAloud* of(const Form1& form);
  // The engine later readings make; Qt's text-to-speech when empty.
  static void setEngineFactory(EngineFactory factory);

  // Starts reading, or stops the reading under way.
  void toggle();
  void stop();
  bool isReading() const { return state_ != State::Idle; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  enum class State { Idle, Opening, Reading };

  explicit ReadAloud(Form1& form);
  bool pageShown() const;
  std::vector<Utterance> whatToRead() const;
  void startReading();
  void opened(bool frenchVoice);
  void spoken(int id);
  void failed();
  void noVoice();
  void dropEngine();
  void sayNext();
  void bringIntoView(const Utterance& utterance);
  void showKeyboardMenu();

  Form1& form_;
  SpeechEngine* engine_ = nullptr;
  bool engineOpen_ = false;  // it has found a French voice
  State state_ = State::Idle;
  std::vector<Utterance> script_;
  size_t next_ = 0;
  int said_ = 0;     // texts given to the engine, which number them
  int saying_ = -1;  // the one being read
  QTimer openingTimeout_;
};
