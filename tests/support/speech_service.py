"""A speech service of the check's own: speech-dispatcher on a socket, pid
file and log folder of its own (the user's service, if one runs, keeps
its), speaking through espeak-ng into the null sink of a private PulseAudio
when one is wanted: espeak-ng reports the end of a text only where it has a
sound output to play it to."""
import os
import re
import shutil
import subprocess
import time

from virtual_screen import wait_for

MODULES = "/usr/lib/speech-dispatcher-modules"
ESPEAK_MODULE = os.path.join(MODULES, "sd_espeak-ng")
# "[Mon Dec 14 04:36:26 2026 : 52976] speechd: ...": the second, then the microsecond.
LOG_LINE = re.compile(r"^\[(\w{3} \w{3} +\d+ \d\d:\d\d:\d\d \d{4}) : (\d+)\] (.*)$")


def missing_piece(sound):
    """What of the service is not installed, or None."""
    if shutil.which("speech-dispatcher") is None:
        return "speech-dispatcher is not installed"
    if not os.path.exists(ESPEAK_MODULE):
        return "speech-dispatcher-espeak-ng is not installed"
    if sound and shutil.which("pulseaudio") is None:
        return "pulseaudio is not installed"
    return None


def stop_process(process):
    process.terminate()
    try:
        process.wait(10)
    except subprocess.TimeoutExpired:
        process.kill()
        process.wait()


class SpeechService:
    """Started by start(); address is what SPEECHD_ADDRESS takes. Without
    synthesizers it has only the stand-in module that says speech is not set
    up, as where no synthesizer is installed."""

    def __init__(self, folder, sound=False, synthesizers=True):
        self.folder = os.path.join(folder, "speech-service")
        self.socket = os.path.join(self.folder, "speechd.sock")
        self.address = f"unix_socket:{self.socket}"
        self.logs = os.path.join(self.folder, "logs")
        self.sound = sound
        self.synthesizers = synthesizers
        self.processes = []

    def start(self):
        """None once the service takes connections, else why not."""
        os.makedirs(self.logs, exist_ok=True)
        environment = dict(os.environ, HOME=self.folder, XDG_RUNTIME_DIR=self.folder)
        if self.sound:
            pulse = os.path.join(self.folder, "pulse.sock")
            self.processes.append(subprocess.Popen(
                ["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no", "--system=no",
                 "-L", "module-null-sink", "-L", f"module-native-protocol-unix auth-anonymous=1 socket={pulse}"],
                env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
            if not wait_for(lambda: os.path.exists(pulse), 20):
                return "the private PulseAudio does not start"
            environment["PULSE_SERVER"] = f"unix:{pulse}"
        modules = MODULES
        if not self.synthesizers:
            modules = os.path.join(self.folder, "modules")
            os.makedirs(modules, exist_ok=True)
            os.symlink(os.path.join(MODULES, "sd_dummy"), os.path.join(modules, "sd_dummy"))
        self.processes.append(subprocess.Popen(
            ["speech-dispatcher", "--run-single", "--timeout", "0", "--communication-method", "unix_socket",
             "--socket-path", self.socket, "--pid-file", os.path.join(self.folder, "speechd.pid"),
             "--module-dir", modules, "--log-level", "5", "--log-dir", self.logs],
            env=environment, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        if not wait_for(lambda: os.path.exists(self.socket), 20):
            return "speech-dispatcher does not start"
        return None

    def stop(self):
        for process in reversed(self.processes):
            stop_process(process)
        self.processes = []

    def log(self):
        """The service's log as (wall-clock time, text) pairs, a line each;
        the lines a logged line carries on with get its time."""
        path = os.path.join(self.logs, "speech-dispatcher.log")
        if not os.path.exists(path):
            return []
        lines = []
        moment = 0.0
        with open(path, encoding="utf-8", errors="replace") as log:
            for line in log:
                stamped = LOG_LINE.match(line.rstrip("\n"))
                if stamped:
                    second = time.mktime(time.strptime(stamped.group(1), "%a %b %d %H:%M:%S %Y"))
                    moment = second + int(stamped.group(2)) / 1e6
                    lines.append((moment, stamped.group(3)))
                else:
                    lines.append((moment, line.rstrip("\n")))
        return lines
