#!/usr/bin/env python3
"""Recovery copies between real editor processes on an X server of their own (Xvfb, driven with
xdotool): an editor killed after a change, two editors at once, a clean close.

Usage: recovery_process_test.py EDITOR CLOSE_WINDOW_TOOL"""

import os
import shutil
import sys
import tempfile
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))
import editor_e2e as e2e  # noqa: E402  (the Screen and the expected file bytes)

EDITOR = None
CLOSE_TOOL = None
RED = e2e.RED
# The editor writes its copy within 3 s of the last change; a sanitizer build runs slower.
COPY_SECONDS = max(3.5, 1.75 * float(os.environ.get("QUILVO_E2E_WAIT_SCALE", "1")))


class RecoveryProcesses(unittest.TestCase):
    def setUp(self):
        self.workdir = tempfile.mkdtemp(prefix="quilvo-recovery-")
        self.folder = os.path.join(self.workdir, ".state", "quilvo-editor", "recovery")
        self.screen = e2e.Screen(EDITOR, self.workdir, self.workdir, CLOSE_TOOL)

    def tearDown(self):
        self.screen.close()
        shutil.rmtree(self.workdir, ignore_errors=True)

    def files(self, suffix):
        if not os.path.isdir(self.folder):
            return []
        return sorted(name for name in os.listdir(self.folder) if name.endswith(suffix))

    def wait_for_copies(self, count, seconds=COPY_SECONDS):
        """Waits, from the last change, for that many copies; the editor writes within 3 s."""
        e2e.wait_for(f"{count} recovery copies", lambda: (
            len(self.files(".recovery")) == count, self.files(".recovery")), seconds)

    def paint(self, tile):
        self.screen.drag([tile], RED)

    def expect_no_question(self):
        time.sleep(1.5)
        self.assertEqual(self.screen.message_boxes(), [])

    def answer(self, key):
        self.screen.wait_for_message()
        self.screen.answer_message(key)

    def test_a_killed_editors_changes_are_recovered_exactly(self):
        self.paint(21)
        self.paint(22)
        self.screen.click(240, 321)
        self.screen.keys("ctrl+a")
        self.screen.type("Lost?")
        self.wait_for_copies(1)
        self.screen.kill_editor()

        self.screen.start_editor(asks_at_once=True)
        self.answer("Return")  # Recover, the default
        self.screen.wait_for_title("Quilvo Level Editor*")
        self.screen.wait_until_cells(e2e.grid({21, 22}), "the recovered level")
        self.assertEqual(len(self.files(".recovery")), 1)  # the copy is the new editor's now

        # Saved, the pack is the one the killed editor had, byte for byte.
        self.screen.click(240, 321)
        self.screen.keys("ctrl+s")
        self.screen.wait_for_dialog("Save")
        self.screen.type("RECOVERD")
        self.screen.keys("Return")
        e2e.wait_for_file(os.path.join(self.workdir, "RECOVERD.8xp"),
                          e2e.expected_file(b"RECOVERD", b"Lost?", [{21, 22}]))
        self.wait_for_copies(0, 2)

    def test_two_editors_keep_their_own_copies_and_a_new_one_asks_only_about_the_dead(self):
        self.paint(21)  # editor A
        self.wait_for_copies(1)
        self.screen.start_editor()  # B, with A running: nothing to ask
        self.expect_no_question()
        self.paint(41)
        self.wait_for_copies(2)
        first_editor = self.screen.editors[0]
        first_editor.kill()
        first_editor.wait(timeout=10)

        self.screen.start_editor(asks_at_once=True)  # C: asks about A's copy alone
        self.answer("Return")
        self.screen.wait_until_cells(e2e.grid({21}), "A's pack recovered")
        self.screen.editors[1].kill()  # B
        self.screen.editors[1].wait(timeout=10)

        self.screen.start_editor(asks_at_once=True)  # D: asks about B's copy; Not Now keeps it
        self.answer("Escape")
        self.screen.wait_until_cells(e2e.grid(set()), "a new pack after Not Now")
        self.assertEqual(len(self.files(".recovery")), 2)  # C's (A's) and B's
        self.screen.click(240, 321)  # the focus back, without a window manager
        self.screen.keys("ctrl+q")
        e2e.wait_for("D to end", lambda: (self.screen.editor.poll() is not None, None))
        self.assertEqual(len(self.files(".recovery")), 2)

    def test_a_clean_close_leaves_no_copy(self):
        # Discard at the question before closing.
        self.paint(21)
        self.wait_for_copies(1)
        self.screen.close_window()
        self.screen.wait_for_dialog("Quilvo Level Editor")
        self.screen.keys("Tab", "space")
        e2e.wait_for("the editor to end", lambda: (self.screen.editor.poll() is not None, None))
        self.assertEqual(self.files(".recovery"), [])
        self.assertEqual(self.files(".lock"), [])

        # Saved, then quit.
        self.screen.start_editor()
        self.expect_no_question()
        self.paint(21)
        self.wait_for_copies(1)
        self.screen.keys("ctrl+s")
        self.screen.wait_for_dialog("Save")
        self.screen.type("CLEAN")
        self.screen.keys("Return")
        self.wait_for_copies(0, 2)
        self.screen.click(240, 321)
        self.screen.keys("ctrl+q")
        e2e.wait_for("the editor to end", lambda: (self.screen.editor.poll() is not None, None))
        self.assertEqual(self.files(".recovery"), [])
        self.assertEqual(self.files(".lock"), [])


if __name__ == "__main__":
    EDITOR, CLOSE_TOOL = (os.path.abspath(path) for path in sys.argv[1:3])
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=2)
