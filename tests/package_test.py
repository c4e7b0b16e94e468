"""Builds the Debian package from this build tree, unpacks it into a scratch
root and checks it as a user of the installed package would meet it: the
files, the menu entry, and the viewer started by /usr/bin/pexora and by the
menu entry's command, from another folder.

Usage: package_test.py BUILD_DIR CPACK SANITIZED
Needs an X display (Xvfb) for the icons and the window, xdotool and import.
"""
import gzip
import os
import shlex
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from process_support import (MODEL_FILES, check, launcher_console,  # noqa: E402
                             launcher_shows_scene, own_x_server)

SKIP = 77
ICON_SIZES = [256, 128, 64, 48, 32, 16]
LICENSE = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "LICENSE")
PAGE_SCRIPT = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "page", "dist", "pexora-page.js")
COPYRIGHT_FORMAT = "https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"


def skip(reason):
    print("SKIP:", reason)
    sys.exit(SKIP)


def build_package(build_dir, cpack, scratch):
    dist = os.path.join(scratch, "dist")
    done = subprocess.run([cpack, "--config", os.path.join(build_dir, "CPackConfig.cmake"),
                           "-B", dist], capture_output=True, text=True, timeout=600)
    check(done.returncode == 0, f"cpack failed:\n{done.stdout[-3000:]}\n{done.stderr[-3000:]}")
    packages = [name for name in os.listdir(dist) if name.endswith(".deb")]
    check(len(packages) == 1, f"cpack wrote {packages}")
    return os.path.join(dist, packages[0])


def field(package, name):
    return subprocess.run(["dpkg-deb", "-f", package, name], capture_output=True, text=True,
                          check=True).stdout.strip()


def check_control(package):
    name = os.path.basename(package)
    check(name.startswith("pexora_") and name.endswith("_amd64.deb"), f"package named {name}")
    check(field(package, "Version") == name.split("_")[1], f"version of {name}")
    check(field(package, "Section") == "science", "section is not science")
    check(field(package, "Maintainer"), "no maintainer")
    check("\n" in field(package, "Description"), "no long description")
    depends = field(package, "Depends")
    check("libvtk9" in depends and "libc6" in depends, f"Depends from dpkg-shlibdeps: {depends!r}")
    check(field(package, "Recommends") == "ffmpeg", f"Recommends {field(package, 'Recommends')!r}")


def png_size(path):
    with open(path, "rb") as picture:
        header = picture.read(24)
    check(header[:8] == b"\x89PNG\r\n\x1a\n", f"{path} is no PNG")
    return int.from_bytes(header[16:20], "big"), int.from_bytes(header[20:24], "big")


def check_files(root, commands):
    usr = os.path.join(root, "usr")
    check(sorted(os.listdir(root)) == ["usr"], f"files outside /usr: {os.listdir(root)}")
    lib = os.path.join(usr, "lib", "pexora")
    for program in ["PexoraLauncher", "PexoraCore"] + list(commands.values()):
        check(os.access(os.path.join(lib, program), os.X_OK), f"/usr/lib/pexora/{program} missing")
    for model in MODEL_FILES:
        check(os.path.getsize(os.path.join(lib, model)) > 0, f"/usr/lib/pexora/{model} missing")
    for command, program in commands.items():
        link = os.path.join(usr, "bin", command)
        check(os.path.islink(link) and os.readlink(link) == f"../lib/pexora/{program}",
              f"/usr/bin/{command} is not a relative link to ../lib/pexora/{program}")
        with gzip.open(os.path.join(usr, "share", "man", "man1", f"{command}.1.gz"), "rt") as page:
            check(".TH " in page.read(), f"manual page of {command} is no manual page")
    for size in ICON_SIZES:
        icon = os.path.join(usr, "share", "icons", "hicolor", f"{size}x{size}", "apps", "pexora.png")
        check(png_size(icon) == (size, size), f"{icon} is not {size}x{size}")
    for document in ["copyright", "changelog.gz"]:
        check(os.path.isfile(os.path.join(usr, "share", "doc", "pexora", document)),
              f"/usr/share/doc/pexora/{document} missing")
    check_copyright(os.path.join(usr, "share", "doc", "pexora", "copyright"))


def copyright_paragraphs(path):
    """Debian's machine-readable copyright file as a list of {field: value}, a
    value's continuation lines joined by line breaks (" ." an empty line)."""
    paragraphs = []
    with open(path) as text:
        for block in text.read().split("\n\n"):
            fields, name = {}, None
            for line in block.splitlines():
                if line.startswith(" ") and name:
                    fields[name] += "\n" + ("" if line == " ." else line[1:])
                elif ":" in line:
                    name, value = line.split(":", 1)
                    fields[name] = value.strip()
            if fields:
                paragraphs.append(fields)
    return paragraphs


def check_copyright(path):
    """Every file is under the project's licence, whose whole text the file
    holds as LICENSE has it, with LICENSE's copyright holder and year."""
    paragraphs = copyright_paragraphs(path)
    check(paragraphs and paragraphs[0].get("Format") == COPYRIGHT_FORMAT,
          f"{path} is not in the machine-readable format")
    files = [p for p in paragraphs if p.get("Files") == "*"]
    check(len(files) == 1 and files[0].get("License") == "BSD-3-Clause",
          f"the files' licence in {path}: {files}")
    texts = {p["License"].split("\n", 1)[0]: p["License"] for p in paragraphs if "Files" not in p and "License" in p}
    check(sorted(texts) == ["BSD-3-Clause", "MIT"], f"licence texts in {path}: {sorted(texts)}")
    # The page's script bundles three.js, and carries its licence text.
    check(any(p.get("Files") == "page/dist/pexora-page.js" and "MIT" in p.get("License", "") for p in paragraphs),
          f"the page's script has no paragraph in {path}")
    with open(PAGE_SCRIPT, encoding="utf-8") as script:
        bundled = script.read()
    start = bundled.index("Permission is hereby granted")
    three_terms = bundled[start:bundled.index("*/", start)]
    check(texts["MIT"].split()[1:] == three_terms.split(), f"the MIT text in {path} is not three's")
    with open(LICENSE) as text:
        license_lines = text.read().splitlines()
    holder = next(line for line in license_lines if line.startswith("Copyright (c) "))
    year, name = holder[len("Copyright (c) "):].split(", ", 1)
    check(files[0].get("Copyright") == f"{year} {name}", f"copyright {files[0].get('Copyright')!r}, "
          f"LICENSE says {holder!r}")
    terms = license_lines[next(i for i, line in enumerate(license_lines)
                               if line.startswith("Redistribution and use")):]
    check(texts["BSD-3-Clause"].split()[1:] == " ".join(terms).split(),
          f"the licence text in {path} is not LICENSE's")


def check_desktop_entry(entry):
    validated = subprocess.run(["desktop-file-validate", entry], capture_output=True, text=True)
    check(validated.returncode == 0 and "error" not in validated.stdout,
          f"desktop-file-validate: {validated.stdout}{validated.stderr}")
    with open(entry) as text:
        fields = dict(line.rstrip("\n").split("=", 1) for line in text if "=" in line)
    categories = fields.get("Categories", "").split(";")
    check("Science" in categories and "Education" in categories, f"categories {categories}")
    check(fields.get("Icon") == "pexora", f"icon {fields.get('Icon')}")
    return shlex.split(fields["Exec"])


def check_starts(root, command, invocation, scratch, path=None):
    """The unpacked launcher, started from another folder with a fresh home,
    shows the reference scene and says where it found itself."""
    home = tempfile.mkdtemp(dir=scratch)
    env = dict(os.environ, HOME=home, XDG_CACHE_HOME=os.path.join(home, ".cache"))
    if path:
        env["PATH"] = path + os.pathsep + env["PATH"]
    out = launcher_shows_scene(command, home, env)
    program_home = os.path.join(root, "usr", "lib", "pexora")
    check(out.splitlines() == launcher_console(invocation, "/pexora", program_home),
          f"{invocation}: console was {out.splitlines()}")


def main():
    build_dir, cpack, sanitized = sys.argv[1], sys.argv[2], sys.argv[3]
    if sanitized.upper() in ("1", "ON", "TRUE", "YES"):
        skip("the package is made from the plain build: this tree's programs are built with "
             "sanitizers, which no package ships")
    if not shutil.which("dpkg-deb"):
        skip("dpkg-deb is missing (Debian's dpkg), so there is no package to unpack")
    check(shutil.which("xdotool") and shutil.which("import"), "xdotool and import are needed")
    check(shutil.which("desktop-file-validate"), "desktop-file-validate is needed")
    commands = {"pexora": "PexoraLauncher", "pexora-snapshot": "PexoraSnapshot"}
    for command, program in (("pexora-measure", "PexoraMeasure"), ("pexora-export", "PexoraExport")):
        if os.path.exists(os.path.join(build_dir, "bin", program)):
            commands[command] = program

    with own_x_server(), tempfile.TemporaryDirectory() as scratch:
        scratch = os.path.realpath(scratch)
        os.environ.update(HOME=scratch, XDG_CACHE_HOME=os.path.join(scratch, ".cache"))
        package = build_package(build_dir, cpack, scratch)
        check_control(package)
        root = os.path.join(scratch, "root")
        subprocess.run(["dpkg-deb", "-x", package, root], check=True)
        check_files(root, commands)

        # Typed in a terminal: found through PATH, argv[0] is the bare name.
        check_starts(root, ["pexora"], "pexora", scratch, path=os.path.join(root, "usr", "bin"))
        # From the menu: the entry's command, an absolute path to the link.
        exec_command = check_desktop_entry(
            os.path.join(root, "usr", "share", "applications", "pexora.desktop"))
        check(exec_command == ["/usr/bin/pexora"], f"Exec is {exec_command}")
        unpacked = [root + exec_command[0]] + exec_command[1:]
        check_starts(root, unpacked, unpacked[0], scratch)
    print("ok")


if __name__ == "__main__":
    main()
