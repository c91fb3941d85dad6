#include "speech/SpeechdSpeaker.h"

#include <pthread.h>

#include <cstdlib>
#include <map>
#include <mutex>

namespace {

// How the service names this program's connection ("user:lumivar:read-aloud").
const char* const kClientName = "lumivar";
const char* const kConnectionName = "read-aloud";

// The open speakers, by the service's number for their connection: the
// library's callbacks name the connection only by it.
std::mutex speakersLock;
std::map<size_t, SpeechdSpeaker*> speakers;

// A service with no synthesizer names no output module (its stand-in, which
// only says that speech is not set up, is not listed).
bool hasSynthesizer(SPDConnection* connection) {
  char** modules = spd_list_modules(connection);
  const bool any = modules && modules[0];
  if (modules) free_spd_modules(modules);
  return any;
}

}  // namespace

SpeechdSpeaker::~SpeechdSpeaker() {
  if (!connection_) return;
  {
    std::lock_guard lock(speakersLock);
    speakers.erase(client_);
  }
  spd_cancel(connection_);
  spd_close(connection_);
}

void SpeechdSpeaker::open() { emit opened(connection_ || openFrenchVoice()); }

bool SpeechdSpeaker::openFrenchVoice() {
  // The user's service (SPEECHD_ADDRESS, else the default socket), started
  // if it does not run yet.
  char* error = nullptr;
  SPDConnection* connection =
      spd_open2(kClientName, kConnectionName, nullptr, SPD_MODE_THREADED, nullptr, 1, &error);
  std::free(error);
  if (!connection) return false;
  // French is asked for rather than looked up in the list of voices:
  // espeak-ng's holds over 13,000 and takes the service seconds to send.
  const int client = spd_get_client_id(connection);
  if (client < 0 || spd_set_language(connection, "fr") != 0 || !hasSynthesizer(connection)) {
    spd_close(connection);
    return false;
  }
  connection_ = connection;
  client_ = static_cast<size_t>(client);
  listen();
  return true;
}

void SpeechdSpeaker::listen() {
  {
    std::lock_guard lock(speakersLock);
    speakers[client_] = this;
  }
  connection_->callback_end = &SpeechdSpeaker::onEvent;
  connection_->callback_cancel = &SpeechdSpeaker::onEvent;
  spd_set_notification_on(connection_, SPD_END);
  spd_set_notification_on(connection_, SPD_CANCEL);
}

void SpeechdSpeaker::say(int id, const QString& text) {
  saying_ = Saying{id, text, -1};
  speak();
}

// In the priority of a text the user reads: the service holds it while a
// screen reader's message waits, and a screen reader's message cuts it,
// never the other way round.
void SpeechdSpeaker::speak() {
  const int message = connection_ ? spd_say(connection_, SPD_TEXT, saying_->text.toUtf8().constData()) : -1;
  if (message < 0) {
    saying_.reset();
    emit failed();
    return;
  }
  saying_->message = message;
}

void SpeechdSpeaker::stop() {
  saying_.reset();
  // This connection's speech only: a screen reader's goes on.
  if (connection_) spd_cancel(connection_);
}

void SpeechdSpeaker::heard(size_t message, SPDNotificationType event) {
  // A text stopped, or cancelled and said again, is no longer awaited.
  if (!saying_ || static_cast<size_t>(saying_->message) != message) return;
  if (event == SPD_EVENT_END) {
    const int id = saying_->id;
    saying_.reset();
    emit spoken(id);
  } else if (event == SPD_EVENT_CANCEL) {
    // Cut by another program's speech (a screen reader's message): read
    // again from its start, which the service holds until that is said.
    speak();
  }
}

// Runs on the library's own thread: hands the event to the speaker's.
void SpeechdSpeaker::onEvent(size_t message, size_t client, SPDNotificationType event) {
  // Closing a connection ends this thread with pthread_cancel: never while
  // it holds the lock.
  int cancelState = 0;
  pthread_setcancelstate(PTHREAD_CANCEL_DISABLE, &cancelState);
  {
    std::lock_guard lock(speakersLock);
    const auto found = speakers.find(client);
    if (found != speakers.end()) {
      SpeechdSpeaker* speaker = found->second;
      QMetaObject::invokeMethod(
          speaker, [speaker, message, event] { speaker->heard(message, event); }, Qt::QueuedConnection);
    }
  }
  pthread_setcancelstate(cancelState, nullptr);
}
