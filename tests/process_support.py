"""What the tests that run the real programs share: the reference data's
model files, failing a case with one line, and finding, photographing and
closing the viewer's window as a user would see it.

Needs xdotool and ImageMagick's import for the window.
"""
import contextlib
import os
import re
import subprocess
import sys
import time

MODEL_FILES = [f"vrmlData/Barrel{name}.vrml" for name in (
    "C1 C2 C3 C4 D1 D2 D3 D4 E1 E2 E3 E4 B1 B2 B3 B4 DE GA BE".split())] + [
    "vrmlData/deprivedHighresVolNormPer60.vrml",
    "vrmlData/controlHighresVolNormPer60.vrml"]
START_TIMEOUT = 120


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


def check(condition, message):
    if not condition:
        fail(message)


@contextlib.contextmanager
def own_x_server(screen="1280x1024x24"):
    """A fresh Xvfb of the case's own for the rest of the process: cases that
    find the viewer's window by its title then need not run alone, since no
    other test's window is on their screen. Xvfb picks a free display number
    itself (-displayfd); local connections need no cookie."""
    read_end, write_end = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-screen", "0", screen,
                               "-noreset", "-nolisten", "tcp"], pass_fds=(write_end,),
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_end)
    number = b""
    while not number.endswith(b"\n"):
        byte = os.read(read_end, 1)
        if not byte:
            fail(f"Xvfb ended with status {server.wait()} before it named its display")
        number += byte
    os.close(read_end)
    saved = {name: os.environ.get(name) for name in ("DISPLAY", "XAUTHORITY")}
    os.environ["DISPLAY"] = ":" + number.decode().strip()
    os.environ.pop("XAUTHORITY", None)
    try:
        yield
    finally:
        for name, value in saved.items():
            if value is None:
                os.environ.pop(name, None)
            else:
                os.environ[name] = value
        server.terminate()
        server.wait()


def find_window(process, title="Pexora"):
    deadline = time.time() + START_TIMEOUT
    while time.time() < deadline:
        if process.poll() is not None:
            fail(f"viewer ended early with status {process.returncode}; its last error lines:\n"
                 + "\n".join(process.stderr.read().splitlines()[-30:]))
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{re.escape(title)}$"],
                               capture_output=True, text=True)
        if found.stdout.split():
            return found.stdout.split()[0]
        time.sleep(0.2)
    fail(f"no window titled {title} appeared")


def screenshot(window):
    """The window's pixels as rows of (r, g, b), top row first."""
    ppm = subprocess.run(["import", "-window", window, "-depth", "8", "ppm:-"],
                         capture_output=True, check=True).stdout
    fields, rest = [], ppm
    while len(fields) < 4:
        token, rest = rest.split(maxsplit=1)
        fields.append(token)
    width, height = int(fields[1]), int(fields[2])
    pixels = rest[:width * height * 3]
    return width, height, [pixels[i:i + 3] for i in range(0, len(pixels), 3)]


def is_pink(p):
    r, g, b = p
    return r > 90 and r - g > 20 and r - b > 20 and abs(g - b) < 30 and g > 0.45 * r


def is_green(p):
    r, g, b = p
    return g > 50 and g - r > 40 and g - b > 40


def wait_for_frame(window, enough, what):
    deadline = time.time() + START_TIMEOUT
    while time.time() < deadline:
        width, height, pixels = screenshot(window)
        if enough(pixels):
            return width, height, pixels
        time.sleep(0.5)
    fail(f"the window never showed {what}")


def reference_scene(pixels):
    return sum(map(is_pink, pixels)) > 2000 and sum(map(is_green, pixels)) > 5000


def close_with_key(process, window):
    subprocess.run(["xdotool", "mousemove", "--window", window, "400", "400"], check=True)
    subprocess.run(["xdotool", "key", "q"], check=True)
    try:
        out, err = process.communicate(timeout=60)
    except subprocess.TimeoutExpired:
        process.kill()
        fail("the viewer did not close on the q key")
    return out, err


def program_environment(env=None):
    """The environment for a program under test; sanitizer builds preload
    the GL driver into it (see tests/CMakeLists.txt)."""
    env = dict(os.environ if env is None else env)
    if env.get("PEXORA_TEST_PRELOAD"):
        env["LD_PRELOAD"] = env["PEXORA_TEST_PRELOAD"]
    return env


def launcher_shows_scene(command, folder, env=None):
    """Runs a command that starts the launcher from folder, waits until its
    window shows the reference scene and closes it with q; returns what it
    printed on standard output."""
    process = subprocess.Popen(command, cwd=folder, stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE, text=True, env=program_environment(env))
    window = find_window(process)
    wait_for_frame(window, reference_scene, "pink barrels and the green control volume")
    out, err = close_with_key(process, window)
    check(process.returncode == 0, f"exit status {process.returncode}, stderr {err!r}")
    return out


def launcher_console(invocation, name, home):
    """The launcher's four lines, then the viewer's, for a launcher in home."""
    return [f"ArgV[0]:{invocation}", f"Last Part of String:{name}",
            f"First Part of String:{home}", f"VrmlData is at:{home}/vrmlData"] + [
            f"Read File:{f}" for f in MODEL_FILES]
