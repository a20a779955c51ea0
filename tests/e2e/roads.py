"""The one way end-to-end roads are run and reported.

A script holds a table of named roads, (name, function) pairs; run_roads()
runs each function with a Road of its own, in the table's order, and reports
every road the same way:

    --- <name>
    ... (what the road and its programs printed)
    PASS <name> (2.1 s)          or   FAIL <name> (2.1 s) and the reason,
                                 or   SKIP <name>: <reason>

and, last, one summary line: "roads: N passed, N failed, N skipped". The
exit code is 1 when a road failed, `all_skipped` (if given) when every road
was skipped, 2 when no road has a name asked for, 0 otherwise. Standard
library only: the scripts run under CMake's Python and under the system's
Python with the AT-SPI bindings.
"""

import argparse
import os
import re
import time
import traceback
import unittest

from desktop import Sandbox, wait_for
from program import Program


def slug(name):
    return re.sub(r"[^A-Za-z0-9]+", "-", name).strip("-").lower()


def named(*functions):
    """A table of roads named after their functions: "a_link_opens" reads "a link opens"."""
    return [(function.__name__.replace("_", " "), function) for function in functions]


def arguments(description, *options):
    """The script's command line: each of `options` required (--name VALUE),
    then, optionally, parts of road names: only those roads run."""
    parser = argparse.ArgumentParser(description=description,
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    for option in options:
        parser.add_argument(f"--{option}", required=True)
    parser.add_argument("only", nargs="*", metavar="ROAD",
                        help="run only the roads whose names contain one of these")
    return parser.parse_args()


class Road(unittest.TestCase):
    """One road as it runs: unittest's assertions and skipTest(), clean-ups
    run when it ends, the desktop and the script's arguments, a home of its
    own (sandbox), and the programs it started, each stopped at its end with
    what it wrote shown."""

    def __init__(self, name, args=None, desktop=None, env=None, shots=None, shot_prefix=""):
        super().__init__()  # no test method: a Road only lends its assertions
        self.name = name
        self.args = args
        self.desktop = desktop
        self.base_env = dict(env if env is not None else desktop.env if desktop else os.environ)
        self.shots = shots
        self.shot_prefix = shot_prefix
        self._programs = []  # (program, whether its output is shown when the road passes)
        self._sandbox = None
        self._undo = []

    def __str__(self):
        return self.name

    # Homes ------------------------------------------------------------------------

    @property
    def sandbox(self):
        """The road's home (one user's), made at first use."""
        if self._sandbox is None:
            self._sandbox = Sandbox()
        return self._sandbox

    def environment(self, **changes):
        """The environment of a program started in the road's home, with
        `changes` made (None removes a variable)."""
        env = self.sandbox.env(self.base_env)
        for name, value in changes.items():
            if value is None:
                env.pop(name, None)
            else:
                env[name] = value
        return env

    # Programs ---------------------------------------------------------------------

    def start(self, command=None, env=None, service=False, **changes):
        """Starts `command` (the built program, --program, by default) in
        `env`, or in the road's home with `changes`; it is stopped when the
        road ends. A `service` (a compositor, say) is asked to end before it
        is killed, and what it wrote is shown only when the road fails."""
        if command is None:
            command = [self.args.program]
        if env is None:
            env = self.environment(**changes)
        program = Program(command, env, desktop=self.desktop, stop_gently=service)
        self._programs.append((program, not service))
        return program

    def shot(self, label):
        """A screenshot of the whole screen, named after the road; its path."""
        folder = self.shots or self.sandbox.root
        return self.desktop.screenshot(os.path.join(folder, f"{self.shot_prefix}{slug(self.name)}-{label}.png"))

    # Clean-ups ----------------------------------------------------------------------

    def addCleanup(self, function, *args, **kwargs):  # noqa: N802 (unittest's name)
        self._undo.append((function, args, kwargs))

    def finish(self, failed=False):
        """Ends the road: its programs stopped (last started first) and what
        they wrote shown, its clean-ups run (last added first), its homes
        removed, and, on a desktop, every window gone. Returns what went
        wrong meanwhile, as texts."""
        problems = []

        def attempt(step, *args, **kwargs):
            try:
                step(*args, **kwargs)
            except Exception:  # noqa: BLE001 (every problem is reported)
                problems.append(traceback.format_exc())

        while self._programs:
            program, show = self._programs.pop()
            attempt(self._stop_and_show, program, show or failed)
        while self._undo:
            function, args, kwargs = self._undo.pop()
            attempt(function, *args, **kwargs)
        if self._sandbox is not None:
            attempt(self._sandbox.remove)
            self._sandbox = None
        if self.desktop is not None:
            # Nothing of one road may linger into the next.
            attempt(wait_for, lambda: not self.desktop.windows(), 10, 0.05, "all windows to close")
        return problems

    @staticmethod
    def _stop_and_show(program, show):
        code = program.stop()
        output = program.output()
        if show and output.strip():
            print(f"--- output of {program!r}, exit code {code} ---\n{output.rstrip()}", flush=True)


PASSED, FAILED, SKIPPED = "passed", "failed", "skipped"


def run_roads(roads, args=None, desktop=None, env=None, shots=None, shot_prefix="", only=(),
              all_skipped=None):
    """Runs the table `roads` of (name, function(road)) pairs, or only those
    whose names contain one of `only`; returns the exit code."""
    chosen = [(name, road) for name, road in roads
              if not only or any(wanted in name or wanted in slug(name) for wanted in only)]
    if not chosen:
        print(f"no road matches {' '.join(only)}; the roads are:\n  " + "\n  ".join(n for n, _ in roads))
        return 2
    if shots:
        os.makedirs(shots, exist_ok=True)
    outcomes = {PASSED: [], FAILED: [], SKIPPED: []}
    for name, function in chosen:
        print(f"--- {name}", flush=True)
        road = Road(name, args=args, desktop=desktop, env=env, shots=shots, shot_prefix=shot_prefix)
        started = time.monotonic()
        outcome, reason = PASSED, ""
        try:
            function(road)
        except unittest.SkipTest as skip:
            outcome, reason = SKIPPED, str(skip)
        except Exception:  # noqa: BLE001 (an error fails the road like a failed check)
            outcome, reason = FAILED, traceback.format_exc()
        finally:
            problems = road.finish(failed=outcome == FAILED)
        if problems:
            outcome = FAILED
            reason += "".join(f"while ending the road: {problem}" for problem in problems)
        seconds = time.monotonic() - started
        outcomes[outcome].append(name)
        if outcome == SKIPPED:
            print(f"SKIP {name}: {reason}", flush=True)
        else:
            print(f"{'PASS' if outcome == PASSED else 'FAIL'} {name} ({seconds:.1f} s)", flush=True)
            if reason:
                print(reason.rstrip(), flush=True)
    if outcomes[FAILED]:
        print("failed: " + "; ".join(outcomes[FAILED]))
    print(f"roads: {len(outcomes[PASSED])} passed, {len(outcomes[FAILED])} failed, "
          f"{len(outcomes[SKIPPED])} skipped", flush=True)
    if outcomes[FAILED]:
        return 1
    if all_skipped is not None and len(outcomes[SKIPPED]) == len(chosen):
        return all_skipped
    return 0
