"""Runs PexoraMeasure as a user would and reads its table back with the csv module.

Usage: measure_process.py CASE PEXORA_MEASURE DATA_DIR [SMALL_DATASET EXPECTED_TABLE]
DATA_DIR is the reference data's vrmlData/ folder; the case expected_table
also takes the small dataset's folder and the table both should give.
"""
import csv
import io
import math
import os
import subprocess
import sys
import tempfile
import tomllib

from process_support import MODEL_FILES, check

BARRELS = "C1 C2 C3 C4 D1 D2 D3 D4 E1 E2 E3 E4 B1 B2 B3 B4 DE GA BE".split()
MODEL_FIGURES = {"volume": "um3", "area": "um2", "centroid_x": "um", "centroid_y": "um", "centroid_z": "um",
                 "open_edges": "count", "bounds_xmin": "um", "bounds_xmax": "um", "bounds_ymin": "um",
                 "bounds_ymax": "um", "bounds_zmin": "um", "bounds_zmax": "um"}
COMPARISON_FIGURES = {"volume_ratio": "1", "centroid_shift_x": "um", "centroid_shift_y": "um",
                      "centroid_shift_z": "um", "centroid_shift": "um", "dice": "1",
                      "control_outside_deprived": "um3", "deprived_outside_control": "um3",
                      "hausdorff": "um", "distance_p95": "um", "distance_mean": "um"}
COLUMN_FIGURES = {"control_share": "%", "deprived_share": "%"}
BARREL_FIGURES = {**MODEL_FIGURES, **COLUMN_FIGURES, "inside_control": "%", "inside_deprived": "%"}
SUBJECTS = {"control": MODEL_FIGURES, "deprived": MODEL_FIGURES, "deprived vs control": COMPARISON_FIGURES,
            **{name: BARREL_FIGURES for name in BARRELS}, "outside columns": COLUMN_FIGURES}


def run(tool, folders, cwd):
    with tempfile.TemporaryDirectory() as cache:
        env = dict(os.environ, XDG_CACHE_HOME=cache)
        done = subprocess.run([tool] + folders, cwd=cwd, capture_output=True, text=True, env=env, timeout=300)
    return done


def read_table(text):
    """{dataset: {(subject, figure): (value or None, unit)}}, checking the table's shape."""
    rows = list(csv.reader(io.StringIO(text)))
    check(rows and rows[0] == ["dataset", "subject", "figure", "value", "unit"], f"header {rows[:1]}")
    tables = {}
    for row in rows[1:]:
        check(len(row) == 5, f"row {row}")
        dataset, subject, figure, value, unit = row
        check(subject in SUBJECTS, f"subject {subject!r}")
        check(SUBJECTS[subject].get(figure) == unit, f"{subject} {figure} has unit {unit!r}")
        number = None if value == "NA" else float(value)
        check(number is None or math.isfinite(number), f"value {value!r}")
        table = tables.setdefault(dataset, {})
        check((subject, figure) not in table, f"{subject} {figure} twice in {dataset}")
        table[(subject, figure)] = number
    for dataset, table in tables.items():
        expected = {(subject, figure) for subject, figures in SUBJECTS.items() for figure in figures}
        check(set(table) == expected, f"{dataset}: missing {expected - set(table)}, extra {set(table) - expected}")
    return tables


def box(low, high, leave_out=()):
    """VRML text of an axis-aligned box, faces outwards; some faces may be left out."""
    points = [(high[0] if c & 1 else low[0], high[1] if c & 2 else low[1], high[2] if c & 4 else low[2])
              for c in range(8)]
    quads = [(0, 2, 3, 1), (4, 5, 7, 6), (0, 1, 5, 4), (2, 6, 7, 3), (0, 4, 6, 2), (1, 3, 7, 5)]
    faces = [q for k, q in enumerate(quads) if k not in leave_out]
    return ("#VRML V2.0 utf8\nShape {\n  geometry IndexedFaceSet {\n    coord Coordinate {\n      point [ "
            + ", ".join(" ".join(str(v) for v in p) for p in points) + " ]\n    }\n    coordIndex [ "
            + ", ".join(", ".join(str(i) for i in q) + ", -1" for q in faces) + " ]\n  }\n}\n")


def fixture_folder(parent, name, broken=(), missing=(), open_control=False):
    """Barrels as 2 x 2 x 2 boxes, 3 apart in rows of five; the control volume
    spans x 1..4 (a third in C1's column, a third in C2's, a third between);
    the deprived one lies in C1's column and overlaps the control by 0.25."""
    folder = os.path.join(parent, name)
    data = os.path.join(folder, "vrmlData")
    os.makedirs(data)
    files = {f"Barrel{b}": box((3 * (k % 5), 3 * (k // 5), 0), (3 * (k % 5) + 2, 3 * (k // 5) + 2, 2))
             for k, b in enumerate(BARRELS)}
    files["controlHighresVolNormPer60"] = box((1, 0.5, 0), (4, 1.5, 1), leave_out=(5,) if open_control else ())
    files["deprivedHighresVolNormPer60"] = box((0.5, 0.5, 0.5), (1.5, 1.5, 2.5))
    for stem, text in files.items():
        if stem in missing:
            continue
        with open(os.path.join(data, stem + ".vrml"), "w") as out:
            out.write("this is not a model\n" if stem in broken else text)
    return folder


def near(value, expected, tolerance, what):
    check(value is not None and abs(value - expected) <= tolerance, f"{what} is {value}, not {expected}")


def check_fixture(table, c2_present=True):
    near(table[("control", "volume")], 3, 1e-9, "control volume")
    near(table[("control", "area")], 2 * (3 + 3 + 1), 1e-9, "control area")
    near(table[("control", "centroid_x")], 2.5, 1e-9, "control centroid x")
    near(table[("deprived vs control", "volume_ratio")], 2 / 3, 1e-12, "volume ratio")
    near(table[("deprived vs control", "dice")], 2 * 0.25 / 5, 0.005, "dice")
    near(table[("deprived vs control", "deprived_outside_control")], 1.75, 0.01, "deprived outside control")
    near(table[("C1", "control_share")], 100 / 3, 0.5, "control in C1")
    near(table[("C1", "deprived_share")], 100, 0.5, "deprived in C1")
    near(table[("C1", "inside_control")], 12.5, 0.5, "C1 inside control")
    near(table[("C1", "inside_deprived")], 18.75, 0.5, "C1 inside deprived")
    if c2_present:
        near(table[("C2", "control_share")], 100 / 3, 0.5, "control in C2")
        near(table[("outside columns", "control_share")], 100 / 3, 0.5, "control outside columns")
    near(table[("outside columns", "deprived_share")], 0, 0.5, "deprived outside columns")
    shares = [table[(b, "control_share")] for b in BARRELS] + [table[("outside columns", "control_share")]]
    near(sum(s for s in shares if s is not None), 100, 1e-6, "sum of control shares")


def case_reference(tool, data_dir):
    """The reference data, from the folder that holds it, with an empty cache."""
    done = run(tool, [], os.path.dirname(data_dir))
    check(done.returncode == 0, f"exit status {done.returncode}, stderr {done.stderr!r}")
    check(done.stderr == "", f"stderr {done.stderr!r}")
    tables = read_table(done.stdout)
    dataset = os.path.basename(os.path.dirname(data_dir))
    check(list(tables) == [dataset], f"datasets {list(tables)}")
    table = tables[dataset]
    check(all(value is not None for value in table.values()),
          f"NA in {[key for key, value in table.items() if value is None]}")
    for subject in ["control", "deprived"] + BARRELS:
        check(table[(subject, "open_edges")] == 0, f"{subject} is not closed")
        check(table[(subject, "volume")] > 0, f"{subject} volume")
    for volume in ("control", "deprived"):
        shares = [table[(b, f"{volume}_share")] for b in BARRELS] + [table[("outside columns", f"{volume}_share")]]
        near(sum(shares), 100, 1e-6, f"sum of {volume} shares")
    near(table[("deprived vs control", "volume_ratio")],
         table[("deprived", "volume")] / table[("control", "volume")], 1e-12, "volume ratio")
    check(0 < table[("deprived vs control", "dice")] < 1, "dice")
    comparison = [table[("deprived vs control", f)] for f in ("distance_mean", "distance_p95", "hausdorff")]
    check(comparison == sorted(comparison), f"mean, p95, Hausdorff {comparison}")


def case_fixtures(tool, unused):
    """Boxes with known answers; several folders give one table."""
    with tempfile.TemporaryDirectory() as parent:
        first = fixture_folder(parent, "rat 1")
        second = fixture_folder(parent, "rat,2")
        done = run(tool, [first, second], parent)
        check(done.returncode == 0, f"exit status {done.returncode}, stderr {done.stderr!r}")
        check(done.stderr == "", f"stderr {done.stderr!r}")
        tables = read_table(done.stdout)
        check(list(tables) == ["rat 1", "rat,2"], f"datasets {list(tables)}")
        for table in tables.values():
            check_fixture(table)


def case_bad_files(tool, unused):
    """A broken and a missing barrel, an open control surface, a missing
    folder: NA with a reason naming the file, the rest measured, the lines in
    the order of the folders, and a failing exit status."""
    with tempfile.TemporaryDirectory() as parent:
        fixture_folder(parent, "animal", broken=("BarrelC2",), missing=("BarrelGA",))
        fixture_folder(parent, "open", open_control=True)
        done = run(tool, ["animal", "open", "nowhere"], parent)
        # A missing folder outranks unreadable files.
        check(done.returncode == 3, f"exit status {done.returncode}")
        lines = done.stderr.splitlines()
        expected_starts = ["Cannot measure animal/vrmlData/BarrelC2.vrml: ",
                           "Cannot measure animal/vrmlData/BarrelGA.vrml: ",
                           "Figures NA for open/vrmlData/controlHighresVolNormPer60.vrml: not closed (4 open edges)",
                           "Cannot measure nowhere: no such folder"]
        check(len(lines) == len(expected_starts), f"stderr {lines}")
        for line, start in zip(lines, expected_starts):
            check(line.startswith(start), f"{line!r} does not start with {start!r}")
        tables = read_table(done.stdout)
        check(list(tables) == ["animal", "open"], f"datasets {list(tables)}")
        animal = tables["animal"]
        for barrel in ("C2", "GA"):
            for figure in BARREL_FIGURES:
                check(animal[(barrel, figure)] is None, f"{barrel} {figure} is {animal[(barrel, figure)]}")
        check_fixture(animal, c2_present=False)
        near(animal[("outside columns", "control_share")], 200 / 3, 0.5, "control outside columns without C2")
        opened = tables["open"]
        check(opened[("control", "open_edges")] == 4, "open edges")
        near(opened[("control", "area")], 14 - 1, 1e-9, "area of the open control")
        for key in [("control", "volume"), ("control", "centroid_x"), ("deprived vs control", "dice"),
                    ("deprived vs control", "volume_ratio"), ("C1", "control_share"), ("C1", "inside_control"),
                    ("outside columns", "control_share")]:
            check(opened[key] is None, f"{key} is {opened[key]}, not NA")
        check(opened[("deprived vs control", "hausdorff")] is not None, "Hausdorff of an open surface")


def case_expected_table(tool, data_dir, small_dataset, expected_table):
    """The reference data and the small dataset give, to the last digit, the
    table kept in tests/data (written by PexoraMeasure when it was made).
    Both datasets are generated by PexoraRefData at build time: a change to
    the generator changes this table too, and it is written again then."""
    reference = os.path.dirname(data_dir)
    done = run(tool, [reference, small_dataset], os.path.dirname(reference))
    check(done.returncode == 0, f"exit status {done.returncode}, stderr {done.stderr!r}")
    check(done.stderr == "", f"stderr {done.stderr!r}")
    # The datasets are named after their folders, which depend on the build.
    names = {os.path.basename(reference): "reference", os.path.basename(small_dataset): "small"}
    lines = done.stdout.split("\n")
    for k in range(1, len(lines)):
        dataset, comma, rest = lines[k].partition(",")
        if comma:
            lines[k] = names.get(dataset, dataset) + comma + rest
    with open(expected_table, newline="") as kept:
        expected = kept.read()
    actual = "\n".join(lines)
    differing = [(a, e) for a, e in zip(actual.split("\n"), expected.split("\n")) if a != e]
    check(actual == expected, f"{len(differing)} rows differ, the first ones (actual, expected): {differing[:5]}; "
          f"{len(actual)} characters, {len(expected)} expected")


def case_help(tool, unused):
    done = subprocess.run([tool, "--help"], capture_output=True, text=True, timeout=60)
    check(done.returncode == 0, f"exit status {done.returncode}")
    for word in ["dataset,subject,figure,value,unit", "deprived vs control", "outside columns", "NA",
                 "Exit status"] + [f for figures in SUBJECTS.values() for f in figures] + ["um3", "um2", "count"]:
        if word.startswith("centroid_shift_"):
            continue
        check(word in done.stdout, f"--help does not mention {word!r}")
    wrong = subprocess.run([tool, "--no-such-option"], capture_output=True, text=True, timeout=60)
    check(wrong.returncode == 2 and wrong.stdout == "" and wrong.stderr,
          f"a wrong option: status {wrong.returncode}, stdout {wrong.stdout!r}")


def case_write_dataset_file(tool, unused):
    """--write-dataset-file writes a starting pexora.toml that any TOML reader
    takes, naming the reference layout's files; it never writes over one."""
    with tempfile.TemporaryDirectory() as parent:
        os.makedirs(os.path.join(parent, "animal"))
        target = os.path.join(parent, "animal", "pexora.toml")
        done = subprocess.run([tool, "--write-dataset-file", "animal/"], cwd=parent, capture_output=True,
                              text=True, timeout=60)
        check(done.returncode == 0, f"exit status {done.returncode}, stderr {done.stderr!r}")
        check(done.stderr == "", f"stderr {done.stderr!r}")
        check(done.stdout == "Wrote animal/pexora.toml: the reference layout's 21 models, to edit into your own\n",
              f"stdout {done.stdout!r}")
        with open(target, "rb") as written:
            data = written.read()
        dataset = tomllib.loads(data.decode())
        check(dataset["format"] == 1 and dataset["units"] == "um", f"format and units {dataset}")
        models = dataset["model"]
        check([m["file"] for m in models] == MODEL_FILES,
              f"files {[m['file'] for m in models]}")
        check([m["name"] for m in models] == BARRELS + ["deprived", "control"], f"names {[m['name'] for m in models]}")
        check([m["role"] for m in models] == ["barrel"] * 19 + ["deprived", "control"], "roles")
        check(b"docs/data.md" in data, "the file does not say where its keys are described")
        # A usage error gets CLI11's hint to --help on a line of its own.
        refusals = [(["--write-dataset-file", "animal"], 2, 1, "Cannot write animal/pexora.toml: there is one already"),
                    (["--write-dataset-file", "nowhere"], 3, 1, "Cannot write nowhere/pexora.toml: no such folder"),
                    (["--write-dataset-file", "animal", "animal"], 2, 2, "--write-dataset-file takes no FOLDER")]
        for arguments, status, line_count, start in refusals:
            done = subprocess.run([tool] + arguments, cwd=parent, capture_output=True, text=True, timeout=60)
            check(done.returncode == status, f"{arguments}: exit status {done.returncode}")
            check(done.stdout == "", f"{arguments}: stdout {done.stdout!r}")
            lines = done.stderr.splitlines()
            check(len(lines) == line_count and lines[0].startswith(start), f"{arguments}: stderr {lines}")
        with open(target, "rb") as kept:
            check(kept.read() == data, "the dataset file was written over")
        check(sorted(os.listdir(os.path.join(parent, "animal"))) == ["pexora.toml"], "a temporary was left")


CASES = {"reference": case_reference, "fixtures": case_fixtures, "bad_files": case_bad_files, "help": case_help,
         "expected_table": case_expected_table, "write_dataset_file": case_write_dataset_file}

if __name__ == "__main__":
    CASES[sys.argv[1]](*[os.path.abspath(argument) for argument in sys.argv[2:]])
    print("ok")
