#!/usr/bin/python3
"""Kalvedo's web page in WebKitGTK, Safari's engine.

    tests/web/webkit_test.py --page BUILD_WEB --desktop kalvedo_desktop_graph [--shots DIR]

WebKitWebDriver starts WebKitGTK's MiniBrowser on a virtual screen (Xvfb,
Mesa's software renderer for WebGL) and is driven over plain W3C WebDriver.
What may differ between browsers is checked here, as in the Firefox test:
the page starts and its first paint is the desktop's graph pixel for pixel;
k, n and T typed key by key into their fields and a click on "Nariši" draw
the desktop's graph, equation and verdict; Alt+A opens "Avtor", whose close
box closes it (Alt reaches Kalvedo, not MiniBrowser). Last, whether
WebKitWebDriver's touch pointer reaches the page as a touch; where it does,
a tap on "Izračuni" opens its window.
"""
import base64
import glob
import io
import json
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time
import urllib.error
import urllib.request

import numpy
from PIL import Image

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from firefox_test import virtual_screen  # noqa: E402
from page_test import (K, LOAD_LIMIT, N, STEP_LIMIT, TX, TY, arguments, besides_focus, changed_area, check,  # noqa: E402
                       check_labels, desktop_pictures, find, run, start_server, stop_server, wait_for)

# WebDriver's names for the keys.
ALT, END, HOME, SHIFT = "\ue00a", "\ue010", "\ue011", "\ue008"
# Debian keeps it with WebKitGTK's library, under the machine's architecture.
MINIBROWSER = "/usr/lib/*/webkit2gtk-4.1/MiniBrowser"


class WebKit:
    """WebKitWebDriver on the virtual screen `display`, and its one MiniBrowser."""

    def __init__(self, display, home):
        with socket.socket() as probe:
            probe.bind(("127.0.0.1", 0))
            port = probe.getsockname()[1]
        self.address = "http://127.0.0.1:%d" % port
        binary = next(iter(glob.glob(MINIBROWSER)), None)
        if not binary:
            raise SystemExit("WebKitGTK's MiniBrowser is not installed (scripts/setup.sh web)")
        # Its caches and data in a folder of its own, which goes afterwards;
        # WebGL on Mesa's software renderer, as in Firefox.
        self.process = subprocess.Popen(
            ["WebKitWebDriver", "--port=%d" % port],
            env={**os.environ, "DISPLAY": display, "LIBGL_ALWAYS_SOFTWARE": "1", "HOME": home,
                 "XDG_CACHE_HOME": os.path.join(home, "cache"), "XDG_DATA_HOME": os.path.join(home, "data"),
                 "XDG_CONFIG_HOME": os.path.join(home, "config")},
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        if not wait_for(lambda: self._answers(), LOAD_LIMIT, 0.5):
            raise SystemExit("WebKitWebDriver did not answer")
        answer = self.call("POST", "/session", {"capabilities": {"alwaysMatch": {
            "webkitgtk:browserOptions": {"binary": binary, "args": ["--automation"]}}}})
        self.session = "/session/" + answer["sessionId"]
        self.version = answer["capabilities"].get("browserVersion")
        # As large as the screen, without a window manager to place it.
        self.call("POST", self.session + "/window/rect", {"x": 0, "y": 0, "width": 1280, "height": 900})

    def _answers(self):
        try:
            with urllib.request.urlopen(self.address + "/status", timeout=STEP_LIMIT) as answer:
                return json.loads(answer.read())["value"]["ready"]
        except OSError:
            return False

    def call(self, method, path, body=None, refused=False):
        """The answer's value; with `refused`, a refusal's error is returned
        rather than ending the test."""
        request = urllib.request.Request(self.address + path, method=method,
                                         data=None if body is None else json.dumps(body).encode(),
                                         headers={"Content-Type": "application/json"})
        try:
            with urllib.request.urlopen(request, timeout=LOAD_LIMIT) as answer:
                return json.loads(answer.read())["value"]
        except urllib.error.HTTPError as error:
            value = json.loads(error.read())["value"]
            if refused:
                return value
            raise SystemExit("%s %s: %s: %s" % (method, path, value.get("error"), value.get("message")))

    def evaluate(self, script):
        return self.call("POST", self.session + "/execute/sync", {"script": script, "args": []})

    def shot(self):
        data = self.call("GET", self.session + "/screenshot")
        return numpy.asarray(Image.open(io.BytesIO(base64.b64decode(data))).convert("RGB"))

    def click(self, at, pointer="mouse", press=True):
        """A press and a release at `at`, in the viewport's pixels (without
        `press`, only the move there)."""
        steps = [{"type": "pointerMove", "x": int(at[0]), "y": int(at[1])}]
        steps += [{"type": "pointerDown", "button": 0}, {"type": "pointerUp", "button": 0}] if press else []
        return self.call("POST", self.session + "/actions", {"actions": [{
            "type": "pointer", "id": pointer, "parameters": {"pointerType": pointer}, "actions": steps}]},
            refused=pointer != "mouse")

    def keys(self, *values, held=None):
        steps = [{"type": "keyDown", "value": held}] if held else []
        for value in values:
            steps += [{"type": "keyDown", "value": value}, {"type": "keyUp", "value": value}]
        steps += [{"type": "keyUp", "value": held}] if held else []
        self.call("POST", self.session + "/actions", {"actions": [{"type": "key", "id": "keyboard", "actions": steps}]})

    def quit(self):
        try:
            self.call("DELETE", self.session)
        finally:
            self.process.terminate()
            try:
                self.process.wait(timeout=30)
            except subprocess.TimeoutExpired:
                self.process.kill()


def main():
    page, desktop_program, shots = arguments()
    pictures, places = desktop_pictures(desktop_program)
    empty, drawn, equation, verdict = (pictures[name] for name in ("empty", "drawn", "equation", "verdict"))

    home = tempfile.mkdtemp(prefix="kalvedo-webkit-")
    screen, display = virtual_screen()
    server, address = start_server(page)
    webkit = None
    try:
        webkit = WebKit(display, home)
        print("     WebKitGTK %s: %s" % (webkit.version, webkit.evaluate("return navigator.userAgent")))
        save = lambda name: Image.fromarray(webkit.shot()).save(os.path.join(shots, "webkit-%s.png" % name))
        started = time.monotonic()
        webkit.call("POST", webkit.session + "/url", {"url": address})
        state = lambda: webkit.evaluate("return document.body.dataset.state")
        running = wait_for(lambda: state() in ("running", "failed") and state(), LOAD_LIMIT, 0.5)
        if not check(running == "running", "Kalvedo starts in WebKitGTK (state: %s)" % running):
            return
        corner = wait_for(lambda: find(webkit.shot(), empty), LOAD_LIMIT, 0.5)
        print("     first paint found %.1f s after the page was asked for" % (time.monotonic() - started))
        first = webkit.shot()
        save("first-paint")
        if not check(corner is not None, "the main window is painted with the desktop's graph, pixel for pixel"):
            return
        at = lambda name: (corner[0] + places[name][0], corner[1] + places[name][1])

        # k, n and T, each field clicked, its text selected with End and
        # Shift+Home and typed over key by key; then "Nariši". The graph
        # shows the line and T's marker.
        for field, text in (("EditK", K), ("EditN", N), ("EditTX", TX), ("EditTY", TY)):
            webkit.click(at(field))
            webkit.keys(END)
            webkit.keys(HOME, held=SHIFT)
            webkit.keys(*text)
        webkit.click(at("Colour"))
        webkit.click(at("BNarisi"))
        drawn_at = wait_for(lambda: find(webkit.shot(), drawn), STEP_LIMIT, 0.5)
        save("drawn")
        check(drawn_at == corner, "after k = %s, n = %s, T = (%s, %s), a colour and Nariši the graph equals the desktop's"
              % (K, N, TX, TY))
        check_labels(webkit.shot(), at, equation, verdict)

        # A window opens over the main window with a close box like the main
        # window's; a click on it closes the window, and the page is as
        # before (the menu bar's item no longer chosen).
        main_close = (corner[0] + 714, corner[1] - 70)
        close_box = first[main_close[1] - 7:main_close[1] + 7, main_close[0] - 7:main_close[0] + 7].copy()
        graph = (slice(corner[1], corner[1] + empty.shape[0]), slice(corner[0], corner[0] + empty.shape[1]))

        def settled():
            """The page once two shots half a second apart agree (but for the caret)."""
            taken = [webkit.shot()]
            return wait_for(lambda: (time.sleep(0.5), taken.append(webkit.shot()),
                                     besides_focus(taken[-2], taken[-1]) == 0 and taken[-1])[-1], STEP_LIMIT, 0)

        def opens_and_closes(name, open_it):
            # The mouse off the buttons, which it lights up.
            webkit.click((5, 5), press=False)
            before = settled()
            open_it()
            area = wait_for(lambda: (lambda a: a if a[0] > 150 and a[1] > 100 else None)(
                changed_area(before, webkit.shot())), STEP_LIMIT, 0.5)
            save("window-" + name)
            if not check(area is not None, "%s opens (%s)" % (name, area)):
                return
            now = webkit.shot().copy()
            now[main_close[1] - 7:main_close[1] + 7, main_close[0] - 7:main_close[0] + 7] = 0
            box = find(now, close_box)
            if not check(box is not None, "%s has a close box in its title bar (at %s)" % (name, box)):
                return
            webkit.click((box[0] + 7, box[1] + 7))
            check(wait_for(lambda: (lambda now: numpy.array_equal(now[graph], before[graph])
                                    and besides_focus(before, now) == 0)(webkit.shot()), STEP_LIMIT, 0.5),
                  "its close box closes %s: the graph it covered is as before, and so is the rest of the page"
                  " (but for the caret and the focus ring)" % name)

        opens_and_closes("Avtor", lambda: webkit.keys("a", held=ALT))

        # Touch: WebKitWebDriver may take a touch pointer and still press
        # with a mouse. A tap on the page beside the window, where a press
        # goes nowhere, shows which the page gets; only a real touch then
        # taps "Izračuni".
        webkit.evaluate("window.kalvedoPresses = [];"
                        "for (const name of ['pointerdown', 'touchstart', 'mousedown'])"
                        "  addEventListener(name, e => kalvedoPresses.push(e.type + ':' + (e.pointerType || '')), true);")
        refusal = webkit.click((5, 5), "touch")
        presses = webkit.evaluate("return kalvedoPresses")
        if refusal:
            print("     WebKitWebDriver has no touch actions: it refuses pointerType touch (%s: %s)"
                  % (refusal.get("error"), refusal.get("message")))
        elif "pointerdown:touch" not in presses and "touchstart:" not in presses:
            print("     WebKitWebDriver has no touch actions: it takes pointerType touch but presses with a mouse"
                  " (the page got %s)" % (", ".join(presses) or "nothing"))
        else:
            print("     WebKitWebDriver has touch actions (the page got %s)" % ", ".join(presses))
            opens_and_closes("Izračuni, tapped", lambda: webkit.click(at("Izracuni"), "touch"))
    finally:
        if webkit:
            webkit.quit()
        stop_server(server)
        screen.terminate()
        screen.wait(timeout=30)
        shutil.rmtree(home, ignore_errors=True)


if __name__ == "__main__":
    run(main, "WebKitGTK test")
