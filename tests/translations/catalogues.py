#!/usr/bin/env python3
"""Every text of the program is in each catalogue of translations/, finished,
and the catalogue holds nothing else: the sources are gathered afresh with
lupdate, as `update_translations` gathers them, and compared text by text.
A translation keeps its source's place-holders (%1 to %9, each as often)
and, where the source marks an access key with "&", marks exactly one.

    catalogues.py LUPDATE SOURCE_FOLDER"""

import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree
from collections import Counter
from pathlib import Path

# As ui/CMakeLists.txt gathers them.
TRANSLATED_FOLDERS = ("game", "dictionary", "record", "session", "words", "startup", "ui")
LUPDATE_OPTIONS = ["-tr-function-alias", "QT_TRANSLATE_NOOP+=GAME_TRANSLATE_NOOP", "-locations", "none", "-no-obsolete"]

PLACE_HOLDER = re.compile(r"%[1-9]")
# "&" before a letter marks an access key; "&&" is an ampersand shown.
ACCESS_KEY = re.compile(r"(?<!&)&(?=\w)")


def messages(ts_file):
    """{(context, source): (translation text, finished)} of a catalogue."""
    found = {}
    for context in ElementTree.parse(ts_file).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            finished = translation is not None and translation.get("type") is None and bool(translation.text)
            found[(name, message.findtext("source"))] = (translation.text or "" if translation is not None else "", finished)
    return found


def faults_of(kept_file, gathered):
    kept = messages(kept_file)
    faults = []
    for key in sorted(gathered.keys() - kept.keys()):
        faults.append(f"missing: {key}")
    for key in sorted(kept.keys() - gathered.keys()):
        faults.append(f"no longer in the program: {key}")
    for key in sorted(gathered.keys() & kept.keys()):
        context, source = key
        translation, finished = kept[key]
        if not finished:
            faults.append(f"not finished: {key}")
            continue
        if Counter(PLACE_HOLDER.findall(source)) != Counter(PLACE_HOLDER.findall(translation)):
            faults.append(f"place-holders differ: {key} -> {translation!r}")
        if ACCESS_KEY.search(source) and len(ACCESS_KEY.findall(translation)) != 1:
            faults.append(f"not one access key: {key} -> {translation!r}")
    return faults


def main(lupdate, source_folder):
    source = Path(source_folder)
    catalogues = sorted((source / "translations").glob("hang-pindle_*.ts"))
    if not catalogues:
        print("no catalogue in translations/")
        return 1
    with tempfile.TemporaryDirectory() as scratch:
        fresh = Path(scratch) / "gathered.ts"
        subprocess.run([lupdate, *LUPDATE_OPTIONS, "-extensions", "cpp,h",
                        *[str(source / folder) for folder in TRANSLATED_FOLDERS], "-ts", str(fresh)],
                       check=True, capture_output=True)
        gathered = messages(fresh)
    if len(gathered) < 200:
        print(f"lupdate gathered only {len(gathered)} texts: the sources were not read")
        return 1
    failed = False
    for catalogue in catalogues:
        faults = faults_of(catalogue, gathered)
        print(f"{catalogue.name}: {len(gathered)} texts, {len(faults)} faults")
        for fault in faults:
            print("  " + fault)
        failed = failed or bool(faults)
    return 1 if failed else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2]))
