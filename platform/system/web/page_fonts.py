#!/usr/bin/python3
"""The page's fonts: Debian's DejaVu Sans and DejaVu Sans Bold cut down to
the characters Kalvedo's windows can show.

    page_fonts.py PYFTSUBSET OUT_DIR FONT... -- TEXT_FILE...

Keeps every character of the TEXT_FILEs (the program's sources, with the
texts of its windows and reading pages, and the Qt texts the page keeps,
qt_texts.py), all of Latin-1 and Latin Extended-A, the general punctuation,
the minus sign and arrows, and the invisible direction marks Qt's edit
menu inserts. Glyphs, their hinting, kerning and every OpenType feature and
table the characters use stay as Debian's files have them, so the text is
drawn with the same pixels; only the other characters' glyphs go.
"""
import os
import subprocess
import sys

ALWAYS = [(0x20, 0x7E), (0xA0, 0x17F), (0x2000, 0x206F), (0x2190, 0x21FF), (0x2212, 0x2212), (0xFFFD, 0xFFFD)]


def main():
    pyftsubset, out = sys.argv[1:3]
    split = sys.argv.index("--")
    fonts, texts = sys.argv[3:split], sys.argv[split + 1:]
    characters = {code for first, last in ALWAYS for code in range(first, last + 1)}
    for path in texts:
        characters.update(ord(c) for c in open(path, encoding="utf-8", errors="ignore").read() if ord(c) >= 0x20)
    unicodes = os.path.join(out, "characters.txt")
    with open(unicodes, "w") as file:
        file.write("\n".join(f"U+{code:04X}" for code in sorted(characters)) + "\n")
    for font in fonts:
        subprocess.run([pyftsubset, font, "--unicodes-file=" + unicodes,
                        "--output-file=" + os.path.join(out, os.path.basename(font)),
                        "--layout-features=*", "--name-IDs=*", "--name-languages=*", "--name-legacy",
                        "--notdef-glyph", "--notdef-outline", "--legacy-kern", "--no-prune-unicode-ranges",
                        "--glyph-names", "--symbol-cmap", "--legacy-cmap", "--drop-tables="], check=True)


if __name__ == "__main__":
    main()
