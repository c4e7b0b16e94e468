"""Runs PexoraExport as a user would: what it prints, its exit status, the files it leaves.

Usage: export_process.py CASE PEXORA_EXPORT
"""
import base64
import gzip
import html.parser
import json
import os
import struct
import subprocess
import sys
import tempfile

from measure_process import fixture_folder
from process_support import check, program_environment


def run(tool, arguments, cwd):
    env = program_environment()
    env.pop("DISPLAY", None)  # a model needs no X display
    with tempfile.TemporaryDirectory() as cache:
        env["XDG_CACHE_HOME"] = cache
        return subprocess.run([tool] + arguments, cwd=cwd, capture_output=True, text=True, env=env, timeout=300)


def glb_json(data):
    magic, version, length = struct.unpack("<4sII", data[:12])
    check(magic == b"glTF" and version == 2 and length == len(data), f"header {data[:12]!r}")
    json_length, = struct.unpack("<I", data[12:16])
    return json.loads(data[20:20 + json_length])


def model_json(path):
    with open(path, "rb") as glb:
        return glb_json(glb.read())


class PageParts(html.parser.HTMLParser):
    """The page's script elements by id, and any element that is not the skeleton's."""
    SKELETON = {"html", "head", "meta", "title", "body", "script"}

    def __init__(self):
        super().__init__()
        self.scripts, self.elements, self.current = {}, [], None

    def handle_starttag(self, tag, attrs):
        self.elements.append(tag)
        if tag == "script":
            self.current = dict(attrs).get("id", "bundle")
            self.scripts[self.current] = ""

    def handle_endtag(self, tag):
        if tag == "script":
            self.current = None

    def handle_data(self, data):
        if self.current:
            self.scripts[self.current] += data


def page_parts(path):
    with open(path, encoding="utf-8") as page:
        text = page.read()
    parts = PageParts()
    parts.feed(text)
    check(set(parts.elements) <= PageParts.SKELETON, f"elements beyond the skeleton: {parts.elements}")
    check(set(parts.scripts) == {"pexora-scene", "pexora-model", "bundle"}, f"scripts {list(parts.scripts)}")
    check("default-src 'none'" in text, "no content security policy that forbids requests")
    state = json.loads(parts.scripts["pexora-scene"])
    glb = gzip.decompress(base64.b64decode(parts.scripts["pexora-model"], validate=True))
    bundle = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "page", "dist", "pexora-page.js")
    with open(bundle, encoding="utf-8") as script:
        check(parts.scripts["bundle"].strip() == script.read().strip(), "the page's script is not page/dist's")
    return text, state, glb


def leftovers(folder):
    return [name for name in os.listdir(folder) if name.startswith(".")]


# arguments, what the dataset folder holds, expected status, stdout, a text in stderr, the written model's
# node names (None for no file) and the opacities of the volumes' materials.
ALL = "C1 C2 C3 C4 D1 D2 D3 D4 E1 E2 E3 E4 B1 B2 B3 B4 DE GA BE deprived control".split()
CASES = {
    "whole": (["animal", "--glb", "out.glb"], {}, 0, "Saved model:out.glb\n", "", ["animal"] + ALL,
              {"deprived": 0.5, "control": 0.5}),
    "broken_barrel": (["animal", "--glb", "out.glb"], {"broken": ["BarrelC2"]}, 1, "Saved model:out.glb\n",
                      "Cannot export animal/vrmlData/BarrelC2.vrml: ", ["animal"] + [n for n in ALL if n != "C2"], {}),
    "mode_option": (["animal", "--glb", "out.glb", "--mode", "0"], {}, 0, "Saved model:out.glb\n", "",
                    ["animal"] + ALL, {"deprived": 0.0, "control": 1.0}),
    "no_output": (["animal"], {}, 2, "", "nothing to write", None, {}),
    "bad_mode": (["animal", "--glb", "out.glb", "--mode", "6"], {}, 2, "", "mode", None, {}),
    "missing_folder": (["nowhere", "--glb", "out.glb"], {}, 3, "", "Cannot export nowhere: no such folder", None, {}),
    "no_model_folder": ([".", "--glb", "out.glb"], {}, 3, "", "holds no vrmlData/", None, {}),
    "unwritable_target": (["animal", "--glb", "missing/out.glb"], {}, 1, "", "Cannot write missing/out.glb: ",
                          None, {}),
}


def case(name, tool):
    arguments, fixture, status, stdout, stderr, names, alphas = CASES[name]
    with tempfile.TemporaryDirectory() as parent:
        fixture_folder(parent, "animal", **fixture)
        done = run(tool, arguments, parent)
        check(done.returncode == status, f"status {done.returncode}, not {status}; stderr {done.stderr!r}")
        check(done.stdout == stdout, f"stdout {done.stdout!r}")
        check(stderr in done.stderr, f"stderr {done.stderr!r} lacks {stderr!r}")
        if status != 2:  # wrong options get the option parser's own lines
            for line in done.stderr.splitlines():
                check(line.startswith("Cannot "), f"stray line on stderr {line!r}")
        written = os.path.join(parent, "out.glb")
        if names is None:
            check(not os.path.exists(written), "a file was written")
        else:
            model = model_json(written)
            check([node["name"] for node in model["nodes"]] == names, f"nodes {model['nodes']}")
            for material in model["materials"]:
                if material["name"] in alphas:
                    alpha = material["pbrMetallicRoughness"]["baseColorFactor"][3]
                    check(alpha == alphas[material["name"]], f"{material['name']} has opacity {alpha}")
        check(not leftovers(parent), f"temporary files left: {leftovers(parent)}")


HOSTILE = "<img src=x onerror=alert(1)>"

# The page: arguments, the dataset folder's name, what it holds, expected status, stdout, the names shown,
# the missing files and the mode the page opens in.
PAGE_CASES = {
    "page_whole": (["--page", "out.html"], "animal", {}, 0, "Saved page:out.html\n", ALL, [], 3),
    "page_broken_barrel": (["--page", "out.html", "--mode", "0"], "animal", {"broken": ["BarrelC2"]}, 1,
                           "Saved page:out.html\n", [n for n in ALL if n != "C2"], ["vrmlData/BarrelC2.vrml"], 0),
    "page_hostile_name": (["--page", "out.html"], HOSTILE, {}, 0, "Saved page:out.html\n", ALL, [], 3),
}


def page_case(name, tool):
    arguments, folder, fixture, status, stdout, shown, missing, mode = PAGE_CASES[name]
    with tempfile.TemporaryDirectory() as parent:
        fixture_folder(parent, folder, **fixture)
        done = run(tool, [folder] + arguments, parent)
        check(done.returncode == status, f"status {done.returncode}, not {status}; stderr {done.stderr!r}")
        check(done.stdout == stdout, f"stdout {done.stdout!r}")
        text, state, glb = page_parts(os.path.join(parent, "out.html"))
        check(state["dataset"] == folder, f"dataset {state['dataset']!r}")
        check("<img" not in text, "the folder's name reached the page as markup")
        check(state["mode"] == mode, f"mode {state['mode']}")
        check([model["name"] for model in state["models"] if model["shown"]] == shown, f"models {state['models']}")
        check([entry["file"] for entry in state["missing"]] == missing, f"missing {state['missing']}")
        check(all(entry["reason"] for entry in state["missing"]), "a missing file without its reason")
        check("control" in state["figures"] and "deprived" in state["figures"], "no figures text")
        model = glb_json(glb)
        check([node["name"] for node in model["nodes"]] == [folder] + shown, f"nodes {model['nodes']}")
        check(model["extensionsRequired"] == ["KHR_mesh_quantization"], "positions are not quantized")
        check(not leftovers(parent), f"temporary files left: {leftovers(parent)}")


# The page's model is the model's, quantized: the same nodes and triangles, the bounds within a step.
def page_and_model(tool):
    with tempfile.TemporaryDirectory() as parent:
        fixture_folder(parent, "animal")
        done = run(tool, ["animal", "--page", "out.html", "--glb", "out.glb"], parent)
        check(done.returncode == 0, f"status {done.returncode}; stderr {done.stderr!r}")
        check(done.stdout == "Saved model:out.glb\nSaved page:out.html\n", f"stdout {done.stdout!r}")
        exact = model_json(os.path.join(parent, "out.glb"))
        quantized = glb_json(page_parts(os.path.join(parent, "out.html"))[2])
        for plain, packed in zip(exact["nodes"][1:], quantized["nodes"][1:], strict=True):
            check(plain["name"] == packed["name"], f"{plain['name']} against {packed['name']}")
            for key in ("extras",):
                check(plain.get(key) == packed.get(key), f"{plain['name']}'s {key} differ")
            plain_primitive = exact["meshes"][plain["mesh"]]["primitives"][0]
            packed_primitive = quantized["meshes"][packed["mesh"]]["primitives"][0]
            plain_indices = exact["accessors"][plain_primitive["indices"]]["count"]
            packed_indices = quantized["accessors"][packed_primitive["indices"]]["count"]
            check(plain_indices == packed_indices, f"{plain['name']}: {packed_indices} corners, not {plain_indices}")
            position = exact["accessors"][plain_primitive["attributes"]["POSITION"]]
            packed_position = quantized["accessors"][packed_primitive["attributes"]["POSITION"]]
            scale, offset = packed["scale"], packed["translation"]
            raise_z = plain.get("translation", [0, 0, 0])
            for axis in range(3):
                for bound in ("min", "max"):
                    expected = position[bound][axis] + raise_z[axis]
                    actual = packed_position[bound][axis] * scale[axis] + offset[axis]
                    check(abs(actual - expected) <= scale[axis], f"{plain['name']} {bound}[{axis}] {actual} {expected}")


if __name__ == "__main__":
    if sys.argv[1] in PAGE_CASES:
        page_case(sys.argv[1], os.path.abspath(sys.argv[2]))
    elif sys.argv[1] == "page_and_model":
        page_and_model(os.path.abspath(sys.argv[2]))
    else:
        case(sys.argv[1], os.path.abspath(sys.argv[2]))
    print("ok")
