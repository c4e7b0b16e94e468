"""Runs PexoraExport as a user would: what it prints, its exit status, the file it leaves.

Usage: export_process.py CASE PEXORA_EXPORT
"""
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


def model_json(path):
    with open(path, "rb") as glb:
        data = glb.read()
    magic, version, length = struct.unpack("<4sII", data[:12])
    check(magic == b"glTF" and version == 2 and length == len(data), f"header {data[:12]!r}")
    json_length, = struct.unpack("<I", data[12:16])
    return json.loads(data[20:20 + json_length])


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


if __name__ == "__main__":
    case(sys.argv[1], os.path.abspath(sys.argv[2]))
    print("ok")
