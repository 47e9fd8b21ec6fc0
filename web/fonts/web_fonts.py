#!/usr/bin/python3
"""The browser build's fonts: Debian's Noto Sans CJK cut down to what the game draws.

    web/fonts/web_fonts.py SOURCE_ROOT OUT_DIR CACHE_DIR

writes OUT_DIR/NotoSansCJK-Regular.ttc and -Bold.ttc where they differ from the cut for the game's
texts as they are now (so it can run on every build). They are collections with the faces in the order of Debian's (Japanese, Korean, Simplified Chinese,
Traditional Chinese), so the engine picks the same face index as on the desktop. Each language's
face draws its own set in its own shapes and the other faces' characters in theirs, so every
face maps every character of the cut. The package and the cut fonts are kept in CACHE_DIR.
"""
import fcntl
import hashlib
import io
import pathlib
import shutil
import subprocess
import sys
import tempfile

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont

# The Debian package the fonts are cut from, the one the desktop game uses.
PACKAGE = "fonts-noto-cjk"
VERSION = "1:20220127+repack1-1"

WEIGHTS = ("Regular", "Bold")
JAPANESE, KOREAN, SIMPLIFIED, TRADITIONAL = range(4)
# Where a face finds a character that is not in its own set: the nearest written form first.
# The game has no Korean texts; that face only keeps the later faces at their indices.
BORROW_ORDER = {
    JAPANESE: (JAPANESE, TRADITIONAL, SIMPLIFIED),
    KOREAN: (TRADITIONAL, JAPANESE, SIMPLIFIED),
    SIMPLIFIED: (SIMPLIFIED, TRADITIONAL, JAPANESE),
    TRADITIONAL: (TRADITIONAL, JAPANESE, SIMPLIFIED),
}

# The texts of the game: its content's data and charts, the caption and comic sources of the
# content generator, the engine's own messages.
TEXT_SOURCES = (
    ("assets/data", (".json",)),
    ("assets/Charts", (".json",)),
    ("tools/content", (".cpp", ".h")),
    ("src", (".cpp", ".h")),
)


def game_texts(root):
    """The files of the game's texts under root."""
    return [
        path
        for folder, suffixes in TEXT_SOURCES
        for path in sorted((root / folder).rglob("*"))
        if path.is_file() and path.suffix in suffixes
    ]


def characters_of(texts):
    """Every printable character beyond ASCII in the files texts."""
    found = set()
    for path in texts:
        found.update(c for c in path.read_text(encoding="utf-8") if ord(c) > 0x7F and c.isprintable())
    return {ord(c) for c in found}


def double_byte_rows(codec, leads, trails, last=0xFFFF):
    """The characters a double-byte encoding gives for the lead and trail bytes, up to last."""
    found = set()
    for lead in leads:
        for trail in trails:
            if (lead << 8 | trail) > last:
                continue
            try:
                text = bytes((lead, trail)).decode(codec)
            except UnicodeDecodeError:
                continue
            found.add(ord(text))
    return found


def common_han():
    """Per language the commonest Han characters of its national standard."""
    euc_cells = range(0xA1, 0xFF)
    return {
        # JIS X 0208 level 1 (2965 kanji): rows 16 to 47.
        JAPANESE: double_byte_rows("euc_jp", range(0xB0, 0xD0), euc_cells),
        # GB 2312 level 1 (3755 hanzi): rows 16 to 55.
        SIMPLIFIED: double_byte_rows("gb2312", range(0xB0, 0xD8), euc_cells),
        # Big5's frequently used characters (5401 hanzi): A440 to C67E.
        TRADITIONAL: double_byte_rows("big5", range(0xA4, 0xC7), [*range(0x40, 0x7F), *range(0xA1, 0xFF)], 0xC67E),
    }


# Drawn by every face in its own shapes: ASCII and Latin-1, CJK punctuation, kana, full-width forms.
COMMON = {
    *range(0x20, 0x7F),
    *range(0xA0, 0x100),
    *range(0x3000, 0x3100),
    *range(0xFF00, 0xFFF0),
}


def wanted_sets(characters, with_han):
    """Each language face's own set: the common one, the game's characters and, if asked, its Han."""
    own = {face: COMMON | characters for face in (JAPANESE, SIMPLIFIED, TRADITIONAL)}
    if with_han:
        for face, han in common_han().items():
            own[face] |= han
    own[KOREAN] = set()
    return own


def cut_collection(source, own):
    """The faces of the collection at source, each mapping every character of the own sets."""
    # The fonts keep the package's time stamps: the same cut gives the same bytes.
    faces = [TTFont(source, fontNumber=face, recalcTimestamp=False) for face in range(4)]
    cmaps = [face.getBestCmap() for face in faces]
    every = set().union(*own.values())
    mapping = []
    for face in range(4):
        chosen = {}
        for char in every:
            for lender in BORROW_ORDER[face]:
                if char in own[lender] and char in cmaps[lender]:
                    chosen[char] = cmaps[lender][char]
                    break
        mapping.append(chosen)
    # One glyph table for all faces, shared in the collection.
    glyphs = {".notdef"}.union(*(chosen.values() for chosen in mapping))
    options = subset.Options()
    # SDL_ttf sets text without shaping, upright: no layout, vertical or variation tables, and no
    # hints (the game's texts are large; FreeType renders them unhinted).
    options.layout_features = []
    options.drop_tables += ["GSUB", "GPOS", "GDEF", "BASE", "JSTF", "vhea", "vmtx", "VORG"]
    options.hinting = False
    options.notdef_outline = True
    options.name_IDs = ["*"]  # the copyright and licence stay with the font
    options.name_languages = ["*"]
    cut = TTCollection()
    for font, chosen in zip(faces, mapping):
        font["cmap"].tables = [table for table in font["cmap"].tables if table.format != 14]
        for table in font["cmap"].tables:
            if table.isUnicode():
                table.cmap = {c: g for c, g in chosen.items() if c <= 0xFFFF or table.format in (12, 13)}
        subsetter = subset.Subsetter(options)
        subsetter.populate(glyphs=sorted(glyphs), unicodes=chosen.keys())
        subsetter.subset(font)
        compiled = io.BytesIO()
        font.save(compiled)
        compiled.seek(0)
        cut.fonts.append(TTFont(compiled, recalcTimestamp=False))
    out = io.BytesIO()
    cut.save(out, shareTables=True)
    return out.getvalue()


def made_once(folder, make):
    """folder, filled by make(work) in a folder beside it the first time it is asked for."""
    if not folder.exists():
        work = pathlib.Path(tempfile.mkdtemp(dir=folder.parent))
        try:
            make(work)
            work.chmod(0o755)
            work.rename(folder)
        finally:
            shutil.rmtree(work, ignore_errors=True)
    return folder


def fetch_package(work):
    """The pinned package's Sans collections into work."""
    subprocess.run(["apt-get", "download", "-qq", f"{PACKAGE}={VERSION}"], cwd=work, check=True)
    deb = next(work.glob("*.deb"))
    subprocess.run(["dpkg-deb", "-x", str(deb), str(work / "tree")], check=True)
    for weight in WEIGHTS:
        shutil.move(work / f"tree/usr/share/fonts/opentype/noto/NotoSansCJK-{weight}.ttc", work)
    deb.unlink()
    shutil.rmtree(work / "tree")


def main(root, out, cache):
    out.mkdir(parents=True, exist_ok=True)
    cache.mkdir(parents=True, exist_ok=True)
    characters = characters_of(game_texts(root))
    # Only the bold face carries the Han sets: every text of the interface is bold; the regular
    # face draws the engine's own messages, whose characters are in the game's set.
    wanted = {weight: wanted_sets(characters, weight == "Bold") for weight in WEIGHTS}
    # Cut again when the characters or this script change.
    recipe = pathlib.Path(__file__).read_bytes()
    key = hashlib.sha256(recipe + repr(sorted(characters)).encode()).hexdigest()[:16]
    with open(cache / "lock", "w") as lock:
        fcntl.flock(lock, fcntl.LOCK_EX)
        source = made_once(cache / f"{PACKAGE}_{VERSION.replace(':', '_')}", fetch_package)

        def cut(work):
            for weight in WEIGHTS:
                font = cut_collection(source / f"NotoSansCJK-{weight}.ttc", wanted[weight])
                (work / f"NotoSansCJK-{weight}.ttc").write_bytes(font)

        made = made_once(cache / f"cut-{key}", cut)
    for weight in WEIGHTS:
        name = f"NotoSansCJK-{weight}.ttc"
        if not (out / name).exists() or (out / name).read_bytes() != (made / name).read_bytes():
            shutil.copy(made / name, out)


if __name__ == "__main__":
    if len(sys.argv) != 4:
        sys.exit("usage: web_fonts.py SOURCE_ROOT OUT_DIR CACHE_DIR")
    main(*map(pathlib.Path, sys.argv[1:]))
