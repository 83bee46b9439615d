#!/usr/bin/env python3
"""Debian's own Tiled, run headless, reads the maps quilvo-pack writes, and quilvo-pack reads the
maps Tiled writes, in each of Tiled's layer encodings.

Usage: tiled_peer_test.py QUILVO_PACK [unittest arguments]
"""

import base64
import gzip
import json
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
import zlib

TOOL = None
RUN_SECONDS = 60


def environment():
    kept = {name: value for name, value in os.environ.items()
            if name not in ("DISPLAY", "WAYLAND_DISPLAY")}
    return {**kept, "QT_QPA_PLATFORM": "offscreen", "LANG": "C.UTF-8"}


def pack_text(levels, caption):
    """The text form of a pack whose levels each have a pattern of their own."""
    lines = ["Quilvo level pack 1", "Caption: " + caption]
    for j in range(levels):
        lines += ["", f"Level {j + 1}"]
        for row in range(9):
            lines.append("".join("#" if (row * 5 + column * 3 + j) % 7 < 2 else "."
                                 for column in range(18)))
    return "\n".join(lines) + "\n"


def tile_ids(text):
    """Each level's 220 ids as the map holds them: 1 blank and 2 painted, the ring blank."""
    lines = text.split("\n")
    levels = []
    at = lines.index("Level 1")
    while at < len(lines) and lines[at].startswith("Level "):
        rows = lines[at + 1:at + 10]
        ids = [1] * 20
        for row in rows:
            ids += [1] + [2 if c == "#" else 1 for c in row] + [1]
        levels.append(ids + [1] * 20)
        at += 11
    return levels


def tiled(*arguments):
    return subprocess.run(["tiled", *arguments], env=environment(), capture_output=True,
                          text=True, timeout=RUN_SECONDS, stdin=subprocess.DEVNULL)


def layer_data(ids, encoding):
    """A JSON layer's data and its encoding fields, as Tiled writes them."""
    raw = struct.pack(f"<{len(ids)}I", *ids)
    if encoding == "csv":
        return {"data": ids}
    compress = {"base64": lambda b: b, "zlib": zlib.compress, "gzip": gzip.compress,
                "zstd": lambda b: subprocess.run(["zstd", "-q", "-c"], input=b,
                                                 capture_output=True, check=True).stdout}
    fields = {"encoding": "base64",
              "data": base64.b64encode(compress[encoding](raw)).decode()}
    if encoding != "base64":
        fields["compression"] = encoding
    return fields


@unittest.skipUnless(shutil.which("tiled"), "needs Debian's tiled")
class TiledPeer(unittest.TestCase):
    def setUp(self):
        self.folder = tempfile.mkdtemp(prefix="quilvo-tiled-test-")
        self.addCleanup(shutil.rmtree, self.folder, ignore_errors=True)

    def path(self, name):
        return os.path.join(self.folder, name)

    def quilvo(self, *arguments):
        result = subprocess.run([TOOL, *arguments], capture_output=True, text=True,
                                timeout=RUN_SECONDS, env=environment())
        self.assertEqual((result.returncode, result.stderr), (0, ""))
        return result

    def test_tiled_reads_every_level_of_a_map_that_quilvo_pack_wrote(self):
        text = pack_text(3, "Drawn in Tiled")
        with open(self.path("levels.txt"), "w") as source:
            source.write(text)
        self.quilvo("convert", self.path("levels.txt"), self.path("levels.tmx"))
        exported = tiled("--export-map", "json", self.path("levels.tmx"), self.path("levels.json"))
        self.assertEqual(exported.returncode, 0, exported.stderr)
        with open(self.path("levels.json")) as exported_map:
            read = json.load(exported_map)
        self.assertEqual((read["width"], read["height"], read["orientation"]),
                         (20, 11, "orthogonal"))
        self.assertEqual([layer["name"] for layer in read["layers"]],
                         ["Level 1", "Level 2", "Level 3"])
        self.assertEqual([layer["data"] for layer in read["layers"]], tile_ids(text))
        self.assertEqual(read["properties"],
                         [{"name": "caption", "type": "string", "value": "Drawn in Tiled"}])
        (tileset,) = read["tilesets"]
        self.assertEqual((tileset["name"], tileset["tilecount"], tileset["image"]),
                         ("Quilvo tiles", 2, "levels-tiles.png"))
        self.assertTrue(os.path.exists(self.path("levels-tiles.png")))

    def test_quilvo_pack_reads_the_maps_tiled_writes_in_every_layer_encoding(self):
        text = pack_text(3, "From Tiled")
        for encoding in ("csv", "base64", "zlib", "gzip", "zstd"):
            with self.subTest(encoding):
                layers = [{"id": j + 1, "name": f"Level {j + 1}", "type": "tilelayer",
                           "width": 20, "height": 11, "x": 0, "y": 0, "opacity": 1,
                           "visible": True, **layer_data(ids, encoding)}
                          for j, ids in enumerate(tile_ids(text))]
                source = {"type": "map", "version": "1.8", "orientation": "orthogonal",
                          "renderorder": "right-down", "width": 20, "height": 11,
                          "tilewidth": 16, "tileheight": 16, "infinite": False,
                          "nextlayerid": 4, "nextobjectid": 1, "compressionlevel": -1,
                          "layers": layers,
                          "properties": [{"name": "caption", "type": "string",
                                          "value": "From Tiled"}],
                          "tilesets": [{"firstgid": 1, "name": "Quilvo tiles", "tilewidth": 16,
                                        "tileheight": 16, "tilecount": 2, "columns": 2,
                                        "image": "t.png", "imagewidth": 32, "imageheight": 16,
                                        "margin": 0, "spacing": 0}]}
                json_map = self.path(f"{encoding}.json")
                with open(json_map, "w") as out:
                    json.dump(source, out)
                tmx = self.path(f"{encoding}.tmx")
                exported = tiled("--export-map", "tmx", json_map, tmx)
                self.assertEqual(exported.returncode, 0, exported.stderr)
                with open(tmx) as written:
                    data_lines = [line for line in written if "<data" in line]
                self.assertEqual(len(data_lines), 3)
                wanted = "csv" if encoding == "csv" else "base64"
                self.assertIn(f'encoding="{wanted}"', data_lines[0])
                if encoding not in ("csv", "base64"):
                    self.assertIn(f'compression="{encoding}"', data_lines[0])
                self.assertEqual(self.quilvo("convert", tmx, "-").stdout, text)


if __name__ == "__main__":
    TOOL = sys.argv.pop(1)
    unittest.main()
