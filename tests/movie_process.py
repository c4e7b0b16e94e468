"""Runs PexoraExport --movie as a user would: what it prints, its exit status, and the movie
it leaves, read back with ffprobe and ffmpeg.

Usage: movie_process.py CASE PEXORA_EXPORT PEXORA_SNAPSHOT SMALL_DATASET
Needs an X display (Xvfb) and Debian's ffmpeg.
"""
import os
import pty
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from process_support import check, program_environment

# Frame 0 against PexoraSnapshot's picture of the same mode, both 200 pixels
# square, counting pixels whose largest channel difference exceeds 32 levels.
# Measured on the small dataset in mode 3: H.264 at -crf 18 with 4:2:0
# colour leaves 0.27% of the pixels past 32 levels (0.16% at 800 pixels),
# all at thin coloured text and silhouettes, none past 64; the nearest
# wrong picture, mode 2 (only the control's opacity differs), has 4.5% past
# 32, and the scene turned by a twelfth of the loop 19%.
DIFFERENT_LEVELS = 32
MOST_DIFFERENT_PIXELS = 0.01

FAKE_FFMPEG = "#!/bin/sh\necho 'fake encoder: cannot encode' >&2\nexit 1\n"


def decode(path, index=None):
    """One frame of a movie, or a picture, as RGB bytes, top row first."""
    select = ["-vf", f"select=eq(n\\,{index})", "-vsync", "0"] if index is not None else []
    return subprocess.run(["ffmpeg", "-nostdin", "-v", "error", "-i", path, *select, "-frames:v", "1",
                           "-f", "rawvideo", "-pix_fmt", "rgb24", "-"], capture_output=True, check=True).stdout


def probe(path):
    """(width, height, duration in seconds, decoded frames) of the movie's video stream."""
    out = subprocess.run(["ffprobe", "-v", "error", "-count_frames", "-select_streams", "v:0", "-show_entries",
                          "stream=width,height,duration,nb_read_frames,codec_name,pix_fmt", "-of",
                          "default=noprint_wrappers=1", path], capture_output=True, text=True, check=True).stdout
    fields = dict(line.split("=", 1) for line in out.splitlines())
    check(fields["codec_name"] == "h264" and fields["pix_fmt"] == "yuv420p", f"stream {fields}")
    return int(fields["width"]), int(fields["height"]), float(fields["duration"]), int(fields["nb_read_frames"])


def differing_share(a, b):
    check(len(a) == len(b), f"frames of {len(a)} and {len(b)} bytes")
    pixels = len(a) // 3
    differing = sum(1 for i in range(0, len(a), 3)
                    if max(abs(a[i] - b[i]), abs(a[i + 1] - b[i + 1]), abs(a[i + 2] - b[i + 2])) > DIFFERENT_LEVELS)
    return differing / pixels


def snapshot(tool, dataset, folder, size):
    out = os.path.join(folder, "snapshots")
    done = subprocess.run([tool, out, "--size", str(size)], cwd=dataset, capture_output=True, text=True,
                          env=program_environment(), timeout=300)
    check(done.returncode == 0, f"PexoraSnapshot failed: {done.stderr!r}")
    return out


def environment(folder, kind):
    env = program_environment()
    env["XDG_CACHE_HOME"] = os.path.join(folder, "cache")
    if kind == "fake_ffmpeg":
        fake = os.path.join(folder, "fake")
        os.makedirs(fake)
        with open(os.path.join(fake, "ffmpeg"), "w") as script:
            script.write(FAKE_FFMPEG)
        os.chmod(os.path.join(fake, "ffmpeg"), 0o755)
        env["PATH"] = fake + os.pathsep + env["PATH"]
    elif kind == "no_ffmpeg":
        empty = os.path.join(folder, "empty")
        os.makedirs(empty)
        env["PATH"] = empty
    elif kind == "no_display":
        env.pop("DISPLAY", None)
    return env


def written_files(folder):
    return sorted(name for name in os.listdir(folder) if name not in ("cache", "fake", "empty", "snapshots"))


SHORT = ["--seconds", "1", "--fps", "12", "--size", "200"]
# arguments after the dataset, environment, expected status, stdout, the last line of stderr (None: no
# stderr at all; "" for any), the movie's (width, height, seconds, frames) or None for no file, and
# the display mode frame 0 shows.
CASES = {
    "short": (["--movie", "out.mp4", *SHORT], "", 0, "Saved movie:out.mp4\n", None, (200, 200, 1.0, 12), 3),
    "mode_option": (["--movie", "out.mp4", "--mode", "0", "--seconds", "0.5", "--fps", "4", "--size", "200"],
                    "", 0, "Saved movie:out.mp4\n", None, (200, 200, 0.5, 2), 0),
    "name_like_an_option": (["--movie=-y.mp4", "--seconds", "0.25", "--fps", "4", "--size", "200"], "", 0,
                            "Saved movie:-y.mp4\n", None, (200, 200, 0.25, 1), 3),
    "failing_ffmpeg": (["--movie", "out.mp4", *SHORT], "fake_ffmpeg", 1, "",
                       "Cannot write out.mp4: ffmpeg failed with status 1", None, None),
    "no_ffmpeg": (["--movie", "out.mp4", *SHORT], "no_ffmpeg", 1, "",
                  "Cannot write out.mp4: no ffmpeg on PATH to encode it (install Debian's ffmpeg)", None, None),
    "no_display": (["--movie", "out.mp4", *SHORT], "no_display", 1, "", "Cannot write out.mp4: no X server", None,
                   None),
    "odd_size": (["--movie", "out.mp4", "--size", "201"], "", 2, "", "", None, None),
    "no_frame": (["--movie", "out.mp4", "--seconds", "0.01", "--fps", "12"], "", 2, "",
                 "PexoraExport: --seconds 0.01 at --fps 12 makes no frame", None, None),
    "missing_target_folder": (["--movie", "missing/out.mp4", *SHORT], "", 1, "",
                              "Cannot write missing/out.mp4: No such file or directory", None, None),
}


def case(name, export, snapshot_tool, dataset):
    arguments, kind, status, stdout, last_line, movie, mode = CASES[name]
    with tempfile.TemporaryDirectory() as folder:
        done = subprocess.run([export, dataset, *arguments], cwd=folder, capture_output=True, text=True,
                              env=environment(folder, kind), timeout=600)
        check(done.returncode == status, f"status {done.returncode}, not {status}; stderr {done.stderr!r}")
        check(done.stdout == stdout, f"stdout {done.stdout!r}")
        lines = done.stderr.splitlines()
        if last_line is None:
            check(not lines, f"stderr {done.stderr!r}")  # not a terminal: no progress line
        elif last_line:
            check(lines and lines[-1].startswith(last_line), f"stderr {done.stderr!r} does not end in {last_line!r}")
            if kind == "fake_ffmpeg":  # ffmpeg's own words, passed through on failure
                check(lines == ["fake encoder: cannot encode", lines[-1]], f"stderr {lines}")
            elif status != 2:
                check(len(lines) == 1, f"stderr {lines}")
        if movie is None:
            check(not written_files(folder), f"files left: {written_files(folder)}")
            return
        target = stdout[len("Saved movie:"):].strip()
        check(written_files(folder) == [target], f"files: {written_files(folder)}")
        path = os.path.join(folder, target)
        width, height, seconds, frames = probe(path)
        check((width, height, frames) == movie[:2] + movie[3:], f"{width}x{height}, {frames} frames")
        check(abs(seconds - movie[2]) < 1e-3, f"lasts {seconds} s, not {movie[2]}")
        pictures = snapshot(snapshot_tool, dataset, folder, width)
        share = differing_share(decode(path, 0), decode(os.path.join(pictures, f"mode-{mode}.png")))
        check(share < MOST_DIFFERENT_PIXELS, f"frame 0 differs from mode {mode}'s picture in {share:.2%} of pixels")


def case_interrupted(export, dataset, number):
    """Interrupted while encoding, it removes the temporary file, stops ffmpeg and ends by the signal."""
    with tempfile.TemporaryDirectory() as folder:
        process = subprocess.Popen([export, dataset, "--movie", "out.mp4", "--size", "200"], cwd=folder,
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=environment(folder, ""))
        deadline = time.time() + 120
        temporary = []
        while not temporary and time.time() < deadline and process.poll() is None:
            temporary = [n for n in os.listdir(folder) if n.startswith(".out.mp4.") and n.endswith(".mp4")]
            time.sleep(0.1)
        check(temporary, "no temporary file appeared beside out.mp4")
        time.sleep(1)  # some frames into ffmpeg
        process.send_signal(number)
        out, err = process.communicate(timeout=60)
        check(process.returncode == -number, f"status {process.returncode}, stderr {err!r}")
        check(out == b"", f"stdout {out!r}")
        check(not written_files(folder), f"files left: {written_files(folder)}")
        encoders = []
        for pid in filter(str.isdigit, os.listdir("/proc")):
            try:
                with open(f"/proc/{pid}/cmdline", "rb") as cmdline:
                    if temporary[0].encode() in cmdline.read():
                        encoders.append(pid)
            except OSError:
                pass
        check(not encoders, f"ffmpeg still runs: {encoders}")


def case_broken_barrel(export, dataset):
    """A model that cannot be read is left out of a movie that is still written: one line, status 1."""
    with tempfile.TemporaryDirectory() as folder:
        animal = os.path.join(folder, "animal")
        shutil.copytree(os.path.join(dataset, "vrmlData"), os.path.join(animal, "vrmlData"))
        with open(os.path.join(animal, "vrmlData", "BarrelC2.vrml"), "w") as broken:
            broken.write("#VRML V2.0 utf8\nShape { geometry IndexedFaceSet { coord Coordinate { point [ 1 2")
        done = subprocess.run([export, "animal", "--movie", "out.mp4", "--seconds", "0.25", "--fps", "4", "--size",
                               "200"], cwd=folder, capture_output=True, text=True, env=environment(folder, ""),
                              timeout=600)
        check(done.returncode == 1, f"status {done.returncode}; stderr {done.stderr!r}")
        check(done.stdout == "Saved movie:out.mp4\n", f"stdout {done.stdout!r}")
        lines = done.stderr.splitlines()
        check(len(lines) == 1 and lines[0].startswith("Cannot show vrmlData/BarrelC2.vrml: "), f"stderr {lines}")
        check(probe(os.path.join(folder, "out.mp4"))[3] == 1, "the movie has not its one frame")


def case_terminal(export, dataset):
    """On a terminal, standard error counts the frames on one line, rewritten in place and ended."""
    with tempfile.TemporaryDirectory() as folder:
        controller, terminal = pty.openpty()
        process = subprocess.Popen([export, dataset, "--movie", "out.mp4", "--seconds", "0.5", "--fps", "6",
                                    "--size", "200"], cwd=folder, stdout=subprocess.PIPE, stderr=terminal,
                                   env=environment(folder, ""))
        os.close(terminal)
        seen = b""
        while True:
            try:
                chunk = os.read(controller, 4096)
            except OSError:  # the terminal's last writer is gone
                break
            if not chunk:
                break
            seen += chunk
        os.close(controller)
        out, _ = process.communicate(timeout=60)
        check(process.returncode == 0, f"status {process.returncode}, terminal {seen!r}")
        check(out == b"Saved movie:out.mp4\n", f"stdout {out!r}")
        # The terminal turns each newline into CR LF.
        expected = b"".join(b"\rframe %d of 3" % n for n in (1, 2, 3)) + b"\r\n"
        check(seen == expected, f"terminal showed {seen!r}")


def case_default_length(export, dataset):
    """The default movie: 240 frames over 8 s, a loop whose last frame leads into the first as every
    frame leads into the next: neither a repeated frame nor a jump where it starts again. Measured on
    the small dataset at 200 pixels: a step of 1.5 degrees changes 3.7% of the pixels, the wrap 3.9%; a
    repeated frame would change about 0.3% (the encoder's noise), two steps about twice as many."""
    with tempfile.TemporaryDirectory() as folder:
        done = subprocess.run([export, dataset, "--movie", "out.mp4", "--size", "200"], cwd=folder,
                              capture_output=True, text=True, env=environment(folder, ""), timeout=1200)
        check(done.returncode == 0, f"status {done.returncode}; stderr {done.stderr!r}")
        path = os.path.join(folder, "out.mp4")
        width, height, seconds, frames = probe(path)
        check((width, height, frames) == (200, 200, 240), f"{width}x{height}, {frames} frames")
        check(abs(seconds - 8.0) < 1e-3, f"lasts {seconds} s, not 8")
        first, second, last = (decode(path, index) for index in (0, 1, 239))
        step = differing_share(first, second)
        wrap = differing_share(last, first)
        print(f"frame 0 to 1: {step:.2%} of pixels differ; frame 239 to 0: {wrap:.2%}")
        check(step > 0.005, f"frames 0 and 1 differ in only {step:.2%} of pixels: the scene does not turn")
        check(0.6 * step < wrap < 1.5 * step, f"frame 239 to 0 differs in {wrap:.2%}, a step in {step:.2%}")


if __name__ == "__main__":
    name, export, snapshot_tool, dataset = sys.argv[1], *map(os.path.abspath, sys.argv[2:5])
    if name == "terminal":
        case_terminal(export, dataset)
    elif name == "default_length":
        case_default_length(export, dataset)
    elif name == "broken_barrel":
        case_broken_barrel(export, dataset)
    elif name in ("interrupted", "terminated"):
        case_interrupted(export, dataset, signal.SIGINT if name == "interrupted" else signal.SIGTERM)
    else:
        case(name, export, snapshot_tool, dataset)
    print("ok")
