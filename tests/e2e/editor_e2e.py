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
OUTLINE = (224, 224, 224)  # the frame around the tile under the pointer
PREVIEW_RED = (255, 127, 127)  # a shape being dragged, where it will paint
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

    def __init__(self, editor, workdir, artifacts, close_tool, env=None):
        self.close_tool = close_tool
        self.artifacts = artifacts
        self.editor_binary = editor
        self.workdir = workdir
        read_end, write_end = os.pipe()
        # As a desktop's X server does, this one never resets itself when its last client leaves
        # (here, between one xdotool call and the next): an editor connecting while it reset was
        # now and then refused ("could not connect to display"). What it says goes beside the
        # editors' output.
        self.outputs = os.path.join(workdir, ".editor-output")
        os.makedirs(self.outputs, exist_ok=True)
        with open(os.path.join(self.outputs, "xvfb.txt"), "wb") as log:
            self.xvfb = subprocess.Popen(
                ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten",
                 "tcp", "-noreset"],
                pass_fds=(write_end,), stdout=log, stderr=subprocess.STDOUT)
        os.close(write_end)
        with os.fdopen(read_end) as displays:
            number = displays.readline().strip()
        if not number:
            raise Failure("Xvfb did not start")
        # Qt's file dialog writes its history under XDG_CONFIG_HOME, and the editor keeps its
        # recovery copies under XDG_STATE_HOME: both in the work folder.
        self.env = dict(os.environ, DISPLAY=":" + number, QT_QPA_PLATFORM="xcb",
                        XDG_CONFIG_HOME=os.path.join(workdir, ".config"),
                        XDG_STATE_HOME=os.path.join(workdir, ".state"))
        self.env.pop("WAYLAND_DISPLAY", None)
        # Without a session bus, D-Bus would fork to start one while the editor's threads run,
        # and under AddressSanitizer the child can hang for good in malloc: a bus address that
        # fails at once instead.
        self.env.setdefault("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + os.path.join(workdir, "no-bus"))
        self.env.update(env or {})
        self.editors = []  # every editor started, for the clean-up
        self.main_windows = []
        try:
            self.start_editor()
        except BaseException:
            self.close()
            raise

    def start_editor(self, asks_at_once=False):
        """Starts an editor on this display and makes it the one that input goes to; any editor
        started before keeps running."""
        known = set(run("xdotool", "search", "--onlyvisible", "--name", ".", env=self.env,
                        check=False).split())
        # Its output goes to a file of its own, out of the file dialogs' sight, to be shown when
        # its window never comes.
        output = os.path.join(self.outputs, f"editor-{len(self.editors) + 1}.txt")
        with open(output, "wb") as log:
            self.editor = subprocess.Popen([self.editor_binary], cwd=self.workdir, env=self.env,
                                           stdout=log, stderr=subprocess.STDOUT)
        self.editors.append(self.editor)
        try:
            self.window = wait_for("the editor's window", lambda: self._find_window(known))
        except Failure as failure:
            state = ("still running" if self.editor.poll() is None
                     else f"ended with {self.editor.returncode}")
            if self.xvfb.poll() is not None:
                state += f", and Xvfb ended with {self.xvfb.returncode}"
            with open(output, "rb") as log:
                said = log.read()[-2000:].decode("utf-8", "replace").strip()
            raise Failure(f"{failure}; the editor is {state}; it wrote: {said or 'nothing'}") from None
        self.main_windows.append(self.window)
        geometry = run("xdotool", "getwindowgeometry", "--shell", self.window, env=self.env)
        values = dict(line.split("=", 1) for line in geometry.split())
        self.left = int(values["X"])
        self.top = wait_for("the grid drawn", lambda: self._grid_top(int(values["Y"]),
                                                                   int(values["HEIGHT"])))
        self.wait_until_cells({0: NAVY, 219: NAVY}, "the grid drawn")
        # An editor that asks a question first takes no pointer until it is answered.
        if not asks_at_once:
            self._wait_for_pointer()

    def _wait_for_pointer(self):
        """Waits until the editor follows the pointer: it outlines the tile under it, in light grey
        along the inside of the cell's border. Until then a press may come before the window
        takes input."""
        x = self.left + GRID_ORIGIN + CELL_PITCH + 12
        y = self.top + GRID_ORIGIN + CELL_PITCH + 1
        def outlined():
            # From another tile each time: a pointer that stays put tells the window nothing new.
            self.xdotool("mousemove", *self.cell_centre(22), "mousemove", *self.cell_centre(21))
            width, pixels = self.screenshot()
            i = 3 * (y * width + x)
            return tuple(pixels[i:i + 3]) == OUTLINE, tuple(pixels[i:i + 3])
        wait_for("the outline under the pointer", outlined)
        self.xdotool("mousemove", "0", "0")

    def kill_editor(self):
        """Ends the editor at once, as a crash or a power cut would: no clean-up of its own."""
        self.editor.kill()
        self.editor.wait(timeout=WAIT_SECONDS)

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

    def _find_window(self, known):
        """The new editor's main window: of the windows titled like it and not there before, the
        largest, so that a question it asks at once is not taken for it."""
        found = [w for w in run("xdotool", "search", "--onlyvisible", "--name",
                                "^Quilvo Level Editor$", env=self.env, check=False).split()
                 if w not in known]
        def area(window):
            geometry = run("xdotool", "getwindowgeometry", "--shell", window, env=self.env,
                           check=False)
            values = dict(line.split("=", 1) for line in geometry.split() if "=" in line)
            return int(values.get("WIDTH", 0)) * int(values.get("HEIGHT", 0))
        largest = max(found, key=area) if found else None
        return largest is not None and area(largest) > 400 * 300, largest

    def close(self):
        for process in self.editors + [self.xvfb]:
            if process.poll() is not None:
                continue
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

    def message_boxes(self):
        """The visible windows titled like the editor that are none of the editors' main windows."""
        found = run("xdotool", "search", "--onlyvisible", "--name", "^Quilvo Level Editor$",
                    env=self.env, check=False).split()
        return [w for w in found if w not in self.main_windows]

    def wait_for_message(self):
        """Waits for a message box: a window titled like the editor that is not its main window."""
        boxes = wait_for("a message box", lambda: (bool(self.message_boxes()),
                                                   self.message_boxes()))
        # Without a window manager nothing settles which window has the keyboard: the main window
        # asks for it when it is shown, and may get it after the box did. The box is given it.
        run("xdotool", "windowfocus", "--sync", boxes[-1], env=self.env, check=False)
        time.sleep(0.2)

    def answer_message(self, key):
        """Answers the message box shown with a key, until it is gone: without a window manager
        a key can reach the main window instead, which the box blocks, and is then lost."""
        def answered():
            boxes = self.message_boxes()
            if not boxes:
                return True, None
            run("xdotool", "windowfocus", "--sync", boxes[-1], env=self.env, check=False)
            self.keys(key)
            time.sleep(0.3)
            return not self.message_boxes(), boxes
        wait_for("the message box answered", answered)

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


def wait_for_file(path, expected, what=None):
    """Waits until the file at path holds exactly the bytes expected."""
    def holds():
        if not os.path.exists(path):
            return False, "no file"
        with open(path, "rb") as f:
            data = f.read()
        return data == expected, data.hex()
    wait_for(what or f"{path} holding {expected.hex()}", holds)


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
    wait_for_file(path, expected)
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
    wait_for_file(path, expected)
    with open(path, "rb") as f:
        data = f.read()
    # The pasted level's record is the copied level's, byte for byte: records follow the 74 bytes
    # before the payload, its 9-byte signature, the caption with its 0 and the last level index.
    first = 74 + 9 + len(caption) + 1 + 1
    if data[first + 21:first + 42] != data[first:first + 21]:
        raise Failure("the pasted level's record differs from the copied level's")


def tools_scenario(screen, workdir):
    """The drawing tools and the grid's keyboard, as a new user tries them."""
    interior = {20 * row + column for row in range(1, 10) for column in range(1, 19)}
    outline = {t for t in interior if t // 20 in (1, 9) or t % 20 in (1, 18)}
    row3 = set(range(61, 79))

    # A click on the grid's ring paints nothing and gives the grid the focus, where R is the
    # Rectangle tool. A drag from the interior's top-left tile to its bottom-right shows the
    # outline as a preview, and the release paints exactly its 50 tiles.
    screen.xdotool("mousemove", *screen.cell_centre(0), "click", "1")
    screen.keys("r")
    screen.xdotool("mousemove", *screen.cell_centre(21), "mousedown", "1")
    screen.xdotool("mousemove", *screen.cell_centre(109))
    screen.xdotool("mousemove", *screen.cell_centre(198))
    screen.wait_until_cells({t: PREVIEW_RED if t in outline else NAVY for t in range(220)},
                            "the rectangle's preview")
    screen.xdotool("mouseup", "1")
    screen.wait_until_cells(grid(outline), "the rectangle's 50 tiles")
    if len(outline) != 50:
        raise Failure(f"the outline has {len(outline)} tiles")

    # F, and a click on the blank tile in the middle: the whole inside is painted.
    screen.keys("f")
    screen.xdotool("mousemove", *screen.cell_centre(109), "click", "1")
    screen.wait_until_cells(grid(interior), "the inside filled")

    # Ctrl+Z twice: blank again.
    screen.keys("ctrl+z", "ctrl+z")
    screen.wait_until_cells(grid(set()), "the fill and the rectangle undone")

    # L, and a drag along row 3 from a painted tile: the row is painted, not cleared. Escape during
    # a drag gives the line up.
    screen.keys("t")
    screen.xdotool("mousemove", *screen.cell_centre(61), "click", "1")
    screen.wait_until_cells({61: RED}, "a tile painted with the Toggle Pen")
    screen.keys("l")
    screen.xdotool("mousemove", *screen.cell_centre(101), "mousedown", "1")
    screen.xdotool("mousemove", *screen.cell_centre(118))
    screen.wait_until_cells({101: PREVIEW_RED, 118: PREVIEW_RED}, "the line's preview")
    screen.xdotool("key", "Escape")  # --clearmodifiers would let the button go first
    screen.wait_until_cells({101: NAVY, 118: NAVY}, "the line given up")
    screen.xdotool("mouseup", "1")
    screen.drag([61, 70, 78], PREVIEW_RED)
    screen.wait_until_cells(grid(row3), "row 3 painted by a line from a painted tile")

    # With the Eraser, a drag clears.
    screen.keys("e")
    screen.drag([61, 65, 70], NAVY)
    left_cleared = set(range(71, 79))
    screen.wait_until_cells(grid(left_cleared), "the row's first ten tiles cleared")

    # A click on the grid, then "zz": the caption is unchanged (checked in the saved file).
    screen.xdotool("mousemove", *screen.cell_centre(143), "click", "1")  # an eraser's click
    screen.type("zz")

    # With only the keyboard: from the caption box Tab goes to the grid, where the cursor is on the
    # tile last clicked; B for the Pen, two arrows and Space paint the tile beside it.
    screen.click(240, 321)
    screen.keys("Tab", "Tab", "Tab", "Tab", "b", "Right", "Down", "space")
    keyed = 143 + 1 + 20
    screen.wait_until_cells(grid(left_cleared | {keyed}), "the tile painted from the keyboard")

    screen.keys("ctrl+s")
    screen.wait_for_dialog("Save")
    screen.type("TOOLS")
    screen.keys("Return")
    path = os.path.join(workdir, "TOOLS.8xp")
    expected = expected_file(b"TOOLS", b"Quilvo Level File", [left_cleared | {keyed}])
    wait_for_file(path, expected, f"{path} with the caption as it was")
    screen.save_screenshot("editor-e2e-tools.png")


def recovery_copies(workdir):
    """The recovery copies in the editor's state folder, each as (header lines, the .8xp)."""
    folder = os.path.join(workdir, ".state", "quilvo-editor", "recovery")
    copies = []
    for name in sorted(os.listdir(folder)) if os.path.isdir(folder) else []:
        if name.endswith(".recovery"):
            with open(os.path.join(folder, name), "rb") as f:
                header, _, pack = f.read().partition(b"\n\n")
            copies.append((header.decode().split("\n"), pack))
    return copies


def saving_and_recovery_scenario(screen, workdir):
    """Save As, then quiet saves; a crash after a change, and the copy recovered at the next
    start; the file rewritten by another program while the editor shows it."""
    caption = b"Quilvo Level File"
    path = os.path.join(workdir, "LEVELS1.8xp")

    # Three levels, the middle one painted, saved as LEVELS1: Save As walks to the last level.
    screen.drag([21], RED)
    screen.click(408, 292)
    screen.wait_until_cells(grid(set()), "the new blank level 1")
    screen.click(408, 292)
    screen.wait_until_cells(grid(set()), "the new blank level 2")
    screen.click(240, 321)
    screen.keys("alt+Left")
    screen.wait_until_cells(grid(set()), "level 1")
    screen.drag([101], RED)
    screen.keys("ctrl+shift+s")
    screen.wait_for_dialog("Save")
    screen.type("LEVELS1")
    screen.keys("Return")
    wait_for_file(path, expected_file(b"LEVELS1", caption, [{21}, {101}, set()]))
    screen.wait_for_title("LEVELS1.8xp \u2014 Quilvo Level Editor")

    # Level 1 painted again and saved with Ctrl+S: no window, the tiles in the file, the mark
    # gone and level 1 still shown.
    screen.click(240, 321)
    screen.keys("alt+Left")
    screen.wait_until_cells(grid({101}), "level 1 again")
    screen.drag([102], RED)
    screen.wait_for_title("LEVELS1.8xp* \u2014 Quilvo Level Editor")
    screen.keys("ctrl+s")
    wait_for_file(path, expected_file(b"LEVELS1", caption, [{21}, {101, 102}, set()]))
    screen.wait_for_title("LEVELS1.8xp \u2014 Quilvo Level Editor")
    time.sleep(1)
    if screen.message_boxes() or run("xdotool", "search", "--onlyvisible", "--name", "^Save$",
                                     env=screen.env, check=False).split():
        raise Failure("Ctrl+S of a pack with a file opened a window")
    screen.wait_until_cells(grid({101, 102}), "level 1 shown after Ctrl+S")
    screen.save_screenshot("e2e-quiet-save.png")

    # Painted again; 4 seconds later the copy holds it; then the editor is killed.
    screen.drag([103], RED)
    time.sleep(4)
    recovered = expected_file(b"LEVELS1", caption, [{21}, {101, 102, 103}, set()])
    def copy_written():
        copies = recovery_copies(workdir)
        return (len(copies) == 1 and copies[0][1] == recovered and
                copies[0][0][1:3] == ["original " + path, "level 1"]), copies
    wait_for("one recovery copy of the painted pack", copy_written)
    screen.kill_editor()

    # The next start asks; Recover (the default) shows the painted level with the mark.
    screen.start_editor(asks_at_once=True)
    screen.wait_for_message()
    screen.save_screenshot("e2e-recovery-question.png")
    screen.answer_message("Return")
    screen.wait_for_title("LEVELS1.8xp* \u2014 Quilvo Level Editor")
    screen.wait_until_cells(grid({101, 102, 103}), "the recovered level 1")
    screen.save_screenshot("e2e-recovered.png")

    # Another program rewrites the file: the editor asks about reloading, which would discard the
    # recovered changes; Keep (the default then) keeps them. The question waits for the window to
    # be active, which without a window manager takes a click.
    screen.click(240, 321)
    rewritten = expected_file(b"LEVELS1", caption, [{21}])
    with open(os.path.join(workdir, "rewritten.8xp"), "wb") as f:
        f.write(rewritten)
    subprocess.run(["sh", "-c", 'cat rewritten.8xp > LEVELS1.8xp'], cwd=workdir, check=True,
                   timeout=WAIT_SECONDS)
    screen.wait_for_message()
    screen.save_screenshot("e2e-reload-question.png")
    screen.answer_message("Return")
    screen.wait_until_cells(grid({101, 102, 103}), "the recovered level kept")

    # Saving now asks before replacing the newer file; Cancel leaves it.
    screen.click(240, 321)
    screen.keys("ctrl+s")
    screen.wait_for_message()
    screen.answer_message("Escape")
    with open(path, "rb") as f:
        if f.read() != rewritten:
            raise Failure("the newer file was replaced although the question was cancelled")

    # Closing and discarding leaves no copy behind.
    screen.close_window()
    screen.wait_for_dialog("Quilvo Level Editor")
    screen.keys("Tab", "space")
    wait_for("the editor to end after Discard", lambda: (screen.editor.poll() is not None, None))
    if recovery_copies(workdir):
        raise Failure("a recovery copy was left after Discard")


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

    screen.keys("ctrl+shift+s")
    screen.wait_for_dialog("Save")
    screen.keys("ctrl+a")
    screen.type("MOVED")
    screen.keys("Return")
    path = os.path.join(workdir, "MOVED.8xp")
    expected = expected_file(b"MOVED", b"Overview", [levels[n] for n in order])
    wait_for_file(path, expected, f"{path} with the levels in the order {order}")


# Each scenario with the environment its editor starts in. One starts with every start-up step on
# the main thread, as QUILVO_EARLY_START=0 asks.
SCENARIOS = ((scenario, {}), (scenario_hostile_input, {}),
             (level_scenario, {"QUILVO_EARLY_START": "0"}), (tools_scenario, {}),
             (saving_and_recovery_scenario, {}), (overview_scenario, {}))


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
    for run_scenario, variables in SCENARIOS:  # each on an editor and a folder of its own
        workdir = tempfile.mkdtemp(prefix="quilvo-e2e-")
        screen = None
        try:
            screen = Screen(editor, workdir, artifacts, close_tool, variables)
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
