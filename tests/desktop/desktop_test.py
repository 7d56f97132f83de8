"""Kalvedo on a real X desktop with a window manager.

Starts the real program on a private Xvfb display managed by Openbox, drives
it with keys and clicks as a pupil does, and reads what the window manager
and the screen show: who owns which window, where windows first appear, what
minimising and maximising do. Usage: desktop_test.py <kalvedo> [unittest args]
"""

import os
import sys
import unittest

from x_session import SCREEN_HEIGHT, SCREEN_WIDTH, XSession, stop, wait_for

PROGRAM = None
SESSION = None

CLIENT_WIDTH = 742
CLIENT_HEIGHT = 504
BLUE = (0, 0, 255)
WHITE = (255, 255, 255)

# The secondary windows: how the pupil opens each, its caption, and where it
# first appears (None: centred on the desktop).
SECONDARY = [
    ("Avtor", ["alt+a"], "Avtor", None),
    ("Spremenljivke", ["alt+k", "Return"], "Številske spremenljivke", None),
    ("KSistem", ["alt+k", "Down", "Return"], "Koordinatni sistem", None),
    ("OFunkcijah", ["alt+k", "Down", "Down", "Return"], "O funkcijah", None),
    ("Presecisce_premic", ["alt+k", "Down", "Down", "Down", "Right", "Return"],
     "Presečišče dveh premic", None),
    ("Enacba_premice", ["alt+k", "Down", "Down", "Down", "Right", "Down", "Return"],
     "Presečišče dveh premic", None),
    ("FIzracuni", "Izracuni", "Izracuni", (560, 461)),
]


def centred(outer_width, outer_height):
    return (max(0, (SCREEN_WIDTH - outer_width) // 2), max(0, (SCREEN_HEIGHT - outer_height) // 2))


class DesktopTest(unittest.TestCase):

    def setUp(self):
        self.s = SESSION
        self.process = self.s.start(PROGRAM)
        self.addCleanup(stop, self.process)
        self.main = self.wait_main_window(self.process, "the main window")

    # Helpers

    def wait_main_window(self, process, what):
        """The main window of the program run by `process`, once framed,
        placed and active: by its process, not a window of a program ended
        before that the X server has not yet taken away."""
        def shown():
            found = [w for w in self.s.shown_clients() if self.s.title(w) == "Kalvedo"
                     and self.s.pid(w) == process.pid]
            return found[0] if found else None
        window = wait_for(shown, what)
        self.wait_framed(window)
        self.wait_active(window)
        return window

    def wait_framed(self, window):
        """Waits until the window manager has framed the window and the
        program, told of its frame, has placed it where it wants it."""
        wait_for(lambda: self.s.frame_extents(window), "the frame of " + self.s.title(window))
        self.s.settle(window)

    def wait_active(self, window):
        wait_for(lambda: self.s.active() == window.id, "window 0x%x to take the keys" % window.id)

    def new_window(self, *known):
        """The one shown window besides the main window and `known`, once it
        is active."""
        def other():
            skip = {self.main.id} | {w.id for w in known}
            others = [w for w in self.s.shown_clients() if w.id not in skip]
            return others[0] if len(others) == 1 and self.s.active() == others[0].id else None
        window = wait_for(other, "a new window")
        self.wait_framed(window)
        return window

    def open_secondary(self, keys):
        if keys == "Izracuni":
            left, top, width, height = self.s.inner(self.main)
            menu = height - CLIENT_HEIGHT
            self.s.click(left + 569 + 37, top + menu + 216 + 10)
        else:
            self.s.keys(*keys)
        return self.new_window()

    def close(self, window):
        self.s.close(window)
        wait_for(lambda: not self.s.is_shown(window), "the window to close")
        self.wait_active(self.main)

    def assert_takes_input(self):
        """The main window answers its menu: "Avtor" opens and closes again."""
        self.wait_active(self.main)
        self.s.keys("alt+a")
        author = self.new_window()
        self.assertEqual(self.s.title(author), "Avtor")
        self.close(author)

    # Tests

    def test_main_window_first_position_and_boxes(self):
        left, top, width, height = self.s.outer(self.main)
        self.assertEqual((left, top), centred(width, height))
        self.assertEqual(self.s.inner(self.main)[2], CLIENT_WIDTH)
        actions = self.s.allowed_actions(self.main)
        for action in ("_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_MAXIMIZE_HORZ",
                       "_NET_WM_ACTION_MAXIMIZE_VERT", "_NET_WM_ACTION_CLOSE"):
            self.assertIn(action, actions)

    def test_secondary_windows_owned_and_first_placed(self):
        for name, keys, caption, designed in SECONDARY:
            with self.subTest(window=name):
                window = self.open_secondary(keys)
                try:
                    self.assertEqual(self.s.title(window), caption)
                    self.assertEqual(self.s.transient_for(window), self.main.id)
                    left, top, width, height = self.s.outer(window)
                    self.assertEqual((left, top), designed or centred(width, height))
                    actions = self.s.allowed_actions(window)
                    self.assertNotIn("_NET_WM_ACTION_MAXIMIZE_HORZ", actions)
                    self.assertNotIn("_NET_WM_ACTION_RESIZE", actions)
                    self.assertEqual(self.s.stacking()[-1], window.id)
                finally:
                    self.close(window)
        self.assert_takes_input()

    def test_first_places_at_150_percent(self):
        # Qt places windows in logical pixels, 1.5 screen pixels each: a
        # place is centred to within one logical pixel.
        stop(self.process)
        wait_for(lambda: not self.s.is_shown(self.main), "the unscaled program to end")
        self.s.env["QT_SCALE_FACTOR"] = "1.5"
        self.addCleanup(self.s.env.pop, "QT_SCALE_FACTOR")
        scaled = self.s.start(PROGRAM)
        self.addCleanup(stop, scaled)
        self.main = self.wait_main_window(scaled, "the scaled main window")

        def assert_centred(window):
            left, top, width, height = self.s.outer(window)
            want_left, want_top = centred(width, height)
            self.assertLessEqual(abs(left - want_left), 1.5, (left, top))
            self.assertLessEqual(abs(top - want_top), 1.5, (left, top))
        assert_centred(self.main)
        for name, keys, caption, designed in SECONDARY:
            if designed:
                continue
            with self.subTest(window=name):
                window = self.open_secondary(keys)
                try:
                    assert_centred(window)
                finally:
                    self.close(window)

    def test_minimising_with_a_page_open(self):
        for case, minimised in (("main window", "main"), ("page", "page")):
            with self.subTest(minimise=case):
                page = self.open_secondary(["alt+k", "Return"])
                self.s.minimise(self.main if minimised == "main" else page)
                # Whatever is minimised, the page is never left shown without
                # its owner, nor the owner shown without its modal page.
                wait_for(lambda: not self.s.is_shown(page) and not self.s.is_shown(self.main)
                         or self.s.is_shown(page) and self.s.is_shown(self.main)
                         and "_NET_WM_STATE_HIDDEN" not in self.s.state(page),
                         "minimising to end")
                self.s.activate(self.main)
                wait_for(lambda: self.s.is_shown(self.main) and self.s.is_shown(page),
                         "the main window and its page to come back")
                wait_for(lambda: self.s.stacking()[-1] == page.id, "the page on top")
                self.close(page)
                self.assert_takes_input()

    def test_message_boxes_owned_and_centred(self):
        # Each box belongs to the window it is opened from: the main window,
        # or a secondary window opened first with the keys given. A click
        # (x, y) lands in that window, such as into the intersection window's
        # n of the first line.
        intersection = ["alt+k", "Down", "Down", "Down", "Right", "Return"]
        boxes = [
            ("refusal", None, ["a"], "Kalvedo", "Return"),
            ("refusal in an exercise window", intersection, [(109, 218), "a"], "Kalvedo", "Return"),
            ("exit confirmation", None, ["alt+z"], "Confirm", "Escape"),
        ]
        for case, opener, keys, caption, answer in boxes:
            with self.subTest(box=case):
                owner = self.open_secondary(opener) if opener else self.main
                for key in keys:
                    if isinstance(key, tuple):
                        left, top = self.s.inner(owner)[:2]
                        self.s.click(left + key[0], top + key[1])
                    else:
                        self.s.keys(key)
                box = self.new_window(*([owner] if opener else []))
                try:
                    self.assertEqual(self.s.title(box), caption)
                    self.assertEqual(self.s.transient_for(box), owner.id)
                    left, top, width, height = self.s.outer(box)
                    self.assertEqual((left, top), centred(width, height))
                finally:
                    self.s.keys(answer)
                    wait_for(lambda: not self.s.is_shown(box), "the box to close")
                    if opener:
                        self.close(owner)
                self.assert_takes_input()

    def test_maximised_layout_stays_top_left_on_blue(self):
        drawing = self.s.watch_drawing(self.main)
        self.s.maximise(self.main)
        wait_for(lambda: {"_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"}
                 <= self.s.state(self.main), "the main window to maximise")
        wait_for(lambda: self.s.inner(self.main)[2] > CLIENT_WIDTH + 100, "the maximised size")
        self.wait_framed(self.main)
        drawing.wait_drawn("the program to paint its maximised window")
        left, top, width, height = self.s.inner(self.main)

        def pixel(x, y):
            return self.s.pixels(left + x, top + y, 1, 1)[0][0]
        # The menu bar is as high as before maximising; find it by the blue
        # ground that starts below it on the left edge.
        menu = wait_for(lambda: next((y for y in range(1, 60) if pixel(1, y) == BLUE), None),
                        "the blue ground below the menu bar")
        self.s.screenshot(os.path.join(os.getcwd(), "maximised.png"))
        self.assertEqual(pixel(100, menu + 100), WHITE, "the graph at its designed place")
        self.assertEqual(pixel(CLIENT_WIDTH + 20, menu + 100), BLUE, "right of the design")
        self.assertEqual(pixel(100, menu + CLIENT_HEIGHT + 20), BLUE, "below the design")
        self.assertEqual(pixel(width - 2, height - 2), BLUE, "the far corner")
        self.assert_takes_input()


def main():
    global PROGRAM, SESSION
    PROGRAM = os.path.abspath(sys.argv.pop(1))
    with XSession() as session:
        SESSION = session
        program = unittest.main(exit=False, verbosity=2)
    sys.exit(0 if program.result.wasSuccessful() else 1)


if __name__ == "__main__":
    main()
