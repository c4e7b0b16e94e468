"""Runs PexoraMeasure --summary as a lab would: the two generated groups
measured, summarised, and every statistic checked against one computed here
from the per-animal table (Python's statistics module and the tests' own t
quantile, student_t.py); each bad input's line and exit status on small tables.

Usage: summary_process.py CASE PEXORA_MEASURE GROUPS
GROUPS holds the animals PexoraRefData --groups writes (sham-1 ... sham-4,
trimmed-1 ... trimmed-4, each with its pexora.toml).
"""
import csv
import io
import math
import os
import statistics
import subprocess
import sys
import tempfile

from process_support import check
from student_t import PRINTED_T, t_quantile_975

HEADER = ["group", "subject", "figure", "statistic", "value", "unit"]
GROUP_STATISTICS = ["n", "mean", "sd", "sem"]
PAIR_STATISTICS = ["difference", "ci95_low", "ci95_high"]


def run(arguments, cwd):
    with tempfile.TemporaryDirectory() as cache:
        env = dict(os.environ, XDG_CACHE_HOME=cache)
        env.pop("DISPLAY", None)
        return subprocess.run(arguments, cwd=cwd, capture_output=True, text=True, env=env, timeout=600)


def expected_summary(table_text):
    """{(group, subject, figure, statistic): value or None} and the units,
    from a per-animal table, in the groups' order."""
    rows = list(csv.reader(io.StringIO(table_text)))[1:]
    group_of = {d: unit for d, s, f, v, unit in rows if s == "dataset" and f == "group"}
    groups = list(dict.fromkeys(group_of[d] for d, s, f, v, u in rows if d in group_of))
    values, units = {}, {}
    for dataset, subject, figure, value, unit in rows:
        if subject == "dataset" or dataset not in group_of:
            continue
        units.setdefault((subject, figure), unit)
        by_group = values.setdefault((subject, figure), {g: [] for g in groups})
        if value != "NA":
            by_group[group_of[dataset]].append(float(value))
    expected = {}
    for (subject, figure), by_group in values.items():
        for group, sample in by_group.items():
            n = len(sample)
            mean = statistics.fmean(sample) if n else None
            sd = statistics.stdev(sample) if n > 1 else None
            expected[(group, subject, figure, "n")] = n
            expected[(group, subject, figure, "mean")] = mean
            expected[(group, subject, figure, "sd")] = sd
            expected[(group, subject, figure, "sem")] = None if sd is None else sd / math.sqrt(n)
        for i, a in enumerate(groups):
            for b in groups[i + 1:]:
                pair = f"{b} minus {a}"
                sa, sb = by_group[a], by_group[b]
                difference = statistics.fmean(sb) - statistics.fmean(sa) if sa and sb else None
                low = high = None
                if len(sa) > 1 and len(sb) > 1:
                    va, vb = statistics.variance(sa) / len(sa), statistics.variance(sb) / len(sb)
                    if va + vb == 0:
                        low = high = difference
                    else:
                        df = (va + vb) ** 2 / (va ** 2 / (len(sa) - 1) + vb ** 2 / (len(sb) - 1))
                        half = t_quantile_975(df) * math.sqrt(va + vb)
                        low, high = difference - half, difference + half
                expected[(pair, subject, figure, "difference")] = difference
                expected[(pair, subject, figure, "ci95_low")] = low
                expected[(pair, subject, figure, "ci95_high")] = high
    return expected, units, groups


def read_summary(text):
    """The rows in order, as read by the csv module without options."""
    rows = list(csv.reader(io.StringIO(text)))
    check(rows and rows[0] == HEADER, f"header {rows[:1]}")
    for row in rows[1:]:
        check(len(row) == 6, f"row {row}")
    return rows[1:]


def value_of(text):
    if text == "NA":
        return None
    number = float(text)
    check(math.isfinite(number), f"value {text!r}")
    return number


def check_against(summary_text, table_text):
    expected, units, groups = expected_summary(table_text)
    rows = read_summary(summary_text)
    seen = {}
    for group, subject, figure, statistic, value, unit in rows:
        key = (group, subject, figure, statistic)
        check(key not in seen, f"{key} twice")
        wanted = "count" if statistic == "n" else units.get((subject, figure))
        check(unit == wanted, f"{key}: unit {unit!r}, not {wanted!r}")
        seen[key] = value_of(value)
    check(set(seen) == set(expected), f"missing {sorted(set(expected) - set(seen))[:4]}, "
                                      f"extra {sorted(set(seen) - set(expected))[:4]}")
    for key, want in expected.items():
        got = seen[key]
        if want is None or got is None:
            check(want is None and got is None, f"{key}: {got}, {want} expected")
            continue
        # Relative to the figure's own size: a deviation of identical values
        # is 0 here and may be a rounding of the mean's last digit there.
        group, subject, figure, statistic = key
        scale = max(abs(want), 1.0, *(abs(v or 0) for k, v in expected.items()
                                       if k[1:3] == (subject, figure) and k[3] in ("mean", "difference")))
        check(abs(got - want) <= 1e-9 * scale, f"{key}: {got!r}, {want!r} expected")
    return seen, groups


def case_groups(tool, groups_folder):
    """The generated groups measured and summarised: every statistic as
    computed here, the known differences, the same bytes from the groups'
    separate tables and with -o."""
    for df, t in PRINTED_T.items():
        check(abs(t_quantile_975(df) - t) < 1e-9, f"this test's own t at df {df}: {t_quantile_975(df)}, {t} printed")
    folders = [os.path.join(groups_folder, name) for name in sorted(os.listdir(groups_folder))]
    check([os.path.basename(f) for f in folders] == [f"{g}-{k}" for g in ("sham", "trimmed") for k in range(1, 5)],
          f"animals {folders}")
    with tempfile.TemporaryDirectory() as work:
        measured = run([tool, "--jobs", "2", "-o", "animals.csv", *folders], work)
        check(measured.returncode == 0, f"measuring: status {measured.returncode}, {measured.stderr!r}")
        with open(os.path.join(work, "animals.csv")) as table:
            table_text = table.read()
        done = run([tool, "--summary", "animals.csv"], work)
        check(done.returncode == 0 and done.stderr == "", f"status {done.returncode}, stderr {done.stderr!r}")
        seen, groups = check_against(done.stdout, table_text)
        check(groups == ["sham", "trimmed"], f"groups {groups}")
        rows = read_summary(done.stdout)
        check([r[:4] for r in rows[:11]] ==
              [[g, "control", "volume", s] for g in groups for s in GROUP_STATISTICS] +
              [["trimmed minus sham", "control", "volume", s] for s in PAIR_STATISTICS], f"first rows {rows[:11]}")
        # What the groups were made to differ by: the trimmed animals' deprived
        # volume narrowed to 0.8 in x and y, the rest the same animals.
        ratio = seen[("trimmed", "deprived", "volume", "mean")] / seen[("sham", "deprived", "volume", "mean")]
        check(abs(ratio - 0.64) < 1e-4, f"deprived volume: trimmed / sham {ratio}")
        check(seen[("trimmed minus sham", "deprived", "volume", "ci95_high")] < 0, "deprived volume's interval")
        for statistic, want in (("difference", 0), ("ci95_low", None), ("ci95_high", None)):
            got = seen[("trimmed minus sham", "control", "volume", statistic)]
            check(want is None or got == want, f"control volume's {statistic}: {got}")
        low, high = (seen[("trimmed minus sham", "control", "volume", s)] for s in ("ci95_low", "ci95_high"))
        # Equal samples, equal spreads: df = 2 (n - 1) = 6.
        half = PRINTED_T[6] * math.sqrt(2) * seen[("sham", "control", "volume", "sem")]
        check(abs(high - half) < 1e-9 * half and abs(low + half) < 1e-9 * half, f"control volume: {low}, {high}")
        # Each group's own table: the same summary.
        lines = table_text.splitlines(keepends=True)
        for group in groups:
            with open(os.path.join(work, f"{group}.csv"), "w") as part:
                part.write(lines[0] + "".join(l for l in lines[1:] if l.startswith(group + "-")))
        parts = run([tool, "--summary", "sham.csv", "trimmed.csv", "-o", "summary.csv"], work)
        check(parts.returncode == 0 and parts.stdout == "" and parts.stderr == "",
              f"two tables: status {parts.returncode}, {parts.stderr!r}")
        with open(os.path.join(work, "summary.csv")) as written:
            check(written.read() == done.stdout, "the two tables' summary differs from the merged table's")
        try:
            import pandas
        except ImportError:
            return
        frame = pandas.read_csv(io.StringIO(done.stdout))
        check(list(frame.columns) == HEADER and frame["value"].dtype.kind == "f", f"pandas: {frame.dtypes}")


UNITS = {"volume": "um3", "dice": "1"}


def table(*datasets):
    """A table as PexoraMeasure writes it: (name, group or None, volumes, dice)."""
    text = "dataset,subject,figure,value,unit\n"
    for name, group, volume, dice in datasets:
        text += f"{name},dataset,animal,NA,{name}\n"
        if group is not None:
            text += f'{name},dataset,group,NA,"{group}"\n' if "," in group else f"{name},dataset,group,NA,{group}\n"
        text += f"{name},deprived,volume,{volume},um3\n{name},deprived vs control,dice,{dice},1\n"
    return text


GOOD = table(("a1", "sham", 10, 0.5), ("a2", "sham", 12, 0.25), ("b1", "trimmed", 7, 0.125), ("b2", "trimmed", 8, 1))

# name: the tables (file: text), the options, exit status, what each line on
# standard error holds (in order), and rows the summary must have
# (group, subject, figure, statistic, value).
BAD_INPUTS = {
    "other_header": ({"t.csv": GOOD.replace("dataset,subject", "animal,subject", 1)}, [], 2,
                     ["Cannot summarise t.csv: its first line is not the header dataset,subject,figure,value,unit"], []),
    "not_a_number": ({"t.csv": GOOD.replace("b1,deprived,volume,7,", "b1,deprived,volume,7 um3,")}, [], 2,
                     ["Cannot summarise t.csv: row 12 has the value '7 um3', which is neither a number nor NA"], []),
    "infinite": ({"t.csv": GOOD.replace("b1,deprived,volume,7,", "b1,deprived,volume,inf,")}, [], 2,
                 ["Cannot summarise t.csv: row 12 has the value 'inf'"], []),
    "short_row": ({"t.csv": GOOD.replace("a2,deprived,volume,12,", "a2,deprived,12,")}, [], 2,
                  ["Cannot summarise t.csv: row 8 is not a row of five fields"], []),
    "figure_twice": ({"t.csv": GOOD + "b2,deprived,volume,9,um3\n"}, [], 2,
                     ["Cannot summarise t.csv: row 18 repeats deprived volume of dataset b2"], []),
    "missing_table": ({"t.csv": GOOD}, ["t.csv", "gone.csv"], 2, ["Cannot summarise gone.csv: it cannot be read"], []),
    "dataset_twice": ({"t.csv": GOOD, "u.csv": table(("a2", "sham", 1, 1))}, ["t.csv", "u.csv"], 2,
                      ["Cannot summarise u.csv: dataset a2 is in an earlier table too"], []),
    "one_group": ({"t.csv": table(("a1", "sham", 10, 0.5), ("a2", "sham", 12, 0.25))}, [], 2,
                  ["Cannot summarise t.csv: one group only, sham, nothing to compare"], []),
    "no_group": ({"t.csv": table(("a1", None, 10, 0.5), ("a2", None, 12, 0.25))}, [], 2,
                 ["Cannot summarise t.csv: no dataset has a group"], []),
    "one_animal": ({"t.csv": table(("a1", "sham", 10, 0.5), ("b1", "trimmed", 7, 0.125), ("b2", "trimmed", 8, 1))},
                   [], 1, ["Summary of group sham: one animal only, a1, so its sd, sem and intervals are NA"],
                   [("sham", "deprived", "volume", "n", "1"), ("sham", "deprived", "volume", "sd", "NA"),
                    ("sham", "deprived", "volume", "sem", "NA"), ("trimmed", "deprived", "volume", "sd", "0.7071067811865476"),
                    ("trimmed minus sham", "deprived", "volume", "difference", "-2.5"),
                    ("trimmed minus sham", "deprived", "volume", "ci95_low", "NA")]),
    "ungrouped_left_out": ({"t.csv": GOOD + table(("c1", None, 1000, 1))[34:]}, [], 1,
                           ["Summary leaves out c1 of t.csv: it has no group"],
                           [("sham", "deprived", "volume", "n", "2"), ("sham", "deprived", "volume", "mean", "11"),
                            ("trimmed", "deprived", "volume", "mean", "7.5")]),
    "na_left_out": ({"t.csv": table(("a1", "sham", "NA", 0.5), ("a2", "sham", 12, 0.25), ("a3", "sham", 14, "NA"),
                                    ("b1", "trimmed", "NA", 0.125), ("b2", "trimmed", 8, 1), ("b3", "trimmed", 9, 1))},
                    [], 1, ["Summary of deprived volume: 2 NA values left out of n",
                            "Summary of deprived vs control dice: 1 NA value left out of n"],
                    [("sham", "deprived", "volume", "n", "2"), ("sham", "deprived", "volume", "mean", "13"),
                     ("trimmed", "deprived vs control", "dice", "n", "3"), ("sham", "deprived vs control", "dice", "n", "2"),
                     ("trimmed minus sham", "deprived", "volume", "difference", "-4.5")]),
    "comma_in_group": ({"t.csv": table(("a1", "sham, day 3", 10, 0.5), ("a2", "sham, day 3", 12, 0.25),
                                       ("b1", "trimmed", 7, 0.125), ("b2", "trimmed", 8, 1))}, [], 0, [],
                       [("trimmed minus sham, day 3", "deprived", "volume", "difference", "-3.5"),
                        ("sham, day 3", "deprived", "volume", "mean", "11")]),
}


def case_bad_inputs(tool, unused_groups):
    """Each bad input: its lines on standard error, its status, the summary's
    rows where there is one; -o leaves no file (nor a temporary) when nothing
    can be summarised, and the same bytes as standard output otherwise."""
    for name, (files, arguments, status, lines, rows) in BAD_INPUTS.items():
        with tempfile.TemporaryDirectory() as work:
            for file, text in files.items():
                with open(os.path.join(work, file), "w") as out:
                    out.write(text)
            tables = arguments or list(files)
            done = run([tool, "--summary", *tables], work)
            said = done.stderr.splitlines()
            check(done.returncode == status, f"{name}: status {done.returncode}, stderr {said}")
            check(len(said) == len(lines) and all(s.startswith(l) for s, l in zip(said, lines)),
                  f"{name}: stderr {said}, expected lines starting {lines}")
            if status == 2:
                check(done.stdout == "", f"{name}: stdout {done.stdout!r}")
            else:
                summary = {tuple(r[:4]): r[4] for r in read_summary(done.stdout)}
                for *key, value in rows:
                    check(summary.get(tuple(key)) == value, f"{name}: {key} is {summary.get(tuple(key))!r}, not {value!r}")
            before = set(os.listdir(work))
            written = run([tool, "--summary", *tables, "-o", "summary.csv"], work)
            check(written.returncode == status and written.stdout == "", f"{name} -o: status {written.returncode}")
            after = set(os.listdir(work)) - before
            if status == 2:
                check(after == set(), f"{name} -o: left {after}")
            else:
                check(after == {"summary.csv"}, f"{name} -o: left {after}")
                with open(os.path.join(work, "summary.csv")) as summary:
                    check(summary.read() == done.stdout, f"{name} -o: other bytes than on standard output")


def case_options(tool, unused_groups):
    """--help names --summary, its header and statuses; --summary needs
    tables and takes no --merge or --list."""
    done = subprocess.run([tool, "--help"], capture_output=True, text=True, timeout=60)
    check(done.returncode == 0, f"--help: status {done.returncode}")
    for words in ("--summary", ",".join(HEADER), "ci95_low", "Welch", "With --summary: 0"):
        check(words in done.stdout, f"--help does not mention {words!r}")
    for arguments in (["--summary"], ["--summary", "--merge", "t.csv"], ["--summary", "--list", "."]):
        wrong = subprocess.run([tool, *arguments], capture_output=True, text=True, timeout=60)
        check(wrong.returncode == 2 and wrong.stdout == "" and "--summary" in wrong.stderr,
              f"{arguments}: status {wrong.returncode}, stderr {wrong.stderr!r}")



def barrel_table(*animals):
    """A table with two barrels a side: (name, group, C1's deprived share, C2's)."""
    text = "dataset,subject,figure,value,unit\n"
    for name, group, *shares in animals:
        text += f"{name},dataset,group,NA,{group}\n"
        for barrel, x, share in zip(("C1", "C2"), (-300, 300), shares):
            for figure, value in (("centroid_x", x), ("centroid_y", 0), ("bounds_xmin", x - 100),
                                  ("bounds_xmax", x + 100), ("bounds_ymin", -100), ("bounds_ymax", 100)):
                text += f"{name},{barrel},{figure},{value},um\n"
            for figure in ("control_share", "deprived_share", "inside_control", "inside_deprived"):
                text += f"{name},{barrel},{figure},{share},%\n"
    return text


MAPS = ["difference", "control-share", "deprived-share", "inside-control", "inside-deprived"]


def case_pictures(unused_tool, unused_groups):
    """PexoraSnapshot --groups: a map of each figure and a chart of each share, one line each, and
    for one group only one line on standard error, status 2 and no picture."""
    snapshot = os.environ["PEXORA_SNAPSHOT"]
    with tempfile.TemporaryDirectory() as folder:
        with open(os.path.join(folder, "t.csv"), "w") as out:
            out.write(barrel_table(("a1", "sham", 10, 20), ("a2", "sham", 12, 22), ("b1", "trimmed", 15, 18),
                                   ("b2", "trimmed", 17, 16)))
        done = subprocess.run([snapshot, "pictures", "--groups", "t.csv", "--size", "300"], cwd=folder,
                              capture_output=True, text=True, timeout=300)
        check(done.returncode == 0, f"status {done.returncode}: {done.stderr!r}")
        check(done.stderr == "", f"stderr {done.stderr!r}")
        names = [f"group-map-{m}.png" for m in MAPS] + [f"group-chart-{m}.png" for m in MAPS[1:]]
        for name in names:
            check(f"Wrote pictures/{name}: " in done.stdout, f"no line for {name} in {done.stdout!r}")
            with open(os.path.join(folder, "pictures", name), "rb") as picture:
                check(picture.read(8) == b"\x89PNG\r\n\x1a\n", f"{name} is not a PNG")
        check(len(done.stdout.splitlines()) == len(names), f"stdout {done.stdout!r}")

        with open(os.path.join(folder, "one.csv"), "w") as out:
            out.write(barrel_table(("a1", "sham", 10, 20), ("a2", "sham", 12, 22)))
        done = subprocess.run([snapshot, "one", "--groups", "one.csv"], cwd=folder, capture_output=True, text=True,
                              timeout=300)
        check(done.returncode == 2, f"status {done.returncode}")
        check(done.stderr == "Cannot draw the groups of one.csv: one group only, sham, nothing to compare\n",
              f"stderr {done.stderr!r}")
        check(not os.path.exists(os.path.join(folder, "one")), "a folder was made for nothing")

CASES = {"groups": case_groups, "bad_inputs": case_bad_inputs, "options": case_options, "pictures": case_pictures}

if __name__ == "__main__":
    CASES[sys.argv[1]](*[os.path.abspath(argument) for argument in sys.argv[2:]])
    print("ok")
