#!/usr/bin/env python3
"""Draws the program's icon, resources/kalvedo.xpm: 32 x 32 pixels in a
16-colour palette, white lettering "y=kx+n" on a blue field inside a yellow
square frame. Run it again after changing the design."""
import pathlib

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


def main():
    px = draw()
    out = ["/* XPM */", "static const char *kalvedo[] = {",
           f'"{SIZE} {SIZE} {len(PALETTE)} 1",']
    out += [f'"{k} c {v}",' for k, v in PALETTE.items()]
    out += [f'"{"".join(r)}",' for r in px]
    out[-1] = out[-1].rstrip(",")
    out.append("};")
    target = pathlib.Path(__file__).resolve().parent.parent / "resources" / "kalvedo.xpm"
    target.write_text("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
