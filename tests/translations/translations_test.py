#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Every translation is complete and up to date with the sources.

Fails when a .ts file holds an unfinished, obsolete or vanished message, an empty plural form, a translation whose
placeholders (%1, %L1, %n) differ from its source's, or a menu accelerator lost; and when lupdate, run over the
sources into a copy of the files, would add a message or drop one. scripts/update-translations brings the files up
to date; then translate what it marks unfinished.

Usage: translations_test.py <source folder> <lupdate>
"""
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from pathlib import Path

PLACEHOLDER = re.compile(r"%L?\d|%n")
ACCELERATOR = re.compile(r"&(?!&)(?=\w)")


def messages(path):
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            yield name, message


def problems_in(path, language):
    found = []
    for context, message in messages(path):
        source = message.findtext("source") or ""
        where = f"{path.name}: {context}: {source[:70]!r}"
        translation = message.find("translation")
        kind = translation.get("type") if translation is not None else "missing"
        if kind in ("unfinished", "obsolete", "vanished", "missing"):
            found.append(f"{where} is {kind}")
            continue
        numerus = message.get("numerus") == "yes"
        forms = [form.text or "" for form in translation.iter("numerusform")] if numerus else [translation.text or ""]
        wanted = sorted(set(PLACEHOLDER.findall(source)) | ({"%n"} if numerus else set()))
        for index, form in enumerate(forms):
            if not form.strip():
                found.append(f"{where} has an empty form {index}")
                continue
            have = sorted(set(PLACEHOLDER.findall(form)))
            # A singular may do without the number ("the first item"), and Arabic words its zero, one and two
            # without it ("رابط واحد").
            wordy = index <= 2 if language == "ar" else index == 0 and len(forms) > 1
            optional = {"%n"} if numerus and wordy else set()
            if set(wanted) - optional != set(have) - optional or not set(have) <= set(wanted):
                found.append(f"{where} form {index}: placeholders {have} instead of {wanted}")
            if ACCELERATOR.search(source) and not ACCELERATOR.search(form):
                found.append(f"{where} form {index}: the menu accelerator (&) is lost")
    return found


def main():
    root, lupdate = Path(sys.argv[1]), sys.argv[2]
    files = sorted((root / "translations").glob("quillora_*.ts"))
    if not files:
        print("FAIL: no translations/quillora_*.ts", file=sys.stderr)
        return 1
    problems = []
    for path in files:
        language = path.stem.removeprefix("quillora_")
        problems += problems_in(path, language)

    # What lupdate would change: a copy brought up to date must hold nothing new and nothing gone.
    with tempfile.TemporaryDirectory() as scratch:
        for path in files:
            copy = Path(scratch) / path.name
            shutil.copy(path, copy)
            language = path.stem.removeprefix("quillora_")
            options = ["-recursive", "-locations", "none", "-silent", "-source-language", "en",
                       "-target-language", language]
            if language == "en":
                options.append("-pluralonly")
            subprocess.run([lupdate, *options, str(root / "src"), "-ts", str(copy)], check=True,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            before = {(c, m.findtext("source"), m.findtext("comment")) for c, m in messages(path)}
            after = {(c, m.findtext("source"), m.findtext("comment")) for c, m in messages(copy)
                     if (m.find("translation") is None or m.find("translation").get("type") != "vanished")}
            for context, source, _ in sorted(after - before, key=str):
                problems.append(f"{path.name}: {context}: {source[:70]!r} is in the sources but not translated")
            for context, source, _ in sorted(before - after, key=str):
                problems.append(f"{path.name}: {context}: {source[:70]!r} is no longer in the sources")

    for problem in problems:
        print("FAIL:", problem, file=sys.stderr)
    if problems:
        print(f"{len(problems)} problem(s); run scripts/update-translations and translate what is unfinished",
              file=sys.stderr)
        return 1
    print(f"{len(files)} translations complete and up to date")
    return 0


if __name__ == "__main__":
    sys.exit(main())
