#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# The catalogs are current and whole: lupdate, run as the build runs it
# (cmake --build build --target update_translations), would change none of
# them; no entry is unfinished, vanished or obsolete; and each translation
# keeps its text's "%1"... and its one access key "&".
#   catalogs_test.py LUPDATE GENERATE_PROJECT_SCRIPT PROJECT_CMAKE CMAKE TS... -- OPTION...
import difflib
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from pathlib import Path

PLACEHOLDER = re.compile(r"%[0-9]")
ACCESS_KEY = re.compile(r"&(?!&)")
failures = []


def problem(where, what):
    failures.append(f"{where}: {what}")


def check_entries(ts):
    for context in ElementTree.parse(ts).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            where = f"{ts.name}: {name}: {source!r}"
            kind = translation.get("type") if translation is not None else "missing"
            if kind is not None:
                problem(where, f"the translation is {kind}")
                continue
            text = translation.text or ""
            if not text:
                problem(where, "the translation is empty")
            if sorted(PLACEHOLDER.findall(source)) != sorted(PLACEHOLDER.findall(text)):
                problem(where, f"{text!r} does not keep the text's placeholders")
            if len(ACCESS_KEY.findall(source)) != len(ACCESS_KEY.findall(text)):
                problem(where, f"{text!r} does not keep the text's one access key")


def check_current(lupdate, generate, project, cmake, catalogs, options):
    with tempfile.TemporaryDirectory(prefix="tessaline-catalogs-") as work:
        work = Path(work)
        project_json = work / "project.json"
        subprocess.run([cmake, f"-DIN_FILE={project}", f"-DOUT_FILE={project_json}", "-P",
                        generate], check=True)
        copies = []
        for ts in catalogs:
            copy = work / ts.name
            shutil.copyfile(ts, copy)
            copies.append(copy)
        run = subprocess.run([lupdate, "-project", str(project_json), *options, "-ts",
                              *map(str, copies)], capture_output=True, text=True)
        if run.returncode != 0:
            problem("lupdate", run.stdout + run.stderr)
            return
        for ts, copy in zip(catalogs, copies):
            before = ts.read_text(encoding="utf-8").splitlines()
            after = copy.read_text(encoding="utf-8").splitlines()
            if before != after:
                diff = "\n".join(difflib.unified_diff(before, after, str(ts), "lupdate", lineterm=""))
                problem(ts.name, "is not current with the code; "
                        "cmake --build build --target update_translations brings it up to date:\n"
                        + diff)


def main():
    arguments = sys.argv[1:]
    split = arguments.index("--")
    lupdate, generate, project, cmake, *catalogs = arguments[:split]
    options = arguments[split + 1:]
    catalogs = [Path(ts) for ts in catalogs]
    for ts in catalogs:
        check_entries(ts)
    check_current(lupdate, generate, project, cmake, catalogs, options)
    for failure in failures:
        print(f"catalogs_test: {failure}", file=sys.stderr)
    if not failures:
        print(f"catalogs_test: {len(catalogs)} catalogs current and whole")
    return 1 if failures else 0


sys.exit(main())
