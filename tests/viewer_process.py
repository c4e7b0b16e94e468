"""Runs the real viewer program as a user would and checks what they see.

Usage: viewer_process.py CASE VIEWER DATA_DIR [BUILD_DIR CMAKE]
Needs an X display (Xvfb) for every case but no_display, plus xdotool and
ImageMagick's import for finding, photographing and closing the window.
"""
import os
import select
import shutil
import subprocess
import sys
import tempfile
import time

from process_support import (MODEL_FILES, START_TIMEOUT, check, close_with_key, fail,
                             find_window, is_green, is_pink, launcher_console, launcher_shows_scene,
                             own_x_server, program_environment, reference_scene, wait_for_frame)

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "display"))
from fake_display import DisplayNumber, FakeDisplay  # noqa: E402


def is_black(p):
    return max(p) < 50


def start(viewer, folder, env=None, args=()):
    return subprocess.Popen([viewer, *args], cwd=folder, stdout=subprocess.PIPE,
                            stderr=subprocess.PIPE, text=True, env=program_environment(env))


def case_reference(viewer, data_dir, *unused):
    process = start(viewer, os.path.dirname(data_dir))
    window = find_window(process)
    width, height, _ = wait_for_frame(window, reference_scene,
                                      "pink barrels and the green control volume")
    check((width, height) == (800, 800), f"window is {width}x{height}")
    out, _ = close_with_key(process, window)
    check(process.returncode == 0, f"exit status {process.returncode}")
    lines = out.splitlines()
    check(lines == [f"Read File:{f}" for f in MODEL_FILES], f"console was {lines}")


def case_key_while_loading(viewer, data_dir, *unused):
    """A key pressed while the files are still being read is kept: q pressed as
    soon as the window opens closes the viewer once the scene is up."""
    with tempfile.TemporaryDirectory() as cache:
        process = start(viewer, os.path.dirname(data_dir), dict(os.environ, XDG_CACHE_HOME=cache))
        out, err = close_with_key(process, find_window(process))
    check(process.returncode == 0, f"exit status {process.returncode}, stderr {err!r}")
    check(out.splitlines() == [f"Read File:{f}" for f in MODEL_FILES], f"console was {out!r}")


def read_lines(process, count, timeout):
    """Standard output's lines as they come, until there are `count` of them
    or the time is up."""
    lines, partial = [], b""
    deadline = time.time() + timeout
    fd = process.stdout.fileno()
    while len(lines) < count and time.time() < deadline:
        if select.select([fd], [], [], 0.1)[0]:
            chunk = os.read(fd, 4096)
            if not chunk:
                break
            *done, partial = (partial + chunk).split(b"\n")
            lines += [line.decode() for line in done]
    return lines


def case_key_while_reading(viewer, data_dir, *unused):
    """Space is answered while a file is still being read: its Stats: line
    comes right after that file's Read File: line, long before the file is in
    (the reader is stopped after half a minute)."""
    with tempfile.TemporaryDirectory() as folder, tempfile.TemporaryDirectory() as cache:
        shutil.copytree(data_dir, os.path.join(folder, "vrmlData"))
        with open(os.path.join(folder, MODEL_FILES[0]), "w") as stalled:
            stalled.write("#VRML V2.0 utf8\n#" + "x" * (10 << 20) + "\n")
        process = start(viewer, folder, dict(os.environ, XDG_CACHE_HOME=cache))
        window = find_window(process)
        subprocess.run(["xdotool", "mousemove", "--window", window, "400", "400"], check=True)
        subprocess.run(["xdotool", "key", "space"], check=True)
        lines = read_lines(process, 2, 20)
        process.terminate()
        process.wait(timeout=60)
    check(lines == [f"Read File:{MODEL_FILES[0]}", "Stats:1"], f"console was {lines}")


def case_no_data(viewer, data_dir, *unused):
    with tempfile.TemporaryDirectory() as empty:
        process = start(viewer, empty)
        window = find_window(process)
        wait_for_frame(window, lambda px: sum(map(is_black, px)) > 200, "the credit text")
        out, _ = close_with_key(process, window)
    check(process.returncode == 0, f"exit status {process.returncode}")
    expected = []
    for f in MODEL_FILES:
        expected += [f"Read File:{f}", "No Object aviable!"]
    check(out.splitlines() == expected, f"console was {out.splitlines()}")


def case_no_display(viewer, data_dir, *unused):
    env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "XAUTHORITY")}
    process = start(viewer, os.path.dirname(data_dir), env)
    out, err = process.communicate(timeout=60)
    check(process.returncode == 1, f"exit status {process.returncode}, stderr {err!r}")
    check(len(err.splitlines()) == 1 and "display" in err, f"stderr was {err!r}")
    check(out == "", f"stdout was {out!r}")


# X servers that do not simply answer, as the viewer meets them: how the stand-in
# server behaves (None: there is none), the reason the one error line gives
# (None: the window opens), and the fewest and most connections it sees.
DISPLAY_CASES = {
    "display_nothing_listens": (None, "no X server listens on display {display}", 0, 0),
    # Xvfb without -noreset, resetting as its last client leaves
    "display_resets_then_serves": (dict(hang_ups=3), None, 4, 1000),
    "display_keeps_hanging_up": (dict(hang_ups=10**9),
                                 "the X server on {display} closed the connection while setting it up", 4, 100),
    "display_refuses": (dict(refuse="No protocol specified"),
                        "the X server on {display} refused the connection: No protocol specified", 1, 1),
}


def case_display(name, viewer, data_dir):
    behaviour, reason, fewest, most = DISPLAY_CASES[name]
    server = FakeDisplay(**behaviour) if behaviour else None
    # Held until the case ends: no other case's server can take it meanwhile.
    nothing = None if server else DisplayNumber()
    env = server.environment() if server else dict(os.environ, DISPLAY=":%d" % nothing.number)
    process = start(viewer, os.path.dirname(data_dir), env)
    if reason is None:
        out, err = close_with_key(process, find_window(process))
        check(process.returncode == 0, f"exit status {process.returncode}, stderr {err!r}")
        check(err == "" and out.splitlines() == [f"Read File:{f}" for f in MODEL_FILES],
              f"console was {out!r}, stderr {err!r}")
    else:
        out, err = process.communicate(timeout=60)
        check(process.returncode == 1, f"exit status {process.returncode}, stderr {err!r}")
        line = reason.format(display=env["DISPLAY"])
        check(err.startswith("PexoraCore: no display to open a window on (" + line)
              and len(err.splitlines()) == 1, f"stderr was {err!r}")
        check(out == "", f"stdout was {out!r}")
    connections = server.connections if server else 0
    check(fewest <= connections <= most, f"the server saw {connections} connections")
    if server:
        server.close()
    else:
        nothing.close()


FIXTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "data")
# Files that cannot be shown (the importer crashes on, prints errors about or
# gives damaged geometry for), and files that show in spite of their faults.
BROKEN = {"vrmlData/BarrelC2.vrml": "damaged/wrong_node.wrl",
          "vrmlData/BarrelB1.vrml": "damaged/truncated.wrl",
          "vrmlData/BarrelGA.vrml": "damaged/index_past_end.wrl",
          "vrmlData/BarrelD1.vrml": "unreadable/parse_error.wrl",
          "vrmlData/BarrelE4.vrml": "unreadable/html_page.wrl",
          "vrmlData/BarrelE1.vrml": "unreadable/unknown_node_long.wrl",
          "vrmlData/BarrelB3.vrml": "unreadable/externproto.wrl"}
# Reasons word for word: the file's text quoted short, each thing said once.
REASONS = {
    # A sanitizer build's workers report the crash and exit with status 1.
    "vrmlData/BarrelC2.vrml": "the VRML reader gave up (exit status 1)" if os.environ.get("PEXORA_TEST_PRELOAD")
    else "the VRML reader crashed (signal 11, Segmentation fault)",
    "vrmlData/BarrelB1.vrml": "the VRML parser stopped at line 7: parse error",
    "vrmlData/BarrelD1.vrml": "the VRML parser stopped at line 7: parse error (node's of type "
                              "IndexedFaceSet do not have fields/eventIn/eventOut named coordIndx)",
    "vrmlData/BarrelE1.vrml": "the VRML parser stopped at line 2: unknown node type "
                              "IndexedFaceSetxxxxxxxxxxxxxxxxxxxxxxxxxx...",
    "vrmlData/BarrelB3.vrml": "it needs another file: Tri is an EXTERNPROTO defined in "
                              "\"tri.wrl#Tri\", which is not fetched"}
ODD = {"vrmlData/BarrelC3.vrml": "damaged/empty_faces.wrl",
       "vrmlData/BarrelD2.vrml": "legal/tabs_in_triple.wrl",
       "vrmlData/BarrelB2.vrml": "legal/gzip.wrl.gz",
       "vrmlData/BarrelD3.vrml": "legal/proto_nested_declaration.wrl",
       "vrmlData/BarrelD4.vrml": "legal/proto_several_instances.wrl"}


def case_bad_files(viewer, data_dir, *unused):
    with tempfile.TemporaryDirectory() as folder:
        shutil.copytree(data_dir, os.path.join(folder, "vrmlData"))
        for model, fixture in list(BROKEN.items()) + list(ODD.items()):
            shutil.copy(os.path.join(FIXTURES, fixture), os.path.join(folder, model))
        process = start(viewer, folder)
        window = find_window(process)
        wait_for_frame(window, reference_scene,
                       "the remaining barrels and the green control volume")
        out, err = close_with_key(process, window)
    check(process.returncode == 0, f"exit status {process.returncode}")
    expected = []
    for f in MODEL_FILES:
        expected.append(f"Read File:{f}")
        if f in BROKEN:
            expected.append("No Object aviable!")
    check(out.splitlines() == expected, f"console was {out.splitlines()}")
    # One whole line per file that has something to say, and nothing else:
    # none of the importer's own messages, no terminal codes.
    lines = err.splitlines()
    check("\x1b" not in err, f"terminal codes on standard error: {err!r}")
    for model in BROKEN:
        check(sum(line.startswith(f"Cannot show {model}: ") for line in lines) == 1,
              f"not one error line for {model} in {lines}")
    for model, reason in REASONS.items():
        check(f"Cannot show {model}: {reason}" in lines, f"not the reason for {model} in {lines}")
    check(f"Showing vrmlData/BarrelC3.vrml without 4 damaged faces" in lines,
          f"no warning for the empty faces in {lines}")
    check(len(lines) == len(BROKEN) + 1, f"other lines on standard error: {lines}")


def children_of(pid):
    listed = subprocess.run(["ps", "-o", "pid=", "--ppid", str(pid)], capture_output=True, text=True)
    return [int(p) for p in listed.stdout.split()]


def case_interrupted_while_loading(viewer, data_dir, *unused):
    with tempfile.TemporaryDirectory() as folder:
        os.mkdir(os.path.join(folder, "vrmlData"))
        # One huge token keeps a reader busy for minutes.
        with open(os.path.join(folder, "vrmlData", "BarrelC1.vrml"), "w") as stalled:
            stalled.write("#VRML V2.0 utf8\n#" + "x" * (10 << 20) + "\n")
        process = start(viewer, folder)
        deadline = time.time() + START_TIMEOUT
        readers = []
        while not readers and time.time() < deadline:
            readers = children_of(process.pid)
            time.sleep(0.1)
        check(readers, "the viewer started no reader")
        process.terminate()
        # Not communicate(): an orphaned reader would hold the pipes open.
        process.wait(timeout=60)
        deadline = time.time() + 5
        while time.time() < deadline and any(os.path.exists(f"/proc/{r}") for r in readers):
            time.sleep(0.1)
    left = [r for r in readers if os.path.exists(f"/proc/{r}")]
    check(not left, f"readers {left} outlived the viewer")


def case_folder_argument(viewer, data_dir, *unused):
    """Started in another folder with the data's folder as its argument, the
    viewer shows that dataset."""
    with tempfile.TemporaryDirectory() as elsewhere:
        process = start(viewer, elsewhere, args=[os.path.dirname(data_dir)])
        window = find_window(process)
        wait_for_frame(window, reference_scene,
                       "pink barrels and the green control volume")
        out, err = close_with_key(process, window)
    check(process.returncode == 0, f"exit status {process.returncode}, stderr {err!r}")
    check(out.splitlines() == [f"Read File:{f}" for f in MODEL_FILES], f"console was {out}")


def is_pale(p):
    return min(p) > 215


def case_figures_panel(viewer, data_dir, *unused):
    """m shows the figures panel over the middle of the window; q right after,
    with the figures still being computed into an empty cache, quits at once
    and cleanly."""
    with tempfile.TemporaryDirectory() as cache:
        env = dict(os.environ, XDG_CACHE_HOME=cache)
        process = start(viewer, os.path.dirname(data_dir), env)
        window = find_window(process)
        width, _, before = wait_for_frame(window, lambda px: sum(map(is_green, px)) > 5000,
                                          "the control volume")

        def middle(pixels):
            return [pixels[y * width + x] for y in range(360, 440) for x in range(250, 550)]

        check(sum(map(is_pale, middle(before))) < 0.5 * 300 * 80, "the middle is pale already")
        subprocess.run(["xdotool", "mousemove", "--window", window, "400", "400"], check=True)
        subprocess.run(["xdotool", "key", "m"], check=True)
        wait_for_frame(window, lambda px: sum(map(is_pale, middle(px))) > 0.7 * 300 * 80,
                       "the figures panel")
        out, err = close_with_key(process, window)
    check(process.returncode == 0, f"exit status {process.returncode}, stderr {err!r}")
    check(err == "", f"stderr was {err!r}")
    check(out.splitlines() == [f"Read File:{f}" for f in MODEL_FILES], f"console was {out}")


def check_refused(viewer, folder, reason, env):
    """One line on standard error naming the folder and saying why, a
    non-zero status and no window: the program ends at once."""
    with tempfile.TemporaryDirectory() as elsewhere:
        process = start(viewer, elsewhere, env, args=[folder])
        try:
            out, err = process.communicate(timeout=60)
        except subprocess.TimeoutExpired:
            process.kill()
            fail(f"the viewer did not end at once for {folder}")
    check(process.returncode != 0, f"exit status {process.returncode} for {folder}")
    check(len(err.splitlines()) == 1 and folder in err and reason in err,
          f"stderr was {err!r} for {folder}")
    check(out == "", f"stdout was {out!r}")


def check_refused_with_and_without_display(viewer, folder, reason):
    """Without a display too: the folder is checked before anything opens."""
    check_refused(viewer, folder, reason, None)
    check_refused(viewer, folder, reason,
                  {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "XAUTHORITY")})


def case_missing_folder(viewer, *unused):
    with tempfile.TemporaryDirectory() as root:
        check_refused_with_and_without_display(viewer, os.path.join(root, "gone"), "no such folder")


def case_folder_without_data(viewer, *unused):
    with tempfile.TemporaryDirectory() as folder:
        os.mkdir(os.path.join(folder, "models"))
        check_refused_with_and_without_display(viewer, folder, "no vrmlData")


def case_help(viewer, *unused):
    done = subprocess.run([viewer, "--help"], capture_output=True, text=True,
                          env=program_environment(), timeout=60)
    check(done.returncode == 0, f"exit status {done.returncode}")
    check("FOLDER" in done.stdout and "vrmlData" in done.stdout, f"help was {done.stdout!r}")
    check(done.stderr == "", f"stderr was {done.stderr!r}")


def case_installed_launcher(viewer, data_dir, build_dir, cmake):
    """Installed into a folder whose path has a space, started by its absolute
    path from another folder, the launcher runs the real viewer on its data."""
    with tempfile.TemporaryDirectory() as root:
        prefix = os.path.join(root, "Pexora install")
        subprocess.run([cmake, "--install", build_dir, "--prefix", prefix],
                       check=True, capture_output=True)
        # The Debian package's files are a component of their own.
        check(os.listdir(prefix) == ["pexora"], f"installed {os.listdir(prefix)}")
        home = os.path.join(prefix, "pexora")
        launcher = os.path.join(home, "PexoraLauncher")
        elsewhere = os.path.join(root, "elsewhere")
        os.mkdir(elsewhere)
        out = launcher_shows_scene([launcher], elsewhere)
    check(out.splitlines() == launcher_console(launcher, "/PexoraLauncher", home),
          f"console was {out.splitlines()}")


MAPS = [("difference", "Deprived minus control share"), ("control-share", "Control share"),
        ("deprived-share", "Deprived share"), ("inside-control", "Barrel inside control"),
        ("inside-deprived", "Barrel inside deprived")]


def case_snapshots(viewer, data_dir, *unused):
    """The pictures that the run command makes when there is no display."""
    tool = os.path.join(os.path.dirname(viewer), "PexoraSnapshot")
    labels = ["0: control solid", "1: control transparent, deprived solid",
              "2: control solid, deprived transparent",
              "3 control transparent, deprived transparent", "4 barrel map", "5 deprived solid"]
    with tempfile.TemporaryDirectory() as folder:
        done = subprocess.run([tool, folder, "--size", "200"], cwd=os.path.dirname(data_dir),
                              capture_output=True, text=True, env=program_environment(), timeout=300)
        check(done.returncode == 0, f"exit status {done.returncode}, stderr {done.stderr!r}")
        wrote = [line for line in done.stdout.splitlines() if line.startswith("Wrote ")]
        check(wrote == [f"Wrote {folder}/mode-{n}.png: {label}" for n, label in enumerate(labels)]
              + [f"Wrote {folder}/top-view.png: top view"]
              + [f"Wrote {folder}/map-{name}.png: map of {title}" for name, title in MAPS]
              + [f"Wrote {folder}/shares.png: column shares"], f"printed {wrote}")
        with open(os.path.join(folder, "shares.png"), "rb") as chart:
            header = chart.read(24)
        check(header[:8] == b"\x89PNG\r\n\x1a\n", "shares.png is no PNG")
        check(int.from_bytes(header[16:20], "big") == 200, "shares.png is as wide as the pictures")
        for name in [f"mode-{n}.png" for n in range(6)] + ["top-view.png"] + [f"map-{n}.png" for n, _ in MAPS]:
            with open(os.path.join(folder, name), "rb") as picture:
                header = picture.read(24)
            check(header[:8] == b"\x89PNG\r\n\x1a\n", f"{name} is no PNG")
            size = (int.from_bytes(header[16:20], "big"), int.from_bytes(header[20:24], "big"))
            check(size == (200, 200), f"{name} is {size}")


def case_map_baseline(viewer, data_dir, *unused):
    """The reference data's difference map as PexoraSnapshot draws it, against the picture in the README
    (looked at before it was committed): at most 1% of its pixels off by more than 5% in a channel."""
    tool = os.path.join(os.path.dirname(viewer), "PexoraSnapshot")
    baseline = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "docs",
                            "map-difference.png")
    with tempfile.TemporaryDirectory() as folder:
        done = subprocess.run([tool, folder, "--size", "800"], cwd=os.path.dirname(data_dir),
                              capture_output=True, text=True, env=program_environment(), timeout=300)
        check(done.returncode == 0, f"exit status {done.returncode}, stderr {done.stderr!r}")
        # ImageMagick's count of pixels that differ by more than the fuzz; it exits 1 when any do.
        compared = subprocess.run(["compare", "-metric", "AE", "-fuzz", "5%", os.path.join(folder, "map-difference.png"),
                                   baseline, "null:"], capture_output=True, text=True)
        check(compared.returncode in (0, 1), f"compare failed: {compared.stderr!r}")
        differing = float(compared.stderr.split()[0])
        check(differing <= 0.01 * 800 * 800, f"{differing:.0f} pixels differ from {baseline}")


# A lab's dataset made of the reference data's files under the lab's names:
# four barrels, the control volume and a context model, in micrometres.
LAB_MODELS = [("SSp-bfd-C1", "BarrelC1.vrml", "barrel"), ("SSp-bfd-C2", "BarrelC2.vrml", "barrel"),
              ("SSp-bfd-D1", "BarrelD1.vrml", "barrel"), ("SSp-bfd-D2", "BarrelD2.vrml", "barrel"),
              ("naive", "controlHighresVolNormPer60.vrml", "control"),
              ("pia", "BarrelBE.vrml", "context")]


def write_lab_dataset(data_dir, folder, units="um"):
    os.mkdir(os.path.join(folder, "meshes"))
    text = f'format = 1\nunits = "{units}"\nanimal = "mouse 7"\ngroup = "C row trimmed"\n'
    for name, source, role in LAB_MODELS:
        shutil.copy(os.path.join(data_dir, source), os.path.join(folder, "meshes", name + ".wrl"))
        text += f'\n[[model]]\nname = "{name}"\nfile = "meshes/{name}.wrl"\nrole = "{role}"\n'
    path = os.path.join(folder, "pexora.toml")
    with open(path, "w") as dataset:
        dataset.write(text)
    return path


def case_lab_dataset(viewer, data_dir, *unused):
    """Given its dataset file from another folder, the viewer reads the files
    it names, in its order, and titles its window with the animal. The
    control volume hides the barrels until the fourth mode hides it."""
    with tempfile.TemporaryDirectory() as folder, tempfile.TemporaryDirectory() as elsewhere:
        dataset = write_lab_dataset(data_dir, folder)
        process = start(viewer, elsewhere, args=[dataset])
        window = find_window(process, "Pexora: mouse 7 (C row trimmed)")
        wait_for_frame(window, lambda px: sum(map(is_green, px)) > 5000, "the green control volume")
        subprocess.run(["xdotool", "mousemove", "--window", window, "400", "400"], check=True)
        for _ in range(4):
            subprocess.run(["xdotool", "key", "space"], check=True)
        wait_for_frame(window, lambda px: sum(map(is_pink, px)) > 2000 and sum(map(is_green, px)) < 100,
                       "the pink barrels without the control volume")
        out, err = close_with_key(process, window)
    check(process.returncode == 0, f"exit status {process.returncode}, stderr {err!r}")
    check(out.splitlines() == [f"Read File:meshes/{name}.wrl" for name, _, _ in LAB_MODELS]
          + [f"Stats:{mode}" for mode in range(1, 5)], f"console was {out.splitlines()}")


def case_bad_dataset_file(viewer, data_dir, *unused):
    """A dataset file with a fault: its one line on standard error, naming
    the file, a non-zero status and no window, given the file or its folder."""
    with tempfile.TemporaryDirectory() as folder:
        dataset = write_lab_dataset(data_dir, folder, units="cm")
        check_refused_with_and_without_display(viewer, dataset, 'unknown units "cm"')
        check_refused_with_and_without_display(viewer, folder, 'unknown units "cm"')


def halves_show_scene(width):
    """Each half of the window shows pink barrels and the green control volume."""
    def enough(pixels):
        halves = [[p for i, p in enumerate(pixels) if (i % width < width // 2) == left] for left in (True, False)]
        return all(reference_scene(half) for half in halves)
    return enough


def case_side_by_side(viewer, data_dir, *unused):
    """Two dataset folders given from another folder: one window of 1600 by
    800 with a view of each, both read, named in the title; one space steps
    both views' modes with one line."""
    reference = os.path.dirname(data_dir)
    with tempfile.TemporaryDirectory() as root, tempfile.TemporaryDirectory() as elsewhere:
        other = os.path.join(root, "rat 2")
        shutil.copytree(data_dir, os.path.join(other, "vrmlData"))
        process = start(viewer, elsewhere, args=[reference, other])
        window = find_window(process, f"Pexora: {os.path.basename(reference)} | rat 2")
        width, height, _ = wait_for_frame(window, halves_show_scene(1600), "the scene in either half")
        check((width, height) == (1600, 800), f"window is {width}x{height}")
        subprocess.run(["xdotool", "mousemove", "--window", window, "1200", "400"], check=True)
        subprocess.run(["xdotool", "key", "space"], check=True)
        out, err = close_with_key(process, window)
    check(process.returncode == 0, f"exit status {process.returncode}, stderr {err!r}")
    check(out.splitlines() == [f"Read File:{os.path.join(reference, f)}" for f in MODEL_FILES]
          + [f"Read File:{os.path.join(other, f)}" for f in MODEL_FILES] + ["Stats:1"],
          f"console was {out.splitlines()}")


def case_side_by_side_refused(viewer, data_dir, *unused):
    """A folder among several that cannot be shown, or more than four: one
    line on standard error and no window."""
    reference = os.path.dirname(data_dir)
    with tempfile.TemporaryDirectory() as root:
        gone = os.path.join(root, "gone")
        for folders, status, reason in [([reference, gone], 1, f"{gone}: no such folder"),
                                        ([root, reference], 1, f"{root}: it holds no vrmlData"),
                                        ([reference] * 5, 2, "PexoraCore --help")]:
            done = subprocess.run([viewer, *folders], capture_output=True, text=True,
                                  env=program_environment(), timeout=60)
            check(done.returncode == status, f"exit status {done.returncode} for {folders}")
            check(len(done.stderr.splitlines()) == 1 and reason in done.stderr,
                  f"stderr was {done.stderr!r} for {folders}")
            check(done.stdout == "", f"stdout was {done.stdout!r}")


CASES = {"installed_launcher": case_installed_launcher, "snapshots": case_snapshots, "map_baseline": case_map_baseline, "reference": case_reference, "no_data": case_no_data, "no_display": case_no_display,
         "bad_files": case_bad_files, "interrupted_while_loading": case_interrupted_while_loading,
         "key_while_loading": case_key_while_loading, "key_while_reading": case_key_while_reading,
         "folder_argument": case_folder_argument, "missing_folder": case_missing_folder,
         "folder_without_data": case_folder_without_data, "help": case_help,
         "figures_panel": case_figures_panel, "lab_dataset": case_lab_dataset,
         "bad_dataset_file": case_bad_dataset_file, "side_by_side": case_side_by_side,
         "side_by_side_refused": case_side_by_side_refused}

if __name__ == "__main__":
    case, viewer, data_dir = sys.argv[1], os.path.abspath(sys.argv[2]), os.path.abspath(sys.argv[3])
    check(shutil.which("xdotool") and shutil.which("import"), "xdotool and import are needed")
    # A window of several views is wider than the default screen.
    with own_x_server("1920x1080x24" if case.startswith("side_by_side") else "1280x1024x24"):
        if case in DISPLAY_CASES:
            case_display(case, viewer, data_dir)
        else:
            CASES[case](viewer, data_dir, *sys.argv[4:])
    print("ok")
