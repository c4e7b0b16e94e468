"""Runs PexoraMeasure and PexoraExport on datasets that dataset files
describe, as a lab would: lab names, any barrels, context models, units;
tables read back with the csv module, models and pages with json.

Usage: dataset_process.py CASE PEXORA_MEASURE PEXORA_EXPORT [BIN]
BIN, for mouse_field: the programs' folder, which holds the reference data
and the mouse-like field the build writes.
"""
import csv
import io
import os
import subprocess
import sys
import tempfile
import tomllib

from export_process import glb_json, leftovers, model_json, page_parts
from export_process import run as run_export
from measure_process import box, fixture_folder
from measure_process import run as run_measure
from process_support import check, program_environment

HEADER = ["dataset", "subject", "figure", "value", "unit"]

# A lab's dataset in millimetres: 0.2 mm (200 um) boxes 0.3 mm apart, the
# control spanning the first two columns and the gap between, the deprived
# volume in SSp-bfd-C1's column, a pia surface for context above them all.
LAB_BARRELS = [("SSp-bfd-C2", 0.3), ("SSp-bfd-C1", 0.0), ("alpha", 0.6)]
LAB_NAMES = {"control": "GFP", "deprived": "trimmed", "context": "pia"}
LAB_MODELS = {
    "control": ("volumes/control.wrl", ((0.1, 0.05, 0), (0.4, 0.15, 0.1))),
    "deprived": ("volumes/deprived.wrl", ((0.05, 0.05, 0.05), (0.15, 0.15, 0.25))),
    "context": ("context/pia.wrl", ((-0.1, -0.1, 0.4), (0.9, 0.3, 0.45))),
}


def lab_dataset(parent, name, roles=("control", "deprived", "context"), barrels=LAB_BARRELS, labels=True,
                file_name="pexora.toml", units="mm"):
    """A dataset folder whose dataset file names VRML boxes; returns the dataset file's path."""
    folder = os.path.join(parent, name)
    lines = ["format = 1", f'units = "{units}"']
    if labels:
        lines += ['animal = "mouse 7, left"', 'group = "C row trimmed"']
    models = [(barrel, "barrel", f"meshes/{barrel}.wrl", ((x, 0, 0), (x + 0.2, 0.2, 0.2)))
              for barrel, x in barrels]
    models += [(LAB_NAMES[role], role, *LAB_MODELS[role]) for role in roles]
    for model, role, path, (low, high) in models:
        os.makedirs(os.path.dirname(os.path.join(folder, path)), exist_ok=True)
        with open(os.path.join(folder, path), "w") as out:
            out.write(box(low, high))
        lines += ["", "[[model]]", f'name = "{model}"', f'file = "{path}"', f'role = "{role}"']
        if role == "barrel":
            # 10 um further along y, whatever the units.
            lines.append("offset = [0, 10, 0]")
        if role == "context":
            lines.append('colour = "#a0a0ff"')
    with open(os.path.join(folder, file_name), "w") as out:
        out.write("\n".join(lines) + "\n")
    return os.path.join(folder, file_name)


def rows_of(text):
    rows = list(csv.reader(io.StringIO(text)))
    check(rows and rows[0] == HEADER, f"header {rows[:1]}")
    check(all(len(row) == 5 for row in rows), "a row without five fields")
    return rows[1:]


def subjects(rows, dataset):
    """The subjects of one dataset's rows, each once, in their order."""
    seen = []
    for row in rows:
        if row[0] == dataset and row[1] not in seen:
            seen.append(row[1])
    return seen


def value(rows, dataset, subject, figure):
    found = [row for row in rows if row[:3] == [dataset, subject, figure]]
    check(len(found) == 1, f"{dataset} {subject} {figure}: {len(found)} rows")
    return found[0][3]


def near(text, expected, what, tolerance=1e-6):
    check(text != "NA" and abs(float(text) - expected) <= tolerance * max(1, abs(expected)),
          f"{what} is {text}, not {expected}")


def case_lab_table(measure, unused):
    """Lab names, units, offsets, a context model: the table's subjects and
    figures, in micrometres; the animal and group first, as text."""
    with tempfile.TemporaryDirectory() as parent:
        lab_dataset(parent, "mouse-7")
        done = run_measure(measure, ["mouse-7"], parent)
        check(done.returncode == 0 and done.stderr == "", f"status {done.returncode}, stderr {done.stderr!r}")
        rows = rows_of(done.stdout)
        check(subjects(rows, "mouse-7") == ["dataset", "control", "deprived", "deprived vs control", "SSp-bfd-C2",
                                            "SSp-bfd-C1", "alpha", "outside columns"],
              f"subjects {subjects(rows, 'mouse-7')}")
        check(rows[:2] == [["mouse-7", "dataset", "animal", "NA", "mouse 7, left"],
                           ["mouse-7", "dataset", "group", "NA", "C row trimmed"]], f"first rows {rows[:2]}")
        check(len([r for r in rows if r[1] == "SSp-bfd-C1"]) == 16, "a barrel's sixteen figures")
        near(value(rows, "mouse-7", "SSp-bfd-C1", "volume"), 200 ** 3, "C1's volume in um3")
        near(value(rows, "mouse-7", "SSp-bfd-C1", "centroid_y"), 110, "C1's centroid with its offset")
        near(value(rows, "mouse-7", "control", "volume"), 300 * 100 * 100, "the control's volume in um3")
        near(value(rows, "mouse-7", "SSp-bfd-C1", "deprived_share"), 100, "the deprived volume in C1", 5e-3)
        # Every value a number or NA: the labels' text is in the unit column.
        check(all(r[3] == "NA" or float(r[3]) == float(r[3]) for r in rows), "a value that is no number")


# What a dataset file leaves out: the roles it has, the lines on standard error.
MISSING_VOLUMES = [
    (("deprived", "context"), ["Figures NA for control: {file} names no control volume"]),
    (("context",), ["Figures NA for control: {file} names no control volume",
                    "Figures NA for deprived: {file} names no deprived volume"]),
]


def case_missing_volumes(measure, unused):
    """A dataset without a control or deprived volume: their figures NA with
    the reason, the barrels measured, exit status 0."""
    for roles, lines in MISSING_VOLUMES:
        with tempfile.TemporaryDirectory() as parent:
            file = lab_dataset(parent, "mouse", roles=roles, labels=False)
            done = run_measure(measure, ["mouse"], parent)
            expected = [line.format(file=os.path.relpath(file, parent)) for line in lines]
            check(done.returncode == 0 and done.stderr.splitlines() == expected,
                  f"{roles}: status {done.returncode}, stderr {done.stderr!r}")
            rows = rows_of(done.stdout)
            check("dataset" not in subjects(rows, "mouse"), "label rows without labels")
            check(value(rows, "mouse", "control", "volume") == "NA", f"{roles}: the control's volume")
            near(value(rows, "mouse", "alpha", "volume"), 200 ** 3, f"{roles}: alpha's volume")


def case_units_warning(measure, export):
    """Barrels whose size says the units are wrong (millimetres read as um):
    one line each, naming the file, from either tool; measured all the same."""
    with tempfile.TemporaryDirectory() as parent:
        lab_dataset(parent, "mouse", units="um")
        runs = [(run_measure, measure, [], "Measuring"), (run_export, export, ["--glb", "out.glb"], "Exporting")]
        for run, tool, arguments, doing in runs:
            done = run(tool, ["mouse"] + arguments, parent)
            expected = [f"{doing} mouse/meshes/{barrel}.wrl: 0.2 um across: is `units` right?"
                        for barrel, _ in LAB_BARRELS]
            check(done.returncode == 0 and done.stderr.splitlines() == expected,
                  f"{doing}: status {done.returncode}, stderr {done.stderr!r}")


def case_two_layouts(measure, unused):
    """Datasets with different barrels share a table, each with its own rows,
    in one run and through --merge, to the same bytes; a dataset file may be
    given by its path and name."""
    with tempfile.TemporaryDirectory() as parent:
        fixture_folder(parent, "rat 1")
        lab_dataset(parent, "lab", file_name="mouse-9.toml")
        arguments = ["rat 1", os.path.join("lab", "mouse-9.toml")]
        done = run_measure(measure, arguments, parent)
        check(done.returncode == 0 and done.stderr == "", f"status {done.returncode}, stderr {done.stderr!r}")
        rows = rows_of(done.stdout)
        check([r[0] for r in rows] == sorted((r[0] for r in rows), key=["rat 1", "mouse-9"].index), "rows apart")
        check(len(subjects(rows, "rat 1")) == 19 + 4, f"rat 1's subjects {subjects(rows, 'rat 1')}")
        check(subjects(rows, "mouse-9")[4:7] == ["SSp-bfd-C2", "SSp-bfd-C1", "alpha"], "mouse-9's barrels")
        tables = []
        for k, argument in enumerate(arguments):
            tables.append(f"{k}.csv")
            single = run_measure(measure, ["-o", tables[-1], argument], parent)
            check(single.returncode == 0 and single.stdout == "", f"{argument}: {single.returncode} {single.stderr!r}")
        merged = run_measure(measure, ["--merge", *tables], parent)
        check(merged.returncode == 0 and merged.stdout == done.stdout, f"merged: {merged.returncode} {merged.stderr!r}")


def case_list(measure, unused):
    """--list finds the folders that hold a dataset file beside those that
    hold vrmlData/, and a job measures each line it prints."""
    with tempfile.TemporaryDirectory() as parent:
        fixture_folder(parent, "lab/rat-1")
        lab_dataset(parent, "lab/mouse-2")
        lab_dataset(parent, "lab/other", file_name="other-name.toml")
        done = run_measure(measure, ["--list", "lab"], parent)
        check(done.returncode == 0 and done.stdout == "lab/mouse-2\nlab/rat-1\n", f"listed {done.stdout!r}")
        for folder in done.stdout.split():
            measured = run_measure(measure, [folder], parent)
            check(measured.returncode == 0 and measured.stderr == "", f"{folder}: {measured.stderr!r}")


# A dataset file's text, and the start of the one line on standard error
# after the file's path.
BAD_FILES = {
    "not_toml": ("format = = 1\n", ":1: not TOML"),
    "unknown_units": ('format = 1\nunits = "cm"\n', ':2: unknown units "cm"'),
    "no_model": ('format = 1\nunits = "um"\n', ": no [[model]] table"),
}


def case_bad_dataset_file(measure, export):
    """A dataset file with a fault: its one line on standard error, exit
    status 3, no file written, from either tool, alone or in a batch."""
    for name, (text, reason) in BAD_FILES.items():
        with tempfile.TemporaryDirectory() as parent:
            os.makedirs(os.path.join(parent, "bad"))
            with open(os.path.join(parent, "bad", "pexora.toml"), "w") as out:
                out.write(text)
            expected = os.path.join("bad", "pexora.toml") + reason
            runs = [(run_measure, measure, ["-o", "out.csv", "bad"]),
                    (run_measure, measure, ["-o", "out.csv", "--jobs", "2", "bad", "bad/pexora.toml"]),
                    (run_export, export, ["bad", "--glb", "out.glb", "--page", "out.html"])]
            for run, tool, arguments in runs:
                done = run(tool, arguments, parent)
                lines = done.stderr.splitlines()
                check(done.returncode == 3 and done.stdout == "", f"{name} {arguments}: status {done.returncode}")
                check(lines and all(line.startswith(expected) for line in lines)
                      and len(lines) == arguments.count("bad") + arguments.count("bad/pexora.toml"),
                      f"{name} {arguments}: stderr {lines}")
                check(sorted(os.listdir(parent)) == ["bad"], f"{name} {arguments}: wrote {os.listdir(parent)}")


def case_context_export(unused, export):
    """The GLB and the page of a lab dataset carry every model, the context
    model drawn and named in its colour, without figures; barrels in um."""
    with tempfile.TemporaryDirectory() as parent:
        lab_dataset(parent, "mouse-7")
        done = run_export(export, ["mouse-7", "--glb", "out.glb", "--page", "out.html"], parent)
        check(done.returncode == 0 and done.stderr == "", f"status {done.returncode}, stderr {done.stderr!r}")
        names = ["SSp-bfd-C2", "SSp-bfd-C1", "alpha", "GFP", "trimmed", "pia"]
        model = model_json(os.path.join(parent, "out.glb"))
        check([node["name"] for node in model["nodes"]] == ["mouse-7"] + names, f"nodes {model['nodes']}")
        pia = model["nodes"][-1]
        check("extras" not in pia, "a context model with figures")
        volume = model["nodes"][2]["extras"]["volume"]["value"]  # nine digits
        check(abs(volume - 200 ** 3) <= 1, f"C1's volume in the model is {volume}")
        pia_mesh = model["meshes"][pia["mesh"]]["primitives"][0]
        check(model["accessors"][pia_mesh["attributes"]["POSITION"]]["max"] == [900, 300, 450], "pia's bounds in um")
        colour = model["materials"][pia_mesh["material"]]["pbrMetallicRoughness"]["baseColorFactor"]
        check(abs(colour[2] - 1) < 1e-9 and colour[0] < colour[2], f"pia's colour {colour}")
        text, state, glb = page_parts(os.path.join(parent, "out.html"))
        check(state["dataset"] == "mouse-7", f"dataset {state['dataset']!r}")
        check([(m["name"], m["role"], m["shown"]) for m in state["models"]] ==
              [(n, "barrel", True) for n in names[:3]] + [("GFP", "volume", True), ("trimmed", "volume", True),
                                                         ("pia", "context", True)], f"models {state['models']}")
        # The modes set the volumes by their names, and their labels name them so.
        check(state["modes"][3] == {"label": "3 GFP transparent, trimmed transparent", "GFP": 0.5, "trimmed": 0.5},
              f"mode 3 {state['modes'][3]}")
        pia = state["models"][-1]
        check(all(abs(a - b) < 1e-6 for a, b in zip(pia["color"], [160 / 255, 160 / 255, 1], strict=True))
              and abs(pia["opacity"] - 0.3) < 1e-6, f"pia {pia}")
        check(state["labels"] == [], "the reference layout's labels on a lab's dataset")
        # The start camera looks at the middle of the models (pia's x and z, the barrels' and pia's y).
        focus = state["startCamera"]["focalPoint"]
        check(all(abs(a - b) < 1e-3 for a, b in zip(focus, [400, 100, 225], strict=True))
              and state["camera"] == state["startCamera"],
              f"cameras {state['camera']}, {state['startCamera']}")
        check([node["name"] for node in glb_json(glb)["nodes"]] == ["mouse-7"] + names, "the page's model")
        check(not leftovers(parent), f"temporary files left: {leftovers(parent)}")


def case_movie(unused, export):
    """A movie of a dataset file given by its path: its models, read from
    the file's folder (needs ffmpeg and an X display, as the movie tests)."""
    with tempfile.TemporaryDirectory() as parent:
        lab_dataset(parent, "lab", file_name="mouse-9.toml")
        env = dict(program_environment(), XDG_CACHE_HOME=os.path.join(parent, "cache"))
        done = subprocess.run([export, "lab/mouse-9.toml", "--movie", "out.mp4", "--seconds", "0.25", "--fps", "4",
                               "--size", "64"], cwd=parent, capture_output=True, text=True, env=env, timeout=300)
        check(done.returncode == 0 and done.stdout == "Saved movie:out.mp4\n" and done.stderr == "",
              f"status {done.returncode}, stdout {done.stdout!r}, stderr {done.stderr!r}")
        check(os.path.getsize(os.path.join(parent, "out.mp4")) > 0, "an empty movie")


def case_mouse_field(measure, export, bin_dir, snapshot):
    """The mouse-like field the build writes (33 barrels in OBJ, STL and PLY,
    millimetres, lab names) measured beside the reference data under --jobs,
    exported as a model, a page and a movie, pictured by PexoraSnapshot:
    every model under its name."""
    with open(os.path.join(bin_dir, "mouseField", "pexora.toml"), "rb") as file:
        models = tomllib.load(file)["model"]
    barrels = [m["name"] for m in models if m["role"] == "barrel"]
    check(len(barrels) == 33, f"{len(barrels)} barrels in the field's dataset file")
    done = run_measure(measure, ["--jobs", "2", "mouseField", "."], bin_dir)
    check(done.returncode == 0 and done.stderr == "", f"status {done.returncode}, stderr {done.stderr!r}")
    rows = rows_of(done.stdout)
    volumes = {m["role"]: m["name"] for m in models if m["role"] in ("control", "deprived")}
    check(subjects(rows, "mouseField") == ["dataset", "control", "deprived", "deprived vs control"] + barrels +
          ["outside columns"], f"subjects {subjects(rows, 'mouseField')}")
    check(len(subjects(rows, "bin")) == 4 + 19, "the reference data's rows beside the field's")
    for barrel in barrels:
        volume = value(rows, "mouseField", barrel, "volume")
        # 100 to 400 um across: far from the 1e-3 or 1e3 of a slip in units.
        check(1e5 < float(volume) < 1e8, f"{barrel}'s volume is {volume} um3")
    with tempfile.TemporaryDirectory() as parent:
        env = dict(program_environment(), XDG_CACHE_HOME=os.path.join(parent, "cache"))
        field = os.path.join(bin_dir, "mouseField")
        done = subprocess.run([export, field, "--glb", "out.glb", "--page", "out.html"], cwd=parent,
                              capture_output=True, text=True, env=env, timeout=300)
        check(done.returncode == 0 and done.stderr == "", f"status {done.returncode}, stderr {done.stderr!r}")
        names = [m["name"] for m in models]
        model = model_json(os.path.join(parent, "out.glb"))
        check([node["name"] for node in model["nodes"]] == ["mouseField"] + names, f"nodes {model['nodes'][:3]}")
        text, state, glb = page_parts(os.path.join(parent, "out.html"))
        check([m["name"] for m in state["models"]] == names, f"the page's models {state['models'][:3]}")
        check(state["modes"][1]["label"] == f"1: {volumes['control']} transparent, {volumes['deprived']} solid",
              f"mode 1 {state['modes'][1]}")
        done = subprocess.run([export, field, "--movie", "out.mp4", "--seconds", "0.25", "--fps", "4",
                               "--size", "64"], cwd=parent, capture_output=True, text=True, env=env, timeout=300)
        check(done.returncode == 0 and done.stdout == "Saved movie:out.mp4\n" and done.stderr == "",
              f"movie: status {done.returncode}, stdout {done.stdout!r}, stderr {done.stderr!r}")
        check(os.path.getsize(os.path.join(parent, "out.mp4")) > 0, "an empty movie")
        done = subprocess.run([snapshot, "pictures", "--size", "64", "--dataset", field], cwd=parent,
                              capture_output=True, text=True, env=env, timeout=300)
        check(done.returncode == 0 and done.stderr == "", f"snapshots: status {done.returncode}, {done.stderr!r}")
        pictures = sorted(os.listdir(os.path.join(parent, "pictures")))
        check({"mode-0.png", "mode-5.png", "top-view.png", "shares.png"} <= set(pictures), f"pictures {pictures}")


CASES = {"lab_table": case_lab_table, "missing_volumes": case_missing_volumes, "two_layouts": case_two_layouts,
         "list": case_list, "units_warning": case_units_warning,
         "bad_dataset_file": case_bad_dataset_file, "context_export": case_context_export,
         "movie": case_movie, "mouse_field": case_mouse_field}

if __name__ == "__main__":
    CASES[sys.argv[1]](*[os.path.abspath(argument) for argument in sys.argv[2:]])
    print("ok")
