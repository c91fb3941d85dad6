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
        print("FAILED -", failure)
        return 1
    finally:
        reader.terminate()
        reader.wait(10)
    print(f"{name}: all passed")
    return 0
