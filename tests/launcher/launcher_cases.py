"""Runs PexoraLauncher as a real process from a fresh folder and checks what a
user sees: the four printed lines, where the viewer ran, and the exit status.

Usage: launcher_cases.py CASE LAUNCHER_PROGRAM STAND_IN_VIEWER_PROGRAM
"""

import os
import shutil
import signal
import subprocess
import sys
import tempfile

LAUNCHER = "PexoraLauncher"
VIEWER = "PexoraCore"
TYPED = "typed into the launcher\n"
VIEWER_OUT = "stand-in viewer wrote to stdout\n"
VIEWER_ERR = "stand-in viewer wrote to stderr\n"


class Workspace:
    """A fresh folder in which launcher installations are laid out."""

    def __init__(self, root, launcher, viewer):
        self.root = root
        self.launcher = launcher
        self.viewer = viewer

    def folder(self, *parts):
        path = os.path.join(self.root, *parts)
        os.makedirs(path, exist_ok=True)
        return path

    def install(self, *parts, with_viewer=True):
        home = self.folder(*parts)
        shutil.copy2(self.launcher, os.path.join(home, LAUNCHER))
        if with_viewer:
            shutil.copy2(self.viewer, os.path.join(home, VIEWER))
        return home


class Case:
    """How the launcher is started and what must follow.

    viewer_folder is where the viewer must run, or None if it must not run.
    Each entry of stderr_lines must appear in the matching line of stderr.
    """

    def __init__(self, argv, cwd, directory, viewer_folder, name="/" + LAUNCHER,
                 executable=None, env=None, status=0, stderr_lines=None):
        self.argv = argv
        self.cwd = cwd
        self.directory = directory
        self.viewer_folder = viewer_folder
        self.name = name
        self.executable = executable
        self.env = env or {}
        self.status = status
        if stderr_lines is None:
            stderr_lines = [VIEWER_ERR.rstrip("\n")] if viewer_folder else []
        self.stderr_lines = stderr_lines


def by_absolute_path(ws, home, **more):
    return Case([os.path.join(home, LAUNCHER)], ws.folder("elsewhere"), home, home, **more)


def absolute_path(ws):
    return by_absolute_path(ws, ws.install("install"))


def dot_slash(ws):
    home = ws.install("install")
    return Case(["./" + LAUNCHER], home, ".", home)


def relative_path(ws):
    home = ws.install("apps", "pexora")
    return Case(["apps/pexora/" + LAUNCHER], ws.root, "apps/pexora", home)


def shell_characters(ws):
    return by_absolute_path(ws, ws.install("it's a $HOME; \"x\" \\ dir `false` $(false) | &"))


def newline_in_path(ws):
    return by_absolute_path(ws, ws.install("first line\nsecond line"))


def long_path(ws):
    home = ws.install(*["level%02d-%s" % (level, "x" * 100) for level in range(12)])
    case = by_absolute_path(ws, home)
    if len(case.argv[0]) <= 1024:
        raise SystemExit("setup: the invocation path is only %d bytes" % len(case.argv[0]))
    return case


def path_lookup(ws):
    # Found through PATH, argv[0] holds no "/": the launcher's real folder counts.
    home = ws.install("install")
    return Case([LAUNCHER], ws.folder("elsewhere"), home, home, env={"PATH": home})


def symbolic_link(ws):
    # Started by a relative link in another folder, as /usr/bin/pexora is:
    # argv[0] names the link, the launcher's real folder counts.
    home = ws.install("lib", "pexora")
    link = os.path.join(ws.folder("bin"), "pexora")
    os.symlink(os.path.join("..", "lib", "pexora", LAUNCHER), link)
    return Case([link], ws.folder("elsewhere"), home, home, name="/pexora")


def empty_argv0(ws):
    home = ws.install("install")
    return Case([""], ws.folder("elsewhere"), home, home, name="/",
                executable=os.path.join(home, LAUNCHER))


def root_only(ws):
    # The viewer is not in the root folder, so the error names where it was sought.
    if os.path.lexists("/" + VIEWER):
        raise SystemExit("setup: /%s exists, this case needs it absent" % VIEWER)
    home = ws.install("install")
    return Case(["/" + LAUNCHER], home, "", None, executable=os.path.join(home, LAUNCHER),
                status=127, stderr_lines=[" /%s:" % VIEWER])


def unreachable_directory(ws):
    # The named folder does not exist: the viewer starts from the unchanged folder.
    home = ws.install("install")
    missing = os.path.join(ws.root, "missing")
    return Case([os.path.join(missing, LAUNCHER)], home, missing, home,
                executable=os.path.join(home, LAUNCHER),
                stderr_lines=[missing, VIEWER_ERR.rstrip("\n")])


def viewer_missing(ws):
    home = ws.install("install", with_viewer=False)
    case = by_absolute_path(ws, home, status=127,
                            stderr_lines=[" %s:" % os.path.join(home, VIEWER)])
    case.viewer_folder = None
    return case


def viewer_exit_status(ws):
    return by_absolute_path(ws, ws.install("install"), env={"PEXORA_FAKE_EXIT": "3"}, status=3)


def viewer_killed(ws):
    return by_absolute_path(ws, ws.install("install"),
                            env={"PEXORA_FAKE_SIGNAL": str(int(signal.SIGTERM))},
                            status=128 + int(signal.SIGTERM))


def extra_arguments(ws):
    case = by_absolute_path(ws, ws.install("install"))
    case.argv += ["--open", "model file.wrl", "; touch injected"]
    return case


CASES = {f.__name__: f for f in (
    absolute_path, dot_slash, relative_path, shell_characters, newline_in_path, long_path,
    path_lookup, symbolic_link, empty_argv0, root_only, unreachable_directory, viewer_missing,
    viewer_exit_status, viewer_killed, extra_arguments)}


def four_lines(case):
    return ("ArgV[0]:%s\n" % case.argv[0]
            + "Last Part of String:%s\n" % case.name
            + "First Part of String:%s\n" % case.directory
            + "VrmlData is at:%s/vrmlData\n" % case.directory)


def check(case, report_path):
    env = dict(os.environ, PEXORA_FAKE_REPORT=report_path,
               PEXORA_FAKE_STDOUT=VIEWER_OUT, PEXORA_FAKE_STDERR=VIEWER_ERR)
    env.update(case.env)
    result = subprocess.run(case.argv, executable=case.executable, cwd=case.cwd, env=env,
                            input=os.fsencode(TYPED), capture_output=True, timeout=60)
    stdout = os.fsdecode(result.stdout)
    stderr = os.fsdecode(result.stderr)
    failures = []

    expected_out = four_lines(case) + (VIEWER_OUT if case.viewer_folder else "")
    if stdout != expected_out:
        failures.append("stdout was\n  %r\nexpected\n  %r" % (stdout, expected_out))

    err_lines = stderr.splitlines()
    if len(err_lines) != len(case.stderr_lines) or any(
            want not in got for want, got in zip(case.stderr_lines, err_lines)):
        failures.append("stderr was %r, expected lines containing %r"
                        % (stderr, case.stderr_lines))

    if result.returncode != case.status:
        failures.append("exit status %d, expected %d" % (result.returncode, case.status))

    ran = os.path.exists(report_path)
    if case.viewer_folder is None:
        if ran:
            failures.append("the viewer ran although it should not have")
    elif not ran:
        failures.append("the viewer never ran")
    else:
        with open(report_path, "rb") as report:
            fields = [os.fsdecode(f) for f in report.read().split(b"\0")[:-1]]
        folder, typed, viewer_argv = fields[0], fields[1], fields[2:]
        if os.path.realpath(folder) != os.path.realpath(case.viewer_folder):
            failures.append("the viewer ran in %r, expected %r" % (folder, case.viewer_folder))
        if typed != TYPED:
            failures.append("the viewer read %r from stdin, expected %r" % (typed, TYPED))
        if viewer_argv != ["./" + VIEWER]:
            failures.append("the viewer got arguments %r" % viewer_argv)
    return failures


def main():
    if len(sys.argv) != 4 or sys.argv[1] not in CASES:
        sys.exit("usage: %s CASE LAUNCHER VIEWER; cases: %s"
                 % (sys.argv[0], " ".join(CASES)))
    name, launcher, viewer = sys.argv[1:]
    with tempfile.TemporaryDirectory(prefix="pexora-launcher-") as scratch:
        ws = Workspace(os.path.realpath(scratch), launcher, viewer)
        case = CASES[name](ws)
        failures = check(case, os.path.join(ws.root, "viewer-report"))
    for failure in failures:
        print("FAIL %s: %s" % (name, failure))
    if failures:
        sys.exit(1)
    print("ok %s" % name)


if __name__ == "__main__":
    main()
