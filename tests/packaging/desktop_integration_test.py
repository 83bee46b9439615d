#!/usr/bin/env python3
"""What the install puts on the desktop: the file type of a saved pack, the editor as the program
that opens it, the metainfo's release, and a Debian package whose files land where Debian's
database triggers look, with the copyright file, changelog and manual pages that Debian asks for.

Usage: desktop_integration_test.py --build BUILD --write-pack WRITE_PACK --version VERSION
       [--cmake CMAKE] InstalledTree
       desktop_integration_test.py --deb PACKAGE.deb DebianPackage
"""

import argparse
import gzip
import os
import shutil
import subprocess
import sys
import tempfile
import unittest
import xml.etree.ElementTree as ElementTree

ARGS = None
PACK_TYPE = "application/x-tilp-program"
APP_ID = "example.quilvo.editor"
DESKTOP_ID = APP_ID + ".desktop"
TOOL_SECONDS = 60


def run(command, **kwargs):
    return subprocess.run(command, check=True, capture_output=True, text=True,
                          timeout=TOOL_SECONDS, **kwargs)


class InstalledTree(unittest.TestCase):
    """cmake --install into a temporary prefix, with its databases built as the triggers would."""

    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp(prefix="quilvo-install-")
        cls.prefix = os.path.join(cls.folder, "prefix")
        run([ARGS.cmake, "--install", ARGS.build, "--prefix", cls.prefix])
        share = os.path.join(cls.prefix, "share")
        run(["update-mime-database", os.path.join(share, "mime")])
        run(["update-desktop-database", os.path.join(share, "applications")])
        # Only the prefix is searched, so what is found there comes from this install alone.
        cls.env = {
            "PATH": os.environ["PATH"],
            "HOME": cls.folder,
            "XDG_DATA_DIRS": share,
            "XDG_DATA_HOME": os.path.join(cls.folder, "data-home"),
            "XDG_CONFIG_HOME": os.path.join(cls.folder, "config-home"),
        }

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.folder, ignore_errors=True)

    def content_type(self, path):
        out = run(["gio", "info", "--attributes=standard::content-type", path], env=self.env).stdout
        for line in out.splitlines():
            if "standard::content-type:" in line:
                return line.split(":", 3)[-1].strip()
        self.fail(f"gio info gave no content type for {path}:\n{out}")

    def test_a_saved_pack_is_a_ti_program_by_its_name_and_by_its_content(self):
        pack = os.path.join(self.folder, "LEVELS1.8xp")
        run([ARGS.write_pack, pack])
        unnamed = os.path.join(self.folder, "LEVELS1")  # no extension: only the magic can tell
        shutil.copyfile(pack, unnamed)
        for path in (pack, unnamed):
            with self.subTest(path=os.path.basename(path)):
                self.assertEqual(self.content_type(path), PACK_TYPE)
        desktop_view = run(["xdg-mime", "query", "filetype", pack],
                           env=dict(self.env, XDG_CURRENT_DESKTOP="GNOME")).stdout.strip()
        self.assertEqual(desktop_view, PACK_TYPE)

    def test_a_list_or_another_ti_file_is_no_program(self):
        pack = os.path.join(self.folder, "PACK.8xp")
        run([ARGS.write_pack, pack])
        with open(pack, "rb") as written:
            content = bytearray(written.read())
        self.assertEqual(content[59], 0x06)
        content[59] = 0x01  # the type byte of a real list, LIST.8xl
        for name in ("LIST.8xl", "LIST"):
            with self.subTest(name=name):
                path = os.path.join(self.folder, name)
                with open(path, "wb") as listing:
                    listing.write(content)
                self.assertNotEqual(self.content_type(path), PACK_TYPE)

    def test_the_appstream_id_the_desktop_entry_and_the_icon_agree(self):
        share = os.path.join(self.prefix, "share")
        component = ElementTree.parse(
            os.path.join(share, "metainfo", APP_ID + ".metainfo.xml")).getroot()
        self.assertEqual(component.findtext("id"), APP_ID)
        with open(os.path.join(share, "applications", DESKTOP_ID)) as entry:
            self.assertIn(f"Icon={APP_ID}\n", entry.read())
        for size in ("16x16", "32x32", "48x48", "64x64", "128x128", "256x256"):
            self.assertTrue(os.path.isfile(
                os.path.join(share, "icons", "hicolor", size, "apps", APP_ID + ".png")), size)
        svg = os.path.join(share, "icons", "hicolor", "scalable", "apps", APP_ID + ".svg")
        self.assertEqual(ElementTree.parse(svg).getroot().tag, "{http://www.w3.org/2000/svg}svg")

    def test_the_editor_is_the_program_that_opens_a_pack(self):
        default = run(["xdg-mime", "query", "default", PACK_TYPE], env=self.env).stdout.strip()
        self.assertEqual(default, DESKTOP_ID)

    def test_metainfo_launches_the_installed_entry_and_lists_this_version_first(self):
        metainfo_folder = os.path.join(self.prefix, "share", "metainfo")
        (metainfo,) = os.listdir(metainfo_folder)
        component = ElementTree.parse(os.path.join(metainfo_folder, metainfo)).getroot()
        self.assertEqual(metainfo, component.findtext("id") + ".metainfo.xml")
        launchable = component.findtext("launchable[@type='desktop-id']")
        self.assertTrue(
            os.path.isfile(os.path.join(self.prefix, "share", "applications", launchable)))
        self.assertEqual(component.find("releases/release").get("version"), ARGS.version)


class DebianPackage(unittest.TestCase):
    """The .deb that dpkg-buildpackage builds: its files where the triggers look, and what Debian
    asks of every package."""

    # Where Debian's packages declare their file triggers, for when they are installed.
    TRIGGERS = "/var/lib/dpkg/info/{}.triggers"
    DOC = "/usr/share/doc/quilvo-editor"
    COPYRIGHT_FORMAT = "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"

    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.mkdtemp(prefix="quilvo-deb-")
        cls.deb = ARGS.deb
        listing = run(["dpkg-deb", "--contents", cls.deb]).stdout.splitlines()
        cls.files = [line.split()[-1].lstrip(".") for line in listing if not line.startswith("d")]
        cls.root = os.path.join(cls.folder, "root")
        run(["dpkg-deb", "--extract", cls.deb, cls.root])

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.folder, ignore_errors=True)

    def interests(self, package):
        with open(self.TRIGGERS.format(package)) as triggers:
            return [line.split()[1] for line in triggers
                    if line.split() and line.split()[0].startswith("interest")]

    def test_database_triggers_cover_the_mime_type_and_the_desktop_entry(self):
        for package, suffix in (("shared-mime-info", ".xml"), ("desktop-file-utils", ".desktop")):
            interests = self.interests(package)
            watched = [path for path in self.files if path.endswith(suffix)
                       and any(path.startswith(folder + "/") for folder in interests)]
            with self.subTest(package=package):
                self.assertEqual(len(watched), 1, f"{self.files} against {interests}")

    def test_carries_a_machine_readable_copyright_and_a_changelog_of_its_version(self):
        self.assertIn(f"{self.DOC}/copyright", self.files)
        self.assertIn(f"{self.DOC}/changelog.Debian.gz", self.files)
        with open(os.path.join(self.root, self.DOC.lstrip("/"), "copyright")) as copyright:
            self.assertEqual(copyright.readline().strip(), self.COPYRIGHT_FORMAT)
        # The changelog's first entry names the version being packaged: "quilvo-editor (1.0.0-1) ..."
        with gzip.open(os.path.join(self.root, self.DOC.lstrip("/"), "changelog.Debian.gz"),
                       "rt") as changelog:
            first = changelog.readline().split()
        version = run(["dpkg-deb", "--field", self.deb, "Version"]).stdout.strip()
        self.assertEqual(first[:2], ["quilvo-editor", f"({version})"])

    def test_every_program_has_a_manual_page(self):
        programs = [path for path in self.files if path.startswith("/usr/bin/")]
        self.assertIn("/usr/bin/quilvo-editor", programs)
        for program in programs:
            with self.subTest(program=program):
                self.assertIn(f"/usr/share/man/man1/{os.path.basename(program)}.1.gz", self.files)

    def test_recommends_the_database_tools_and_qts_translations(self):
        recommends = run(["dpkg-deb", "--field", self.deb, "Recommends"]).stdout
        names = {entry.split()[0] for entry in recommends.replace("|", ",").split(",")
                 if entry.strip()}
        self.assertLessEqual({"shared-mime-info", "desktop-file-utils", "qt6-translations-l10n"},
                             names)

    def test_ships_the_catalogues_where_gettext_looks(self):
        for language in ("de", "fr"):
            self.assertIn(f"/usr/share/locale/{language}/LC_MESSAGES/quilvo.mo", self.files)


def main():
    global ARGS
    parser = argparse.ArgumentParser()
    parser.add_argument("--build")
    parser.add_argument("--cmake", default="cmake")
    parser.add_argument("--write-pack")
    parser.add_argument("--version")
    parser.add_argument("--deb")
    ARGS, rest = parser.parse_known_args()
    unittest.main(argv=[sys.argv[0]] + rest, verbosity=2)


if __name__ == "__main__":
    main()
