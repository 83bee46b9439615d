#!/usr/bin/env python3
"""The built editor as a process, started without a display: what it prints and how it exits.

Usage: command_line_process_test.py EDITOR VERSION
"""

import os
import subprocess
import sys
import unittest

EDITOR = None
VERSION = None
RUN_SECONDS = 20
NO_DISPLAY_LINE = ("quilvo-editor: no graphical session found (neither DISPLAY nor WAYLAND_DISPLAY "
                   "is set); start it from a desktop session.\n")


def environment(**overrides):
    """No display, and English unless the overrides name a language."""
    env = {name: value for name, value in os.environ.items()
           if name not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL",
                           "LC_MESSAGES")}
    env["LANG"] = "C.UTF-8"
    env.update(overrides)
    return env


def run(arguments, env):
    # A window that came up would wait for its user: the timeout turns that into a failure.
    return subprocess.run([EDITOR] + arguments, env=env, capture_output=True, text=True,
                          timeout=RUN_SECONDS, stdin=subprocess.DEVNULL)


class WithoutDisplay(unittest.TestCase):
    def test_answers_that_need_no_window(self):
        usage = "Usage: quilvo-editor [options] [FILE]\n"
        # (arguments, exit status, check of stdout, check of stderr)
        cases = [
            (["--help"], 0, lambda out: out.startswith(usage) and "--version" in out, ""),
            (["-h", "pack.8xp"], 0, lambda out: out.startswith(usage), ""),
            (["--version"], 0, lambda out: out == f"quilvo-editor {VERSION}\n", ""),
            (["pack.8xp", "-v"], 0, lambda out: out == f"quilvo-editor {VERSION}\n", ""),
            (["--bogus"], 2, lambda out: out == "",
             "quilvo-editor: Unknown option 'bogus'.\nTry 'quilvo-editor --help' for the options.\n"),
            (["-platform"], 2, lambda out: out == "",
             "quilvo-editor: Missing value after '-platform'.\n"
             "Try 'quilvo-editor --help' for the options.\n"),
        ]
        for arguments, status, stdout_ok, stderr in cases:
            with self.subTest(arguments=arguments):
                result = run(arguments, environment())
                self.assertEqual(result.returncode, status, result.stderr)
                self.assertTrue(stdout_ok(result.stdout), result.stdout)
                self.assertEqual(result.stderr, stderr)

    def test_the_language_comes_from_the_environment_with_no_locale_installed(self):
        cases = [
            ({"LANG": "de_DE.UTF-8"}, "Zeigt diese Hilfe und beendet das Programm."),
            ({"LANG": "en_GB.UTF-8", "LC_MESSAGES": "fr_CA.UTF-8"},
             "Affiche cette aide et quitte."),
            ({"LANG": "de_AT.UTF-8", "LANGUAGE": "es:fr"}, "Affiche cette aide et quitte."),
            ({"LANG": "C", "LANGUAGE": "de"}, "Shows this help and exits."),
            ({"LANG": "it_IT.UTF-8"}, "Shows this help and exits."),
        ]
        for variables, line in cases:
            with self.subTest(**variables):
                result = run(["--help"], environment(**variables))
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertIn(line, result.stdout)

    def test_no_graphical_session_is_one_line_and_status_1(self):
        cases = [
            ("unset", [], environment()),
            ("unset, with a file", ["pack.8xp"], environment()),
            ("set but empty", [], environment(DISPLAY="", WAYLAND_DISPLAY="", QT_QPA_PLATFORM="")),
        ]
        for variables, arguments, env in cases:
            with self.subTest(variables=variables, arguments=arguments):
                result = run(arguments, env)
                self.assertEqual(result.returncode, 1, result.stderr)
                self.assertEqual(result.stdout, "")
                self.assertEqual(result.stderr, NO_DISPLAY_LINE)


    def test_a_display_that_cannot_be_reached_is_one_line_and_status_1(self):
        cases = [
            ("a display that does not exist", [], environment(DISPLAY=":7361"),
             "quilvo-editor: cannot connect to the X display \u201c:7361\u201d named by DISPLAY; "
             "start it from a running desktop session.\n"),
            ("a platform that does not exist", ["-platform", "nosuch"], environment(),
             "quilvo-editor: cannot start the display platform \u201cnosuch\u201d; start it from a "
             "running desktop session.\n"),
        ]
        for what, arguments, env, line in cases:
            with self.subTest(what):
                result = run(arguments, env)
                self.assertEqual(result.returncode, 1, result.stderr)
                self.assertEqual(result.stdout, "")
                self.assertEqual(result.stderr, line)

    def test_after_a_double_dash_every_argument_is_a_file(self):
        # Qt would take "-platform foo.8xp" for its own option, fail to start that platform and
        # abort; the editor comes up instead, and stays until it is ended.
        editor = subprocess.Popen([EDITOR, "--", "-platform", "foo.8xp"],
                                  env=environment(QT_QPA_PLATFORM="offscreen"),
                                  stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                  stderr=subprocess.PIPE, text=True)
        try:
            with self.assertRaises(subprocess.TimeoutExpired):
                editor.wait(timeout=3)
        finally:
            editor.kill()
            editor.communicate()


if __name__ == "__main__":
    EDITOR, VERSION = sys.argv[1:3]
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=2)
