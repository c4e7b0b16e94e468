"""What PexoraMeasure costs as a batch job: its time and peak memory for one
dataset at several volume sizes, and for many datasets with --jobs 1 against
--jobs 2. Prints figures; asserts nothing.

Usage: python3 bench/probes/batch_bench.py BIN_FOLDER [--sizes 300000,1000000,3000000] [--datasets 20] [--runs 2]

BIN_FOLDER holds PexoraMeasure and PexoraRefData (a Release build's bin/).
Every run reads the model files (--no-cache), as a cluster job meets an
animal for the first time; the files themselves are in the page cache after
the first run. Each run is one process tree: its wall time, the processor
time of the whole tree, the peak resident memory of its largest process
(exact, from the kernel) and of the whole tree at once (sampled every 20 ms).
"""
import argparse
import math
import os
import resource
import subprocess
import sys
import tempfile
import time


def tree_rss_kib(root):
    """Resident memory of root and all its descendants, in KiB."""
    parents, rss = {}, {}
    for entry in os.listdir("/proc"):
        if not entry.isdigit():
            continue
        try:
            with open(f"/proc/{entry}/stat") as stat:
                fields = stat.read().rsplit(")", 1)[1].split()
            parents[int(entry)] = int(fields[1])
            rss[int(entry)] = int(fields[21]) * os.sysconf("SC_PAGE_SIZE") // 1024
        except (OSError, IndexError, ValueError):
            continue
    total = 0
    for pid in rss:
        walk = pid
        while walk in parents and walk != root and walk > 1:
            walk = parents[walk]
        if walk == root:
            total += rss[pid]
    return total


def measured_run(command, env, cwd):
    """Wall seconds, processor seconds of the tree, largest process's peak
    and the tree's sampled peak (MiB), exit status. Run from a fresh helper
    so that the kernel's figures for its children are this run's alone."""
    helper = ("import os, resource, subprocess, sys, time\n"
              "start = time.monotonic()\n"
              "status = subprocess.run(sys.argv[1:], stdout=subprocess.DEVNULL).returncode\n"
              "wall = time.monotonic() - start\n"
              "use = resource.getrusage(resource.RUSAGE_CHILDREN)\n"
              "print(wall, use.ru_utime + use.ru_stime, use.ru_maxrss, status)\n")
    process = subprocess.Popen([sys.executable, "-c", helper, *command], stdout=subprocess.PIPE, text=True,
                               env=env, cwd=cwd)
    peak = 0
    while process.poll() is None:
        peak = max(peak, tree_rss_kib(process.pid))
        time.sleep(0.02)
    wall, cpu, largest, status = process.stdout.read().split()
    return float(wall), float(cpu), int(largest) / 1024, peak / 1024, int(status)


def best_run(command, env, cwd, runs):
    results = [measured_run(command, env, cwd) for _ in range(runs)]
    for result in results:
        if result[4] != 0:
            print(f"  {' '.join(command)} ended with status {result[4]}")
    return min(results, key=lambda r: r[0])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("bin")
    parser.add_argument("--sizes", default="300000,1000000,3000000")
    parser.add_argument("--datasets", type=int, default=20)
    parser.add_argument("--runs", type=int, default=2)
    options = parser.parse_args()
    measure = os.path.join(os.path.abspath(options.bin), "PexoraMeasure")
    refdata = os.path.join(os.path.abspath(options.bin), "PexoraRefData")
    sizes = [int(size) for size in options.sizes.split(",")]

    with open("/proc/loadavg") as load:
        print(f"machine: {os.cpu_count()} cores, load {' '.join(load.read().split()[:3])} at the start")
    with tempfile.TemporaryDirectory() as scratch:
        env = dict(os.environ, XDG_CACHE_HOME=os.path.join(scratch, "cache"), HOME=scratch)
        env.pop("DISPLAY", None)
        env.pop("SLURM_CPUS_PER_TASK", None)

        print("\none dataset, --jobs 1 --no-cache (best of "
              f"{options.runs}): triangles per volume, wall s, cpu s, largest process MiB, tree MiB, "
              "wall and cpu / (n log2 n) against the smallest")
        base = None
        for size in sizes:
            folder = os.path.join(scratch, f"size-{size}")
            made = subprocess.run([refdata, os.path.join(folder, "vrmlData"), "--volume-triangles", str(size)],
                                  capture_output=True, text=True)
            if made.returncode != 0:
                print(f"  PexoraRefData {size} failed: {made.stderr.strip()}")
                continue
            triangles = sum(int(line.split(":")[1].split()[0]) for line in made.stdout.splitlines())
            wall, cpu, largest, tree, _ = best_run([measure, "--jobs", "1", "--no-cache", folder], env, scratch,
                                                   options.runs)
            n = triangles / 2
            cost = (wall / (n * math.log2(n)), cpu / (n * math.log2(n)))
            base = base or cost
            print(f"  {size:>8} ({triangles / 2:.0f} made)  {wall:7.2f}  {cpu:7.2f}  {largest:7.0f}  {tree:7.0f}"
                  f"  {cost[0] / base[0]:5.2f}  {cost[1] / base[1]:5.2f}")
            sys.stdout.flush()

        reference = os.path.join(scratch, f"size-{sizes[0]}", "vrmlData")
        folders = []
        for k in range(options.datasets):
            folder = os.path.join(scratch, "animals", f"rat-{k + 1:02}")
            os.makedirs(folder)
            os.symlink(reference, os.path.join(folder, "vrmlData"))
            folders.append(folder)
        print(f"\n{options.datasets} datasets of {sizes[0]} triangles per volume, --no-cache (best of "
              f"{options.runs}): wall s, cpu s, largest process MiB, tree MiB")
        walls = {}
        for jobs in (1, 2):
            wall, cpu, largest, tree, _ = best_run([measure, "--jobs", str(jobs), "--no-cache", *folders], env,
                                                   scratch, options.runs)
            walls[jobs] = wall
            print(f"  --jobs {jobs}  {wall:7.2f}  {cpu:7.2f}  {largest:7.0f}  {tree:7.0f}")
            sys.stdout.flush()
        print(f"  --jobs 2 / --jobs 1 (wall): {walls[2] / walls[1]:.2f}")
    with open("/proc/loadavg") as load:
        print(f"\nload {' '.join(load.read().split()[:3])} at the end")


if __name__ == "__main__":
    main()
