"""The documents point at what is there: every relative link of every page
leads to a file or folder of the tree, and docs/layout.md names every
top-level folder, and only folders and files that exist.

    docs_check.py SOURCE_DIR

Prints one line per broken reference and exits with 1 if there is one.
"""

import os
import re
import sys

# Written by the build or by npm, not kept in the tree.
SKIPPED_FOLDERS = {".git", "node_modules", "__pycache__"}
LINK = re.compile(r"!?\[[^\]]*\]\(([^)\s]+)(?:\s+\"[^\"]*\")?\)")
CODE_SPAN = re.compile(r"`([^`]+)`")
# A folder (`name/`) or a file pair (`Name.*`) as the layout names them.
FOLDER = re.compile(r"^[A-Za-z0-9_.-]+(?:/[A-Za-z0-9_.-]+)*/$")
FILE_PAIR = re.compile(r"^[A-Za-z0-9_]+\.\*$")


def pages(root):
    for folder, folders, files in os.walk(root):
        folders[:] = [f for f in folders if f not in SKIPPED_FOLDERS and not f.startswith("build")]
        for name in files:
            if name.endswith(".md"):
                yield os.path.join(folder, name)


def outside_code_blocks(text):
    """The page's lines, without those of fenced code blocks."""
    inside = False
    for number, line in enumerate(text.splitlines(), 1):
        if line.lstrip().startswith("```"):
            inside = not inside
            continue
        if not inside:
            yield number, line


def broken_links(root, page):
    with open(page, encoding="utf-8") as file:
        text = file.read()
    for number, line in outside_code_blocks(text):
        for target in LINK.findall(line):
            if re.match(r"^[a-z][a-z0-9+.-]*:", target) or target.startswith("#"):
                continue
            path = os.path.normpath(os.path.join(os.path.dirname(page), target.split("#", 1)[0]))
            if not os.path.exists(path):
                yield f"{os.path.relpath(page, root)}:{number}: no {target}"


def generated(name):
    # The build writes these: build/bin/, the reference data beside it.
    return name.startswith("build/") or name.startswith("dist/") or "vrmlData" in name


def layout_problems(root):
    layout = os.path.join(root, "docs", "layout.md")
    with open(layout, encoding="utf-8") as file:
        text = file.read()
    section = text.split("## The folders", 1)[1]
    listed = set()
    for number, line in outside_code_blocks(section):
        cells = [cell.strip() for cell in line.strip().strip("|").split("|")]
        if len(cells) < 2 or not cells[0].startswith("`"):
            continue
        folder = cells[0].strip("`")
        listed.add(folder.rstrip("/"))
        if not os.path.isdir(os.path.join(root, folder)):
            yield f"docs/layout.md: no folder {folder}"
            continue
        for name in CODE_SPAN.findall(" ".join(cells[1:])):
            if FOLDER.match(name) and not generated(name):
                if not (os.path.isdir(os.path.join(root, folder, name)) or os.path.isdir(os.path.join(root, name))):
                    yield f"docs/layout.md: the row of {folder} names {name}, which is not there"
            elif FILE_PAIR.match(name):
                stem = name[:-2]
                found = any(
                    entry.startswith(stem + ".")
                    for _, _, files in os.walk(os.path.join(root, folder))
                    for entry in files)
                if not found:
                    yield f"docs/layout.md: the row of {folder} names {name}, which is not there"
    for entry in sorted(os.listdir(root)):
        if (os.path.isdir(os.path.join(root, entry)) and entry not in SKIPPED_FOLDERS
                and not entry.startswith("build") and entry not in ("dist",)
                and (not entry.startswith(".") or entry == ".ci") and entry not in listed):
            yield f"docs/layout.md: the folder {entry}/ is not in its table"


def main():
    root = os.path.abspath(sys.argv[1])
    problems = [p for page in sorted(pages(root)) for p in broken_links(root, page)]
    problems += list(layout_problems(root))
    for problem in problems:
        print(problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
