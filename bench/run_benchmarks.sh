#!/usr/bin/env bash
# Measures start-up, peak memory and window timings in a private X server,
# and prints them as a Markdown table. Reproduce the README's figures with:
#     bench/run_benchmarks.sh
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh test
command -v hyperfine >/dev/null || { echo "hyperfine is missing: apt-get install hyperfine" >&2; exit 1; }

build=build-bench
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target startup_probe bare_window bench_windows bench_search bench_zoom_and_sheets >/dev/null

scratch=$(mktemp -d)
# The runtime folder lives in memory, as a desktop session's /run/user/<uid>.
runtime=$(mktemp -d -p /dev/shm 2>/dev/null || mktemp -d)
trap 'kill "$xvfb" 2>/dev/null; rm -rf "$scratch" "$runtime"' EXIT
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$scratch/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 50); do [ -s "$scratch/display" ] && break; sleep 0.1; done
export DISPLAY=":$(cat "$scratch/display")"
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/home/.config" XDG_RUNTIME_DIR="$runtime"
mkdir -p "$XDG_CONFIG_HOME" && chmod 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM

hyperfine -N --warmup 5 --runs 60 --style none --export-json "$scratch/startup.json" \
    -n "bare Qt Widgets window" "$build/bench/bare_window" \
    -n "bare window with one label" "$build/bench/bare_window text" \
    -n "Zantor Reflexology" "$build/bench/startup_probe" >/dev/null

peak() { # median peak resident memory of 11 runs, in KiB
    for _ in $(seq 11); do "$@" 2>&1 >/dev/null | awk '/peak memory/ {print $(NF-1)}'; done | sort -n | sed -n 6p
}
bare_peak=$(peak "$build/bench/bare_window")
label_peak=$(peak "$build/bench/bare_window" text)
program_peak=$(peak "$build/bench/startup_probe")

"$build/bench/bench_windows" -o "$scratch/windows.txt",txt >/dev/null 2>&1 || true
"$build/bench/bench_search" -o "$scratch/search.txt",txt >/dev/null 2>&1 || true
cat "$scratch/search.txt" >>"$scratch/windows.txt" 2>/dev/null || true
"$build/bench/bench_zoom_and_sheets" -o "$scratch/zoom.txt",txt >/dev/null 2>&1 || true

python3 - "$scratch/startup.json" "$bare_peak" "$program_peak" "$scratch/windows.txt" "$label_peak" "$scratch/zoom.txt" <<'PY'
import json, re, sys
runs = {r["command"]: r for r in json.load(open(sys.argv[1]))["results"]}
bare, program = runs["bare Qt Widgets window"], runs["Zantor Reflexology"]
label = runs["bare window with one label"]
bare_peak, program_peak = int(sys.argv[2]), int(sys.argv[3])
print("| Measure | Figure | Target |")
print("|---|---|---|")
ratio = program["median"] / bare["median"]
print(f"| Start-up to the painted main window (median of 60) | {program['median']*1000:.1f} ms, bare Qt window {bare['median']*1000:.1f} ms: {ratio:.2f} x | within 1.25 x |")
print(f"| For comparison: a bare window with one line of text | {label['median']*1000:.1f} ms: {label['median']/bare['median']:.2f} x | - |")
print(f"| Peak memory at start-up | {program_peak/1024:.1f} MiB, bare Qt window {bare_peak/1024:.1f} MiB: {program_peak/bare_peak:.2f} x | within 1.25 x |")
label_peak = int(sys.argv[5])
print(f"| For comparison: peak memory of the bare window with one line of text | {label_peak/1024:.1f} MiB: {label_peak/bare_peak:.2f} x | - |")
names = {
    "createMainWindow": ("Creating the main window (load, first paint) and its hidden result window", None),
    "reflexologyHandOver": ("Ailment lookup and hand-over, with the result window's first paint", 10),
    "shiatsuHandOver": ("Goal lookup and hand-over, with the result window's first paint", 10),
    "backFromResult": ("Back, with the new main window's first paint", 10),
    "pointerMoveLights": ("Pointer move that lights a label's spots", 0.2),
    "pointerMoveClears": ("Pointer move that clears the spots", 0.2),
    "keystroke": ("One keystroke in the search field: search and result list", 1),
    "buildIndex": ("Making the search index (once, at the first search)", 5),
}
text = open(sys.argv[4]).read()
for name, (label, target) in names.items():
    m = re.search(rf"RESULT : Bench\w+::{name}\(\):\s*\n\s*([0-9.]+) msecs", text)
    figure = f"{float(m.group(1)):g} ms median" if m else "not measured"
    print(f"| {label} | {figure} | {f'under {target} ms' if target else '-'} |")
zoom = {
    "openZoomWindow": ("Opening the zoom window to its first paint", 50),
    "zoomStepAt2560x1600": ("One zoom step at 2560 x 1600", 16),
    "resizeAt2560x1600": ("One resize repaint at 2560 x 1600", 16),
    "sharpDrawingAt2560x1600": ("The sharp drawing once the view rests, 2560 x 1600", None),
    "exportReflexologySheet": ("Export of a reflexology sheet (eight points) to PDF", 300),
}
text = open(sys.argv[6]).read()
for name, (label, target) in zoom.items():
    m = re.search(rf"RESULT : BenchZoomAndSheets::{name}\(\):\s*\n\s*([0-9.]+) msecs", text)
    figure = f"{float(m.group(1)):g} ms median" if m else "not measured"
    print(f"| {label} | {figure} | {f'under {target} ms' if target else '-'} |")
m = re.search(r"PDF file size: (\d+) KiB", text)
print(f"| Size of that PDF file | {m.group(1) + ' KiB' if m else 'not measured'} | under 1 MiB |")
PY
