"""Reading aloud through the real speech service: the real program on a
virtual screen, speech-dispatcher with espeak-ng of the check's own playing
into a null sink, and a second client speaking as a screen reader does.

- Ctrl+R after a start: the service begins the first verse, in French,
  within FIRST_WORD_LIMIT_SECONDS of the key (it once took over ten, the
  client listing every voice first).
- Stopping the reading (Escape, then Ctrl+R) while the screen reader speaks
  leaves the screen reader's speech alone: only the program's is cancelled.
- A service with no synthesizer: Ctrl+R tells the user no French voice was
  found.

    reading_aloud_run.py PROGRAM    (run by tests/support/on-virtual-screen.sh)

Exits 0 when all holds, 1 on the first failure, 77 when a piece is missing."""
import os
import re
import sys
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from checked_run import Failure, check, run_steps  # noqa: E402
from speech_service import SpeechService, missing_piece  # noqa: E402
from virtual_screen import keys, main_window, start, wait_for, window  # noqa: E402

SKIPPED = 77
MESSAGE_TITLE = "Read Aloud"
# Well above a second for a loaded machine, far under the ten seconds a
# client listing every voice takes.
FIRST_WORD_LIMIT_SECONDS = 5.0
# The heading of the chapter at the top of the first page: read first.
FIRST_WORDS = "Chapitre 1"
SCREEN_READER_TEXT = ("Liste des signets. Ce texte est long, comme une page qu'un lecteur d'écran lit tout "
                      "entière, pour qu'il parle encore quand la lecture du programme s'arrête. ") * 4

try:
    import speechd
except ImportError:
    speechd = None


class ScreenReader:
    """A second client of the service speaking as Orca does: priority
    "message", its own connection, and the service's events for its text."""

    def __init__(self, address):
        self.client = speechd.SSIPClient("screen-reader", address=address)
        self.client.set_priority(speechd.Priority.MESSAGE)
        self.client.set_language("fr")
        self.events = []
        self.lock = threading.Lock()

    def speak(self, text):
        with self.lock:
            self.events = []
        self.client.speak(text, callback=self.heard, event_types=(
            speechd.CallbackType.BEGIN, speechd.CallbackType.END, speechd.CallbackType.CANCEL))

    def heard(self, event, **_):
        with self.lock:
            self.events.append(event)

    def heard_so_far(self):
        with self.lock:
            return list(self.events)

    def close(self):
        self.client.cancel()
        self.client.close()


def first_word(service, asked):
    """Seconds from asked to the first text the service began after it, with
    that text and the language it was read in; None while none began."""
    text = language = None
    for moment, line in service.log():
        if moment < asked - 1:
            continue
        if "Incoming text: |" in line:
            text = line
        elif line.startswith("language="):
            language = line[len("language="):]
        elif "got begin" in line and text is not None:
            return moment - asked, text, language
    return None


def program_commands(service):
    """What the program's connection sent the service: (time, command or
    line of text) pairs."""
    connection = None
    sent = []
    for when, line in service.log():
        named = re.search(r"(\d+):DATA:\|SET SELF CLIENT_NAME \"?[^:]*:lumivar:", line)
        if named:
            connection = named.group(1)
        elif connection and f" {connection}:DATA:|" in line:
            sent.append((when, line.split("|", 1)[1]))
    return sent


def program_commands_since(service, moment):
    return [command for when, command in program_commands(service) if when >= moment]


def texts_said(service):
    """(time, text) of each text the program gave the service."""
    sent = program_commands(service)
    return [(when, sent[i + 1][1]) for i, (when, command) in enumerate(sent[:-1]) if command == "speak"]


def said_again_since(service, moment):
    """The program gave again, since moment, the text it was reading then."""
    before = [text for when, text in texts_said(service) if when < moment]
    return bool(before) and before[-1] in [text for when, text in texts_said(service) if when >= moment]


def check_first_word(service):
    asked = time.time()
    keys("ctrl+r")
    check(wait_for(lambda: first_word(service, asked) is not None, 20),
          "Ctrl+R: the service begins to read within 20 s")
    took, text, language = first_word(service, asked)
    print(f"the first word {took:.2f} s after Ctrl+R")
    check(FIRST_WORDS in text, f"it reads the chapter's heading first ({text.split('|')[1]})")
    check(language.split("-")[0] == "fr", f"in French (language '{language}')")
    check(took <= FIRST_WORD_LIMIT_SECONDS, f"the first word comes {took:.2f} s after the key "
                                            f"(at most {FIRST_WORD_LIMIT_SECONDS} s)")


def check_stop_spares_screen_reader(service, stop_keys):
    reader = ScreenReader(service.address)
    try:
        if stop_keys != "Escape":
            # Reading again: the screen reader speaks once the program has
            # given its first text (a fixed second was too short on a busy
            # machine, and the text cut was then the last reading's).
            pressed = time.time()
            keys("ctrl+r")
            check(wait_for(lambda: any(when >= pressed for when, _ in texts_said(service)), 20),
                  f"{stop_keys}: the program reads again")
            time.sleep(1)
        spoke = time.time()
        reader.speak(SCREEN_READER_TEXT)
        check(wait_for(lambda: speechd.CallbackType.BEGIN in reader.heard_so_far(), 10),
              f"{stop_keys}: the screen reader speaks while the program reads")
        check(wait_for(lambda: said_again_since(service, spoke), 5),
              f"{stop_keys}: the verse the screen reader cut is asked again, to follow its speech")
        stopped = time.time()
        keys(stop_keys)
        check(wait_for(lambda: "CANCEL SELF" in program_commands_since(service, stopped), 5),
              f"{stop_keys}: the program cancels its own speech")
        check(not any(command.startswith("CANCEL ALL") for command in program_commands_since(service, spoke)),
              f"{stop_keys}: and no one else's")
        time.sleep(2)
        heard = reader.heard_so_far()
        check(speechd.CallbackType.CANCEL not in heard and speechd.CallbackType.END not in heard,
              f"{stop_keys} stops the reading, and the screen reader still speaks 2 s later "
              f"(its events: {', '.join(heard)})")
    finally:
        reader.close()


def with_service(program, synthesizers, steps, name):
    """Runs steps() with the program started on a service of its own."""
    service = SpeechService(os.path.dirname(program), sound=True, synthesizers=synthesizers)
    try:
        trouble = service.start()
        if trouble:
            print(f"FAILED - {trouble}")
            return 1
        return run_steps(start(program, SPEECHD_ADDRESS=service.address), lambda: steps(service), name)
    finally:
        service.stop()


def reading(service):
    main_window()
    check_first_word(service)
    for stop_keys in ("Escape", "ctrl+r"):
        check_stop_spares_screen_reader(service, stop_keys)


def no_synthesizer(_):
    main_window()
    asked = time.monotonic()
    keys("ctrl+r")
    check(wait_for(lambda: window(MESSAGE_TITLE) is not None, 20),
          "without a synthesizer, Ctrl+R tells that no French voice was found")
    took = time.monotonic() - asked
    check(took <= FIRST_WORD_LIMIT_SECONDS, f"as soon as the service answers ({took:.2f} s), not after waiting for it")
    keys("Return")
    check(wait_for(lambda: window(MESSAGE_TITLE) is None, 10), "Enter closes the message")


def reading_aloud(program):
    missing = missing_piece(sound=True) or (speechd is None and "python3-speechd is not installed")
    if missing:
        print(f"SKIP: reading aloud through the real speech service: {missing}")
        return SKIPPED
    return (with_service(program, True, reading, "Reading aloud through the real speech service") or
            with_service(program, False, no_synthesizer, "Reading aloud with a service without a synthesizer"))


if __name__ == "__main__":
    try:
        sys.exit(reading_aloud(sys.argv[1]))
    except Failure as failure:
        print("FAILED -", failure)
        sys.exit(1)
