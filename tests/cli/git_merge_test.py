#!/usr/bin/env python3
"""quilvo-pack as git's merge driver and diff textconv, in real repositories set up as the README
says: each case a base, two branches that change it, git's exit status and the file it leaves.

Usage: git_merge_test.py QUILVO_PACK [unittest arguments]
"""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

TOOL = None
RUN_SECONDS = 60
BLANK = "." * 18


def environment():
    kept = {name: value for name, value in os.environ.items()
            if not name.startswith("GIT_") and name not in ("LANGUAGE", "LC_ALL", "LC_MESSAGES")}
    return {**kept, "LANG": "C.UTF-8", "HOME": tempfile.gettempdir(),
            "GIT_CONFIG_NOSYSTEM": "1"}


def level(*painted):
    """A level's 9 rows with the tiles (row, column), counted from 0, painted."""
    rows = [list(BLANK) for _ in range(9)]
    for row, column in painted:
        rows[row][column] = "#"
    return ["".join(row) for row in rows]


def pack_text(levels, caption="Shared"):
    lines = ["Quilvo level pack 1", "Caption: " + caption]
    for j, rows in enumerate(levels):
        lines += ["", f"Level {j + 1}", *rows]
    return "\n".join(lines) + "\n"


BASE = [level((0, 0)), level((1, 1)), level((2, 2)), level((3, 3))]


def changed(levels, index, *painted):
    """The levels with level index (from 0) given the tiles painted as well."""
    rows = [list(row) for row in levels[index]]
    for row, column in painted:
        rows[row][column] = "#"
    return levels[:index] + [["".join(row) for row in rows]] + levels[index + 1:]


def inserted(levels, index, new):
    return levels[:index] + [new] + levels[index:]


# name, ours, theirs, git's exit status, the merged pack, the conflicts named on standard error.
CASES = [
    ("different levels changed", changed(BASE, 0, (8, 17)), changed(BASE, 3, (0, 17)), 0,
     changed(changed(BASE, 0, (8, 17)), 3, (0, 17)), []),
    ("different rows of one level", changed(BASE, 1, (0, 5)), changed(BASE, 1, (8, 5)), 0,
     changed(BASE, 1, (0, 5), (8, 5)), []),
    ("the same change on both sides", changed(BASE, 2, (4, 4)), changed(BASE, 2, (4, 4)), 0,
     changed(BASE, 2, (4, 4)), []),
    ("one tile of a row painted differently", changed(changed(BASE, 2, (4, 4)), 0, (5, 5)),
     changed(changed(BASE, 2, (4, 9)), 3, (6, 6)), 1,
     changed(changed(changed(BASE, 2, (4, 4)), 0, (5, 5)), 3, (6, 6)), [3]),
    ("levels added on both sides at different places", inserted(BASE, 1, level((7, 7))),
     BASE + [level((8, 8))], 0, inserted(BASE, 1, level((7, 7))) + [level((8, 8))], []),
    ("different levels added at one place", BASE + [level((7, 7))], BASE + [level((8, 8))], 1,
     BASE + [level((7, 7))], [5]),
    ("a level removed on one side and changed on the other", BASE[:1] + BASE[2:],
     changed(BASE, 1, (0, 0)), 1, BASE[:1] + BASE[2:], [2]),
    ("a level removed on one side, another changed on the other", BASE[:3],
     changed(BASE, 0, (0, 1)), 0, changed(BASE[:3], 0, (0, 1)), []),
]


@unittest.skipUnless(shutil.which("git"), "needs git")
class GitMerge(unittest.TestCase):
    def setUp(self):
        self.repo = tempfile.mkdtemp(prefix="quilvo-git-test-")
        self.addCleanup(shutil.rmtree, self.repo, ignore_errors=True)
        self.git("init", "-q", "-b", "main")
        self.git("config", "user.email", "test@example.invalid")
        self.git("config", "user.name", "Test")
        # As the README gives them.
        self.git("config", "diff.quilvo.textconv", f"{TOOL} convert - - <")
        self.git("config", "merge.quilvo.name", "Quilvo level packs")
        self.git("config", "merge.quilvo.driver", f"{TOOL} merge %O %A %B")
        with open(os.path.join(self.repo, ".gitattributes"), "w") as attributes:
            attributes.write("*.8xp diff=quilvo merge=quilvo\n*.txt merge=quilvo\n")

    def git(self, *arguments, check=True):
        return subprocess.run(["git", "-C", self.repo, *arguments], env=environment(),
                              capture_output=True, text=True, timeout=RUN_SECONDS, check=check)

    def store(self, name, levels, caption="Shared"):
        """Writes the pack as the file name of the repository, in the form its name says."""
        text_file = os.path.join(self.repo, "..", os.path.basename(self.repo) + ".source.txt")
        self.addCleanup(lambda: os.path.exists(text_file) and os.remove(text_file))
        with open(text_file, "w") as out:
            out.write(pack_text(levels, caption))
        result = subprocess.run([TOOL, "convert", text_file, os.path.join(self.repo, name)],
                                capture_output=True, text=True, timeout=RUN_SECONDS)
        self.assertEqual(result.returncode, 0, result.stderr)

    def text_of(self, name):
        result = subprocess.run([TOOL, "convert", os.path.join(self.repo, name), "-"],
                                capture_output=True, text=True, timeout=RUN_SECONDS)
        self.assertEqual(result.returncode, 0, result.stderr)
        return result.stdout

    def branches(self, name, base, ours, theirs, base_caption="Shared", ours_caption="Shared",
                 theirs_caption="Shared"):
        """Commits base on main, theirs on a branch, ours on main, and merges the branch."""
        self.store(name, base, base_caption)
        self.git("add", ".")
        self.git("commit", "-q", "-m", "base")
        self.git("checkout", "-q", "-b", "theirs")
        self.store(name, theirs, theirs_caption)
        self.git("commit", "-q", "-a", "-m", "theirs")
        self.git("checkout", "-q", "main")
        self.store(name, ours, ours_caption)
        self.git("commit", "-q", "-a", "-m", "ours")
        return self.git("merge", "-q", "-m", "merged", "theirs", check=False)

    def test_each_case_merges_as_the_text_forms_lines_would(self):
        for name, ours, theirs, status, merged, conflicts in CASES:
            with self.subTest(name):
                self.setUp()
                merge = self.branches("LEVELS1.8xp", BASE, ours, theirs)
                self.assertEqual(merge.returncode, status, merge.stdout + merge.stderr)
                self.assertEqual(self.text_of("LEVELS1.8xp"), pack_text(merged))
                named = [line for line in merge.stderr.splitlines() if "conflict in level" in line]
                self.assertEqual(named, [f"quilvo-pack: conflict in level {n}: ours is kept"
                                         for n in conflicts])
                with open(os.path.join(self.repo, "LEVELS1.8xp"), "rb") as merged_file:
                    self.assertTrue(merged_file.read().startswith(b"**TI83F*"))

    def test_the_caption_is_a_line_of_its_own(self):
        merge = self.branches("LEVELS1.8xp", BASE, changed(BASE, 0, (1, 1)), BASE,
                              theirs_caption="Renamed")
        self.assertEqual(merge.returncode, 0, merge.stderr)
        self.assertEqual(self.text_of("LEVELS1.8xp"),
                         pack_text(changed(BASE, 0, (1, 1)), "Renamed"))
        self.setUp()
        merge = self.branches("LEVELS1.8xp", BASE, BASE, BASE, ours_caption="Mine",
                              theirs_caption="Yours")
        self.assertEqual(merge.returncode, 1)
        self.assertIn("conflict in the caption", merge.stderr)
        self.assertEqual(self.text_of("LEVELS1.8xp"), pack_text(BASE, "Mine"))

    def test_a_text_pack_stays_text_and_git_diff_shows_one_row_under_its_level(self):
        merge = self.branches("levels.txt", BASE, changed(BASE, 0, (1, 1)),
                              changed(BASE, 2, (2, 3)))
        self.assertEqual(merge.returncode, 0, merge.stderr)
        with open(os.path.join(self.repo, "levels.txt")) as merged:
            self.assertEqual(merged.read(), pack_text(changed(changed(BASE, 0, (1, 1)), 2, (2, 3))))
        self.store("LEVELS1.8xp", BASE)
        self.git("add", "LEVELS1.8xp")
        self.git("commit", "-q", "-m", "an .8xp")
        self.store("LEVELS1.8xp", changed(BASE, 3, (5, 5)))
        diff = self.git("diff", "--unified=0").stdout
        changed_lines = [line for line in diff.splitlines()
                         if line[:1] in "+-" and not line.startswith(("+++", "---"))]
        self.assertEqual(changed_lines, ["-" + BLANK, "+" + "." * 5 + "#" + "." * 12], diff)
        self.assertIn("@@ Level 4", diff)

    def test_the_driver_alone_without_a_base_and_past_the_last_slot(self):
        folder = self.repo
        def write(name, levels):
            path = os.path.join(folder, name)
            with open(path, "w") as out:
                out.write(pack_text(levels) if levels is not None else "")
            return path
        def merge(base, ours, theirs):
            return subprocess.run([TOOL, "merge", base, ours, theirs], capture_output=True,
                                  text=True, timeout=RUN_SECONDS)
        # No base (both added the pack): the same pack is clean, two others a conflict.
        result = merge(write("o", None), write("a", BASE), write("b", BASE))
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        result = merge(write("o", None), write("a", BASE), write("b", BASE[:2]))
        self.assertEqual(result.returncode, 1)
        # More levels than a pack holds: ours whole, and why.
        many = [level((j % 9, j % 18)) for j in range(200)]
        ours = write("a", many + [level((0, 1))] * 40)
        result = merge(write("o", many), ours, write("b", [level((1, 0))] * 40 + many))
        self.assertEqual(result.returncode, 1)
        self.assertIn("1 to 256 levels", result.stderr)
        with open(ours) as kept:
            self.assertEqual(kept.read(), pack_text(many + [level((0, 1))] * 40))
        result = merge(write("o", BASE), write("a", BASE), os.path.join(folder, "missing"))
        self.assertEqual(result.returncode, 2)


if __name__ == "__main__":
    TOOL = sys.argv.pop(1)
    unittest.main()
