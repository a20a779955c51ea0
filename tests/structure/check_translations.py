#!/usr/bin/env python3
"""Checks the translation source file against the program's texts.

    check_translations.py --lupdate LUPDATE --options "..." --ts FILE.ts... --sources SRC...

Runs lupdate over the sources with the options the build's
update_translations target uses, on a copy of each .ts file, and fails when
lupdate reports a problem or when the copy differs from the file in the
repository (a text added, changed or gone without updating translations/).
"""

import argparse
import difflib
import os
import shutil
import subprocess
import sys
import tempfile


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--lupdate", required=True)
    parser.add_argument("--options", default="")
    parser.add_argument("--ts", nargs="+", required=True)
    parser.add_argument("--sources", nargs="+", required=True)
    args = parser.parse_args()

    failed = False
    with tempfile.TemporaryDirectory() as scratch:
        listing = os.path.join(scratch, "sources.lst")
        with open(listing, "w", encoding="utf-8") as f:
            f.write("\n".join(args.sources) + "\n")
        for ts in args.ts:
            copy = os.path.join(scratch, os.path.basename(ts))
            shutil.copyfile(ts, copy)
            run = subprocess.run([args.lupdate, *args.options.split(), "@" + listing, "-ts", copy],
                                 capture_output=True, text=True)
            output = run.stdout + run.stderr
            problems = [line for line in output.splitlines()
                        if "warning" in line.lower() or "error" in line.lower()]
            if run.returncode != 0 or problems:
                print(f"lupdate complains about the sources:\n{output}")
                failed = True
            with open(ts, encoding="utf-8") as a, open(copy, encoding="utf-8") as b:
                committed, fresh = a.readlines(), b.readlines()
            if committed != fresh:
                print(f"{ts} is not up to date; run: cmake --build build --target update_translations")
                sys.stdout.writelines(difflib.unified_diff(committed, fresh, ts, "lupdate", n=1))
                failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
