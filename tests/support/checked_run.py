"""What the scripts that drive the real program share: a check that stops the
run at the first failure, and the run of their steps around the started
program, which is always ended, whatever happened."""


class Failure(Exception):
    pass


def check(condition, what):
    if not condition:
        raise Failure(what)
    print("ok -", what)


def run_steps(reader, steps, name):
    """Runs steps() while reader (a started program) lives; 0 when every
    check held, 1 at the first failure."""
    try:
        steps()
    except Failure as failure:
        # A program that ended early is the likelier cause of a check that
        # waited in vain: its status says how it ended (negative: the signal).
        status = reader.poll()
        print("FAILED -", failure if status is None else f"{failure} (the program had ended, status {status})")
        return 1
    finally:
        reader.terminate()
        reader.wait(10)
    print(f"{name}: all passed")
    return 0
