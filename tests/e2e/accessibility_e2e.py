#!/usr/bin/python3
"""The editor as a screen reader follows it: the built editor in a real X window with Qt's AT-SPI
bridge on, read through AT-SPI (Debian's python3-gi and gir1.2-atspi-2.0) while xdotool types, as
Orca would read it. Run inside a session bus of its own (dbus-run-session), on which the
accessibility bus is started as a desktop starts it.

Usage: dbus-run-session -- accessibility_e2e.py EDITOR_BINARY QUILVO_PACK_BINARY
Every wait polls and is bounded; a failure says what was expected and what was seen."""

import os
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

WAIT_SECONDS = 15 * float(os.environ.get("QUILVO_E2E_WAIT_SCALE", "1"))
BLANK = "\n".join(["." * 18] * 9)
THREE_LEVELS = ("Quilvo level pack 1\nCaption: Heard\n\n" +
                "\n\n".join(f"Level {n}\n{BLANK}" for n in (1, 2, 3)) + "\n")


class Failure(Exception):
    pass


def pump(seconds):
    """Lets AT-SPI's events arrive for so long."""
    until = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < until:
        while context.pending():
            context.iteration(False)
        time.sleep(0.01)


def wait_for(what, probe):
    until = time.monotonic() + WAIT_SECONDS
    seen = None
    while time.monotonic() < until:
        ok, seen = probe()
        if ok:
            return seen
        pump(0.05)
    raise Failure(f"waited {WAIT_SECONDS} s for {what}; last seen: {seen}")


def find(node, role, name, depth=0):
    """The first accessible of that role and name under node, or None."""
    try:
        if node.get_role_name() == role and node.get_name() == name:
            return node
        if depth > 8 or node.get_role_name() in ("table", "list", "menu bar"):
            return None
        for i in range(node.get_child_count()):
            found = find(node.get_child_at_index(i), role, name, depth + 1)
            if found:
                return found
    except GLib.Error:
        return None
    return None


def find_menu_bar(node, depth=0):
    """The window's menu bar under node, or None."""
    if node.get_role_name() == "menu bar":
        return node
    if depth > 4:
        return None
    for i in range(node.get_child_count()):
        found = find_menu_bar(node.get_child_at_index(i), depth + 1)
        if found:
            return found
    return None


def spoken(node):
    """What a screen reader says of a cell: its name and its state."""
    return f"{node.get_name()}, {node.get_description()}"


class Editor:
    def __init__(self, editor, workdir):
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten",
             "tcp", "-noreset"], pass_fds=(write_end,), stderr=subprocess.DEVNULL)
        os.close(write_end)
        with os.fdopen(read_end) as displays:
            number = displays.readline().strip()
        if not number:
            raise Failure("Xvfb did not start")
        # The bridge on, as with a screen reader running.
        self.env = dict(os.environ, DISPLAY=":" + number, QT_QPA_PLATFORM="xcb",
                        QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                        XDG_CONFIG_HOME=os.path.join(workdir, ".config"),
                        XDG_STATE_HOME=os.path.join(workdir, ".state"))
        self.env.pop("WAYLAND_DISPLAY", None)
        self.process = subprocess.Popen([editor, os.path.join(workdir, "LEVELS1.8xp")], cwd=workdir,
                                        env=self.env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)

    def xdotool(self, *args):
        subprocess.run(["xdotool", *args], env=self.env, check=True, capture_output=True)

    def keys(self, *keys):
        for key in keys:
            self.xdotool("key", "--clearmodifiers", key)
            pump(0.15)

    def close(self):
        self.process.kill()
        self.process.wait()
        self.xvfb.kill()
        self.xvfb.wait()


class Heard:
    """The focus and state changes that AT-SPI reports, as a screen reader takes them in."""

    def __init__(self):
        self.events = []
        self.listener = Atspi.EventListener.new(self._told)
        self.listener.register("object:state-changed:focused")
        self.listener.register("object:state-changed:checked")
        # The status bar's notes: announced from Qt 6.8 on, before that a label's new name.
        self.listener.register("object:announcement")
        self.listener.register("object:property-change:accessible-name")

    def _told(self, event):
        source = event.source
        if event.type.startswith("object:announcement"):
            self.events.append((event.type, "", str(event.any_data), ""))
            return
        if event.type.startswith("object:property-change"):
            try:
                self.events.append((event.type, source.get_role_name(), source.get_name(), ""))
            except GLib.Error:
                pass
            return
        if event.detail1 != 1:
            return
        try:
            self.events.append((event.type, source.get_role_name(), source.get_name(),
                                source.get_description()))
        except GLib.Error:
            pass

    def focused(self):
        return [(role, name, description) for kind, role, name, description in self.events
                if kind.endswith("focused")]

    def clear(self):
        pump(0.3)
        self.events.clear()


def check(editor):
    Atspi.init()
    heard = Heard()

    def application():
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app and app.get_name() == "quilvo-editor":
                return True, app
        return False, None

    app = wait_for("the editor on the accessibility bus", application)
    grid = wait_for("the level grid", lambda: (bool(find(app, "table", "Level grid")),
                                                find(app, "table", "Level grid")))
    scroller = find(app, "scroll bar", "Level")
    caption = find(app, "text", "Caption")
    if not scroller or not caption:
        raise Failure("the scroll bar named Level and the caption box named Caption")
    if grid.get_child_count() != 162:
        raise Failure(f"a table of 162 interior cells, not {grid.get_child_count()}")
    rows, columns = Atspi.Table.get_n_rows(grid), Atspi.Table.get_n_columns(grid)
    if (rows, columns) != (9, 18):
        raise Failure(f"9 rows of 18 columns, not {rows} x {columns}")

    # Tab from the caption box, where the focus starts, to the grid; then arrows and Space.
    window = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name",
                             "LEVELS1.8xp"], env=editor.env, capture_output=True, text=True,
                            check=True).stdout.split()[0]
    editor.xdotool("windowfocus", "--sync", window)
    wait_for("the caption box focused",
             lambda: (caption.get_state_set().contains(Atspi.StateType.FOCUSED), None))
    heard.clear()
    editor.keys("Tab", "Tab", "Tab", "Tab")
    wait_for("the grid's first cell focused",
             lambda: (heard.focused()[-1:] == [("table cell", "Row 1, column 1", "blank")],
                      heard.focused()))
    for column in (2, 3, 4):
        heard.clear()
        editor.keys("Right")
        expected = [("table cell", f"Row 1, column {column}", "blank")]
        wait_for(f"column {column} spoken", lambda: (heard.focused() == expected, heard.events))
    heard.clear()
    editor.keys("space")
    cell = Atspi.Table.get_accessible_at(grid, 0, 3)
    wait_for("the cell painted",
             lambda: (any(kind.endswith("checked") and name == "Row 1, column 4"
                          for kind, _, name, _ in heard.events)
                      and spoken(cell) == "Row 1, column 4, painted", heard.events))
    # Presented anew, as Orca speaks a focus and not a checked cell: "Row 1, column 4, painted".
    wait_for("the painted cell focused afresh",
             lambda: (("table cell", "Row 1, column 4", "painted") in heard.focused(),
                      heard.focused()))

    # A change of level from the scroll bar: its value is the level's number, and nothing else
    # takes the focus (no thumbnail of the overview).
    editor.keys("shift+Tab", "shift+Tab", "shift+Tab")
    wait_for("the scroll bar focused",
             lambda: (scroller.get_state_set().contains(Atspi.StateType.FOCUSED), None))
    heard.clear()
    editor.keys("Right")
    def value():
        return Atspi.Value.get_current_value(scroller)
    wait_for("level 2 as the scroll bar's value", lambda: (value() == 2, value()))
    pump(0.5)
    strays = [event for event in heard.focused() if event[1] != "scroll bar"]
    if strays:
        raise Failure(f"no focus outside the scroll bar on a change of level, yet {strays}")
    least, most = Atspi.Value.get_minimum_value(scroller), Atspi.Value.get_maximum_value(scroller)
    if (least, most) != (1, 3):
        raise Failure(f"levels 1 to 3, not {least} to {most}")

    # F6 goes round the window's parts to the tool bar, where the active tool is heard as checked.
    heard.clear()
    editor.keys("F6", "F6", "F6", "F6")
    wait_for("the active tool's button focused",
             lambda: ([event[:2] for event in heard.focused()[-1:]] == [("check box", "Toggle Pen")],
                      heard.focused()))
    tool = find(app, "check box", "Toggle Pen")
    if not tool or not tool.get_state_set().contains(Atspi.StateType.CHECKED):
        raise Failure("the active tool's button checked")

    # The Tools menu's items say which tool is active, and follow a choice made from the menu.
    menu_bar = find_menu_bar(app)
    if not menu_bar:
        raise Failure("the window's menu bar")

    def tool_items():
        titles = (menu_bar.get_child_at_index(i) for i in range(menu_bar.get_child_count()))
        tools = next((title for title in titles if title.get_name() == "Tools"), None)
        popup = tools.get_child_at_index(0) if tools else None
        if not popup:
            return {}
        items = (popup.get_child_at_index(i) for i in range(popup.get_child_count()))
        return {item.get_name(): item.get_state_set().contains(Atspi.StateType.CHECKED)
                for item in items}
    checked = tool_items()
    if checked.get("Toggle Pen") is not True or any(on for name, on in checked.items()
                                                    if name != "Toggle Pen"):
        raise Failure(f"the Toggle Pen alone checked in the Tools menu, not {checked}")
    editor.keys("alt+t", "p")
    wait_for("the Pen checked in the Tools menu",
             lambda: ([name for name, on in tool_items().items() if on] == ["Pen"], tool_items()))

    # The menu gone, so that the next key goes to the window again (a busy machine closes it late).
    def menus_showing():
        titles = (menu_bar.get_child_at_index(i) for i in range(menu_bar.get_child_count()))
        popups = (title.get_child_at_index(0) for title in titles if title.get_child_count())
        return [popup.get_name() for popup in popups
                if popup.get_state_set().contains(Atspi.StateType.SHOWING)]
    wait_for("the Tools menu closed", lambda: (not menus_showing(), menus_showing()))
    # And the window active again, with the keyboard focus back in it: a busy machine hands the
    # keyboard back from the menu late too, and a shortcut sent before then is lost.
    frame = app.get_child_at_index(0)
    def window_has_keys():
        states = frame.get_state_set()
        return (states.contains(Atspi.StateType.ACTIVE)
                and tool.get_state_set().contains(Atspi.StateType.FOCUSED))
    wait_for("the window active with the focus back on the tool bar",
             lambda: (window_has_keys(), frame.get_state_set().get_states()))
    pump(0.3)

    # A save is announced, as every note of the status bar is.
    heard.clear()
    editor.keys("ctrl+s")
    wait_for("the save announced",
             lambda: (any(kind in ("object:announcement", "object:property-change:accessible-name")
                          and name == "LEVELS1.8xp was saved"
                          for kind, _, name, _ in heard.events), heard.events))


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
        sys.exit("accessibility_e2e: run inside dbus-run-session")
    with tempfile.TemporaryDirectory(prefix="quilvo-a11y-") as workdir:
        text = os.path.join(workdir, "pack.txt")
        with open(text, "w", encoding="utf-8") as out:
            out.write(THREE_LEVELS)
        subprocess.run([sys.argv[2], "convert", text, os.path.join(workdir, "LEVELS1.8xp")],
                       check=True)
        editor = Editor(os.path.abspath(sys.argv[1]), workdir)
        try:
            check(editor)
        except Failure as failure:
            print(f"accessibility_e2e: FAILED: {failure}", file=sys.stderr)
            sys.exit(1)
        finally:
            editor.close()
    print("accessibility_e2e: passed")


if __name__ == "__main__":
    main()
