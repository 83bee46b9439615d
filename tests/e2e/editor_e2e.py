#!/usr/bin/env python3
"""Drives the built editor in a real X window as a person would: real mouse and keyboard input from
xdotool under Xvfb, the screen checked on screenshots and the saved file checked byte by byte.

Usage: editor_e2e.py EDITOR_BINARY [ARTIFACT_DIR [CLOSE_WINDOW_TOOL]]
Every wait polls and is bounded; a failure saves a screenshot into ARTIFACT_DIR and says what was
expected and what was seen."""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

NAVY = (0, 0, 128)
RED = (255, 0, 0)
# A build under the sanitizers starts and draws several times slower, more so on a busy machine:
# QUILVO_E2E_WAIT_SCALE stretches every wait.
WAIT_SECONDS = 15 * float(os.environ.get("QUILVO_E2E_WAIT_SCALE", "1"))


class Failure(Exception):
    pass


def layout_pixels(*names):
    """The window's layout constants in pixels, read from the editor's layout header, the one place
    that gives them."""
    header = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "editor", "core",
                          "layout.h")
    with open(header, encoding="utf-8") as text:
        source = text.read()
    def constant(name):
        found = re.search(r"inline constexpr int " + name + r" = (\d+);", source)
        if not found:
            raise Failure(f"{name} is not in {header}")
        return int(found.group(1))
    per_pixel = constant("TwipsPerPixel")
    return [constant(name) // per_pixel for name in names]


GRID_ORIGIN, CELL_PITCH = layout_pixels("CellOriginTwips", "CellPitchTwips")


def run(*command, env=None, check=True):
    result = subprocess.run(command, env=env, capture_output=True, text=True, timeout=WAIT_SECONDS)
    if check and result.returncode != 0:
        raise Failure(f"{' '.join(command)} failed: {result.stderr.strip()}")
    return result.stdout


def wait_for(what, probe, seconds=WAIT_SECONDS):
    """Polls probe until it returns something true; fails naming what did not happen."""
    deadline = time.monotonic() + seconds
    seen = None
    while time.monotonic() < deadline:
        ok, seen = probe()
        if ok:
            return seen
        time.sleep(0.05)
    raise Failure(f"waited {seconds} s for {what}; last seen: {seen}")


class Screen:
    """An Xvfb display with the editor on it."""

    def __init__(self, editor, workdir, artifacts, close_tool):
        self.close_tool = close_tool
        self.artifacts = artifacts
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as displays:
            number = displays.readline().strip()
        if not number:
            raise Failure("Xvfb did not start")
        # Qt's file dialog writes its history under XDG_CONFIG_HOME: keep it in the work folder.
        self.env = dict(os.environ, DISPLAY=":" + number, QT_QPA_PLATFORM="xcb",
                        XDG_CONFIG_HOME=os.path.join(workdir, ".config"))
        self.env.pop("WAYLAND_DISPLAY", None)
        self.editor = subprocess.Popen([editor], cwd=workdir, env=self.env,
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.window = wait_for("the editor's window", self._find_window)
        geometry = run("xdotool", "getwindowgeometry", "--shell", self.window, env=self.env)
        values = dict(line.split("=", 1) for line in geometry.split())
        self.left = int(values["X"])
        self.top = wait_for("the grid drawn", lambda: self._grid_top(int(values["Y"]),
                                                                   int(values["HEIGHT"])))
        self.wait_until_cells({0: NAVY, 219: NAVY}, "the grid drawn")

    def _grid_top(self, window_top, window_height):
        """The client area's top, below the menu bar: found from the first navy pixel of cell 0's
        inside, which lies one pixel under the cell's border."""
        width, pixels = self.screenshot()
        x = self.left + GRID_ORIGIN + 12
        for y in range(window_top, window_top + window_height):
            i = 3 * (y * width + x)
            if tuple(pixels[i:i + 3]) == NAVY:
                return True, y - GRID_ORIGIN - 1
        return False, None

    def title(self):
        return run("xdotool", "getwindowname", self.window, env=self.env).strip()

    def wait_for_title(self, title):
        wait_for(f"the title {title!r}", lambda: (self.title() == title, self.title()))

    def close_window(self):
        """Asks the window to close, as the close button of a window manager does."""
        run(self.close_tool, self.window, env=self.env)

    def _find_window(self):
        found = run("xdotool", "search", "--onlyvisible", "--name", "^Quilvo Level Editor$",
                    env=self.env, check=False).split()
        return bool(found), found[0] if found else None

    def close(self):
        for process in (self.editor, self.xvfb):
            process.terminate()
            try:
                process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                process.kill()

    # Input.
    def xdotool(self, *args):
        run("xdotool", *args, env=self.env)

    def cell_centre(self, tile):
        x = self.left + GRID_ORIGIN + CELL_PITCH * (tile % 20) + 12
        y = self.top + GRID_ORIGIN + CELL_PITCH * (tile // 20) + 12
        return str(x), str(y)

    def client_point(self, x, y):
        return str(self.left + x), str(self.top + y)

    def drag(self, tiles, colour):
        """Presses on the first tile and moves over the others with the left button held, waiting
        after each step until its tile shows colour, so that no move is merged into the next."""
        self.xdotool("mousemove", *self.cell_centre(tiles[0]), "mousedown", "1")
        self.wait_until_cells({tiles[0]: colour}, f"tile {tiles[0]} pressed")
        for tile in tiles[1:]:
            self.xdotool("mousemove", *self.cell_centre(tile))
            self.wait_until_cells({tile: colour}, f"tile {tile} reached in a drag")
        self.xdotool("mouseup", "1")

    def click(self, x, y, button="1"):
        self.xdotool("mousemove", *self.client_point(x, y), "click", button)

    def keys(self, *keys):
        self.xdotool("key", "--clearmodifiers", *keys)

    def type(self, text):
        self.xdotool("type", "--delay", "20", text)

    # Output.
    def screenshot(self):
        """The screen as (width, pixels), pixels a bytes object of RGB triples."""
        data = subprocess.run(["import", "-display", self.env["DISPLAY"], "-window", "root",
                               "-depth", "8", "ppm:-"], capture_output=True, timeout=WAIT_SECONDS,
                              check=True).stdout
        # Binary PPM: "P6", width, height, maximum, one white-space byte, then the pixels.
        fields, offset = [], 0
        while len(fields) < 4:
            while data[offset:offset + 1].isspace():
                offset += 1
            end = offset
            while not data[end:end + 1].isspace():
                end += 1
            fields.append(data[offset:end])
            offset = end
        return int(fields[1]), data[offset + 1:]

    def cell_colours(self, tiles):
        width, pixels = self.screenshot()
        colours = {}
        for tile in tiles:
            x, y = (int(v) for v in self.cell_centre(tile))
            i = 3 * (y * width + x)
            colours[tile] = tuple(pixels[i:i + 3])
        return colours

    def wait_until_cells(self, expected, what):
        def probe():
            seen = self.cell_colours(expected.keys())
            wrong = {tile: f"expected {expected[tile]}, saw {seen[tile]}"
                     for tile in expected if seen[tile] != expected[tile]}
            return not wrong, wrong
        wait_for(f"{what} ({len(expected)} cells checked)", probe)

    def wait_for_dialog(self, title):
        def probe():
            found = run("xdotool", "search", "--onlyvisible", "--name", f"^{title}$", env=self.env,
                        check=False).split()
            return bool(found), found
        wait_for(f"the {title} dialog", probe)
        time.sleep(0.2)  # the dialog takes the keyboard focus once it is mapped

    def wait_for_message(self):
        """Waits for a message box: a window titled like the editor that is not its main window."""
        def probe():
            found = run("xdotool", "search", "--onlyvisible", "--name", "^Quilvo Level Editor$",
                        env=self.env, check=False).split()
            others = [w for w in found if w != self.window]
            return bool(others), others
        wait_for("a message box", probe)
        time.sleep(0.2)  # the box takes the keyboard focus once it is mapped

    def save_screenshot(self, name):
        os.makedirs(self.artifacts, exist_ok=True)
        subprocess.run(["import", "-display", self.env["DISPLAY"], "-window", "root",
                        os.path.join(self.artifacts, name)], timeout=WAIT_SECONDS, check=False)

    def save_failure_screenshot(self):
        os.makedirs(self.artifacts, exist_ok=True)
        path = os.path.join(self.artifacts, "editor-e2e-failure.png")
        subprocess.run(["import", "-display", self.env["DISPLAY"], "-window", "root", path],
                       timeout=WAIT_SECONDS, check=False)
        return path


def grid(painted):
    """Expected colours of every cell of a level with the given tiles painted."""
    return {tile: RED if tile in painted else NAVY for tile in range(220)}


def record(painted):
    """The 21-byte record of a level: one bit per interior tile, 1 for blank."""
    bits = []
    for row in range(1, 10):
        for column in range(1, 19):
            bits.append(0 if 20 * row + column in painted else 1)
    bits += [0] * 6
    return bytes(int("".join(map(str, bits[i:i + 8])), 2) for i in range(0, 168, 8))


def expected_file(name, caption, levels):
    payload = b"\xc9quilvo1\x00" + caption + b"\x00" + bytes([len(levels) - 1])
    payload += b"".join(record(level) for level in levels)
    n = len(payload)
    word = lambda value: bytes([value & 0xFF, (value >> 8) & 0xFF])
    data_section = (b"\x0d\x00" + word(n + 2) + b"\x06" + name.ljust(8, b"\x00") + b"\x00\x00"
                    + word(n + 2) + word(n) + payload)
    comment = b"Quilvo Level Editor\x00".ljust(42, b"\x00")
    return (b"**TI83F*\x1a\x0a\x00" + comment + word(n + 19) + data_section
            + word(sum(data_section) & 0xFFFF))


def scenario(screen, workdir):
    level0 = {21, 22, 23, 24, 44}
    level1 = {101, 102, 198}

    # Level 0: a drag paints, a press on a painted tile starts a clearing stroke.
    screen.drag([21, 22, 23, 24, 25, 45, 44], RED)
    screen.drag([25], NAVY)
    screen.drag([45], NAVY)
    screen.wait_until_cells(grid(level0), "level 0 painted")
    screen.wait_for_title("Quilvo Level Editor*")

    # Undo and redo by key while the caption box has the focus: the last stroke goes and comes back.
    screen.keys("ctrl+z")
    screen.wait_until_cells(grid(level0 | {45}), "the last stroke undone")
    screen.keys("ctrl+shift+z")
    screen.wait_until_cells(grid(level0), "the last stroke redone")

    # Add, undone: one level again.
    screen.click(408, 292)
    screen.wait_until_cells(grid(set()), "the new blank level 1")
    screen.keys("ctrl+z")
    screen.wait_until_cells(grid(level0), "level 0 after undoing Add")

    # Add: a blank level 1, painted with a drag and a right click.
    screen.click(408, 292)
    screen.wait_until_cells(grid(set()), "the new blank level 1")
    screen.drag([101, 102], RED)
    screen.xdotool("mousemove", *screen.cell_centre(198), "click", "3")
    screen.wait_until_cells(grid(level1), "level 1 painted")

    # The caption, typed into its box.
    screen.click(240, 321)
    screen.keys("ctrl+a")
    screen.type("End to end")

    # Save with Ctrl+S, typing the name without its extension.
    screen.keys("ctrl+s")
    screen.wait_for_dialog("Save")
    screen.type("E2ETEST")
    screen.keys("Return")
    path = os.path.join(workdir, "E2ETEST.8xp")
    expected = expected_file(b"E2ETEST", b"End to end", [level0, level1])

    def saved():
        if not os.path.exists(path):
            return False, "no file"
        with open(path, "rb") as f:
            data = f.read()
        return data == expected, data.hex()
    wait_for(f"{path} holding {expected.hex()}", saved)
    screen.wait_until_cells(grid(level1), "level 1 shown after the save")
    screen.wait_for_title("E2ETEST.8xp \u2014 Quilvo Level Editor")

    # Delete level 1: level 0 is shown again, and the pack is modified.
    screen.click(464, 292)
    screen.wait_until_cells(grid(level0), "level 0 after deleting level 1")
    screen.wait_for_title("E2ETEST.8xp* \u2014 Quilvo Level Editor")

    # Open the saved file with Ctrl+O, discarding the changes when asked: level 0 first, then
    # level 1 through the scroll bar's arrow.
    screen.drag([61], RED)     # Open must undo this
    screen.keys("ctrl+o")
    screen.wait_for_dialog("Quilvo Level Editor")
    screen.keys("Tab", "space")  # from Save, the default, to Discard
    screen.wait_for_dialog("Open")
    screen.type("E2ETEST.8xp")
    screen.keys("Return")
    screen.wait_until_cells(grid(level0), "level 0 of the opened file")
    screen.click(372, 292)     # the scroll bar's right arrow
    screen.wait_until_cells(grid(level1), "level 1 of the opened file")
    screen.wait_for_title("E2ETEST.8xp \u2014 Quilvo Level Editor")

    # Closing with unsaved changes asks first: Cancel keeps the window, Discard closes it.
    screen.drag([61], RED)
    screen.wait_for_title("E2ETEST.8xp* \u2014 Quilvo Level Editor")
    screen.close_window()
    screen.wait_for_dialog("Quilvo Level Editor")
    screen.keys("Escape")
    screen.wait_until_cells({61: RED}, "the window kept after Cancel")
    if screen.editor.poll() is not None:
        raise Failure("the editor ended although the question was cancelled")
    screen.close_window()
    screen.wait_for_dialog("Quilvo Level Editor")
    screen.keys("Tab", "space")
    wait_for("the editor to end after Discard", lambda: (screen.editor.poll() is not None, None))


def scenario_hostile_input(screen, workdir):
    """What a hostile or careless user tries: a caption with characters no pack can hold, a name
    no calculator can hold, a damaged file and a named pipe."""
    # A pasted caption keeps what a pack can store; the status bar names what it left out.
    subprocess.run(["xclip", "-selection", "clipboard"], input="Caf\u00e9 \u20ac5".encode(),
                   env=screen.env, timeout=WAIT_SECONDS, check=True)
    screen.click(240, 321)
    screen.keys("ctrl+a", "ctrl+v")
    screen.drag([21, 22], RED)
    screen.save_screenshot("e2e-caption-refused.png")

    # A refused name brings the rule, and the dialog comes back with the typed name.
    screen.keys("ctrl+s")
    screen.wait_for_dialog("Save")
    screen.type("1LEVEL")
    screen.keys("Return")
    screen.wait_for_message()
    screen.save_screenshot("e2e-refused-name.png")
    screen.keys("Return")
    screen.wait_for_dialog("Save")
    screen.keys("ctrl+a")
    screen.type("HOSTILE")
    screen.keys("Return")
    path = os.path.join(workdir, "HOSTILE.8xp")
    expected = expected_file(b"HOSTILE", b"Caf\xe9 5", [{21, 22}])
    wait_for(f"{path} with the caption stored", lambda: (
        os.path.exists(path) and open(path, "rb").read() == expected,
        open(path, "rb").read().hex() if os.path.exists(path) else "no file"))
    if os.path.exists(os.path.join(workdir, "1LEVEL.8xp")):
        raise Failure("a file was written under the refused name")

    # A damaged file opens with a warning and shows what it holds.
    with open(os.path.join(workdir, "DAMAGED.8xp"), "wb") as f:
        f.write(expected[:-12])
    screen.click(240, 321)  # without a window manager the focus comes back with a click
    screen.keys("ctrl+o")
    screen.wait_for_dialog("Open")
    screen.type("DAMAGED.8xp")
    screen.keys("Return")
    screen.wait_for_message()
    screen.save_screenshot("e2e-damaged-warning.png")
    screen.keys("Return")
    screen.wait_for_title("DAMAGED.8xp \u2014 Quilvo Level Editor")
    screen.wait_until_cells({21: RED, 22: RED, 23: NAVY}, "the damaged file's level")

    # A named pipe is refused at once; the window stays as it was.
    os.mkfifo(os.path.join(workdir, "PIPE.8xp"))
    screen.click(240, 321)
    screen.keys("ctrl+o")
    screen.wait_for_dialog("Open")
    screen.type("PIPE.8xp")
    screen.keys("Return")
    screen.wait_for_message()
    screen.keys("Return")
    screen.drag([41], RED)  # the window answers
    screen.wait_for_title("DAMAGED.8xp* \u2014 Quilvo Level Editor")


def level_scenario(screen, workdir):
    row = set(range(41, 59))   # row 2 of the interior, columns 1 to 18
    level1 = {101}

    # A fast drag across the row: a press on its first tile, then moves 50 pixels apart, about two
    # tiles, with no waiting between them; every tile of the row is painted all the same.
    x, y = (int(v) for v in screen.cell_centre(41))
    end = int(screen.cell_centre(58)[0])
    moves = ["mousemove", str(x), str(y), "mousedown", "1"]
    for step in range(x + 50, end, 50):
        moves += ["mousemove", str(step), str(y)]
    moves += ["mousemove", str(end), str(y), "mouseup", "1"]
    screen.xdotool(*moves)
    screen.wait_until_cells(grid(row), "the row painted by a fast drag")

    # Two Adds, the first level painted; then Alt+Left from the caption box shows level 2 of 3.
    screen.click(408, 292)
    screen.wait_until_cells(grid(set()), "the new blank level 1")
    screen.drag([101], RED)
    screen.click(408, 292)
    screen.wait_until_cells(grid(set()), "the new blank level 2")
    screen.click(240, 321)
    screen.keys("alt+Left")
    screen.wait_until_cells(grid(level1), "level 1 after Alt+Left")
    # The status bar's "Level 2 of 3" cannot be read from pixels: this screenshot is for a person.
    screen.save_screenshot("editor-e2e-level-2-of-3.png")

    # Level 0 copied as text, pasted into a new level after it, the pack saved with Ctrl+S.
    screen.keys("alt+Home")
    screen.wait_until_cells(grid(row), "level 0 after Alt+Home")
    screen.keys("ctrl+shift+c")
    screen.click(408, 292)
    screen.wait_until_cells(grid(set()), "the new blank level 1")
    screen.keys("ctrl+shift+v")
    screen.wait_until_cells(grid(row), "level 0 pasted into level 1")
    screen.keys("ctrl+s")
    screen.wait_for_dialog("Save")
    screen.type("COPIED")
    screen.keys("Return")
    path = os.path.join(workdir, "COPIED.8xp")
    caption = b"Quilvo Level File"
    expected = expected_file(b"COPIED", caption, [row, row, level1, set()])

    def saved():
        if not os.path.exists(path):
            return False, "no file"
        with open(path, "rb") as f:
            data = f.read()
        return data == expected, data.hex()
    wait_for(f"{path} holding {expected.hex()}", saved)
    with open(path, "rb") as f:
        data = f.read()
    # The pasted level's record is the copied level's, byte for byte: records follow the 74 bytes
    # before the payload, its 9-byte signature, the caption with its 0 and the last level index.
    first = 74 + 9 + len(caption) + 1 + 1
    if data[first + 21:first + 42] != data[first:first + 21]:
        raise Failure("the pasted level's record differs from the copied level's")


def find_thumbnails(screen):
    """The level overview's thumbnails on the screen: the first one's top-left pixel, the pitch
    between neighbours across and down, and how many a line holds. Each thumbnail is a block of
    the levels' two colours (its ring blank), right of the level area."""
    width, pixels = screen.screenshot()
    def colour(x, y):
        i = 3 * (y * width + x)
        return tuple(pixels[i:i + 3])
    def tile(x, y):
        return colour(x, y) in (NAVY, RED)
    area_right = screen.left + GRID_ORIGIN + 20 * CELL_PITCH + 20
    first = None
    for y in range(screen.top, screen.top + 200):
        xs = [x for x in range(area_right, min(width, area_right + 400)) if tile(x, y)]
        if xs:
            first = (xs[0], y)
            break
    if not first:
        raise Failure("no thumbnail found right of the level area")
    x0, y0 = first
    x = x0
    while tile(x, y0 + 2):
        x += 1
    across = next((x1 for x1 in range(x, x + 60) if tile(x1, y0 + 2)), None)
    y = y0
    while tile(x0 + 2, y):
        y += 1
    down = next((y1 for y1 in range(y, y + 60) if tile(x0 + 2, y1)), None)
    if across is None or down is None:
        raise Failure(f"the thumbnails' grid was not found from {first}")
    columns = 1
    while tile(x0 + columns * (across - x0) + 2, y0 + 2):
        columns += 1
    return x0, y0, across - x0, down - y0, columns


def overview_scenario(screen, workdir):
    """The level overview with the real mouse: a click shows a level, Shift+click selects a run,
    Ctrl+click adds a level, Delete in the overview deletes the selected ones, and a drag moves a
    level; the saved file holds the levels in their new order."""
    # Ten levels, level j with tile 21 + j painted, opened with Ctrl+O.
    levels = [{21 + j} for j in range(10)]
    with open(os.path.join(workdir, "PACK10.8xp"), "wb") as f:
        f.write(expected_file(b"PACK10", b"Overview", levels))
    screen.click(240, 321)
    screen.keys("ctrl+o")
    screen.wait_for_dialog("Open")
    screen.type("PACK10.8xp")
    screen.keys("Return")
    screen.wait_for_title("PACK10.8xp \u2014 Quilvo Level Editor")
    screen.wait_until_cells(grid(levels[0]), "level 0 of the opened pack")
    time.sleep(0.3)  # the overview draws its thumbnails
    x0, y0, across, down, columns = find_thumbnails(screen)

    def middle(level):
        return (str(x0 + across * (level % columns) + 40), str(y0 + down * (level // columns) + 22))

    def left_edge(level):
        return (str(x0 + across * (level % columns) + 4), str(y0 + down * (level // columns) + 22))

    def click(level, modifier=None):
        if modifier:
            screen.xdotool("mousemove", *middle(level), "keydown", modifier, "click", "1",
                           "keyup", modifier)
        else:
            screen.xdotool("mousemove", *middle(level), "click", "1")

    # A click shows the level; Shift+click selects the run from it; Delete takes the run out and
    # one Ctrl+Z brings it all back.
    click(3)
    screen.wait_until_cells(grid(levels[3]), "level 3 after a click on its thumbnail")
    click(5, "shift")
    screen.wait_until_cells(grid(levels[5]), "level 5 after a Shift+click")
    screen.keys("Delete")
    screen.wait_until_cells(grid(levels[6]), "the level after the deleted run")
    screen.save_screenshot("e2e-overview-run-deleted.png")
    screen.keys("ctrl+z")
    screen.wait_until_cells(grid(levels[5]), "the run back after one undo")

    # A drag of level 0's thumbnail to the gap before level 3's: 1, 2, 0, 3, ...
    start = middle(0)
    end = left_edge(3)
    screen.xdotool("mousemove", *start, "mousedown", "1")
    steps = 8
    for step in range(1, steps + 1):
        x = int(start[0]) + (int(end[0]) - int(start[0])) * step // steps
        y = int(start[1]) + (int(end[1]) - int(start[1])) * step // steps
        screen.xdotool("mousemove", str(x), str(y))
        time.sleep(0.03)
    screen.save_screenshot("e2e-overview-dragging.png")
    screen.xdotool("mouseup", "1")
    screen.wait_until_cells(grid(levels[0]), "the dragged level shown where it was dropped")
    order = [1, 2, 0] + list(range(3, 10))

    # A click and a Ctrl+click select two levels apart; Delete takes both.
    click(7)
    screen.wait_until_cells(grid(levels[order[7]]), "the level at position 7")
    click(9, "ctrl")
    screen.wait_until_cells(grid(levels[order[9]]), "the level at position 9 after a Ctrl+click")
    screen.keys("Delete")
    order = [n for i, n in enumerate(order) if i not in (7, 9)]

    screen.keys("ctrl+s")
    screen.wait_for_dialog("Save")
    screen.keys("ctrl+a")
    screen.type("MOVED")
    screen.keys("Return")
    path = os.path.join(workdir, "MOVED.8xp")
    expected = expected_file(b"MOVED", b"Overview", [levels[n] for n in order])
    def saved():
        if not os.path.exists(path):
            return False, "no file"
        with open(path, "rb") as f:
            data = f.read()
        return data == expected, data.hex()
    wait_for(f"{path} with the levels in the order {order}", saved)


SCENARIOS = (scenario, scenario_hostile_input, level_scenario, overview_scenario)


def main():
    if len(sys.argv) < 2:
        sys.exit(__doc__)
    editor = os.path.abspath(sys.argv[1])
    artifacts = os.path.abspath(sys.argv[2] if len(sys.argv) > 2 else ".")
    close_tool = os.path.abspath(sys.argv[3] if len(sys.argv) > 3 else "close_window")
    for tool in ("Xvfb", "xdotool", "import", "xclip"):
        if not shutil.which(tool):
            sys.exit(f"editor_e2e: {tool} is not installed")
    passed = 0
    for run_scenario in SCENARIOS:  # each on an editor and a folder of its own
        workdir = tempfile.mkdtemp(prefix="quilvo-e2e-")
        screen = None
        try:
            screen = Screen(editor, workdir, artifacts, close_tool)
            run_scenario(screen, workdir)
            passed += 1
        except Failure as failure:
            shot = screen.save_failure_screenshot() if screen else None
            print(f"editor_e2e: {run_scenario.__name__} FAILED: {failure}", file=sys.stderr)
            if shot:
                print(f"editor_e2e: screenshot saved to {shot}", file=sys.stderr)
            print(f"editor_e2e: {passed} passed, 1 failed")
            sys.exit(1)
        finally:
            if screen:
                screen.close()
            shutil.rmtree(workdir, ignore_errors=True)
    print(f"editor_e2e: {passed} passed, 0 failed")


if __name__ == "__main__":
    main()
