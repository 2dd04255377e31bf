#!/usr/bin/env python3
"""Times the game's start-up and peak memory against the floor program, in one run.

The floor (tests/bench/floor/startup_floor.cpp) opens an SDL2 window with an OpenGL 3.3 core
context, clears it, shows one frame and quits: the least any game of ours can cost. The game and
the floor run in turn, A B A B, each on a fresh save folder, and every ratio is taken pair by pair
so that the machine's drift between rounds cancels out. Medians are quoted.

usage: scripts/startup_bench.py [--build DIR] [--rounds N]

Runs in a window need a display: without $DISPLAY the script starts a private Xvfb for the run.
"""
import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

# Frames of the race case: the game goes from the menu through the vehicle screen's play button
# into a race on the stored track, holds the pedal and races on.
RACE_SCRIPT = """\
wait 20
tap 0 512 383
wait 60
tap 0 958 510
wait 120
press 0 920 500
wait {race_frames}
quit
"""


def run_once(command, env):
    """Wall seconds from launch to exit, and the process's peak resident memory in MiB."""
    save = tempfile.mkdtemp(prefix="startup-bench-")
    try:
        argv = [a.replace("{save}", save) for a in command]
        start = time.monotonic()
        proc = subprocess.Popen(argv, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        _, status, usage = os.wait4(proc.pid, 0)
        wall = time.monotonic() - start
        proc.returncode = os.waitstatus_to_exitcode(status)
        if proc.returncode != 0:
            sys.exit(f"startup_bench: {' '.join(argv)} ended with status {proc.returncode}")
        return wall, usage.ru_maxrss / 1024.0
    finally:
        shutil.rmtree(save, ignore_errors=True)


def compare(name, game, floor, env, rounds):
    run_once(game, env)  # warm-up: the page cache and the GL driver's shader cache
    run_once(floor, env)
    pairs = []
    for _ in range(rounds):
        pairs.append((run_once(game, env), run_once(floor, env)))
    med = statistics.median
    return {
        "name": name,
        "game_ms": med(g[0] for g, _ in pairs) * 1000,
        "floor_ms": med(f[0] for _, f in pairs) * 1000,
        "ratio": med(g[0] / f[0] for g, f in pairs),
        "ratio_min": min(g[0] / f[0] for g, f in pairs),
        "ratio_max": max(g[0] / f[0] for g, f in pairs),
        "game_mib": med(g[1] for g, _ in pairs),
        "floor_mib": med(f[1] for _, f in pairs),
    }


def start_xvfb():
    if not shutil.which("Xvfb"):
        sys.exit("startup_bench: no $DISPLAY and no Xvfb to make one (the window cases need a display)")
    read_fd, write_fd = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(write_fd), "-screen", "0", "1280x800x24", "-nolisten", "tcp"],
                              pass_fds=(write_fd,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(write_fd)
    with os.fdopen(read_fd) as f:
        number = f.readline().strip()
    if not number:
        server.kill()
        sys.exit("startup_bench: Xvfb did not start")
    return server, ":" + number


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser.add_argument("--build", default=os.path.join(root, "build"), help="the build tree (default build/)")
    parser.add_argument("--rounds", type=int, default=5, help="counted A B pairs of each case (default 5)")
    parser.add_argument("--race-frames", type=int, default=600, help="frames raced with the pedal held")
    args = parser.parse_args()

    game = os.path.join(args.build, "app", "hillhop")
    floor = os.path.join(args.build, "tests", "bench", "startup_floor")
    for exe in (game, floor):
        if not os.access(exe, os.X_OK):
            sys.exit(f"startup_bench: {exe} is not built")

    env = dict(os.environ)
    server = None
    if not env.get("DISPLAY"):
        server, env["DISPLAY"] = start_xvfb()
    env.pop("SDL_VIDEODRIVER", None)
    race_script = tempfile.NamedTemporaryFile("w", suffix=".script", delete=False)
    race_script.write(RACE_SCRIPT.format(race_frames=args.race_frames))
    race_script.close()
    try:
        g = [game, "--save-dir", "{save}"]
        window_floor, headless_floor = [floor], [floor, "--headless"]
        cases = [
            ("first frame, window", g + ["--frames", "1"], window_floor),
            ("first frame, headless", g + ["--headless", "--frames", "1"], headless_floor),
            ("menu fully shown, window", g + ["--until-shown", "12"], window_floor),
            ("menu fully shown, headless", g + ["--headless", "--until-shown", "12"], headless_floor),
            ("race, window", g + ["--script", race_script.name], window_floor),
            ("race, headless", g + ["--headless", "--script", race_script.name], headless_floor),
        ]
        results = [compare(name, a, b, env, args.rounds) for name, a, b in cases]
    finally:
        os.unlink(race_script.name)
        if server:
            server.terminate()
            server.wait()

    print(f"{args.rounds} rounds A B A B after one warm-up; medians; ratio = game / floor pair by pair;"
          " memory: peak resident set of the whole run")
    print(f"{'case':28} {'game ms':>8} {'floor ms':>8} {'ratio':>6} {'(min-max)':>12}"
          f" {'game MiB':>9} {'floor MiB':>9} {'+MiB':>6}")
    for r in results:
        spread = f"{r['ratio_min']:.2f}-{r['ratio_max']:.2f}"
        timing = f"{r['game_ms']:8.0f} {r['floor_ms']:8.0f} {r['ratio']:6.2f} {spread:>12}"
        if r["name"].startswith("race"):
            timing = f"{'':8} {'':8} {'':6} {'':>12}"  # a race is timed by its frames, not its start
        print(f"{r['name']:28} {timing} {r['game_mib']:9.1f} {r['floor_mib']:9.1f} {r['game_mib'] - r['floor_mib']:6.1f}")


if __name__ == "__main__":
    main()
