#!/usr/bin/python3
"""Kalvedo's web page as a blind pupil hears it: Orca listening to Chromium.

    tests/web/orca_page_test.py --page BUILD_WEB

Starts Xvfb with Openbox, a session D-Bus, the accessibility bus and Orca
(tests/desktop/x_session.py and orca_session.py, as the desktop's Orca test
does), serves the page and opens it in Debian's Chromium, in a window on that
display, with its accessibility bridge on. Once Kalvedo runs in the page,
types the lesson's keys with real X keys (xdotool), as a pupil types: k is
-1.5, Tab, n is 2, Tab, x of T is 2, Tab, y of T is -1; each field's text is
selected with End and Shift+Home and typed over. Reads from Orca's debug log
that Orca names each field as the page's focus comes to it and switches into
its focus mode there (in its browse mode the keys would be its own commands),
and that after the last key it says the program's verdict, "Tocka T leži na
grafu!": the point (2, -1) lies on y = -1.5·x + 2. Everything it started
(Chromium and chromedriver, the server, Orca, the buses, Xvfb) is ended, also
when a check fails.
"""
import argparse
import os
import signal
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(os.path.dirname(HERE), "desktop"))
sys.path.insert(0, HERE)
from page_test import (K, LOAD_LIMIT, N, STEP_LIMIT, TX, TY, check, print_console, run, start_server,  # noqa: E402
                       state, stop_server, wait_for)
import headless_chromium  # noqa: E402  (from scripts/web, which page_test puts on the path)
from orca_session import OrcaSession  # noqa: E402
from x_session import XSession, stop  # noqa: E402

# The fields in the order Tab takes the focus through them, from k, where it
# is when the main window opens: the name each has for a screen reader, and
# what the pupil types over its text.
FIELDS = [("Smerni koeficient k", K), ("Začetna vrednost n", N),
          ("Koordinata x točke T", TX), ("Koordinata y točke T", TY)]
VERDICT = "Tocka T leži na grafu!"
# Orca, when the focus moves into an entry of a page and it leaves its
# browse mode for its focus mode, where keys go to the page (in English, the
# private desktop's language, as its name for a field's role, "entry").
FOCUS_MODE = "Focus mode"
# Orca has said all it has to say once it has said nothing for this long.
QUIET = 2.0


def arguments():
    parser = argparse.ArgumentParser()
    parser.add_argument("--page", required=True)
    return os.path.abspath(parser.parse_args().page)


def heard(orca, wanted, since, limit=STEP_LIMIT):
    """What Orca said after its first `since` utterances, up to and with the
    first that `wanted` accepts, once it has said one; else None."""
    def found():
        new = orca.said()[since:]
        at = next((i for i, utterance in enumerate(new) if wanted(utterance)), None)
        return None if at is None else new[:at + 1]
    return wait_for(found, limit)


def quiet(orca):
    """Waits until Orca has said nothing new for QUIET seconds (at most
    STEP_LIMIT); returns how many utterances it has said."""
    end = time.monotonic() + STEP_LIMIT
    count, since = len(orca.said()), time.monotonic()
    while time.monotonic() < end and time.monotonic() - since < QUIET:
        time.sleep(0.1)
        now = len(orca.said())
        if now != count:
            count, since = now, time.monotonic()
    return count


def press(x, key):
    """A key as a pupil presses it, on the window with the X focus; a
    modifier is held down a moment, as fingers do: the accessibility bridge
    hands every key to Orca first and waits for its answer."""
    if "+" not in key:
        x.keys(key)
        return
    *modifiers, last = key.split("+")
    xdotool = lambda *args: subprocess.run(["xdotool", *args], env=x.env, check=True)
    xdotool("keydown", *modifiers)
    time.sleep(0.5)
    xdotool("key", last)
    time.sleep(0.5)
    xdotool("keyup", *modifiers)


def keys_of(text):
    """xdotool's names of the keys that type `text`."""
    return [{"-": "minus", ".": "period"}.get(c, c) for c in text]


def chromium(orca):
    """Chromium in a window on Orca's display, heard by Orca. Its ATK bridge
    comes up only where the environment says that assistive technologies
    are in use (ACCESSIBILITY_ENABLED=1; failing that, the accessibility
    bus's IsEnabled, which the Orca session sets), and the page's own tree is
    built from the start only with --force-renderer-accessibility: without
    it, Chromium builds it once Orca asks, and Orca hears the page load three
    times over."""
    env = dict(orca.env, ACCESSIBILITY_ENABLED="1")
    driver = headless_chromium.start(os.path.join(orca.x.home, "chromium"),
                                     ["--force-renderer-accessibility"], env=env)
    # Ended with the display, should quit() not end it.
    orca.x.processes.append(driver.service.process)
    return driver


def window(x):
    """Chromium's window, once Openbox has given it the X focus."""
    return wait_for(lambda: next((w for w in x.clients() if w.id == x.active() and "Chromium" in x.title(w)),
                                 None), LOAD_LIMIT)


def main():
    page = arguments()
    # Stopped from outside (a time limit), it still ends what it started.
    signal.signal(signal.SIGTERM, lambda number, frame: sys.exit("stopped by SIGTERM"))
    started = time.monotonic()
    server, address = start_server(page)
    try:
        with XSession() as x, OrcaSession(x) as orca:
            driver = chromium(orca)
            try:
                listen(x, orca, driver, address)
            finally:
                driver.quit()
                stop(driver.service.process)
    finally:
        stop_server(server)
    print("     %.0f s" % (time.monotonic() - started))


def listen(x, orca, driver, address):
    since = len(orca.said())
    driver.get(address)
    running = wait_for(lambda: state(driver) in ("running", "failed") and state(driver), LOAD_LIMIT)
    if not check(running == "running", "Kalvedo starts in the page (state: %s)" % running):
        print_console(driver)
        return
    active = window(x)
    if not check(active is not None, "Chromium's window has the X focus (%s)" % (active and x.title(active))):
        return

    # The main window opens with the focus in k: Orca names the field as
    # the focus comes to it, its role in the same breath (not as it reads
    # the page from the top), and goes into its focus mode.
    name = FIELDS[0][0]
    said = heard(orca, lambda u: u.startswith(name) and "entry" in u, since, LOAD_LIMIT)
    if not check(said is not None, "Orca names k as the page opens with the focus there: %r"
                 % (said or orca.said()[since:])[-1:]):
        print("     Orca said:", orca.said()[since:])
        return
    mode = heard(orca, lambda u: u == FOCUS_MODE, since)
    if not check(mode is not None, "Orca leaves its browse mode for its focus mode in k"):
        print("     Orca said:", orca.said()[since:])
        return

    for i, (name, text) in enumerate(FIELDS):
        if i:
            since = quiet(orca)
            press(x, "Tab")
            said = heard(orca, lambda u: u.startswith(name), since)
            if not check(said is not None, "Tab: Orca names the field %r" % name):
                print("     Orca said:", orca.said()[since:])
                return
        # End and Shift+Home select the field's text; what is typed then
        # replaces it.
        press(x, "End")
        press(x, "shift+Home")
        typed = keys_of(text)
        if i == len(FIELDS) - 1:
            *typed, last = typed
        for key in typed:
            press(x, key)
    # Until the last key T is off the line (n is 2), so the verdict Orca
    # says after it is the last key's.
    since = quiet(orca)
    press(x, last)
    pressed = time.monotonic()
    said = heard(orca, lambda u: u == VERDICT, since)
    check(said is not None, "after y of T is typed Orca says %r (%s)"
          % (VERDICT, "in %.1f s" % (time.monotonic() - pressed) if said else orca.said()[since:]))


if __name__ == "__main__":
    run(main, "Orca page test")
