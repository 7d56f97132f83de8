"""Kalvedo as a blind pupil hears it, through Orca, Debian's screen reader.

Starts Xvfb with Openbox, a session D-Bus, the accessibility bus and Orca,
then the real program; types into it with real keys (xdotool) and reads
what Orca says from its log, and the graph's description through AT-SPI. The focus never leaves the control the pupil
works in: a verdict, an equation or what the graph shows is said because
the program announces it. Usage: orca_test.py <kalvedo> [unittest args]
"""

import os
import subprocess
import sys
import time
import unittest

from orca_session import OrcaSession
from x_session import XSession, stop

PROGRAM = None
ORCA = None

# What the pupil does in the main window, from the start with the focus in
# k: the keys, and what Orca says then (a part of one utterance). A field
# taken with Tab has its text selected, so a typed digit replaces it.
MAIN_WINDOW = [
    ("k is 2", ["2"], "Enačba linearne funkcije: y je enako 2 x plus 0"),
    ("to x of T", ["Tab", "Tab"], "Koordinata x točke T"),
    ("T leaves the line", ["1"], "Tocka T ne leži na grafu!"),
    ("to y of T", ["Tab"], "Koordinata y točke T"),
    ("T onto the line", ["2"], "Tocka T leži na grafu!"),
    ("to Nariši", ["Tab", "Tab"], "Nariši"),
    ("draw", ["space"],
     "Vijolična premica y je enako 2 x plus 0, narašča, poteka skozi izhodišče, točka T leži na njej."),
    ("to Počisti", ["Tab"], "Počisti"),
    ("clear", ["space"], "Na grafu ni narisane nobene premice."),
    ("to Izračuni", ["Tab"], "Izračuni push button"),
    # The window comes up filled in, and Orca reads it as a dialog: the
    # area's heading and value as one sentence, the heading not again.
    ("the calculations", ["space"],
     "Ploščina trikotnika med številskima osema in premico meri 0,0 kvadratnih enot."),
]
# Steps after which a phrase has been said once only, since the step began.
ONCE = {
    "the calculations": "Ploščina trikotnika med številskima osema in premico",
}
# What the graph's description then holds, read through AT-SPI as any screen
# reader reads it, for the steps that change the graph.
GRAPH = {
    "draw": "Točka T ima koordinati 1 in 2. Vijolična premica y je enako 2 x plus 0, narašča, "
            "poteka skozi izhodišče, točka T leži na njej.",
    "clear": "Točka T ima koordinati 1 in 2. Na grafu ni narisane nobene premice.",
}

# The same in the window "Presečišče dveh premic", opened from the menu with
# Alt+K. Both lines start as y=0: one and the same line, heard with the
# window. A new k of the first line writes its equation and where the lines
# meet, and both are said.
MENU = [
    ("the menu", ["alt+k"], "Številske spremenljivke"),
    ("to the exercises", ["Down", "Down", "Down", "Right"], "Presečišče dveh premic"),
]
INTERSECTION = MENU + [
    ("open", ["Return"], "Presečišče premic: Ena premica!"),
    ("the explanation", [], "Razlaga naloge"),
    ("to k of the first line", ["Tab", "Tab"], "Smerni koeficient k prve premice"),
    ("k is 1, the equation", ["1"], "Enačba prve premice: y je enako 1 x plus 0"),
    ("k is 1, the answer", [], "Presečišče premic: Premici se sekata v točki 0,0 in 0,0!"),
    # This k takes any key. A letter makes it malformed, quietly: only the
    # equation is said, and the field's description, read on entering it,
    # tells which value is used.
    ("a letter after k", ["x"], "Enačba prve premice: y je enako 1x x plus 0"),
    ("to n of the first line", ["Tab"], "Začetna vrednost n prve premice"),
    ("back into k", ["shift+Tab"], "Vnos ni pravilno število, uporabljeno: 1."),
    ("k is 0 again", ["0"], "Enačba prve premice: y je enako 0 x plus 0"),
    ("one line again", [], "Presečišče premic: Ena premica!"),
]
# The window "Enačba premice skozi dve točki", the next in the menu. Both
# points start at the origin, and any line goes through one point.
TWO_POINTS = MENU + [
    ("to the second exercise", ["Down"], "Enačba premice skozi dve točki"),
    ("open", ["Return"], "Enačba premice skozi točki: y je enako k x plus n"),
    ("to x of the first point", ["Tab", "Tab"], "Koordinata x prve točke"),
    ("x1 is 1", ["1"], "Enačba premice skozi točki: y je enako minus 0,0 x plus 0,0"),
    ("to y of the first point", ["Tab"], "Koordinata y prve točke"),
    ("y1 is 2", ["2"], "Enačba premice skozi točki: y je enako 2,0 x plus 0,0"),
    ("to x of the second point", ["Tab"], "Koordinata x druge točke"),
    ("an upright line", ["1"], "Enačba premice skozi točki: x je enako 1"),
]


class OrcaTest(unittest.TestCase):

    def setUp(self):
        self.o = ORCA
        since = len(self.o.said())
        self.process = self.o.start(PROGRAM)
        self.addCleanup(stop, self.process)
        # The window comes up with the focus in k.
        self.o.wait_said("Smerni koeficient k", since)

    def press(self, key):
        """As a pupil presses it: a modifier is held down a moment, as
        fingers do. Qt hands every key to the screen reader first and
        waits for its answer; a modifier let go at once is lost on the way."""
        if "+" not in key:
            self.o.x.keys(key)
            return
        *modifiers, last = key.split("+")
        def xdotool(*args):
            subprocess.run(["xdotool", *args], env=self.o.x.env, check=True)
        xdotool("keydown", *modifiers)
        time.sleep(0.5)
        xdotool("key", last)
        time.sleep(0.5)
        xdotool("keyup", *modifiers)

    def follow(self, steps):
        # Each step waits for its own words: what it says comes after all
        # that was said before. Its keys are pressed once Orca has done
        # with all that came before, as a pupil listens to the end.
        since = len(self.o.said())
        for case, keys, said in steps:
            with self.subTest(step=case):
                self.o.wait_idle()
                for key in keys:
                    self.press(key)
                heard = self.o.wait_said(said, since)
                if case in ONCE:
                    # Whatever else Orca says of the window: all it has to
                    # say, and at least what it says in two seconds.
                    self.o.wait_idle(at_least=2)
                    heard = self.o.said()[since:]
                    self.assertEqual(sum(u.count(ONCE[case]) for u in heard), 1, heard)
                since += next(i for i, u in enumerate(heard) if said in u) + 1
                if case in GRAPH:
                    graph = self.o.description("Kalvedo", "Graf linearne funkcije")
                    self.assertTrue(graph.endswith(GRAPH[case]), graph)

    def test_main_window_says_results_where_the_pupil_types(self):
        self.follow(MAIN_WINDOW)

    def test_intersection_window_says_its_answers(self):
        self.follow(INTERSECTION)

    def test_two_point_window_says_its_equation(self):
        self.follow(TWO_POINTS)


def main():
    global PROGRAM, ORCA
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    with XSession() as x, OrcaSession(x) as orca:
        ORCA = orca
        program = unittest.main(exit=False, verbosity=2)
    sys.exit(0 if program.result.wasSuccessful() else 1)


if __name__ == "__main__":
    main()
