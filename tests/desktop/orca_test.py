"""Kalvedo as a blind pupil hears it, through Orca, Debian's screen reader.

Starts Xvfb with Openbox, a session D-Bus, the accessibility bus and Orca,
then the real program; types into it with real keys (xdotool) and reads
what Orca says from its log. The focus never leaves the control the pupil
works in: a verdict, an equation or what the graph shows is said because
the program announces it. Usage: orca_test.py <kalvedo> [unittest args]
"""

import os
import sys
import unittest

from orca_session import OrcaSession
from x_session import XSession, stop

PROGRAM = None
ORCA = None

# What the pupil does in the main window, from the start with the focus in
# k: the keys, and what Orca says then (a part of one utterance). A field
# taken with Tab has its text selected, so a typed digit replaces it.
MAIN_WINDOW = [
    ("k is 2", ["2"], "Enačba linearne funkcije: y=2·x+0"),
    ("to x of T", ["Tab", "Tab"], "Koordinata x točke T"),
    ("T leaves the line", ["1"], "Tocka T ne leži na grafu!"),
    ("to y of T", ["Tab"], "Koordinata y točke T"),
    ("T onto the line", ["2"], "Tocka T leži na grafu!"),
    ("to Nariši", ["Tab", "Tab"], "Nariši"),
    ("draw", ["space"], "Vijolična premica y=2·x+0, točka T leži na njej."),
    ("to Počisti", ["Tab"], "Počisti"),
    ("clear", ["space"], "Na grafu ni narisane nobene premice."),
]


class OrcaTest(unittest.TestCase):

    def setUp(self):
        self.o = ORCA
        self.process = self.o.start(PROGRAM)
        self.addCleanup(stop, self.process)
        # The window comes up with the focus in k.
        self.o.wait_said("Smerni koeficient k", deadline=120)

    def test_main_window_says_results_where_the_pupil_types(self):
        for case, keys, said in MAIN_WINDOW:
            with self.subTest(step=case):
                since = len(self.o.said())
                self.o.x.keys(*keys)
                self.o.wait_said(said, since)


def main():
    global PROGRAM, ORCA
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    with XSession() as x, OrcaSession(x) as orca:
        ORCA = orca
        program = unittest.main(exit=False, verbosity=2)
    sys.exit(0 if program.result.wasSuccessful() else 1)


if __name__ == "__main__":
    main()
