#!/usr/bin/env python3
"""Draws the program's icon, resources/kalvedo.xpm: 32 x 32 pixels in a
16-colour palette, white lettering "y=kx+n" on a blue field inside a yellow
square frame. The same design goes to the desktop as PNG files,
resources/icons/kalvedo-<size>.png: 32 x 32, and 64 x 64 and 128 x 128 with
every pixel of the design drawn as a square block; and to Windows (the
program file, the Start menu and the installer) as resources/icons/kalvedo.ico
with the same three sizes. Run it again after changing the design."""
import pathlib
import struct
import zlib

GLYPHS = {  # 5 x 7 pixel letters
    "y": [".....", ".....", "#...#", "#...#", ".####", "....#", ".###."],
    "=": [".....", ".....", "#####", ".....", "#####", ".....", "....."],
    "k": ["#....", "#....", "#..#.", "#.#..", "##...", "#.#..", "#..#."],
    "x": [".....", ".....", "#...#", ".#.#.", "..#..", ".#.#.", "#...#"],
    "+": [".....", "..#..", "..#..", "#####", "..#..", "..#..", "....."],
    "n": [".....", ".....", "####.", "#...#", "#...#", "#...#", "#...#"],
}
PALETTE = {  # the first 16 colours of the standard palette, three used
    "b": "#0000FF", "y": "#FFFF00", "w": "#FFFFFF", "k": "#000000",
    "r": "#800000", "g": "#008000", "o": "#808000", "n": "#000080",
    "p": "#800080", "t": "#008080", "s": "#C0C0C0", "d": "#808080",
    "R": "#FF0000", "G": "#00FF00", "F": "#FF00FF", "A": "#00FFFF",
}
SIZE = 32
LARGER = (2, 4)  # the larger renderings, as multiples of SIZE


def draw():
    px = [["b"] * SIZE for _ in range(SIZE)]
    for i in range(SIZE):  # the yellow frame, two pixels wide
        for j in (0, 1, SIZE - 2, SIZE - 1):
            px[i][j] = px[j][i] = "y"
    for row, word in ((6, "y=kx"), (18, "+n")):
        width = len(word) * 6 - 1
        left = (SIZE - width) // 2
        for n, ch in enumerate(word):
            for dy, line in enumerate(GLYPHS[ch]):
                for dx, c in enumerate(line):
                    if c == "#":
                        px[row + dy][left + n * 6 + dx] = "w"
    return px


def png(px, scale):
    """An indexed-colour PNG of the design, each pixel a scale x scale block."""
    keys = list(PALETTE)
    size = SIZE * scale
    rows = b"".join(
        b"\0" + bytes(keys.index(c) for c in row for _ in range(scale))
        for row in px for _ in range(scale))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", size, size, 8, 3, 0, 0, 0)
    palette = b"".join(bytes.fromhex(PALETTE[k][1:]) for k in keys)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"PLTE", palette)
            + chunk(b"IDAT", zlib.compress(rows, 9)) + chunk(b"IEND", b""))


def ico(px, scales):
    """A Windows icon file: one uncompressed 32-bit image per scale."""
    images = []
    for scale in scales:
        size = SIZE * scale
        header = struct.pack("<IiiHHIIiiII", 40, size, 2 * size, 1, 32, 0, 0, 0, 0, 0, 0)
        colours = b"".join(  # bottom row first, blue-green-red-alpha
            bytes.fromhex(PALETTE[c][1:])[::-1] + b"\xff"
            for row in reversed(px) for _ in range(scale) for c in row for _ in range(scale))
        mask = bytes(((size + 31) // 32) * 4 * size)  # every pixel opaque
        images.append((size, header + colours + mask))
    directory = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, data in images:
        directory += struct.pack("<BBBBHHII", size % 256, size % 256, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    return directory + b"".join(data for _, data in images)


def main():
    px = draw()
    resources = pathlib.Path(__file__).resolve().parent.parent / "resources"
    (resources / "icons").mkdir(exist_ok=True)
    for scale in (1,) + LARGER:
        size = SIZE * scale
        (resources / "icons" / f"kalvedo-{size}.png").write_bytes(png(px, scale))
    (resources / "icons" / "kalvedo.ico").write_bytes(ico(px, (1,) + LARGER))
    out = ["/* XPM */", "static const char *kalvedo[] = {",
           f'"{SIZE} {SIZE} {len(PALETTE)} 1",']
    out += [f'"{k} c {v}",' for k, v in PALETTE.items()]
    out += [f'"{"".join(r)}",' for r in px]
    out[-1] = out[-1].rstrip(",")
    out.append("};")
    (resources / "kalvedo.xpm").write_text("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
