#!/usr/bin/env python3
"""quilvo-pack's check, convert and merge of the largest pack as whole processes, against the
floor: a process that only reads the same file (bench/read_file_floor), built the same way.

The pack is the benchmarks' worst case: 256 levels, every interior tile in a checkerboard whose
phase flips from level to level, and a caption of 64 characters outside ASCII. Each round runs
every program once, in an order shuffled anew each round (a program is slower after some than
after others, a conversion's sync to disk for one), so that the programs share the machine's
moods alike. A run is timed from spawn to exit. Prints each program's median time and
the median of its per-round ratios to the floor that read the same file, with the middle half of
those ratios. The conversions write their files as Save does, synced to disk.

Usage: bench-pack [--rounds N] [--folder DIR] [BUILD_DIR]
  --rounds N    rounds (default 200)
  --folder DIR  where the files are made and written (default: a new folder in the system's
                temporary folder)
  BUILD_DIR     the bench build (default build-bench)
"""
import argparse
import os
import random
import shutil
import statistics
import subprocess
import sys
import tempfile
import time


def worst_case_text():
    lines = ["Quilvo level pack 1", "Caption: " + "\u00e9" * 64]
    for j in range(256):
        lines += ["", f"Level {j + 1}"]
        for row in range(1, 10):
            lines.append("".join("#" if (row + column + j) % 2 == 0 else "."
                                 for column in range(1, 19)))
    return "\n".join(lines) + "\n"


def changed_level(text, level, row):
    """The text with one row of one level (both counted from 1) turned to its opposite."""
    lines = text.split("\n")
    at = lines.index(f"Level {level}") + row
    lines[at] = "".join("#" if c == "." else "." for c in lines[at])
    return "\n".join(lines)


def run_once(command, devnull):
    """Milliseconds from spawn to exit."""
    start = time.perf_counter_ns()
    pid = os.posix_spawn(command[0], command, os.environ,
                         file_actions=[(os.POSIX_SPAWN_DUP2, devnull, 1),
                                       (os.POSIX_SPAWN_DUP2, devnull, 2)])
    _, status = os.waitpid(pid, 0)
    elapsed = (time.perf_counter_ns() - start) / 1e6
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"bench-pack: {' '.join(command)} failed; run it alone to see why")
    return elapsed


def quartiles(values):
    q = statistics.quantiles(values, n=4)
    return q[0], q[2]


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--rounds", type=int, default=200)
    parser.add_argument("--folder")
    parser.add_argument("build", nargs="?", default="build-bench")
    args = parser.parse_args()

    tool = os.path.abspath(os.path.join(args.build, "cli", "quilvo-pack"))
    floor = os.path.abspath(os.path.join(args.build, "bench", "read_file_floor"))
    folder = tempfile.mkdtemp(prefix="quilvo-bench-pack-", dir=args.folder)
    try:
        text = os.path.join(folder, "levels1.txt")
        with open(text, "w", encoding="utf-8") as out:
            out.write(worst_case_text())
        pack = os.path.join(folder, "LEVELS1.8xp")
        subprocess.run([tool, "convert", text, pack], check=True)
        subprocess.run([tool, "check", pack, text], check=True, stdout=subprocess.DEVNULL)
        tiled_map = os.path.join(folder, "levels1.tmx")
        subprocess.run([tool, "convert", text, tiled_map], check=True)
        # Two sides that changed different levels of the pack: the merge is clean, and merging
        # again into the merged OURS gives it again, so every round does the same work.
        sides = {}
        for name, level in (("OURS", 3), ("THEIRS", 200)):
            side_text = os.path.join(folder, name + ".txt")
            with open(side_text, "w", encoding="utf-8") as out:
                out.write(changed_level(worst_case_text(), level, 4))
            sides[name] = os.path.join(folder, name + ".8xp")
            subprocess.run([tool, "convert", side_text, sides[name]], check=True)

        # (name, command, the floor it is measured against)
        programs = [
            ("floor: read the .8xp", [floor, pack], None),
            ("floor: read the .txt", [floor, text], None),
            ("check .8xp", [tool, "check", pack], "floor: read the .8xp"),
            ("check .txt", [tool, "check", text], "floor: read the .txt"),
            ("convert .8xp to .txt", [tool, "convert", pack, os.path.join(folder, "out.txt")],
             "floor: read the .8xp"),
            ("convert .txt to .8xp", [tool, "convert", text, os.path.join(folder, "OUT.8xp")],
             "floor: read the .txt"),
            ("convert .8xp to .png (no target)",
             [tool, "convert", pack, os.path.join(folder, "out.png")], "floor: read the .8xp"),
            ("floor: read the .tmx", [floor, tiled_map], None),
            ("convert .8xp to .tmx", [tool, "convert", pack, os.path.join(folder, "out.tmx")],
             "floor: read the .8xp"),
            ("convert .tmx to .8xp", [tool, "convert", tiled_map, os.path.join(folder, "T.8xp")],
             "floor: read the .tmx"),
            ("merge two .8xp", [tool, "merge", pack, sides["OURS"], sides["THEIRS"]],
             "floor: read the .8xp"),
        ]
        times = {name: [] for name, _, _ in programs}
        devnull = os.open(os.devnull, os.O_WRONLY)
        for _, command, _ in programs:  # once each, unmeasured, so that every file is cached
            run_once(command, devnull)
        order = random.Random(1)
        for _ in range(args.rounds):
            for name, command, _ in order.sample(programs, len(programs)):
                times[name].append(run_once(command, devnull))
        os.close(devnull)
    finally:
        shutil.rmtree(folder, ignore_errors=True)

    print(f"{args.rounds} rounds, each program once a round, in {os.path.dirname(folder)}")
    print(f"{'program':36} {'median ms':>10} {'ratio to floor':>15} {'middle half':>14}")
    for name, _, against in programs:
        line = f"{name:36} {statistics.median(times[name]):10.2f}"
        if against:
            ratios = [t / f for t, f in zip(times[name], times[against])]
            low, high = quartiles(ratios)
            line += f" {statistics.median(ratios):15.2f} {low:6.2f}\u2013{high:<6.2f}"
        print(line)


if __name__ == "__main__":
    main()
