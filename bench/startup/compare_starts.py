#!/usr/bin/env python3
"""Pexora's start-up in two or more builds, compared at the same moments.

    xvfb-run -a -s "-screen 0 1280x1024x24 -noreset" \\
        bench/startup/compare_starts.py --rounds 12 BIN_DIR [BIN_DIR ...]

Each BIN_DIR is a build's bin/ folder with PexoraBench beside vrmlData/ (a
copy of build-bench/bin/ made before a change, and build-bench/bin/ after
it). Every round starts each build once cold (a new empty geometry cache)
and once warm (its own cache, filled by two unmeasured starts first), one
build after the other, so that a change in the machine's load touches all
builds alike. All share one warm Mesa shader cache. A start is PexoraBench's
own measured child (--startup-run --no-frames): buildScene(), the first
frame, then the decimated copies.

Printed per build and kind of start, median (min..max) over the rounds: the
time from the spawn to the first frame read back, the processor time of the
viewer's process by then (its renderer's threads included, the loader's
workers not; steadier than the clock on a shared machine), and the load
average over the session.
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def start(bin_dir, home, cache, shaders):
    """One start; returns (seconds to the first frame, viewer CPU seconds by then)."""
    env = dict(os.environ, HOME=home, XDG_CACHE_HOME=cache, MESA_SHADER_CACHE_DIR=shaders)
    # The child reports its figures on descriptor 3.
    read_end, write_end = os.pipe()
    if read_end == 3:
        moved = os.dup(read_end)
        os.close(read_end)
        read_end = moved
    saved = os.dup(3) if _is_open(3) else None
    os.dup2(write_end, 3)
    os.close(write_end)
    spawned = time.monotonic_ns()
    child = subprocess.Popen([os.path.join(bin_dir, 'PexoraBench'), '--startup-run', '--no-frames'],
                             cwd=bin_dir, env=env, stdout=subprocess.DEVNULL,
                             stderr=subprocess.DEVNULL, pass_fds=(3,))
    if saved is None:
        os.close(3)
    else:
        os.dup2(saved, 3)
        os.close(saved)
    with os.fdopen(read_end, 'rb') as report:
        text = report.read().decode()
    if child.wait() != 0:
        sys.exit(f'compare_starts: the start in {bin_dir} failed (status {child.returncode})')
    figures = dict(line.split(' ', 1) for line in text.splitlines() if ' ' in line)
    if 'cpu_at_frame_ns' not in figures:
        sys.exit(f'compare_starts: {bin_dir}/PexoraBench reports no processor time; rebuild it')
    return (int(figures['frame_ns']) - spawned) / 1e9, int(figures['cpu_at_frame_ns']) / 1e9


def _is_open(fd):
    try:
        os.fstat(fd)
        return True
    except OSError:
        return False


def cell(values, digits=3):
    return f'{statistics.median(values):.{digits}f} ({min(values):.{digits}f}..{max(values):.{digits}f})'


def main():
    parser = argparse.ArgumentParser(description=__doc__.split('\n\n')[0])
    parser.add_argument('--rounds', type=int, default=10)
    parser.add_argument('bin_dirs', nargs='+')
    args = parser.parse_args()
    bin_dirs = [os.path.abspath(d) for d in args.bin_dirs]

    scratch = tempfile.mkdtemp(prefix='pexora-compare-')
    try:
        home = os.path.join(scratch, 'home')
        shaders = os.path.join(scratch, 'shaders')
        os.makedirs(home)
        os.makedirs(shaders)
        warm = {d: os.path.join(scratch, f'warm-{i}') for i, d in enumerate(bin_dirs)}
        for d in bin_dirs:
            start(d, home, warm[d], shaders)
            start(d, home, warm[d], shaders)
        runs = {(d, kind): [] for d in bin_dirs for kind in ('cold', 'warm')}
        loads = [os.getloadavg()[0]]
        for _ in range(args.rounds):
            for d in bin_dirs:
                cold = tempfile.mkdtemp(dir=scratch)
                runs[(d, 'cold')].append(start(d, home, cold, shaders))
                shutil.rmtree(cold)
                runs[(d, 'warm')].append(start(d, home, warm[d], shaders))
            loads.append(os.getloadavg()[0])
    finally:
        shutil.rmtree(scratch, ignore_errors=True)

    print(f'{args.rounds} rounds; load average (1 min) {min(loads):.2f} to {max(loads):.2f}, '
          f'median {statistics.median(loads):.2f}')
    print(f'{"Build":40} {"Start":6} {"First frame [s]":22} {"Viewer CPU by then [s]":22}')
    for (d, kind), results in runs.items():
        name = os.path.relpath(d)
        print(f'{name:40} {kind:6} {cell([r[0] for r in results]):22} {cell([r[1] for r in results]):22}')


if __name__ == '__main__':
    main()
