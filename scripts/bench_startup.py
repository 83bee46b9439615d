#!/usr/bin/env python3
"""Start-up of the editor against a bare Qt main window of the same size, to the first pixels.

Each round spawns both start-up programs of the bench build, one after the other, the first of
them taking turns. Each program writes the CLOCK_MONOTONIC moment when its window's first paint
has been drawn by the X server (or, offscreen, flushed) and ends there; the time to first paint is
that moment less this script's own clock read right before the spawn. Peak memory is the peak
resident set of each child, from wait4. Prints the median of each program's figures and the
median of the per-round ratios editor / bare, with the middle half of those ratios.

Usage: bench-startup [--rounds N] [--cpus LIST] [--offscreen] [--overview] [BUILD_DIR]
  --rounds N   rounds, each running both programs once (default 40)
  --cpus LIST  pin the programs, and the X server, to these CPUs, e.g. 2 or 2-5 (default: all)
  --offscreen  Qt's offscreen platform instead of an X server of their own (Xvfb); it draws
               nothing on a screen, so its figures are not what a user sees
  --overview   the editor with its level overview shown against the editor with it hidden (by
               a settings file of its own), instead of against the bare window
  BUILD_DIR    the bench build (default build-bench)
"""
import argparse
import os
import statistics
import subprocess
import sys
import tempfile
import time

EDITOR, BARE = PROGRAMS = ("startup_editor", "startup_bare")


def cpu_list(text):
    cpus = set()
    for part in text.split(","):
        first, _, last = part.partition("-")
        cpus.update(range(int(first), int(last or first) + 1))
    return cpus


def run_once(program, env):
    """Milliseconds from spawn to the first pixels, and peak RSS in MiB, of one run."""
    start = time.clock_gettime_ns(time.CLOCK_MONOTONIC)
    child = subprocess.Popen([program], env=env, stdin=subprocess.DEVNULL,
                             stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    line = child.stdout.read()
    child.stdout.close()
    # wait4 gives this child's own usage; RUSAGE_CHILDREN would keep the largest so far.
    _, status, usage = os.wait4(child.pid, 0)
    child.returncode = os.waitstatus_to_exitcode(status)
    if child.returncode != 0 or not line.strip().isdigit():
        sys.exit(f"bench-startup: {program} exited with {child.returncode} before reporting its "
                 "first paint; run it alone to see its messages")
    return (int(line) - start) / 1e6, usage.ru_maxrss / 1024


def start_x_server():
    """An Xvfb of its own, and the environment that puts the programs on it."""
    read_end, write_end = os.pipe()
    try:
        # An X server resets itself when its last client leaves, which takes it tens of
        # milliseconds, and the next program's connection waits for that. A desktop's server never
        # resets between programs, so this one must not either.
        server = subprocess.Popen(["Xvfb", "-displayfd", str(write_end), "-nolisten", "tcp",
                                   "-noreset"],
                                  pass_fds=(write_end,), stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL)
    except FileNotFoundError:
        sys.exit("bench-startup: Xvfb is missing; install the package xvfb (scripts/install-deps "
                 "bench), or measure with --offscreen")
    os.close(write_end)
    with os.fdopen(read_end) as displays:
        display = displays.readline().strip()
    if not display:
        sys.exit("bench-startup: Xvfb did not start")
    return server, dict(os.environ, QT_QPA_PLATFORM="xcb", DISPLAY=":" + display)


def median_and_middle_half(values):
    low, _, high = statistics.quantiles(values, n=4, method="inclusive")
    return statistics.median(values), low, high


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    parser = argparse.ArgumentParser(description="Start-up of the editor against a bare window, "
                                     "to the first pixels.")
    parser.add_argument("--rounds", type=int, default=40)
    parser.add_argument("--cpus", type=cpu_list)
    parser.add_argument("--offscreen", action="store_true")
    parser.add_argument("--overview", action="store_true")
    parser.add_argument("build", nargs="?", default=os.path.join(root, "build-bench"))
    args = parser.parse_args()
    if args.rounds < 2:
        parser.error("--rounds needs at least 2")

    paths = {name: os.path.join(args.build, "bench", name) for name in PROGRAMS}
    for path in paths.values():
        if not os.access(path, os.X_OK):
            sys.exit(f"bench-startup: {path} is missing; build the bench first (scripts/bench)")
    if args.cpus:
        os.sched_setaffinity(0, args.cpus)  # the children and the X server inherit it

    server = None
    if args.offscreen:
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    else:
        server, env = start_x_server()
    envs = {name: env for name in PROGRAMS}
    if args.overview:
        # The baseline is the editor itself, its settings saying the overview is hidden; the
        # editor measured has settings of its own, none, which show it.
        configs = tempfile.TemporaryDirectory(prefix="bench-startup-")
        hidden = os.path.join(configs.name, "hidden")
        os.makedirs(os.path.join(hidden, "quilvo-editor"))
        with open(os.path.join(hidden, "quilvo-editor", "quilvo-editor.conf"), "w") as conf:
            conf.write("[view]\noverview=false\n")
        envs = {EDITOR: dict(env, XDG_CONFIG_HOME=os.path.join(configs.name, "shown")),
                BARE: dict(env, XDG_CONFIG_HOME=hidden)}
        paths[BARE] = paths[EDITOR]
    try:
        for name, path in paths.items():  # a first run of each brings the libraries into the cache
            run_once(path, envs[name])
        times = {name: [] for name in PROGRAMS}
        peaks = {name: [] for name in PROGRAMS}
        for round_ in range(args.rounds):
            # Interleaved, and each program first in every other round, so that drift of the
            # machine and the order within a round hit both alike.
            for name in PROGRAMS if round_ % 2 == 0 else PROGRAMS[::-1]:
                elapsed, peak = run_once(paths[name], envs[name])
                times[name].append(elapsed)
                peaks[name].append(peak)
    finally:
        if server:
            server.terminate()
            server.wait()

    where = f"CPUs {sorted(os.sched_getaffinity(0))}" if args.cpus else "all CPUs"
    platform = ("offscreen platform (nothing drawn on a screen)" if args.offscreen
                else "an X server of its own (Xvfb)")
    print(f"Start-up, spawn to the first pixels of the window, {args.rounds} rounds, "
          f"{platform}, {where}")
    print(f"{'medians':<30}{'time (ms)':>12}{'peak RSS (MiB)':>16}")
    labels = {EDITOR: EDITOR, BARE: "startup_editor, no overview" if args.overview else BARE}
    for name in PROGRAMS:
        print(f"{labels[name]:<30}{statistics.median(times[name]):>12.1f}"
              f"{statistics.median(peaks[name]):>16.1f}")
    time_ratios = [e / b for e, b in zip(times[EDITOR], times[BARE])]
    peak_ratios = [e / b for e, b in zip(peaks[EDITOR], peaks[BARE])]
    time_q = median_and_middle_half(time_ratios)
    peak_q = median_and_middle_half(peak_ratios)
    ratio = "shown / hidden" if args.overview else "editor / bare"
    print(f"{ratio + ', median ratio':<30}{time_q[0]:>12.2f}{peak_q[0]:>16.2f}")
    print(f"{'  middle half of the ratios':<30}{f'{time_q[1]:.2f}-{time_q[2]:.2f}':>12}"
          f"{f'{peak_q[1]:.2f}-{peak_q[2]:.2f}':>16}")


if __name__ == "__main__":
    main()
