#!/usr/bin/env python3
"""Lists what translators still have to do.

    scripts/untranslated.py [FILE.ts ...]

Without arguments it reads every translation in translations/ except the
English one, which is the source. For each file it lists, by context and
source text:
- unfinished entries (new or changed texts, and empty translations),
- obsolete entries (texts the program no longer has),
- translations that lose what the program relies on: a %1 placeholder, the
  letter of a lettered step ("a." to "e."), the number of line breaks, or
  that carry more than one access key (&).
Exits with 1 when anything is listed, so it also serves as a check.
"""

import glob
import os
import re
import sys
import xml.etree.ElementTree as ET

STEP = re.compile(r"^([a-e])\. ")
PLACEHOLDER = re.compile(r"%\d")


def text_of(element):
    # lupdate writes a lone carriage return as <byte value="xd"/>.
    if element is None:
        return ""
    parts = [element.text or ""]
    for child in element:
        if child.tag == "byte":
            value = child.get("value")
            parts.append(chr(int(value[1:], 16) if value.startswith("x") else int(value)))
        parts.append(child.tail or "")
    return "".join(parts)


def access_keys(text):
    return len(re.findall(r"&(?!&)", text.replace("&&", "")))


def problems(path):
    found = []
    root = ET.parse(path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = text_of(message.find("source"))
            element = message.find("translation")
            kind = element.get("type") if element is not None else None
            where = f"{name}: {source!r}"
            if kind in ("obsolete", "vanished"):
                found.append(f"obsolete    {where}")
                continue
            # A text with a count (%n) has one form per plural of the language.
            forms = [text_of(form) for form in element.iter("numerusform")] if element is not None else []
            if kind == "unfinished" or not all(forms or [text_of(element)]):
                found.append(f"unfinished  {where}")
                continue
            for translation in forms or [text_of(element)]:
                found.extend(checks(source, translation, where))
    return found


def checks(source, translation, where):
    found = []
    if sorted(PLACEHOLDER.findall(source)) != sorted(PLACEHOLDER.findall(translation)):
        found.append(f"placeholder {where} -> {translation!r}")
    step = STEP.match(source)
    if step and not translation.startswith(step.group(1) + ". "):
        found.append(f"step letter {where} -> {translation!r}")
    if source.count("\n") != translation.count("\n") or source.count("\r") != translation.count("\r"):
        found.append(f"line breaks {where} -> {translation!r}")
    if access_keys(translation) > max(1, access_keys(source)):
        found.append(f"access keys {where} -> {translation!r}")
    return found


def main():
    files = sys.argv[1:]
    if not files:
        folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "translations")
        files = sorted(f for f in glob.glob(os.path.join(folder, "*.ts")) if not f.endswith("_en.ts"))
    total = 0
    for path in files:
        found = problems(path)
        total += len(found)
        if found:
            print(f"{os.path.basename(path)}: {len(found)} to do")
            for line in found:
                print(f"  {line}")
    if total == 0:
        print("Every translation is complete.")
    return 1 if total else 0


if __name__ == "__main__":
    sys.exit(main())
