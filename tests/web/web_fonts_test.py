#!/usr/bin/python3
"""The browser's font cut (web/fonts/web_fonts.py): the characters it collects from the game's
texts, the common Han sets, and faces that each map every character, in their own shapes where
the character is theirs, sharing one glyph table."""
import io
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "web" / "fonts"))
import web_fonts  # noqa: E402
from fontTools.ttLib import TTCollection  # noqa: E402

NOTO = pathlib.Path("/usr/share/fonts/opentype/noto/NotoSansCJK-Bold.ttc")


class CharacterCollection(unittest.TestCase):
    def test_the_game_texts_give_every_character_beyond_ascii_and_nothing_else_does(self):
        files = {
            "assets/data/home.json": '{"name": "ピアノ", "money": "1,000"}',
            "assets/Charts/Chart_0.json": '{"title": "星"}',
            "tools/content/art/CaptionTexts.cpp": 'const char* k = "进度 – 100%";',
            "src/game/state/SaveTrouble.h": "// a line …\n",
            # Not the game's texts: other kinds of file, other folders.
            "assets/data/notes.txt": "龍",
            "assets/TextImage/Japan/title.png": "鬱",
            "docs/guide.md": "鷹",
            "tests/game/Test.cpp": "鶴",
        }
        with tempfile.TemporaryDirectory() as root:
            for name, text in files.items():
                path = pathlib.Path(root) / name
                path.parent.mkdir(parents=True, exist_ok=True)
                path.write_text(text, encoding="utf-8")
            texts = web_fonts.game_texts(pathlib.Path(root))
            self.assertEqual(
                {str(path.relative_to(root)) for path in texts},
                {
                    "assets/data/home.json",
                    "assets/Charts/Chart_0.json",
                    "tools/content/art/CaptionTexts.cpp",
                    "src/game/state/SaveTrouble.h",
                },
            )
            self.assertEqual(web_fonts.characters_of(texts), set(map(ord, "ピアノ星进度–…")))

    def test_the_han_sets_have_the_sizes_of_their_standards(self):
        han = web_fonts.common_han()
        self.assertEqual(len(han[web_fonts.JAPANESE]), 2965)  # JIS X 0208 level 1
        self.assertEqual(len(han[web_fonts.SIMPLIFIED]), 3755)  # GB 2312 level 1
        self.assertEqual(len(han[web_fonts.TRADITIONAL]), 5401)  # Big5, frequently used
        self.assertIn(ord("込"), han[web_fonts.JAPANESE])
        self.assertIn(ord("们"), han[web_fonts.SIMPLIFIED])
        self.assertIn(ord("們"), han[web_fonts.TRADITIONAL])


@unittest.skipUnless(NOTO.exists(), "fonts-noto-cjk is not installed (scripts/setup installs it)")
class CutCollection(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        # 骨 is drawn differently in each of the three; 込, 们 and 們 belong to one language each.
        own = {
            web_fonts.JAPANESE: set(map(ord, "A骨込")),
            web_fonts.KOREAN: set(),
            web_fonts.SIMPLIFIED: set(map(ord, "A骨们")),
            web_fonts.TRADITIONAL: set(map(ord, "A骨們")),
        }
        cls.data = web_fonts.cut_collection(NOTO, own)
        cls.cut = TTCollection(io.BytesIO(cls.data))
        cls.original = TTCollection(NOTO, lazy=True)

    def glyph(self, collection, face, char):
        return collection.fonts[face].getBestCmap().get(ord(char))

    def test_each_face_maps_every_character_in_the_shape_of_the_face_it_belongs_to(self):
        J, K, S, T = web_fonts.JAPANESE, web_fonts.KOREAN, web_fonts.SIMPLIFIED, web_fonts.TRADITIONAL
        self.assertEqual(len({self.glyph(self.original, face, "骨") for face in (J, S, T)}), 3)
        expected = {
            # face: {character: the face whose glyph it shows}
            J: {"A": J, "骨": J, "込": J, "们": S, "們": T},
            K: {"A": T, "骨": T, "込": J, "们": S, "們": T},
            S: {"A": S, "骨": S, "込": J, "们": S, "們": T},
            T: {"A": T, "骨": T, "込": J, "们": S, "們": T},
        }
        for face, chars in expected.items():
            self.assertEqual(set(self.cut.fonts[face].getBestCmap()), set(map(ord, "A骨込们們")), face)
            for char, owner in chars.items():
                self.assertEqual(self.glyph(self.cut, face, char), self.glyph(self.original, owner, char), (face, char))

    def test_the_faces_share_one_glyph_table_of_the_glyphs_used(self):
        used = {g for font in self.cut.fonts for g in font.getBestCmap().values()}
        for font in self.cut.fonts:
            self.assertEqual(set(font.getGlyphOrder()), used | {".notdef"})
        offsets = {font.reader.tables["CFF "].offset for font in self.cut.fonts}
        self.assertEqual(len(offsets), 1)


if __name__ == "__main__":
    unittest.main()
