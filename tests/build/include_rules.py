#!/usr/bin/env python3
"""The rules of Kalvedo's layers (layers.py) read off the text of their files.

The wall itself is layer_wall.py, on the headers the compiler opened,
however an #include was spelled. This check keeps what that one cannot
see:
- which files ask which system the program runs on: words, not headers.
  Only the files of platform/system/<system>/ may;
- how an #include is written: every #include of a file in core/,
  platform/ or ui/ names a header of the program by its path from the top
  of its layer's include folder ("core/fp.h", "platform/controls/form.h").
  A path that walks (".." or "."), starts at the root, or names no folder
  is refused, as is a directive this check cannot read;
- the layers' rules in the files that this build does not compile: the
  other systems' (platform/system/web/, platform/system/qt/ on Linux) and
  the headers no compiled file includes.

Usage: include_rules.py SOURCE_DIR
Prints every refused line as FILE:LINE: reason and ends with 1 if there is
one, else 0.
"""

import pathlib
import re
import sys

from layers import BY_NAME, OWN, part_of, sees

# Words that ask which system the program runs on.
SYSTEM_QUESTIONS = re.compile(
    r"\bQ_OS_\w+|\bQT_CONFIG\s*\(\s*(xcb|wayland)|\b_WIN32\b|\b__linux__\b|\b__EMSCRIPTEN__\b|\b__APPLE__\b"
    r"|\bplatformName\b|\bQNativeInterface\b|<(xcb/|X11/|emscripten|windows\.h)")

# A directive begins with "#" or its digraph "%:", and comments may stand
# where spaces may.
INCLUDE = re.compile(r'^\s*(?:#|%:)(?:\s|/\*.*?\*/)*include\b\s*(?:"([^"]*)"|<([^>]*)>|(.*))')

SOURCE_SUFFIXES = {".h", ".cpp"}


def system_folder(path):
    """True for a file in one system's own folder, platform/system/<system>/."""
    return re.match(r"platform/system/[^/]+/", path) is not None


def judge(path, line):
    """Why the line of the file at `path` is refused, or None if it stands."""
    if SYSTEM_QUESTIONS.search(line) and not system_folder(path):
        return "asks which system it runs on (only platform/system/<system>/ may)"
    found = INCLUDE.match(line)
    if not found:
        return None
    quoted, angled, other = found.groups()
    if other is not None:
        return "includes what this check cannot read"
    header = quoted if quoted is not None else angled
    folder = part_of(path)
    if folder is None:
        return None
    if angled is not None and not header.startswith(OWN):
        return None  # the C++ library, Qt, libjpeg
    steps = header.split("/")
    if header.startswith("/") or "\\" in header or any(step in (".", "..", "") for step in steps):
        return f'"{header}" is not a plain path from an include folder'
    if header in BY_NAME.get(folder, ()):
        return None
    allowed = sees(folder)
    if len(steps) < 2:
        return f'"{header}" names no folder'
    if not header.startswith(allowed):
        return f'"{header}": {folder} may include only {", ".join(allowed)}'
    return None


def refusals(source_dir):
    root = pathlib.Path(source_dir)
    for layer in ("core", "platform", "ui"):
        for file in sorted((root / layer).rglob("*")):
            if file.suffix not in SOURCE_SUFFIXES or not file.is_file():
                continue
            path = file.relative_to(root).as_posix()
            for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
                reason = judge(path, line)
                if reason:
                    yield f"{path}:{number}: {reason}"


def main(argv):
    if len(argv) != 2:
        print(__doc__.strip().split("\n\n")[-2], file=sys.stderr)
        return 2
    found = list(refusals(argv[1]))
    for refusal in found:
        print(refusal)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
