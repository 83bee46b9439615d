#!/usr/bin/env python3
"""Start-up of the editor against two Qt windows of the same size, to the first pixels: a plain
window with the editor's controls written without any start-up work (the floor the editor is held
to), and a bare main window (which paints no text at all).

Each round spawns the three start-up programs of the bench build one after the other, in an order
that goes through every permutation in turn, so that each program is as often first, second and
third, and each one as often before as after each other. Each program writes the CLOCK_MONOTONIC
moment when its window's first paint has been drawn by the X server (or, offscreen, flushed) and
ends there; the time to first paint is that moment less this script's own clock read right before
the spawn. Peak memory is the peak resident set of each child, from wait4. Prints the median of
each program's figures, then for the editor against each window the median of the per-round ratios
with their quartiles (the middle half of the ratios).

Usage: bench-startup [--rounds N] [--cpus LIST] [--offscreen] [--overview] [BUILD_DIR]
  --rounds N   rounds, each running every program once (default 60)
  --cpus LIST  pin the programs, and the X server, to these CPUs, e.g. 2 or 2-5 (default: all)
  --offscreen  Qt's offscreen platform instead of an X server of their own (Xvfb); it draws
               nothing on a screen, so its figures are not what a user sees
  --overview   also the editor with its level overview hidden (by a settings file of its own),
               and the ratio of the editor as it starts (the overview shown) to that
  BUILD_DIR    the bench build (default build-bench)
"""
import argparse
import itertools
import os
import select
import statistics
import subprocess
import sys
import tempfile
import time

EDITOR, PLAIN, BARE = PROGRAMS = ("startup_editor", "startup_plain", "startup_bare")
HIDDEN = "startup_editor, overview hidden"
RUN_SECONDS = 30
# What the editor is measured against, with what each ratio means.
FLOORS = ((PLAIN, "editor / plain window"), (BARE, "editor / bare window"))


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
    # A window that never paints would stall the run: it is ended, and the run with it.
    ready, _, _ = select.select([child.stdout], [], [], RUN_SECONDS)
    if not ready:
        child.kill()
        os.wait4(child.pid, 0)
        sys.exit(f"bench-startup: {program} showed no first paint within {RUN_SECONDS} s")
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


def median_and_quartiles(values):
    low, _, high = statistics.quantiles(values, n=4, method="inclusive")
    return statistics.median(values), low, high


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
    parser = argparse.ArgumentParser(description="Start-up of the editor against a plain window "
                                     "with its controls and a bare window, to the first pixels.")
    parser.add_argument("--rounds", type=int, default=60)
    parser.add_argument("--cpus", type=cpu_list)
    parser.add_argument("--offscreen", action="store_true")
    parser.add_argument("--overview", action="store_true")
    parser.add_argument("build", nargs="?", default=os.path.join(root, "build-bench"))
    args = parser.parse_args()
    if args.rounds < 2:
        parser.error("--rounds needs at least 2")

    programs = PROGRAMS + ((HIDDEN,) if args.overview else ())
    paths = {name: os.path.join(args.build, "bench", name) for name in PROGRAMS}
    if args.overview:
        paths[HIDDEN] = paths[EDITOR]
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
    # Every program with settings and a state folder of its own: no settings, so the editor shows
    # its overview, or, for the editor with it hidden, a file that says so.
    configs = tempfile.TemporaryDirectory(prefix="bench-startup-")
    env = dict(env, XDG_STATE_HOME=os.path.join(configs.name, "state"))
    envs = {name: dict(env, XDG_CONFIG_HOME=os.path.join(configs.name, "none")) for name in programs}
    if args.overview:
        hidden = os.path.join(configs.name, "hidden")
        os.makedirs(os.path.join(hidden, "quilvo-editor"))
        with open(os.path.join(hidden, "quilvo-editor", "quilvo-editor.conf"), "w") as conf:
            conf.write("[view]\noverview=false\n")
        envs[HIDDEN] = dict(env, XDG_CONFIG_HOME=hidden)
    try:
        for name in programs:  # a first run of each brings the libraries into the page cache
            run_once(paths[name], envs[name])
        times = {name: [] for name in programs}
        peaks = {name: [] for name in programs}
        # Interleaved, each round in the next order of all, so that drift of the machine and the
        # place within a round hit every program alike.
        orders = itertools.cycle(itertools.permutations(programs))
        for _ in range(args.rounds):
            for name in next(orders):
                elapsed, peak = run_once(paths[name], envs[name])
                times[name].append(elapsed)
                peaks[name].append(peak)
    finally:
        if server:
            server.terminate()
            server.wait()
        configs.cleanup()

    where = f"CPUs {sorted(os.sched_getaffinity(0))}" if args.cpus else "all CPUs"
    platform = ("offscreen platform (nothing drawn on a screen)" if args.offscreen
                else "an X server of its own (Xvfb)")
    print(f"Start-up, spawn to the first pixels of the window, {args.rounds} rounds, "
          f"{platform}, {where}")
    print(f"{'medians':<34}{'time (ms)':>12}{'peak RSS (MiB)':>16}")
    for name in programs:
        print(f"{name:<34}{statistics.median(times[name]):>12.1f}"
              f"{statistics.median(peaks[name]):>16.1f}")
    floors = FLOORS + (((HIDDEN, "overview shown / hidden"),) if args.overview else ())
    for floor, title in floors:
        time_q = median_and_quartiles([e / f for e, f in zip(times[EDITOR], times[floor])])
        peak_q = median_and_quartiles([e / f for e, f in zip(peaks[EDITOR], peaks[floor])])
        print(f"{title + ', median ratio':<34}{time_q[0]:>12.3f}{peak_q[0]:>16.3f}")
        print(f"{'  quartiles of the ratios':<34}{f'{time_q[1]:.3f}-{time_q[2]:.3f}':>12}"
              f"{f'{peak_q[1]:.3f}-{peak_q[2]:.3f}':>16}")


if __name__ == "__main__":
    main()
