#!/usr/bin/env python3
"""Checks that dependencies between the rooms of src/ run one way.

    check_layers.py --sources SRC --core-binaries BIN...

The rooms, lowest first (ROOMS below). A file may include headers of its own
room and of rooms of earlier tiers; rooms of one tier are peers and never
include each other. Designer files count too: a custom widget named in a
.ui file is included by the window the file designs.

- Every source file under SRC belongs to a room: a new folder gets its place
  in the order here before it can hold code.
- No include runs against the order (widgets/ including chart/, chart/
  including windows/, core including reflexology, ...).
- No two files include each other, directly or through others; a header and
  its source (and design) count as one.
- Nothing in the core library's rooms includes a header of Qt Gui, Qt
  Widgets, Qt SVG or Qt Print Support, and the core test programs, which link
  the core library and Qt Core only, load none of them.
"""

import argparse
import os
import re
import subprocess
import sys

# Tiers of rooms, lowest first. The first five make the core library
# (zantor_core, Qt Core only); the rest make zantor_gui and the program.
ROOMS = [
    ["core"],
    ["reflexology", "shiatsu", "links"],
    ["search"],
    ["ui/widgets"],
    ["ui/artwork"],
    ["ui/chart"],
    ["ui/access"],
    ["ui/design"],
    ["ui/search"],
    ["ui/print"],
    ["ui/desktop"],
    ["ui/windows"],
    ["app"],
    ["main.cpp"],
]
CORE_ROOMS = {"core", "reflexology", "shiatsu", "links", "search"}
GUI_MODULES = ("QtGui", "QtWidgets", "QtSvg", "QtSvgWidgets", "QtPrintSupport")
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]', re.MULTILINE)
UI_HEADER = re.compile(r"<header>([^<]+)</header>")
GENERATED_UI = re.compile(r"^ui_(\w+)\.h$")

TIER = {room: tier for tier, rooms in enumerate(ROOMS) for room in rooms}


def room_of(path):
    """The room of a path relative to src/ (the longest room that holds it)."""
    best = None
    for room in TIER:
        if path == room or path.startswith(room + "/"):
            if best is None or len(room) > len(best):
                best = room
    return best


def unit(path):
    """A class's header, source and design are one unit of the include graph:
    ChartSpot.cpp including ChartView.h while ChartView.h includes
    ChartSpot.h is a loop between the two."""
    return os.path.splitext(path)[0]


def source_files(src):
    for root, _, files in os.walk(src):
        for name in sorted(files):
            if name.endswith((".h", ".cpp", ".ui")):
                yield os.path.relpath(os.path.join(root, name), src)


def includes_of(src, path, files):
    """The project files `path` includes, relative to src/, and the Qt module
    headers it names by module (<QtWidgets/QWidget>)."""
    with open(os.path.join(src, path), encoding="utf-8") as f:
        text = f.read()
    names = UI_HEADER.findall(text) if path.endswith(".ui") else INCLUDE.findall(text)
    found = []
    for name in names:
        generated = GENERATED_UI.match(name)
        if generated:
            # uic's header for a design beside the including file.
            name = os.path.join(os.path.dirname(path), generated.group(1) + ".ui")
        found.append(name)
    return found


def find_loop(graph):
    """One include loop as a list of files, or None."""
    WHITE, GREY, BLACK = 0, 1, 2
    colour = {node: WHITE for node in graph}
    stack = []

    def visit(node):
        colour[node] = GREY
        stack.append(node)
        for nxt in graph.get(node, ()):
            if colour.get(nxt, BLACK) == GREY:
                return stack[stack.index(nxt):] + [nxt]
            if colour.get(nxt) == WHITE:
                loop = visit(nxt)
                if loop:
                    return loop
        stack.pop()
        colour[node] = BLACK
        return None

    sys.setrecursionlimit(10000)
    for node in sorted(graph):
        if colour[node] == WHITE:
            loop = visit(node)
            if loop:
                return loop
    return None


def check_sources(src):
    faults = []
    files = set(source_files(src))
    graph = {}
    for path in sorted(files):
        room = room_of(path)
        if room is None:
            faults.append(f"{path}: in no room; give its folder a place in ROOMS of {__file__}")
            continue
        graph.setdefault(unit(path), set())
        for name in includes_of(src, path, files):
            if room in CORE_ROOMS and name.split("/")[0] in GUI_MODULES:
                faults.append(f"{path}: the core library includes {name}")
            if name not in files:
                continue  # a library header
            if unit(name) != unit(path):
                graph.setdefault(unit(path), set()).add(unit(name))
            target = room_of(name)
            if target is None or target == room:
                continue
            if TIER[target] > TIER[room]:
                faults.append(f"{path}: {room}/ includes {name} of {target}/, a room above it")
            elif TIER[target] == TIER[room]:
                faults.append(f"{path}: {room}/ includes {name} of its peer {target}/")
    loop = find_loop(graph)
    if loop:
        faults.append("include loop: " + " -> ".join(loop))
    return faults, len(files)


def check_core_binaries(binaries):
    faults = []
    for binary in binaries:
        dynamic = subprocess.run(["readelf", "-d", binary], capture_output=True, text=True, check=True).stdout
        needed = re.findall(r"\(NEEDED\)\s+Shared library: \[([^\]]+)\]", dynamic)
        if not any(lib.startswith("libQt6Core") for lib in needed):
            faults.append(f"{binary}: does not load Qt Core at all; is it a core test? ({needed})")
        for lib in needed:
            if lib.startswith(("libQt6Gui", "libQt6Widgets", "libQt6Svg", "libQt6PrintSupport")):
                faults.append(f"{binary}: a core test loads {lib}")
    return faults


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--sources", required=True)
    parser.add_argument("--core-binaries", nargs="*", default=[])
    args = parser.parse_args()

    faults, count = check_sources(args.sources)
    faults += check_core_binaries(args.core_binaries)
    for fault in faults:
        print(fault)
    if not faults:
        print(f"one-way rooms: {count} files in {len(TIER)} rooms, no include loop; "
              f"{len(args.core_binaries)} core test programs on Qt Core only")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
