"""Closing after reading aloud: the real program on a virtual screen reads
aloud with Ctrl+R, is then asked to end (SIGTERM, as at logout or when the
window is closed) and must be gone within a second with its settings
written, whatever the speech service does: a stand-in that takes the
connection and never answers, and the real speech-dispatcher with espeak-ng.

    close_after_reading.py PROGRAM    (run by tests/support/on-virtual-screen.sh)

Exits 0 when all holds, 1 on the first failure."""
import os
import signal
import socket
import subprocess
import sys
import threading
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from checked_run import Failure, check, run_steps  # noqa: E402
from speech_service import SpeechService, missing_piece  # noqa: E402
from virtual_screen import keys, main_window, start, wait_for  # noqa: E402

CLOSING_LIMIT_SECONDS = 1.0


class SilentService:
    """A speech service that takes every connection and never answers."""

    def __init__(self, path):
        self.listener = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.listener.bind(path)
        self.listener.listen()
        self.connections = []
        threading.Thread(target=self.serve, daemon=True).start()

    def serve(self):
        while True:
            try:
                connection, _ = self.listener.accept()
            except OSError:
                return
            self.connections.append(connection)

    def stop(self):
        self.listener.close()
        for connection in self.connections:
            connection.close()


def settings_written_since(path, moment):
    return os.path.isfile(path) and os.path.getmtime(path) >= moment


def close_after_reading(program, address, what, connected=lambda: True):
    folder = os.path.dirname(program)
    settings = os.path.join(folder, "Lumivar.ini")
    reader = start(program, SPEECHD_ADDRESS=address)

    def steps():
        main_window()
        keys("ctrl+r")
        check(wait_for(connected, 20), f"{what}: Ctrl+R opens the speech service's connection")
        time.sleep(2)
        asked = time.time()
        began = time.monotonic()
        reader.send_signal(signal.SIGTERM)
        try:
            reader.wait(10)
        except subprocess.TimeoutExpired:
            reader.kill()
            raise Failure(f"{what}: the program is still running 10 s after it was asked to end")
        took = time.monotonic() - began
        check(took <= CLOSING_LIMIT_SECONDS, f"{what}: the program ends {took:.2f} s after it is asked to")
        check(settings_written_since(settings, asked - 1), f"{what}: the settings are written first")

    return run_steps(reader, steps, f"Closing after reading aloud ({what})")


def with_silent_service(program):
    path = os.path.join(os.path.dirname(program), "silent.sock")
    service = SilentService(path)
    try:
        return close_after_reading(program, f"unix_socket:{path}", "a service that never answers",
                                   lambda: bool(service.connections))
    finally:
        service.stop()


def with_real_service(program):
    missing = missing_piece(sound=False)
    if missing:
        print(f"skipped - the real speech service: {missing}")
        return 0
    service = SpeechService(os.path.dirname(program))
    try:
        trouble = service.start()
        if trouble:
            print(f"FAILED - {trouble}")
            return 1
        return close_after_reading(program, service.address, "the real speech service")
    finally:
        service.stop()


if __name__ == "__main__":
    program = sys.argv[1]
    sys.exit(with_silent_service(program) or with_real_service(program))
