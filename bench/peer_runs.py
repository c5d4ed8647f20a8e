#!/usr/bin/env python3
"""Ours against the peers, one process each, interleaved round by round so that both see
the same machine load: CPU time (user + system) of the whole process per puzzle, peak
memory, clues per puzzle, and the ratio ours / peer per round (median and range).

  bench/peer_runs.py [--sudoku PATH] [--rounds N] [--only NAME]

Peers: sgt-solo (sgt-puzzles) and qqwing from Debian's archive, run as programs.
"""
import argparse
import os
import pathlib
import shutil
import statistics
import subprocess
import tempfile
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent
SOLO = shutil.which("sgt-solo") or "/usr/games/sgt-solo"
QQWING = shutil.which("qqwing") or "/usr/games/qqwing"


def run(argv):
    """CPU seconds, wall seconds, peak kB and standard output of one child process."""
    start = time.perf_counter()
    p = subprocess.Popen(argv, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                         stderr=subprocess.DEVNULL)
    out = p.stdout.read()
    _, _, usage = os.wait4(p.pid, 0)
    wall = time.perf_counter() - start
    p.returncode = 0  # reaped here, for its own figures
    # The child's own peak: its rusage would count the interpreter it was forked from.
    with tempfile.NamedTemporaryFile() as peak:
        subprocess.run(["/usr/bin/time", "-f", "%M", "-o", peak.name] + argv,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        kilobytes = int(pathlib.Path(peak.name).read_text().split()[-1])
    return usage.ru_utime + usage.ru_stime, wall, kilobytes, out.decode()


def our_clues(folder):
    counts = []
    for f in sorted(pathlib.Path(folder).glob("*.txt")):
        fields = f.read_text().replace("\n", "").split(",")
        counts.append(sum(1 for x in fields[3:] if x.strip().startswith("t")))
    return counts


def solo_clues(text):
    counts = []
    for line in text.split():
        desc = line.split(":", 1)[1]
        counts.append(sum(1 for part in "".join(c if c.isdigit() else " " for c in desc).split()))
    return counts


def ours_create(sudoku, rows, cols, clues, count, seed):
    with tempfile.TemporaryDirectory() as out:
        argv = [sudoku, "create", "--box-rows", str(rows), "--box-cols", str(cols), "--jobs",
                "1", "--count", str(count), "--seed", str(seed), "--out", out]
        if clues:
            argv += ["--clues", str(clues)]
        cpu, wall, peak, _ = run(argv)
        return cpu / count, wall, peak, our_clues(out)


def solo_create(params, count, seed):
    cpu, wall, peak, out = run([SOLO, "--generate", str(count), f"{params}#{seed}"])
    return cpu / count, wall, peak, solo_clues(out)


CASES = {
    # name: (ours, peer), each a function of the round
    "12x12 minimal vs 3x4a": (lambda s, r: ours_create(s, 3, 4, 0, 40, 1000 + 40 * r),
                              lambda s, r: solo_create("3x4a", 40, 1000 + r)),
    "16x16 at 98 clues vs 4x4a": (lambda s, r: ours_create(s, 4, 4, 98, 10, 2000 + 10 * r),
                                  lambda s, r: solo_create("4x4a", 10, 2000 + r)),
    "16x16 minimal vs 4x4a": (lambda s, r: ours_create(s, 4, 4, 0, 10, 3000 + 10 * r),
                              lambda s, r: solo_create("4x4a", 10, 3000 + r)),
    "25x25 at 276 clues vs 5x5a": (lambda s, r: ours_create(s, 5, 5, 276, 1, 4000 + r),
                                   lambda s, r: solo_create("5x5a", 1, 4000 + r)),
    "9x9 minimal vs 3x3 (symmetric)": (lambda s, r: ours_create(s, 3, 3, 0, 100, 5000 + 100 * r),
                                       lambda s, r: solo_create("3x3", 100, 5000 + r)),
    "one puzzle, whole process, wall vs qqwing": (
        lambda s, r: (lambda c: (c[1], c[1], c[2], c[3]))(ours_create(s, 3, 3, 0, 1, 6000 + r)),
        lambda s, r: (lambda c: (c[1], c[1], c[2], []))(run([QQWING, "--generate", "1"]))),
    "sudoku help vs qqwing --help": (
        lambda s, r: (lambda c: (c[0], c[1], c[2], []))(run([s, "help"])),
        lambda s, r: (lambda c: (c[0], c[1], c[2], []))(run([QQWING, "--help"]))),
}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--sudoku", default=str(ROOT / "build/src/app/sudoku"))
    parser.add_argument("--rounds", type=int, default=9)
    parser.add_argument("--only")
    args = parser.parse_args()
    for name, (ours, peer) in CASES.items():
        if args.only and args.only not in name:
            continue
        ratios, mine, theirs, my_peak, their_peak, my_clues, their_clues = [], [], [], 0, 0, [], []
        for r in range(args.rounds):
            a = ours(args.sudoku, r)
            b = peer(args.sudoku, r)
            mine.append(a[0])
            theirs.append(b[0])
            ratios.append(a[0] / b[0] if b[0] > 0 else float("nan"))
            my_clues += a[3]
            their_clues += b[3]
            my_peak = max(my_peak, a[2])
            their_peak = max(their_peak, b[2])
        line = (f"{name}: ours {statistics.median(mine) * 1000:.2f} ms, peer "
                f"{statistics.median(theirs) * 1000:.2f} ms, ratio median "
                f"{statistics.median(ratios):.2f} (range {min(ratios):.2f} to {max(ratios):.2f}), "
                f"peak memory ours {my_peak} kB, peer {their_peak} kB")
        if my_clues and their_clues:
            line += (f", clues ours {statistics.mean(my_clues):.1f}, "
                     f"peer {statistics.mean(their_clues):.1f}")
        print(line, flush=True)


if __name__ == "__main__":
    main()
