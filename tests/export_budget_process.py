"""PexoraExport's triangle budget on the small dataset: a page over it says which models it simplified and
holds at most the budget's triangles a model; a page under it and a model (--glb) by default keep the data's
every triangle; a wrong budget is refused as other options are.

Usage: export_budget_process.py CASE PEXORA_EXPORT SMALL_DATASET
"""
import os
import re
import sys
import tempfile

from export_process import glb_json, leftovers, model_json, page_parts, run
from process_support import check


def data_triangles(dataset, name):
    """A model's triangles as its VRML file has them: a face of n points is n - 2."""
    stem = f"{name}HighresVolNormPer60" if name in ("deprived", "control") else f"Barrel{name}"
    with open(os.path.join(dataset, "vrmlData", stem + ".vrml"), encoding="utf-8") as model:
        text = model.read()
    triangles = 0
    for faces in re.findall(r"coordIndex\s*\[([^\]]*)\]", text):
        corners = 0
        for index in faces.replace(",", " ").split() + ["-1"]:
            if index == "-1":
                triangles += max(corners - 2, 0)
                corners = 0
            else:
                corners += 1
    return triangles


def glb_triangles(model):
    """Each model node's triangles, by name."""
    counts = {}
    for node in model["nodes"][1:]:
        primitive = model["meshes"][node["mesh"]]["primitives"][0]
        counts[node["name"]] = model["accessors"][primitive["indices"]]["count"] // 3
    return counts


# The options after the folder, the file read back, the budget (None: every model keeps the data's triangles)
# and whether the page says it simplified some.
CASES = {
    "page_over_budget": (["--page", "out.html", "--triangles", "12000"], 12000),
    "page_far_over_budget": (["--page", "out.html", "--triangles", "1000"], 1000),
    "page_under_budget": (["--page", "out.html"], None),
    "glb_whole_by_default": (["--glb", "out.glb"], None),
    "glb_over_budget": (["--glb", "out.glb", "--triangles", "2000"], 2000),
    "page_whole_when_told": (["--page", "out.html", "--triangles", "0"], None),
}

# Wrong budgets: the option parser's line naming the option, status 2, no file.
WRONG = ["999", "-1", "many", "1.5", "", "99999999999999999999"]


def case(name, tool, dataset):
    arguments, budget = CASES[name]
    with tempfile.TemporaryDirectory() as parent:
        done = run(tool, [dataset] + arguments, parent)
        check(done.returncode == 0, f"status {done.returncode}; stderr {done.stderr!r}")
        written = os.path.join(parent, arguments[1])
        state = None
        if written.endswith(".html"):
            _, state, glb = page_parts(written)
            model = glb_json(glb)
        else:
            model = model_json(written)
        counts = glb_triangles(model)
        check(len(counts) == 21, f"models {sorted(counts)}")
        over = []
        for model_name, kept in counts.items():
            data = data_triangles(dataset, model_name)
            if budget is not None and data > budget:
                over.append(model_name)
                check(0 < kept <= budget, f"{model_name}: {kept} triangles over the budget {budget}")
            else:
                check(kept == data, f"{model_name}: {kept} triangles, the data {data}")
        if state is not None:
            note = state.get("simplified")
            if over:
                check(note.startswith(f"Simplified for this page to at most {budget:,} triangles a model:"),
                      f"note {note!r}")
                for model_name in over:
                    said = f"{model_name} {data_triangles(dataset, model_name):,} to {counts[model_name]:,}"
                    check(said in note, f"note {note!r} lacks {said!r}")
            else:
                check(note is None, f"a page of every triangle says {note!r}")
        check(budget is None or over, "the budget simplified nothing: the case tests nothing")
        check(not leftovers(parent), f"temporary files left: {leftovers(parent)}")


def wrong_budgets(tool, dataset):
    for value in WRONG:
        with tempfile.TemporaryDirectory() as parent:
            done = run(tool, [dataset, "--page", "out.html", "--triangles", value], parent)
            check(done.returncode == 2, f"--triangles {value!r}: status {done.returncode}")
            first = done.stderr.splitlines()[0] if done.stderr else ""
            check(first.startswith("--triangles: ") and "at least 1000" in first, f"--triangles {value!r}: {done.stderr!r}")
            check(done.stdout == "", f"--triangles {value!r}: stdout {done.stdout!r}")
            check(not os.listdir(parent), f"--triangles {value!r} wrote {os.listdir(parent)}")


if __name__ == "__main__":
    if sys.argv[1] == "wrong_budgets":
        wrong_budgets(os.path.abspath(sys.argv[2]), os.path.abspath(sys.argv[3]))
    else:
        case(sys.argv[1], os.path.abspath(sys.argv[2]), os.path.abspath(sys.argv[3]))
    print("ok")
