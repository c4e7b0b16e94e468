"""Runs PexoraMeasure over many datasets as a lab does: side by side with
--jobs, as the index and the merge step of a job array, under GNU parallel
and Snakemake. The table must have the same bytes in every case.

Usage: batch_process.py CASE PEXORA_MEASURE ANIMALS REFERENCE SNAKEFILE
ANIMALS holds four small datasets made by PexoraRefData with different
variants (the first with the largest volumes, so that it finishes last when
they run side by side); REFERENCE is the reference data's folder, for a run
long enough to be stopped in the middle.
"""
import csv
import io
import os
import pty
import shutil
import signal
import subprocess
import sys
import tempfile
import time

from measure_process import fixture_folder, read_table
from process_support import check

HEADER = "dataset,subject,figure,value,unit\n"


def environment(cache):
    # As measure_process.py runs it: PexoraMeasure loads no GL driver, and
    # the engines below must not get the sanitizer build's preloaded one.
    env = dict(os.environ)
    env.pop("LD_PRELOAD", None)
    env.pop("DISPLAY", None)  # measuring needs no X display
    env.pop("SLURM_CPUS_PER_TASK", None)
    env["XDG_CACHE_HOME"] = cache
    return env


def run(command, cache, cwd=None, env=None):
    return subprocess.run(command, cwd=cwd, capture_output=True, text=True, env=env or environment(cache),
                          timeout=600)


def animals(root):
    return [os.path.join(root, name) for name in sorted(os.listdir(root))]


def one_run(tool, folders, cache, options=()):
    """The table of one run over all folders; it must succeed without a word."""
    done = run([tool, *options, *folders], cache)
    check(done.returncode == 0 and done.stderr == "",
          f"{' '.join(options)}: status {done.returncode}, stderr {done.stderr!r}")
    check(done.stdout.startswith(HEADER), f"{' '.join(options)}: header {done.stdout[:60]!r}")
    return done.stdout


def same(actual, expected, what):
    if actual != expected:
        differing = [(a, e) for a, e in zip(actual.split("\n"), expected.split("\n")) if a != e]
        check(False, f"{what}: {len(actual)} characters, {len(expected)} expected; first differing rows "
                     f"(actual, expected) {differing[:3]}")


def digits(number):
    """Significant digits of a number as text."""
    return len(number.lower().split("e")[0].lstrip("-").replace(".", "").strip("0"))


def case_same_bytes(tool, root, unused_reference, unused_snakefile):
    """Any number of jobs, a cold, warm or no cache, run after run, one job per
    dataset merged: the same bytes."""
    folders = animals(root)
    with tempfile.TemporaryDirectory() as cache:
        expected = one_run(tool, folders, cache, ["--jobs", "1"])  # cold
        tables = read_table(expected)
        check(list(tables) == [os.path.basename(f) for f in folders], f"datasets {list(tables)}")
        for row in list(csv.reader(io.StringIO(expected)))[1:]:
            if row[3] != "NA":
                # The shortest digits that read back to the same double, as Python's repr finds them.
                check(digits(row[3]) <= digits(repr(float(row[3]))), f"{row[3]} is longer than {float(row[3])!r}")
        dice = {tables[name][("deprived vs control", "dice")] for name in tables}
        check(len(dice) == len(folders), f"the datasets do not differ: Dice {dice}")
        for options in (["--jobs", "2"], ["--jobs", "3", "--no-cache"], ["-j", "1"]):
            same(one_run(tool, folders, cache, options), expected, " ".join(options))
        # Side by side, the first animal (the largest) ends after the others.
        # It is larger by its volumes alone, so on a machine busy with other
        # tests its head start can win; the run is then made again.
        for unused_attempt in range(3):
            process = subprocess.Popen([tool, "--jobs", "4", "--no-cache", *folders], stdout=subprocess.PIPE,
                                       stderr=subprocess.PIPE, text=True, env=environment(cache))
            folder_of, ends = {}, []
            while process.poll() is None:
                running = children_of(process.pid)
                for child in running:
                    if child not in folder_of and measured_folder(child):
                        folder_of[child] = measured_folder(child)
                ends += [folder_of[c] for c in folder_of if c not in running and folder_of[c] not in ends]
                time.sleep(0.005)
            out, err = process.communicate()
            check(process.returncode == 0 and err == "", f"--jobs 4: status {process.returncode}, {err!r}")
            if ends and ends[0] != folders[0]:
                break
        check(ends and ends[0] != folders[0], f"the first animal did not end after another: {ends}")
        same(out, expected, "--jobs 4, the first animal ending last")
        with tempfile.TemporaryDirectory() as work:
            singles = []
            for k, folder in enumerate(folders):
                table = os.path.join(work, f"{k + 1}.csv")
                single = run([tool, "--jobs", "1", "-o", table, folder], cache)
                check(single.returncode == 0 and single.stdout == "" and single.stderr == "",
                      f"{folder}: status {single.returncode}, {single.stdout!r}, {single.stderr!r}")
                singles.append(table)
            merged = run([tool, "--merge", *singles], cache)
            check(merged.returncode == 0 and merged.stderr == "", f"merge: {merged.returncode} {merged.stderr!r}")
            same(merged.stdout, expected, "one run per dataset, merged")
        # The order of the folders is the order of the rows.
        backwards = one_run(tool, folders[::-1], cache, ["--jobs", "2"])
        check(list(read_table(backwards)) == [os.path.basename(f) for f in folders[::-1]], "rows out of order")


def case_shared_cache(tool, root, unused_reference, unused_snakefile):
    """Four runs at once fill one cold cache: each gives the table of a run
    without the cache, and the cache holds only whole entries after."""
    folders = animals(root)
    with tempfile.TemporaryDirectory() as cache, tempfile.TemporaryDirectory() as none:
        expected = one_run(tool, folders, none, ["--no-cache", "--jobs", "2"])
        check(not os.listdir(none), f"--no-cache wrote {os.listdir(none)}")
        runs = [subprocess.Popen([tool, "--jobs", "1", *folders], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                 text=True, env=environment(cache)) for _ in range(4)]
        for process in runs:
            out, err = process.communicate(timeout=600)
            check(process.returncode == 0 and err == "", f"status {process.returncode}, stderr {err!r}")
            same(out, expected, "a run sharing a cold cache")
        files = [name for _, _, names in os.walk(cache) for name in names]
        check(files and not [name for name in files if name.endswith(".part")], f"cache holds {files}")
        same(one_run(tool, folders, cache, ["--jobs", "2"]), expected, "from the shared cache")


def children_of(pid):
    try:
        with open(f"/proc/{pid}/task/{pid}/children") as listed:
            return [int(child) for child in listed.read().split()]
    except OSError:
        return []


def measured_folder(pid):
    """The folder a measuring process started by a batch measures; None
    before it runs the program (a fork still holds the batch's words)."""
    try:
        with open(f"/proc/{pid}/cmdline") as line:
            words = line.read().split("\0")[:-1]
    except OSError:
        return None
    return words[-1] if "--no-header" in words else None


def ended(pid):
    try:
        with open(f"/proc/{pid}/stat") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] == "Z"
    except OSError:
        return True


def case_stopped(tool, root, reference, unused_snakefile):
    """-o with a run stopped in the middle: the target keeps what it held, never
    part of a table; SIGTERM and SIGINT leave no temporary and no measuring
    process; after SIGKILL only the temporary may remain. A run to the end
    replaces the target. Three small animals, two at a time: the third has
    seconds to go when the first one's rows are in; the reference data for
    one dataset stopped while its readers run."""
    with tempfile.TemporaryDirectory() as work, tempfile.TemporaryDirectory() as cache:
        for name, animal in zip(("a", "b", "c"), animals(root)[-3:]):
            os.makedirs(os.path.join(work, name))
            os.symlink(os.path.join(animal, "vrmlData"), os.path.join(work, name, "vrmlData"))
        os.makedirs(os.path.join(work, "ref"))
        os.symlink(os.path.join(reference, "vrmlData"), os.path.join(work, "ref", "vrmlData"))
        target = os.path.join(work, "figures.csv")
        command = [tool, "--no-cache", "--jobs", "2", "-o", target, "a", "b", "c"]
        for stop in (signal.SIGTERM, signal.SIGINT, signal.SIGKILL):
            with open(target, "w") as old:
                old.write("the last table\n")
            process = subprocess.Popen(command, cwd=work, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                       env=environment(cache))
            # Stopped once the first dataset's rows are in the temporary.
            deadline = time.time() + 300
            temporaries = []
            while time.time() < deadline and process.poll() is None:
                temporaries = [n for n in os.listdir(work) if n.startswith(".figures.csv.")]
                if temporaries and os.path.getsize(os.path.join(work, temporaries[0])) > len(HEADER):
                    break
                time.sleep(0.05)
            check(process.poll() is None and temporaries, f"{stop.name}: the run ended before it was stopped")
            running = children_of(process.pid)
            check(running, f"{stop.name}: no measuring process to stop")
            process.send_signal(stop)
            process.communicate(timeout=60)
            check(process.returncode == -stop, f"{stop.name}: status {process.returncode}")
            with open(target) as kept:
                check(kept.read() == "the last table\n", f"{stop.name}: the target changed")
            deadline = time.time() + 30
            while time.time() < deadline and not all(ended(child) for child in running):
                time.sleep(0.1)
            check(all(ended(child) for child in running), f"{stop.name}: measuring processes still run")
            left = [n for n in os.listdir(work) if n.startswith(".")]
            if stop == signal.SIGKILL:
                for name in left:
                    os.remove(os.path.join(work, name))
            else:
                check(not left, f"{stop.name} left {left}")
        # One dataset, measured in the process itself, while its readers run.
        process = subprocess.Popen([tool, "--no-cache", "-o", target, "ref"], cwd=work, stdout=subprocess.PIPE,
                                   stderr=subprocess.PIPE, env=environment(cache))
        deadline = time.time() + 300
        while time.time() < deadline and process.poll() is None and not (
                children_of(process.pid) and [n for n in os.listdir(work) if n.startswith(".figures.csv.")]):
            time.sleep(0.01)
        running = children_of(process.pid)
        check(process.poll() is None and running, "one dataset: the run ended before it was stopped")
        process.send_signal(signal.SIGTERM)
        process.communicate(timeout=60)
        check(process.returncode == -signal.SIGTERM, f"one dataset: status {process.returncode}")
        with open(target) as kept:
            check(kept.read() == "the last table\n", "one dataset: the target changed")
        check(not [n for n in os.listdir(work) if n.startswith(".")], "one dataset: a temporary was left")
        deadline = time.time() + 30
        while time.time() < deadline and not all(ended(child) for child in running):
            time.sleep(0.1)
        check(all(ended(child) for child in running), "one dataset: its readers still run")

        done = run(command, cache, cwd=work)
        check(done.returncode == 0 and done.stdout == "" and done.stderr == "",
              f"status {done.returncode}, {done.stderr!r}")
        with open(target) as table:
            datasets = list(read_table(table.read()))
        check(datasets == ["a", "b", "c"], f"datasets {datasets}")
        check(sorted(os.listdir(work)) == ["a", "b", "c", "figures.csv", "ref"], f"left {os.listdir(work)}")


def case_child_killed(tool, unused_root, reference, unused_snakefile):
    """A dataset's measuring process killed from outside: one line naming the
    folder, no rows of it, the others' rows, status 1."""
    with tempfile.TemporaryDirectory() as work:
        for name in ("a", "b", "c"):
            os.makedirs(os.path.join(work, name))
            os.symlink(os.path.join(reference, "vrmlData"), os.path.join(work, name, "vrmlData"))
        process = subprocess.Popen([tool, "--no-cache", "--jobs", "2", "a", "b", "c"], cwd=work,
                                   stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True, env=environment(work))
        deadline = time.time() + 120
        first = None
        while time.time() < deadline and process.poll() is None and first is None:
            for child in children_of(process.pid):
                if measured_folder(child) == "a":
                    first = child
            time.sleep(0.01)
        check(first is not None, "no measuring process for a")
        os.kill(first, signal.SIGKILL)
        out, err = process.communicate(timeout=300)
        check(process.returncode == 1, f"status {process.returncode}")
        check(err == "Cannot measure a: its measuring process was ended by signal 9 (Killed)\n", f"stderr {err!r}")
        check(list(read_table(out)) == ["b", "c"], "datasets")


def case_cores_from_slurm(tool, root, unused_reference, unused_snakefile):
    """Without --jobs, as many datasets at once as SLURM_CPUS_PER_TASK says;
    --jobs goes before it. Three small animals: each takes seconds, far longer
    than the 10 ms between two looks at the running processes."""
    folders = animals(root)[-3:]
    with tempfile.TemporaryDirectory() as work:
        for slurm, options, expected in (("1", [], 1), ("2", [], 2), ("1", ["--jobs", "2"], 2)):
            env = environment(work)
            env["SLURM_CPUS_PER_TASK"] = slurm
            process = subprocess.Popen([tool, "--no-cache", *options, *folders], cwd=work,
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
            most = 0
            while process.poll() is None:
                most = max(most, len(children_of(process.pid)))
                time.sleep(0.01)
            check(process.returncode == 0, f"SLURM_CPUS_PER_TASK={slurm} {options}: status {process.returncode}")
            check(most == expected, f"SLURM_CPUS_PER_TASK={slurm} {options}: {most} datasets at once, "
                                    f"not {expected}")


def case_list(tool, unused_root, unused_reference, unused_snakefile):
    """--list: every dataset folder under the root, sorted, one a line."""
    with tempfile.TemporaryDirectory() as work:
        for name in ("lab/rat-10", "lab/rat-2", "lab/old/rat-1", "lab/rat-2/sub", "lab"):
            os.makedirs(os.path.join(work, name, "vrmlData"), exist_ok=True)
        os.makedirs(os.path.join(work, "lab/notes/empty"))
        os.makedirs(os.path.join(work, "lab/rat-10/vrmlData/vrmlData"))
        done = run([tool, "--list", "lab"], work, cwd=work)
        check(done.returncode == 0 and done.stderr == "", f"status {done.returncode}, {done.stderr!r}")
        expected = "lab\nlab/old/rat-1\nlab/rat-10\nlab/rat-2\nlab/rat-2/sub\n"
        check(done.stdout == expected, f"listed {done.stdout!r}, not {expected!r}")
        missing = run([tool, "--list", "nowhere"], work, cwd=work)
        check(missing.returncode == 3 and missing.stdout == "" and
              missing.stderr == "Cannot list nowhere: no such folder\n",
              f"status {missing.returncode}, {missing.stdout!r}, {missing.stderr!r}")
        both = run([tool, "--list", "lab", "lab/rat-2"], work, cwd=work)
        check(both.returncode == 2 and both.stdout == "", f"--list with a folder: status {both.returncode}")


def case_merge_refused(tool, unused_root, unused_reference, unused_snakefile):
    """--merge refuses a table without the header, and a dataset in two tables:
    status 2, one line naming the file, no output file."""
    with tempfile.TemporaryDirectory() as work:
        fixture_folder(work, "rat 1")
        fixture_folder(work, "rat,2")
        for name in ("rat 1", "rat,2"):
            done = run([tool, "-o", f"{name}.csv", name], work, cwd=work)
            check(done.returncode == 0, f"{name}: status {done.returncode}, {done.stderr!r}")
        with open(os.path.join(work, "rat 1.csv")) as table:
            first = table.read()
        with open(os.path.join(work, "other header.csv"), "w") as table:
            table.write(first.replace("dataset,subject", "animal,subject", 1))
        with open(os.path.join(work, "no header.csv"), "w") as table:
            table.write(first.split("\n", 1)[1])
        with open(os.path.join(work, "short row.csv"), "w") as table:
            table.write(first.replace("rat 1,control,volume,", "rat 3,control,", 1).replace("rat 1", "rat 3"))
        cases = [(["rat 1.csv", "other header.csv"], "other header.csv", "header"),
                 (["no header.csv"], "no header.csv", "header"),
                 (["rat 1.csv", "rat,2.csv", "rat 1.csv"], "rat 1.csv", "rat 1"),
                 (["short row.csv"], "short row.csv", "row 2"),
                 (["missing.csv"], "missing.csv", "cannot be read")]
        for tables, named, why in cases:
            done = run([tool, "--merge", *tables, "-o", "merged.csv"], work, cwd=work)
            lines = done.stderr.splitlines()
            check(done.returncode == 2 and len(lines) == 1 and named in lines[0] and why in lines[0],
                  f"{tables}: status {done.returncode}, stderr {lines}")
            check(not os.path.exists(os.path.join(work, "merged.csv")), f"{tables}: a merged table was written")
            check(not [n for n in os.listdir(work) if n.startswith(".")], f"{tables}: a temporary was left")
        done = run([tool, "--merge", "rat 1.csv", "rat,2.csv"], work, cwd=work)
        check(done.returncode == 0, f"status {done.returncode}, {done.stderr!r}")
        check(list(read_table(done.stdout)) == ["rat 1", "rat,2"], "merged datasets")


# arguments, what the work folder holds (fixture datasets and their broken
# files), expected status, the start of each line on standard error.
STATUSES = {
    "all_read": (["a", "b"], {"a": (), "b": ()}, 0, []),
    "unreadable_model": (["a", "b"], {"a": (), "b": ("BarrelC2",)}, 1, ["Cannot measure b/vrmlData/BarrelC2.vrml: "]),
    "unreadable_alone": (["b"], {"b": ("BarrelC2",)}, 1, ["Cannot measure b/vrmlData/BarrelC2.vrml: "]),
    "missing_folder": (["a", "nowhere"], {"a": ()}, 3, ["Cannot measure nowhere: no such folder"]),
    "missing_alone": (["nowhere"], {}, 3, ["Cannot measure nowhere: no such folder"]),
    "no_model_folder": (["a", "empty"], {"a": ()}, 3, ["Cannot measure empty: it holds no vrmlData/ folder"]),
    "missing_and_unreadable": (["nowhere", "b"], {"b": ("BarrelC2",)}, 3,
                               ["Cannot measure nowhere: no such folder", "Cannot measure b/vrmlData/BarrelC2.vrml: "]),
    "no_jobs": (["--jobs", "0", "a"], {"a": ()}, 2, [""]),
    "unknown_option": (["--frobnicate", "a"], {"a": ()}, 2, [""]),
    "merge_nothing": (["--merge"], {}, 2, [""]),
    "unwritable_output": (["-o", "missing/figures.csv", "a"], {"a": ()}, 2, ["Cannot write missing/figures.csv: "]),
}


def case_statuses(tool, unused_root, unused_reference, unused_snakefile):
    """Each exit status, with one run or many side by side, and its lines."""
    for name, (arguments, folders, status, starts) in STATUSES.items():
        with tempfile.TemporaryDirectory() as work:
            os.makedirs(os.path.join(work, "empty"))
            for folder, broken in folders.items():
                fixture_folder(work, folder, broken=broken)
            done = run([tool, "--jobs", "2", *arguments], work, cwd=work)
            lines = done.stderr.splitlines()
            check(done.returncode == status, f"{name}: status {done.returncode}, not {status}; stderr {lines}")
            check(len(lines) >= len(starts) and all(line.startswith(start) for line, start in zip(lines, starts)),
                  f"{name}: stderr {lines}, expected lines starting {starts}")
            if status in (0, 1, 3):
                check(len(lines) == len(starts), f"{name}: stderr {lines}")
                measured = [f for f in arguments if f in folders]
                check(list(read_table(done.stdout)) == measured, f"{name}: datasets in {done.stdout[:200]!r}")


def case_progress(tool, unused_root, unused_reference, unused_snakefile):
    """With standard error on a terminal, one line counts the datasets done;
    otherwise nothing."""
    with tempfile.TemporaryDirectory() as work:
        for name in ("a", "b", "c"):
            fixture_folder(work, name)
        leader, follower = pty.openpty()
        process = subprocess.Popen([tool, "--jobs", "2", "a", "b", "c"], cwd=work, stdout=subprocess.PIPE,
                                   stderr=follower, env=environment(work))
        os.close(follower)
        seen = b""
        while True:
            try:
                chunk = os.read(leader, 4096)
            except OSError:
                break
            if not chunk:
                break
            seen += chunk
        out, _ = process.communicate(timeout=120)
        os.close(leader)
        check(process.returncode == 0, f"status {process.returncode}")
        check(list(read_table(out.decode())) == ["a", "b", "c"], "datasets")
        shown = seen.decode().replace("\r\n", "\n")
        lines = shown.split("\n")
        check(len(lines) == 2 and lines[1] == "", f"not one line: {shown!r}")
        states = [part.replace("\x1b[K", "") for part in lines[0].split("\r") if part.replace("\x1b[K", "")]
        check(states[-1] == "Measured 3 of 3 datasets", f"last state {states[-1:]}")
        check(all(state.startswith("Measured ") and state.endswith(" of 3 datasets") for state in states),
              f"states {states}")
        quiet = run([tool, "--jobs", "2", "a", "b", "c"], work, cwd=work)
        check(quiet.returncode == 0 and quiet.stderr == "", f"without a terminal: {quiet.stderr!r}")


def tool_on_path(tool, work):
    """A folder holding the command as the package installs it."""
    bin_folder = os.path.join(work, "bin")
    os.makedirs(bin_folder)
    os.symlink(tool, os.path.join(bin_folder, "pexora-measure"))
    return bin_folder


def case_gnu_parallel(tool, root, unused_reference, unused_snakefile):
    """The lines of "Measuring many animals" for GNU parallel, then the merge:
    the bytes of one run over all folders."""
    if not shutil.which("parallel"):
        check(False, "GNU parallel is not installed (scripts/test.sh installs it)")
    with tempfile.TemporaryDirectory() as work:
        expected = one_run(tool, animals(root), work, ["--jobs", "2"])
        env = environment(work)
        env["PATH"] = tool_on_path(tool, work) + os.pathsep + env["PATH"]
        env["HOME"] = work  # parallel keeps notes in ~/.parallel
        script = f"""set -e
pexora-measure --list {root} > datasets.txt
mkdir -p tables
parallel --will-cite --jobs 2 pexora-measure --jobs 1 -o tables/{{#}}.csv {{}} :::: datasets.txt
pexora-measure --merge $(seq -f 'tables/%g.csv' $(wc -l < datasets.txt)) -o figures.csv
"""
        done = subprocess.run(["bash", "-c", script], cwd=work, capture_output=True, text=True, env=env,
                              timeout=600)
        check(done.returncode == 0, f"status {done.returncode}, stderr {done.stderr!r}")
        with open(os.path.join(work, "figures.csv")) as merged:
            same(merged.read(), expected, "GNU parallel, merged")


def case_snakemake(tool, root, unused_reference, snakefile):
    """The workflow in docs/examples: the bytes of one run over all folders."""
    if not shutil.which("snakemake"):
        check(False, "Snakemake is not installed (scripts/test.sh installs it)")
    with tempfile.TemporaryDirectory() as work:
        expected = one_run(tool, animals(root), work, ["--jobs", "2"])
        env = environment(work)
        env["PATH"] = tool_on_path(tool, work) + os.pathsep + env["PATH"]
        env["HOME"] = work
        flow = os.path.join(work, "flow")
        done = subprocess.run(["snakemake", "--snakefile", snakefile, "--directory", flow, "--cores", "2",
                               "--config", f"animals={root}", "--quiet"],
                              capture_output=True, text=True, env=env, timeout=600)
        check(done.returncode == 0, f"status {done.returncode}, stderr {done.stderr[-2000:]!r}")
        with open(os.path.join(flow, "figures.csv")) as merged:
            same(merged.read(), expected, "Snakemake, merged")
        tables = os.listdir(os.path.join(flow, "tables"))
        check(len(tables) == len(animals(root)), f"tables {tables}")


CASES = {"same_bytes": case_same_bytes, "shared_cache": case_shared_cache, "stopped": case_stopped,
         "cores_from_slurm": case_cores_from_slurm, "child_killed": case_child_killed,
         "list": case_list, "merge_refused": case_merge_refused, "statuses": case_statuses,
         "progress": case_progress, "gnu_parallel": case_gnu_parallel, "snakemake": case_snakemake}

if __name__ == "__main__":
    CASES[sys.argv[1]](*[os.path.abspath(argument) for argument in sys.argv[2:]])
    print("ok")
