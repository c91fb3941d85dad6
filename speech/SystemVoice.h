#pragma once
#include <QString>

class QObject;
class SpeechEngine;

// The speech engine of the system the program runs on, and what a person
// installs there to have a French voice.
namespace SystemVoice {
SpeechEngine* makeEngine(QObject* parent);
QString whatToInstall();
}  // namespace SystemVoice
