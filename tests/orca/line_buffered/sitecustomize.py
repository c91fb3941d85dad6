"""Loaded by Orca's interpreter in the Orca run only: Orca writes its debug
output in blocks of several kilobytes, and the run reads what Orca says as it
goes, so the debug file named in ORCA_DEBUG_FILE is opened line-buffered."""
import builtins
import os

_open = builtins.open
_debug_file = os.environ.get("ORCA_DEBUG_FILE")


def _line_buffered_open(file, mode="r", *arguments, **keywords):
    if file == _debug_file and "w" in mode and not arguments and "buffering" not in keywords:
        keywords["buffering"] = 1
    return _open(file, mode, *arguments, **keywords)


builtins.open = _line_buffered_open
