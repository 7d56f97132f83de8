#!/usr/bin/env python3
"""Draws the author page's picture, resources/avtor.jpg: 300 x 300 pixels,
the program's name over a coordinate grid with four lines in the program's
four colours and the formula y = kx + n below, in a yellow frame. The page
shows columns 1 to 298 only: the black outline is drawn on those, and the
two outermost columns are grey, so a picture shown one column off is seen.

Encodes it with cjpeg (Debian package libjpeg-turbo-progs) as a progressive
JFIF JPEG, three components Y Cb Cr all at 1 x 1 sampling, and checks the
stream before keeping it. The build uses the committed picture; run this
again only after changing the drawing."""
import math
import pathlib
import subprocess
import sys
import tempfile

SIZE = 300
GLYPHS = {  # 5 x 7 pixel letters
    "K": ["#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"],
    "A": [".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"],
    "L": ["#....", "#....", "#....", "#....", "#....", "#....", "#####"],
    "V": ["#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."],
    "E": ["#####", "#....", "#....", "####.", "#....", "#....", "#####"],
    "D": ["####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."],
    "O": [".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."],
    "y": [".....", ".....", "#...#", "#...#", ".####", "....#", ".###."],
    "=": [".....", ".....", "#####", ".....", "#####", ".....", "....."],
    "k": ["#....", "#....", "#..#.", "#.#..", "##...", "#.#..", "#..#."],
    "x": [".....", ".....", "#...#", ".#.#.", "..#..", ".#.#.", "#...#"],
    "+": [".....", "..#..", "..#..", "#####", "..#..", "..#..", "....."],
    "n": [".....", ".....", "####.", "#...#", "#...#", "#...#", "#...#"],
    " ": ["....."] * 7,
}

BLACK = (0, 0, 0)
WHITE = (255, 255, 255)
YELLOW = (255, 255, 0)
BLUE = (0, 0, 255)
GREY = (128, 128, 128)
GRID = (200, 200, 200)
# The colours of the program's colour group, each with a line y = kx + n.
LINES = [
    ((255, 0, 255), 1.0, 1.0),
    ((0, 0, 255), -2.0, 3.0),
    ((255, 0, 0), 0.5, -2.0),
    ((0, 128, 0), -0.25, 2.0),
]
POINT = (2.0, 3.0)  # the point T, on the first line

LEFT, RIGHT = 7, SIZE - 7  # columns inside the frame
TITLE = (6, 56)  # rows of the blue title band
GRAPH = (56, 258)  # rows of the graph
FORMULA = (258, SIZE - 6)  # rows of the formula band
ORIGIN = (150, 157)
UNIT = 25


def fill(px, left, top, right, bottom, colour):
    for y in range(top, bottom):
        for x in range(left, right):
            px[y][x] = colour


def blend(a, b, alpha):
    return tuple(round(p + (q - p) * alpha) for p, q in zip(a, b))


def write(px, text, top, scale, colour):
    width = len(text) * 6 * scale - scale
    left = (SIZE - width) // 2
    for n, ch in enumerate(text):
        for dy, row in enumerate(GLYPHS[ch]):
            for dx, c in enumerate(row):
                if c == "#":
                    x = left + (n * 6 + dx) * scale
                    y = top + dy * scale
                    fill(px, x, y, x + scale, y + scale, colour)


def draw_graph(px):
    top, bottom = GRAPH
    left, right = LEFT, RIGHT
    ox, oy = ORIGIN
    fill(px, left, top, right, bottom, WHITE)
    for x in range(left, right):
        for y in range(top, bottom):
            if (x - ox) % UNIT == 0 or (y - oy) % UNIT == 0:
                px[y][x] = GRID
    for x in range(left, right):
        px[oy][x] = BLACK
    for y in range(top, bottom):
        px[y][ox] = BLACK
    for i in range(-5, 6):  # ticks on both axes
        for d in range(-3, 4):
            if left <= ox + i * UNIT < right:
                px[oy + d][ox + i * UNIT] = BLACK
            if top <= oy + i * UNIT < bottom:
                px[oy + i * UNIT][ox + d] = BLACK
    for colour, k, n in LINES:
        # In pixels the line is k·x + y = c; soft edges, about 3 px wide.
        c = oy + k * ox - UNIT * n
        norm = math.hypot(k, 1.0)
        for y in range(top, bottom):
            for x in range(left, right):
                d = abs(k * x + y - c) / norm
                if d < 2.0:
                    px[y][x] = blend(px[y][x], colour, min(1.0, 2.0 - d))
    tx, ty = ox + POINT[0] * UNIT, oy - POINT[1] * UNIT
    for y in range(top, bottom):
        for x in range(left, right):
            d = math.hypot(x - tx, y - ty)
            if d < 5.5:
                px[y][x] = blend(px[y][x], BLACK, min(1.0, 5.5 - d))


def draw():
    px = [[GREY] * SIZE for _ in range(SIZE)]
    fill(px, 1, 0, SIZE - 1, SIZE, BLACK)
    fill(px, 2, 1, SIZE - 2, SIZE - 1, YELLOW)
    fill(px, LEFT, TITLE[0], RIGHT, TITLE[1], BLUE)
    write(px, "KALVEDO", TITLE[0] + 8, 5, YELLOW)
    draw_graph(px)
    write(px, "y = kx + n", FORMULA[0] + 6, 3, BLUE)
    return px


def to_ppm(px):
    head = b"P6\n%d %d\n255\n" % (SIZE, SIZE)
    return head + bytes(v for row in px for p in row for v in p)


def check(stream):
    """Fails unless `stream` is a progressive JFIF JPEG of SIZE x SIZE with
    three components at 1 x 1 sampling, two quantisation tables and several
    scans."""
    assert stream[:2] == b"\xff\xd8", "no start of image"
    pos, tables, scans, frame, jfif = 2, set(), 0, None, False
    while True:
        assert stream[pos] == 0xFF, "lost in the markers at %d" % pos
        marker = stream[pos + 1]
        if marker == 0xD9:
            break
        length = int.from_bytes(stream[pos + 2:pos + 4], "big")
        body = stream[pos + 4:pos + 2 + length]
        if marker == 0xE0 and body[:5] == b"JFIF\0":
            jfif = True
        elif marker == 0xDB:
            i = 0
            while i < len(body):
                tables.add(body[i] & 0x0F)
                i += 1 + (64 if body[i] >> 4 == 0 else 128)
        elif 0xC0 <= marker <= 0xCF and marker not in (0xC4, 0xC8, 0xCC):
            frame = (marker, body)
        pos += 2 + length
        if marker == 0xDA:  # skip the entropy-coded data of the scan
            scans += 1
            while not (stream[pos] == 0xFF and stream[pos + 1] not in range(0xD0, 0xD8) and stream[pos + 1] != 0):
                pos += 1
    assert jfif, "no JFIF header"
    assert frame and frame[0] == 0xC2, "not progressive DCT with Huffman coding"
    body = frame[1]
    assert body[0] == 8, "not 8 bits per sample"
    assert int.from_bytes(body[1:3], "big") == SIZE and int.from_bytes(body[3:5], "big") == SIZE, "wrong size"
    assert body[5] == 3, "not three components"
    assert all(body[6 + 3 * i + 1] == 0x11 for i in range(3)), "not 1 x 1 sampling"
    assert len(tables) == 2, "not two quantisation tables"
    assert scans > 1, "a single scan"
    return scans


def main():
    out = pathlib.Path(__file__).resolve().parent.parent / "resources" / "avtor.jpg"
    with tempfile.TemporaryDirectory() as tmp:
        ppm = pathlib.Path(tmp) / "avtor.ppm"
        jpg = pathlib.Path(tmp) / "avtor.jpg"
        ppm.write_bytes(to_ppm(draw()))
        subprocess.run(["cjpeg", "-quality", "92", "-sample", "1x1", "-progressive", "-optimize",
                        "-outfile", str(jpg), str(ppm)], check=True)
        stream = jpg.read_bytes()
    scans = check(stream)
    out.write_bytes(stream)
    print("%s: %d bytes, %d scans" % (out, len(stream), scans))


if __name__ == "__main__":
    sys.exit(main())
