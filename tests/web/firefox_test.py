#!/usr/bin/python3
"""Kalvedo's web page in Firefox ESR, the other browser pupils have.

    tests/web/firefox_test.py --page BUILD_WEB --desktop kalvedo_desktop_graph [--shots DIR]

Firefox draws WebGL only on a screen, so it runs on a virtual one (Xvfb)
with Mesa's software renderer, driven through WebDriver BiDi, which Firefox
serves itself (Debian has no geckodriver). What may differ between browsers
is checked here; the page test in Chromium goes through everything else:
the page starts and its first paint is the desktop's graph pixel for pixel;
keys reach the program (a refused key's box, Enter, Tab); a click below a
waiting box goes nowhere; and the menu's Alt letters K, A and Z reach
Kalvedo rather than Firefox's own menus.
"""
import base64
import io
import json
import os
import shutil
import socket
import subprocess
import sys
import tempfile
import time

import numpy
import websocket
from PIL import Image

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from page_test import (LOAD_LIMIT, STEP_LIMIT, arguments, changed_area, check, desktop_pictures, find, run,  # noqa: E402
                       start_server, stop_server, typed_into_second, wait_for)

# WebDriver's names for the keys.
ALT, ENTER, ESCAPE, TAB = "\ue00a", "\ue007", "\ue00c", "\ue004"


class Firefox:
    """One Firefox on the virtual screen `display`, and its one tab."""

    def __init__(self, display, profile):
        with socket.socket() as probe:
            probe.bind(("127.0.0.1", 0))
            port = probe.getsockname()[1]
        # WebGL on Mesa's software renderer, which Firefox refuses by default.
        with open(os.path.join(profile, "user.js"), "w") as prefs:
            prefs.write('user_pref("webgl.force-enabled", true);\n')
        self.process = subprocess.Popen(
            ["firefox-esr", "--no-remote", "--profile", profile, "--remote-debugging-port=%d" % port,
             "--width", "1280", "--height", "900"],
            env={**os.environ, "DISPLAY": display, "LIBGL_ALWAYS_SOFTWARE": "1"},
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.last = 0
        self.socket = wait_for(lambda: self._connect(port), LOAD_LIMIT, 0.5)
        if not self.socket:
            raise SystemExit("Firefox's WebDriver BiDi did not answer")
        self.send("session.new", {"capabilities": {}})
        self.context = self.send("browsingContext.getTree")["contexts"][0]["context"]
        self.send("browsingContext.setViewport", {"context": self.context,
                                                  "viewport": {"width": 1280, "height": 800}})

    @staticmethod
    def _connect(port):
        try:
            # Without an Origin header, which Firefox refuses from anyone
            # but a page it allows.
            return websocket.create_connection("ws://127.0.0.1:%d/session" % port, timeout=STEP_LIMIT,
                                               suppress_origin=True)
        except (OSError, websocket.WebSocketException):
            return None

    def send(self, method, params=None):
        self.last += 1
        self.socket.send(json.dumps({"id": self.last, "method": method, "params": params or {}}))
        while True:
            answer = json.loads(self.socket.recv())
            if answer.get("id") == self.last:
                if answer.get("type") == "error":
                    raise SystemExit("%s: %s" % (method, answer.get("message")))
                return answer["result"]

    def evaluate(self, expression):
        return self.send("script.evaluate", {"expression": expression, "target": {"context": self.context},
                                             "awaitPromise": False})["result"].get("value")

    def shot(self):
        data = self.send("browsingContext.captureScreenshot", {"context": self.context})["data"]
        return numpy.asarray(Image.open(io.BytesIO(base64.b64decode(data))).convert("RGB"))

    def click(self, at):
        self.send("input.performActions", {"context": self.context, "actions": [{
            "type": "pointer", "id": "mouse", "parameters": {"pointerType": "mouse"},
            "actions": [{"type": "pointerMove", "x": int(at[0]), "y": int(at[1])},
                        {"type": "pointerDown", "button": 0}, {"type": "pointerUp", "button": 0}]}]})

    def keys(self, *values, held=None):
        steps = [{"type": "keyDown", "value": held}] if held else []
        for value in values:
            steps += [{"type": "keyDown", "value": value}, {"type": "keyUp", "value": value}]
        steps += [{"type": "keyUp", "value": held}] if held else []
        self.send("input.performActions", {"context": self.context,
                                           "actions": [{"type": "key", "id": "keyboard", "actions": steps}]})

    def quit(self):
        self.process.terminate()
        try:
            self.process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            self.process.kill()


def virtual_screen():
    """A new Xvfb on a display number it chooses itself, and that number."""
    read, write = os.pipe()
    screen = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x900x24", "-nolisten", "tcp"],
                              pass_fds=(write,), stderr=subprocess.DEVNULL)
    os.close(write)
    with os.fdopen(read) as numbers:
        return screen, ":" + numbers.readline().strip()


def main():
    page, desktop_program, shots = arguments()
    pictures, places = desktop_pictures(desktop_program)
    empty = pictures["empty"]

    profile = tempfile.mkdtemp(prefix="kalvedo-firefox-")
    screen, display = virtual_screen()
    server, address = start_server(page)
    firefox = None
    try:
        firefox = Firefox(display, profile)
        print("     " + firefox.evaluate("navigator.userAgent"))
        firefox.send("browsingContext.navigate", {"context": firefox.context, "url": address, "wait": "complete"})
        state = lambda: firefox.evaluate("document.body.dataset.state")
        running = wait_for(lambda: state() in ("running", "failed") and state(), LOAD_LIMIT, 0.5)
        if not check(running == "running", "Kalvedo starts in Firefox (state: %s)" % running):
            return
        corner = wait_for(lambda: find(firefox.shot(), empty), LOAD_LIMIT, 0.5)
        Image.fromarray(firefox.shot()).save(os.path.join(shots, "firefox-first-paint.png"))
        if not check(corner is not None, "the main window is painted with the desktop's graph, pixel for pixel"):
            return
        at = lambda name: (corner[0] + places[name][0], corner[1] + places[name][1])
        big = lambda least: lambda area: area if area[0] > least[0] and area[1] > least[1] else None
        appears = lambda before, least: wait_for(lambda: big(least)(changed_area(before, firefox.shot())),
                                                 STEP_LIMIT, 0.5)
        as_at_first = lambda: wait_for(lambda: find(firefox.shot(), empty) == corner, STEP_LIMIT, 0.5)

        firefox.click(at("EditK"))
        before = firefox.shot()
        firefox.keys("a")
        check(appears(before, (150, 60)), "a letter typed into k is refused with a message box")
        waiting = firefox.shot()
        firefox.click(at("EditN"))
        time.sleep(2)
        check(numpy.array_equal(firefox.shot(), waiting) and state() == "running",
              "a click on the main window below the box changes nothing")
        firefox.keys(ENTER)
        check(as_at_first(), "Enter closes the message box")

        firefox.click(at("EditK"))
        before = firefox.shot()
        firefox.keys(TAB, "7")
        check(typed_into_second(firefox.shot, before, at("EditK"), at("EditN")),
              "Tab moves from k to n, and the key typed after it goes into n")

        # The menu's Alt letters: K opens the menu "Kalvedo", Escape closes
        # it; A opens "Avtor"; Z asks whether to end, and Escape answers No.
        before = firefox.shot()
        firefox.keys("k", held=ALT)
        check(appears(before, (100, 60)), "Alt+K opens the menu Kalvedo")
        Image.fromarray(firefox.shot()).save(os.path.join(shots, "firefox-alt-k.png"))
        firefox.keys(ESCAPE)
        firefox.keys(ESCAPE)
        check(wait_for(lambda: changed_area(before, firefox.shot())[1] < 60, STEP_LIMIT, 0.5),
              "Escape closes the menu")
        before = firefox.shot()
        firefox.keys("z", held=ALT)
        check(appears(before, (150, 60)), "Alt+Z asks whether to end")
        firefox.keys(ESCAPE)
        check(wait_for(lambda: changed_area(before, firefox.shot())[1] < 60, STEP_LIMIT, 0.5)
              and state() == "running", "Escape answers No, and Kalvedo goes on")
        before = firefox.shot()
        firefox.keys("a", held=ALT)
        check(appears(before, (150, 100)), "Alt+A opens Avtor")
        Image.fromarray(firefox.shot()).save(os.path.join(shots, "firefox-alt-a.png"))
    finally:
        if firefox:
            firefox.quit()
        stop_server(server)
        screen.terminate()
        screen.wait(timeout=30)
        shutil.rmtree(profile, ignore_errors=True)


if __name__ == "__main__":
    run(main, "Firefox test")
