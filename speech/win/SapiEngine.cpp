/*
 * Speaks texts through Windows SAPI with a French voice. open() creates a voice object, takes the
 * first token in the voice lists whose Language attribute includes French, and asks SAPI to report
 * only the end of each input stream through a Win32 event that a QWinEventNotifier watches on the
 * owning thread. say() queues each text asynchronously and records SAPI's stream number against
 * the caller's id. readEvents() drains the queued events and emits spoken(id) for each ended
 * stream still recorded. stop() forgets the records before purging the voice, so the ends of
 * stopped texts are ignored.
 */
#include "speech/win/SapiEngine.h"

#include <windows.h>
// windows.h first: SAPI's header needs its types.
#include <sapi.h>

#include <QWinEventNotifier>

namespace {

// Where voices are listed: the classic voices, then those of Windows 10's
// language packs (Hortense, Julie, Paul...).
const wchar_t* const kVoiceLists[] = {SPCAT_VOICES, L"HKEY_LOCAL_MACHINE\\SOFTWARE\\Microsoft\\Speech_OneCore\\Voices"};

// Releases a COM pointer if one is set and nulls it, so a second call, or a call on an object
// never created, does nothing.
template <typename T>
void release(T*& object) {
  if (object) object->Release();
  object = nullptr;
}

// A voice's "Language" attribute lists the languages it speaks as
// hexadecimal language identifiers separated by ";" (40C is French).
bool speaksFrench(ISpObjectToken* token) {
  ISpDataKey* attributes = nullptr;
  if (FAILED(token->OpenKey(L"Attributes", &attributes))) return false;
  wchar_t* languages = nullptr;
  bool french = false;
  // The string GetStringValue returns is the caller's to free, hence CoTaskMemFree once it is
  // parsed.
  if (SUCCEEDED(attributes->GetStringValue(L"Language", &languages)) && languages) {
    for (const QString& language : QString::fromWCharArray(languages).split(u';')) {
      bool ok = false;
      // Each entry is read as hexadecimal: "40C" gives 0x40C, whose primary language (its low ten
      // bits, 0x00C) is LANG_FRENCH, so any identifier ending in those bits, 0x80C too, counts. An
      // entry that does not parse, such as the empty one after a trailing ";", sets ok to false
      // and counts as not French.
      const uint id = language.trimmed().toUInt(&ok, 16);
      french = french || (ok && PRIMARYLANGID(id) == LANG_FRENCH);
    }
    ::CoTaskMemFree(languages);
  }
  // Only the attribute key is released here; the token stays the caller's.
  attributes->Release();
  return french;
}

// Returns the first French voice in the given list, with a reference the caller must release.
// Returns null if the category cannot be made, opened or enumerated, or if it holds no French
// voice.
ISpObjectToken* frenchVoiceIn(const wchar_t* list) {
  ISpObjectTokenCategory* category = nullptr;
  if (FAILED(::CoCreateInstance(CLSID_SpObjectTokenCategory, nullptr, CLSCTX_ALL, IID_ISpObjectTokenCategory,
                                reinterpret_cast<void**>(&category))))
    return nullptr;
  ISpObjectToken* found = nullptr;
  IEnumSpObjectTokens* voices = nullptr;
  ULONG count = 0;
  // SetId with FALSE fails for a list that does not exist rather than creating it, and then no
  // voice is searched.
  if (SUCCEEDED(category->SetId(list, FALSE)) && SUCCEEDED(category->EnumTokens(nullptr, nullptr, &voices)) &&
      SUCCEEDED(voices->GetCount(&count))) {
    // The loop stops at the first match, and each voice that does not match is released at once,
    // so only the one found keeps a reference.
    for (ULONG i = 0; i < count && !found; ++i) {
      ISpObjectToken* voice = nullptr;
      if (FAILED(voices->Item(i, &voice))) continue;
      if (speaksFrench(voice))
        found = voice;
      else
        voice->Release();
    }
  }
  // Either object may never have been made; release skips nulls.
  release(voices);
  release(category);
  return found;
}

// What an event carries is the reader's to free.
void clear(SPEVENT& event) {
  // Only pointer, string, token and object payloads own something; the other types carry plain
  // values and need nothing.
  switch (event.elParamType) {
    case SPET_LPARAM_IS_POINTER:
    case SPET_LPARAM_IS_STRING:
      ::CoTaskMemFree(reinterpret_cast<void*>(event.lParam));
      break;
    case SPET_LPARAM_IS_TOKEN:
    case SPET_LPARAM_IS_OBJECT:
      reinterpret_cast<IUnknown*>(event.lParam)->Release();
      break;
    default:
      break;
  }
}

}  // namespace

// comStarted_ is true for S_OK and for S_FALSE alike, since both count as success and each needs
// its own CoUninitialize. A failure, such as a thread already in another apartment mode, is not
// balanced.
SapiEngine::SapiEngine(QObject* parent) : SpeechEngine(parent) {
  // The window's thread is already a COM apartment; this only makes sure.
  comStarted_ = SUCCEEDED(::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
}

// The notifier goes first, so no activation can reach readEvents once the voice is gone. The purge
// cuts off any text still being read before the last reference is dropped.
SapiEngine::~SapiEngine() {
  delete notifier_;
  if (voice_) {
    voice_->Speak(nullptr, SPF_ASYNC | SPF_PURGEBEFORESPEAK, nullptr);
    release(voice_);
  }
  if (comStarted_) ::CoUninitialize();
}

// A second call keeps the voice already open and reports true again. The result is emitted through
// a queued call, so opened arrives from the event loop after open() has returned.
void SapiEngine::open() {
  const bool french = openFrenchVoice();
  QMetaObject::invokeMethod(this, [this, french] { emit opened(french); }, Qt::QueuedConnection);
}

bool SapiEngine::openFrenchVoice() {
  if (voice_) return true;
  // On failure voice_ stays null, so say() then reports failed.
  if (FAILED(::CoCreateInstance(CLSID_SpVoice, nullptr, CLSCTX_ALL, IID_ISpVoice, reinterpret_cast<void**>(&voice_))))
    return false;
  ISpObjectToken* french = nullptr;
  // The classic list is searched before the OneCore one, so a classic French voice wins when both
  // lists have one.
  for (const wchar_t* list : kVoiceLists) {
    if ((french = frenchVoiceIn(list))) break;
  }
  // SPFEI turns the event id into its bit. The same mask for interest and for queued events means
  // that only a stream's end wakes the notifier and waits for GetEvents.
  const ULONGLONG ends = SPFEI(SPEI_END_INPUT_STREAM);
  const bool ready = french && SUCCEEDED(voice_->SetVoice(french)) && SUCCEEDED(voice_->SetInterest(ends, ends)) &&
                     SUCCEEDED(voice_->SetNotifyWin32Event());
  release(french);
  // Any failed step, no French voice included, drops the voice, so a later open() starts again
  // from nothing.
  if (!ready) {
    release(voice_);
    return false;
  }
  // The handle belongs to the voice, which is why the destructor deletes the notifier before it
  // releases the voice.
  notifier_ = new QWinEventNotifier(voice_->GetNotifyEventHandle());
  connect(notifier_, &QWinEventNotifier::activated, this, &SapiEngine::readEvents);
  return true;
}

// Speak returns at once and writes the stream number SAPI gives the queued text, which readEvents
// later matches. SPF_IS_NOT_XML has text that looks like markup read as it is.
void SapiEngine::say(int id, const QString& text) {
  ULONG stream = 0;
  const std::wstring words = text.toStdWString();
  if (!voice_ || FAILED(voice_->Speak(words.c_str(), SPF_ASYNC | SPF_IS_NOT_XML, &stream))) {
    // Failure is queued like opened, so failed is never emitted from inside say().
    QMetaObject::invokeMethod(this, [this] { emit failed(); }, Qt::QueuedConnection);
    return;
  }
  // Recording after the call is enough: end events are read only from the event loop, after say()
  // has returned.
  reading_[stream] = id;
}

// Records go first, so nothing already queued is announced as spoken. A null text with
// SPF_PURGEBEFORESPEAK empties SAPI's queue and cuts off the current text.
void SapiEngine::stop() {
  reading_.clear();
  if (voice_) voice_->Speak(nullptr, SPF_ASYNC | SPF_PURGEBEFORESPEAK, nullptr);
}

void SapiEngine::readEvents() {
  SPEVENT event{};
  ULONG fetched = 0;
  // Each GetEvents call takes one event. S_OK with fetched set to 1 means one was taken, and any
  // other result ends the drain.
  while (voice_ && voice_->GetEvents(1, &event, &fetched) == S_OK && fetched == 1) {
    const bool ended = event.eEventId == SPEI_END_INPUT_STREAM;
    const ULONG stream = event.ulStreamNum;
    // The payload is freed before the checks, so the continue statements below cannot leak it.
    clear(event);
    if (!ended) continue;
    const auto reading = reading_.find(stream);
    // A stream with no record, such as one forgotten by stop(), is passed over.
    if (reading == reading_.end()) continue;
    const int id = reading->second;
    // The record is erased before the signal, so a slot that calls say() or stop() sees the map
    // already up to date.
    reading_.erase(reading);
    emit spoken(id);
  }
}
