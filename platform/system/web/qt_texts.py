#!/usr/bin/python3
"""Qt's Slovenian texts cut down to what the page's Qt can show.

    qt_texts.py LCONVERT QT_SL_QM OUT_DIR QT_LIBRARY...

Debian's qt_sl.qm holds the texts of every Qt module of many versions
(XML patterns, WebKit, QML, networking, ...). The page keeps the contexts
(classes) whose names are in the Qt libraries it links, and writes
OUT_DIR/qt_sl.qm and, for the page's fonts, the same texts as
OUT_DIR/qt_sl.ts.
"""
import os
import re
import subprocess
import sys
import xml.etree.ElementTree as ElementTree


def main():
    lconvert, source, out = sys.argv[1:4]
    libraries = b"".join(open(path, "rb").read() for path in sys.argv[4:])
    whole = os.path.join(out, "qt_sl_whole.ts")
    subprocess.run([lconvert, "-i", source, "-o", whole], check=True)
    tree = ElementTree.parse(whole)
    root = tree.getroot()
    for context in list(root.iter("context")):
        name = context.findtext("name").encode()
        # A class's name as moc and tr() write it: a whole C string.
        if not re.search(rb"(?<![\w:])" + re.escape(name) + rb"\0", libraries):
            root.remove(context)
    texts = os.path.join(out, "qt_sl.ts")
    tree.write(texts, encoding="utf-8", xml_declaration=True)
    subprocess.run([lconvert, "-i", texts, "-o", os.path.join(out, "qt_sl.qm")], check=True)
    os.remove(whole)


if __name__ == "__main__":
    main()
