/*
 * Picks Windows' SAPI as the system voice, with the Settings path that adds a French voice.
 */
#include "speech/SystemVoice.h"
#include "speech/win/SapiEngine.h"

namespace SystemVoice {

SpeechEngine* makeEngine(QObject* parent) { return new SapiEngine(parent); }

QString whatToInstall() {
  return QStringLiteral(
      "On Windows, add the French language's speech voice: Settings, Time & Language, Speech, Add voices.");
}

}  // namespace SystemVoice
