#!/usr/bin/env python3
"""quilvo-pack as a build script runs it: without a display, its exit statuses, its lines, and
the files it leaves behind.

Usage: pack_tool_test.py QUILVO_PACK VERSION [unittest arguments]
"""

import os
import resource
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import unittest

TOOL = None
VERSION = None
RUN_SECONDS = 30
# Libraries of a toolkit or a window system, none of which the tool may load.
WINDOW_LIBRARIES = ("libQt", "libX", "libxcb", "libwayland", "libGL", "libEGL", "libgtk",
                    "libgdk", "libfontconfig", "libfreetype", "libdbus")


def environment(language=None, locales=None):
    """The caller's environment without any display, as on a build server, and in English, or in
    the language that LANG names, its locale taken from the folder locales."""
    kept = {name: value for name, value in os.environ.items()
            if name not in ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL",
                            "LC_MESSAGES", "LOCPATH")}
    return {**kept, "LANG": language or "C.UTF-8", **({"LOCPATH": locales} if locales else {})}


def run(*arguments, env=None, preexec_fn=None):
    return subprocess.run([TOOL, *arguments], env=env or environment(), capture_output=True,
                          text=True, timeout=RUN_SECONDS, stdin=subprocess.DEVNULL,
                          preexec_fn=preexec_fn)


def pack_text(levels, caption="Quilvo Level File"):
    """The text form of a pack of that many levels, each with a tile of its own painted."""
    lines = ["Quilvo level pack 1", "Caption: " + caption]
    for j in range(levels):
        lines += ["", f"Level {j + 1}"]
        for row in range(9):
            lines.append("".join("#" if (row * 18 + column) % 29 == j % 29 else "."
                                 for column in range(18)))
    return "\n".join(lines) + "\n"


def png_size(path):
    with open(path, "rb") as picture:
        head = picture.read(24)
    assert head[:8] == b"\x89PNG\r\n\x1a\n" and head[12:16] == b"IHDR", head
    return struct.unpack(">II", head[16:24])


def limit_file_size(size):
    """For a child: files it writes may not grow past size bytes; a write past it fails (EFBIG)
    instead of ending the process."""
    def limit():
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
        resource.setrlimit(resource.RLIMIT_FSIZE, (size, size))
    return limit


class PackTool(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="quilvo-pack-test-")
        self.addCleanup(shutil.rmtree, self.folder, ignore_errors=True)

    def path(self, name):
        return os.path.join(self.folder, name)

    def write(self, name, content):
        with open(self.path(name), "wb") as out:
            out.write(content.encode() if isinstance(content, str) else content)
        return self.path(name)

    def read(self, name):
        with open(self.path(name), "rb") as file:
            return file.read()

    def converted(self, source, target, *options):
        result = run("convert", *options, source, target)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual((result.stdout, result.stderr), ("", ""))
        return target

    def sound_pack(self, name="LEVELS1.8xp", levels=7):
        return self.converted(self.write("source.txt", pack_text(levels)), self.path(name))

    def test_check_gives_0_1_and_2_on_sound_damaged_foreign_and_missing_files(self):
        sound = self.sound_pack()
        size = os.path.getsize(sound)
        self.write("CUT.8xp", self.read("LEVELS1.8xp")[:-30])
        self.write("NOTES.8xp", "Shopping list\n")
        self.write("broken.txt", pack_text(2).replace("Level 2", "Level 3"))
        self.assertEqual(self.read("source.txt").count(b"\n"), 2 + 7 * 11)
        lines = {
            "LEVELS1.8xp": f"LEVELS1.8xp: sound, 7 levels, {size:,} bytes",
            "source.txt": f"source.txt: sound, 7 levels, {os.path.getsize(self.path('source.txt')):,}"
                          " bytes",
            "CUT.8xp": "CUT.8xp: damaged: it ends 30 bytes too early; only 5 of its 7 levels are "
                       "complete, and the missing tiles were read as painted.",
            "NOTES.8xp": "NOTES.8xp: not a level pack: no level pack signature at the start of its "
                         "data",
            "broken.txt": "broken.txt: not a level pack: line 15: expected \u201cLevel 2\u201d, "
                          "found \u201cLevel 3\u201d",
            "missing.8xp": "missing.8xp: cannot be read: Cannot open \"missing.8xp\" for reading "
                           "(No such file or directory).",
        }
        cases = [
            (["LEVELS1.8xp"], 0),
            (["LEVELS1.8xp", "source.txt"], 0),
            (["CUT.8xp"], 1),
            (["LEVELS1.8xp", "CUT.8xp"], 1),
            (["NOTES.8xp"], 2),
            (["broken.txt"], 2),
            (["missing.8xp"], 2),
            (["CUT.8xp", "missing.8xp", "LEVELS1.8xp"], 2),
            (["missing.8xp", "CUT.8xp"], 2),
        ]
        for files, status in cases:
            with self.subTest(files=files):
                result = subprocess.run([TOOL, "check", *files], cwd=self.folder,
                                        env=environment(), capture_output=True, text=True,
                                        timeout=RUN_SECONDS)
                self.assertEqual(result.returncode, status, result.stderr)
                self.assertEqual(result.stdout, "".join(lines[name] + "\n" for name in files))
                self.assertEqual(result.stderr, "")

    def test_an_8xp_through_text_and_back_is_the_same_file(self):
        original = self.sound_pack(levels=256)
        text = self.converted(original, self.path("levels1.txt"))
        os.mkdir(self.path("back"))
        back = self.converted(text, self.path("back/LEVELS1.8xp"))
        self.assertEqual(self.read("back/LEVELS1.8xp"), self.read("LEVELS1.8xp"))
        self.assertEqual(self.read("levels1.txt"), self.read("source.txt"))
        # Converted onto itself, by another path, it stays the same file.
        self.converted(back, os.path.join(self.folder, "back", ".", "LEVELS1.8xp"))
        self.assertEqual(self.read("back/LEVELS1.8xp"), self.read("LEVELS1.8xp"))

    def test_the_program_name_comes_from_outs_name_under_saves_rule(self):
        text = self.write("levels.txt", pack_text(1))
        self.converted(text, self.path("lev2a.8xp"))
        self.assertEqual(self.read("lev2a.8xp")[60:68], b"LEV2A\0\0\0")
        for name in ("my levels.8xp", "TOOLONGNAME.8xp", "1LEVEL.8xp"):
            with self.subTest(name=name):
                result = run("convert", text, self.path(name))
                self.assertEqual(result.returncode, 2)
                self.assertIn("cannot be the name of a TI-83 Plus program", result.stderr)
                self.assertFalse(os.path.exists(self.path(name)))

    def test_refusals_say_why_and_leave_out_as_it_was(self):
        self.sound_pack()
        self.write("CUT.8xp", self.read("LEVELS1.8xp")[:-30])
        self.write("NOTES.8xp", "Shopping list\n")
        self.write("kept.txt", "what was there\n")
        big = self.write("big.txt", pack_text(256))
        os.symlink("big.txt", self.path("big-link.txt"))
        cases = [
            # (IN, OUT, child set-up, status, part of the reason)
            (self.path("CUT.8xp"), "kept.txt", None, 1,
             "is damaged: it ends 30 bytes too early"),
            (self.path("NOTES.8xp"), "kept.txt", None, 2, "NOTES.8xp: not a level pack: "),
            (self.path("missing.txt"), "kept.txt", None, 2, "for reading"),
            # Writing fails half-way: the file may not grow past 4,000 bytes.
            (big, "kept.txt", limit_file_size(4000), 2, "writing the file failed"),
            (big, "kept.png", limit_file_size(4000), 2, "writing the file failed"),
            # OUT is IN by another name; the conversion fails while writing, so IN stays whole.
            (big, "big-link.txt", limit_file_size(4000), 2, "writing the file failed"),
        ]
        before = {name: self.read(name) for name in ("kept.txt", "big.txt")}
        entries = sorted(os.listdir(self.folder))
        for source, target, preexec_fn, status, reason in cases:
            with self.subTest(source=os.path.basename(source), target=target):
                result = run("convert", source, self.path(target), preexec_fn=preexec_fn)
                self.assertEqual(result.returncode, status, result.stderr)
                self.assertEqual(result.stdout, "")
                self.assertIn(reason, result.stderr)
                self.assertTrue(result.stderr.startswith("quilvo-pack: "), result.stderr)
                self.assertEqual(result.stderr.count("\n"), 1, result.stderr)
                self.assertEqual({name: self.read(name) for name in before}, before)
                # No file is left half written, nor any temporary file beside it.
                self.assertEqual(sorted(os.listdir(self.folder)), entries)

    def test_out_that_leads_to_in_in_another_form_is_refused_and_in_stays(self):
        pack = self.read(os.path.basename(self.sound_pack("Y.8xp")))
        self.converted(self.path("Y.8xp"), self.path("y.txt"))
        text = self.read("y.txt")
        cases = [
            # (IN, how OUT is made, OUT, status, part of the reason)
            ("Y.8xp", os.symlink, "pic.png", 2, "is a link to"),
            ("Y.8xp", os.symlink, "t.txt", 2, "is a link to"),
            ("y.txt", os.symlink, "P.8xp", 2, "is a link to"),
            ("Y.8xp", os.link, "hard.png", 2, "would destroy the pack"),
            ("y.txt", os.link, "HARD.8xp", 2, "would destroy the pack"),
            # The same form written again is allowed, through a link as under its own name.
            ("Y.8xp", os.symlink, "SAME.8xp", 0, ""),
            ("Y.8xp", None, "Y.8xp", 0, ""),
        ]
        for source, make, target, status, reason in cases:
            with self.subTest(source=source, target=target):
                if make:
                    make(source if make is os.symlink else self.path(source), self.path(target))
                result = run("convert", self.path(source), self.path(target))
                self.assertEqual(result.returncode, status, result.stderr)
                self.assertIn(reason, result.stderr)
                if status:
                    self.assertEqual(self.read("Y.8xp"), pack)
                else:  # written again, as the program that OUT's name names
                    self.assertIn("sound, 7 levels", run("check", self.path("Y.8xp")).stdout)
                self.assertEqual(self.read("y.txt"), text)
                if make is os.symlink:
                    self.assertTrue(os.path.islink(self.path(target)))

    def test_a_killed_runs_temporary_files_go_at_the_next_run_into_the_folder(self):
        source = self.write("source.txt", pack_text(3))
        old = [".OUT.8xp.0123456789abcdef.tmp", ".q00000000000000ff.tmp"]
        kept = [".OUT.8xp.fedcba9876543210.tmp",  # a run still at work, perhaps
                ".OTHER.8xp.0123456789abcdef.tmp", ".OUT.8xp.not-a-number.tmp", "notes.tmp"]
        for name in old + kept:
            self.write(name, b"x" * 100)
        for name in old + kept[1:]:
            os.utime(self.path(name), (0, 0))
        self.converted(source, self.path("OUT.8xp"))
        self.assertEqual(sorted(os.listdir(self.folder)),
                         sorted(["source.txt", "OUT.8xp"] + kept))

    def test_pictures_a_pixel_a_tile_and_sheets_of_8_a_row(self):
        one = self.write("one.txt", pack_text(1))
        nine = self.write("nine.txt", pack_text(9))
        cases = [
            (one, ["--scale", "1"], (20, 11)),
            (one, [], (160, 88)),
            (nine, ["--scale=1"], (167, 27)),
            (nine, [], (1336, 216)),
        ]
        for source, options, size in cases:
            with self.subTest(source=os.path.basename(source), options=options):
                self.assertEqual(png_size(self.converted(source, self.path("out.png"), *options)),
                                 size)

    def test_info_tells_the_caption_the_levels_and_the_fit(self):
        # The size as an .8xp: 76 bytes around the data, the signature, the caption and its end,
        # the level count and a record of 21 bytes a level.
        largest = 24000 - 76 - 9 - 2 - 21 * 256  # the longest caption that still fits
        cases = [
            (1, "caf\u00e9 \\\\ \\x01", "116 bytes", "yes"),
            (256, "x" * largest, "24,000 bytes", "yes"),
            (256, "x" * (largest + 1), "24,001 bytes", "no"),
        ]
        for levels, caption, size, fits in cases:
            with self.subTest(levels=levels, caption=caption[:10]):
                text = self.write("info.txt", pack_text(levels, caption))
                result = run("info", text)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(result.stdout,
                                 f"Caption: {caption}\nLevels: {levels}\n"
                                 f"Size as an .8xp file: {size}\n"
                                 f"Fits a TI-83 Plus's free RAM (about 24,000 bytes): {fits}\n")
        self.sound_pack()
        self.write("CUT.8xp", self.read("LEVELS1.8xp")[:-30])
        damaged = run("info", self.path("CUT.8xp"))
        self.assertEqual(damaged.returncode, 1)
        self.assertTrue(damaged.stdout.endswith("\nDamaged: it ends 30 bytes too early; only 5 of "
                                                "its 7 levels are complete, and the missing tiles "
                                                "were read as painted.\n"), damaged.stdout)

    def test_messages_and_reports_are_in_the_language_lang_names(self):
        # As every gettext program, the tool needs the locale installed: the test makes its own,
        # with the C library's localedef (Debian's locales), in a folder that LOCPATH names.
        locales = self.path("locales")
        os.mkdir(locales)
        for name in ("de_DE", "fr_FR"):
            subprocess.run(["localedef", "-i", name, "-f", "UTF-8",
                            os.path.join(locales, name + ".UTF-8")], check=True,
                           capture_output=True, timeout=RUN_SECONDS)
        packs = [self.converted(self.write(f"s{n}.txt", pack_text(n)), self.path(f"P{n}.8xp"))
                 for n in (1, 2, 5)]
        cases = [
            ("de_DE.UTF-8", ["intakt, 1 Level", "intakt, 2 Levels", "intakt, 5 Levels"],
             "quilvo-pack: unbekannter Befehl frobnicate\n\nAufruf: quilvo-pack convert"),
            ("fr_FR.UTF-8", ["sain, 1 niveau", "sain, 2 niveaux", "sain, 5 niveaux"],
             "quilvo-pack: commande inconnue frobnicate\n\nUsage : quilvo-pack convert"),
            ("C", ["sound, 1 level", "sound, 2 levels", "sound, 5 levels"],
             "quilvo-pack: unknown command frobnicate\n\nUsage: quilvo-pack convert"),
        ]
        for language, verdicts, refusal in cases:
            with self.subTest(language=language):
                checked = subprocess.run([TOOL, "check", *packs],
                                         env=environment(language, locales),
                                         capture_output=True, text=True, timeout=RUN_SECONDS)
                self.assertEqual(checked.returncode, 0, checked.stderr)
                lines = checked.stdout.splitlines()
                self.assertEqual(len(lines), len(packs), checked.stdout)
                for line, pack, verdict in zip(lines, packs, verdicts):
                    self.assertTrue(line.startswith(pack) and f" {verdict}, " in line, line)
                refused = subprocess.run([TOOL, "frobnicate"], env=environment(language, locales),
                                         capture_output=True, text=True, timeout=RUN_SECONDS)
                self.assertEqual(refused.returncode, 2)
                self.assertTrue(refused.stderr.startswith(refusal), refused.stderr)

    def test_a_dash_is_the_standard_input_or_the_text_form_on_the_standard_output(self):
        text = pack_text(3)
        self.converted(self.write("s.txt", text), self.path("P.8xp"))
        cases = [
            ("an .8xp to the standard output", [self.path("P.8xp"), "-"], b"", text),
            ("an .8xp from the standard input", ["-", "-"], self.read("P.8xp"), text),
            ("the text form from the standard input", ["-", "-"], text.encode(), text),
        ]
        for name, operands, given, expected in cases:
            with self.subTest(name):
                result = subprocess.run([TOOL, "convert", *operands], input=given,
                                        env=environment(), capture_output=True,
                                        timeout=RUN_SECONDS)
                self.assertEqual(result.returncode, 0, result.stderr)
                self.assertEqual(result.stdout.decode(), expected)
        written = subprocess.run([TOOL, "convert", "-", self.path("Q.8xp")], input=text.encode(),
                                 env=environment(), capture_output=True, timeout=RUN_SECONDS)
        self.assertEqual(written.returncode, 0, written.stderr)
        self.assertEqual(run("convert", self.path("Q.8xp"), "-").stdout, text)
        refused = subprocess.run([TOOL, "convert", "-", "-"], input=b"not a pack",
                                 env=environment(), capture_output=True, timeout=RUN_SECONDS)
        self.assertEqual((refused.returncode, refused.stdout), (2, b""))

    @unittest.skipUnless(shutil.which("git"), "needs git")
    def test_git_diff_shows_a_changed_tile_as_one_row_of_the_text_form(self):
        repo = self.path("repo")
        os.mkdir(repo)
        def git(*arguments):
            return subprocess.run(["git", "-C", repo, *arguments], env=environment(),
                                  capture_output=True, text=True, timeout=RUN_SECONDS, check=True)
        git("init", "-q")
        git("config", "user.email", "test@example.invalid")
        git("config", "user.name", "Test")
        git("config", "diff.quilvo.textconv", f"{TOOL} convert - - <")
        with open(os.path.join(repo, ".gitattributes"), "w") as attributes:
            attributes.write("*.8xp diff=quilvo\n")
        text = pack_text(2)
        self.converted(self.write("a.txt", text), os.path.join(repo, "LEVELS1.8xp"))
        git("add", ".")
        git("commit", "-q", "-m", "two levels")
        lines = text.split("\n")
        row = lines.index("Level 2") + 1
        lines[row] = "#" + lines[row][1:] if lines[row][0] == "." else "." + lines[row][1:]
        self.converted(self.write("b.txt", "\n".join(lines)), os.path.join(repo, "LEVELS1.8xp"))
        diff = git("diff", "--unified=0").stdout
        changed = [line for line in diff.splitlines()
                   if line[:1] in "+-" and not line.startswith(("+++", "---"))]
        self.assertEqual(len(changed), 2, diff)
        self.assertIn("Level 2", diff)  # git's hunk header names the level above the row

    def test_usage_errors_print_the_usage_and_give_2(self):
        usage = "Usage: quilvo-pack convert [--scale N] IN OUT\n"
        text = self.write("levels.txt", pack_text(1))
        picture = self.path("out.png")
        cases = [
            ([], "no command given"),
            (["pack"], "unknown command pack"),
            (["check"], "check takes one FILE or more"),
            (["info", text, text], "info takes one FILE"),
            (["convert", text], "convert takes IN and OUT"),
            (["convert", text, "out.dat"], "OUT must end in .8xp, .txt, .tmx or .png: out.dat"),
            (["convert", "--scale", "2", text, "OUT.8xp"], "--scale is for a .png OUT only"),
            (["convert", "--scale", "0", text, picture],
             "--scale takes a number of pixels from 1 to 32, not 0"),
            (["convert", text, picture, "--scale", "8x"],
             "--scale takes a number of pixels from 1 to 32, not 8x"),
            (["convert", text, picture, "--scale"], "--scale needs a number of pixels"),
            (["check", "--scale", "2", text], "--scale is for convert only"),
            (["check", "--quiet", text], "unknown option --quiet"),
        ]
        for arguments, reason in cases:
            with self.subTest(arguments=arguments):
                result = run(*arguments)
                self.assertEqual(result.returncode, 2)
                self.assertEqual(result.stdout, "")
                self.assertTrue(result.stderr.startswith(f"quilvo-pack: {reason}\n\n{usage}"),
                                result.stderr)
        self.assertFalse(os.path.exists(picture))

        for arguments in (["--help"], ["check", "-h"]):
            result = run(*arguments)
            self.assertEqual((result.returncode, result.stderr), (0, ""))
            self.assertTrue(result.stdout.startswith(usage))
        self.assertEqual(run("--version").stdout, f"quilvo-pack {VERSION}\n")
        # After --, a name that starts with a dash is a file.
        dashed = self.write("-levels.txt", pack_text(1))
        result = subprocess.run([TOOL, "check", "--", os.path.basename(dashed)], cwd=self.folder,
                                env=environment(), capture_output=True, text=True,
                                timeout=RUN_SECONDS)
        self.assertEqual(result.returncode, 0, result.stdout + result.stderr)

    def test_runs_with_no_display_and_loads_no_window_system_library(self):
        self.sound_pack()
        env = environment()
        linked = subprocess.run(["ldd", TOOL], capture_output=True, text=True,
                                timeout=RUN_SECONDS, check=True).stdout
        # What the dynamic loader loads as the tool runs, dlopen included.
        env["LD_DEBUG"] = "files"
        result = run("check", self.path("LEVELS1.8xp"), env=env)
        self.assertEqual(result.returncode, 0, result.stderr)
        loaded = [line.split("file=", 1)[1].split()[0] for line in result.stderr.splitlines()
                  if "file=" in line]
        self.assertIn("libz.so.1", " ".join(loaded))
        for library in WINDOW_LIBRARIES:
            with self.subTest(library=library):
                self.assertNotIn(library, linked)
                self.assertEqual([name for name in loaded if library in name], [])


if __name__ == "__main__":
    TOOL, VERSION = sys.argv[1:3]
    TOOL = os.path.abspath(TOOL)
    unittest.main(argv=[sys.argv[0]] + sys.argv[3:], verbosity=2)
