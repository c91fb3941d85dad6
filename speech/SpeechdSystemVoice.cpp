/*
 * Picks speech-dispatcher as the system voice: the engine it makes, and the package that gives
 * French.
 */
#include "speech/SpeechdEngine.h"
#include "speech/SystemVoice.h"

namespace SystemVoice {

SpeechEngine* makeEngine(QObject* parent) { return new SpeechdEngine(parent); }

QString whatToInstall() { return QStringLiteral("On Debian, install speech-dispatcher-espeak-ng."); }

}  // namespace SystemVoice
