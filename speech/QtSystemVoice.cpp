/*
 * Makes Qt's text-to-speech the system voice and names the Debian package to install.
 */
#include "speech/QtSpeechEngine.h"
#include "speech/SystemVoice.h"

namespace SystemVoice {

SpeechEngine* makeEngine(QObject* parent) { return new QtSpeechEngine(parent); }

QString whatToInstall() { return QStringLiteral("On Debian, install speech-dispatcher-espeak-ng."); }

}  // namespace SystemVoice
