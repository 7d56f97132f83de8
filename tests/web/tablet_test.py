#!/usr/bin/python3
"""Kalvedo's web page on tablets and phones, in Chromium's emulation of them.

    tests/web/tablet_test.py --page BUILD_WEB --desktop kalvedo_desktop_graph [--shots DIR]

Chromium becomes each device through the DevTools protocol: its screen in
CSS pixels, its device pixel ratio, a mobile browser's user agent, a touch
screen, Slovenian. On each, held one way and then turned, the pupil's
lesson with the finger alone: the whole main window shows, at 1:1 where it
fits and as large as the screen allows where it does not; a tap on k opens
a keypad with the digits, "." and "-"; "-0.5" tapped on it gives the
desktop's equation "y=-0.5·x+0"; a letter from a hardware keyboard is
refused with the message box, which a tap below it leaves open and a tap
on its OK closes, and the keypad types on; the arrow and Delete keys mend
a number; "Nariši" draws the line; a window opened by a tap fits too and
closes with a tap on its "Zapri"; turning the device keeps all of it.
Screenshots are left in --shots (BUILD_WEB/test-shots/tablet by default).

Controls are found where the page keeps an element for each of them, by
the name the program gives it; what is checked is read off the screenshots.
"""
import io
import os
import shutil
import sys
import tempfile
import time

import numpy
from PIL import Image

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "scripts/web"))
import headless_chromium  # noqa: E402
from page_test import (LOAD_LIMIT, STEP_LIMIT, arguments, check, desktop_pictures, find, run, start_server,  # noqa: E402
                       stop_server, wait_for)

IPAD = ("Mozilla/5.0 (iPad; CPU OS 17_5 like Mac OS X) AppleWebKit/605.1.15 (KHTML, like Gecko) "
        "Version/17.5 Mobile/15E148 Safari/604.1", "MacIntel")
ANDROID_TABLET = ("Mozilla/5.0 (Linux; Android 14; SM-X710) AppleWebKit/537.36 (KHTML, like Gecko) "
                  "Chrome/120.0.0.0 Safari/537.36", "Linux armv8l")
PHONE = ("Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) "
         "Chrome/120.0.0.0 Mobile Safari/537.36", "Linux armv8l")
# Each device: its name, its screen held upright (CSS pixels), its device
# pixel ratio, its browser, and whether the lesson starts upright.
DEVICES = (
    ("iPad", 810, 1080, 2, IPAD, True),
    ("Android tablet", 800, 1280, 1.5, ANDROID_TABLET, False),
    ("phone", 390, 844, 3, PHONE, True),
)
BLUE = (0, 0, 255)
FUCHSIA = (255, 0, 255)
# Each exercise window: its name, its item in the menu "Naloge", a field.
EXERCISES = (("Presecisce_premic", "Preseiedvehpremic1", "EditK1"), ("Enacba_premice", "Enabapremiceskozidvetoki1", "Editx1"))
EXERCISE_CLOSE = {"Presecisce_premic": "Button1", "Enacba_premice": "Zapri"}
# What the keypad must offer for a number, each as one key.
NUMBER_KEYS = list("0123456789") + [".", "-"]


class Device:
    """Chromium as one device, held one way or the other."""

    def __init__(self, driver, name, width, height, ratio, browser, shots):
        self.driver, self.name, self.width, self.height, self.ratio = driver, name, width, height, ratio
        self.shots = shots
        agent, platform = browser
        driver.execute_cdp_cmd("Emulation.setUserAgentOverride",
                               {"userAgent": agent, "platform": platform, "acceptLanguage": "sl"})
        driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})

    def hold(self, upright):
        self.upright = upright
        width, height = (self.width, self.height) if upright else (self.height, self.width)
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": self.ratio, "mobile": True,
            "screenOrientation": {"type": "portraitPrimary" if upright else "landscapePrimary",
                                  "angle": 0 if upright else 90}})

    def held(self):
        return "%s %s" % (self.name, "upright" if self.upright else "sideways")

    def viewport(self):
        return self.driver.execute_script("return [innerWidth, innerHeight]")

    def shot(self):
        image = Image.open(io.BytesIO(self.driver.get_screenshot_as_png())).convert("RGB")
        return numpy.asarray(image)

    def save(self, what):
        """The screenshot, as DEVICE-WHAT.png in the screenshots' folder."""
        Image.fromarray(self.shot()).save(os.path.join(self.shots, "%s-%s.png" % (self.name.replace(" ", "-"), what)))

    def tap(self, at, hold=0.05):
        x, y = at
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": [{"x": x, "y": y}]})
        time.sleep(hold)
        self.driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})

    def key(self, letter):
        """A key of a hardware keyboard (a tablet's cover, a Chromebook's)."""
        for kind in ("keyDown", "keyUp"):
            self.driver.execute_cdp_cmd("Input.dispatchKeyEvent", {
                "type": kind, "key": letter, "code": "Key" + letter.upper(), "text": letter if kind == "keyDown" else "",
                "windowsVirtualKeyCode": ord(letter.upper())})

    def rect(self, selector):
        """The element's rectangle in CSS pixels (x, y, width, height), or None."""
        return self.driver.execute_script(
            "var e = document.querySelector(arguments[0]);"
            "if (!e || e.closest('[hidden]')) return null;"
            "var r = e.getBoundingClientRect(); return [r.x, r.y, r.width, r.height];", selector)

    def control(self, name, window="Kalvedo"):
        return self.rect('.kalvedo-window[data-name="%s"] [data-name="%s"]' % (window, name))

    def scale(self):
        return float(self.driver.execute_script("return document.body.dataset.scale || '1'"))


def centre(rect):
    return rect[0] + rect[2] / 2, rect[1] + rect[3] / 2


def area_of(screen, colour):
    """The bounding box (x, y, width, height) of the pixels of `colour`, or None."""
    ys, xs = numpy.nonzero(numpy.all(screen == colour, axis=2))
    if not len(xs):
        return None
    return xs.min(), ys.min(), xs.max() - xs.min() + 1, ys.max() - ys.min() + 1


def client_area(screen, ratio):
    """The main window's blue client area (x, y, width, height) in device
    pixels, or None: the rows and columns with more blue than the window
    icon's few blue pixels in the title bar."""
    blue = numpy.all(screen == BLUE, axis=2)
    rows = numpy.nonzero(blue.sum(axis=1) >= 40 * ratio)[0]
    columns = numpy.nonzero(blue.sum(axis=0) >= 24 * ratio)[0]
    if not len(rows) or not len(columns):
        return None
    return columns[0], rows[0], columns[-1] - columns[0] + 1, rows[-1] - rows[0] + 1


def inside(rect, width, height, slack=1):
    x, y, w, h = rect
    return x >= -slack and y >= -slack and x + w <= width + slack and y + h <= height + slack


def whole_window(device, client_size):
    """Whether the main window shows whole, at the scale it should, and
    the scale it shows at."""
    width, height = device.viewport()
    frame = device.rect('.kalvedo-window[data-name="Kalvedo"]')
    scale = device.scale()
    blue = wait_for(lambda: client_area(device.shot(), scale * device.ratio), STEP_LIMIT, 0.5)
    if not frame or not blue:
        return check(False, "%s: the main window shows" % device.held()), scale
    ok = check(inside(frame, width, height), "%s: the main window's frame %s lies within the %d x %d page"
               % (device.held(), [round(v) for v in frame], width, height))
    expected = (client_size[0] * scale * device.ratio, client_size[1] * scale * device.ratio)
    slack = scale * device.ratio + 1
    ok &= check(abs(blue[2] - expected[0]) <= slack and abs(blue[3] - expected[1]) <= slack,
                "%s: its blue client area, %d x %d device pixels, is the design's %d x %d at %.3f"
                % (device.held(), blue[2], blue[3], client_size[0], client_size[1], scale * device.ratio))
    # At 1:1 where it fits; else as large as the page allows, a pixel of the
    # program being a whole number of eighths of a device pixel where it is
    # one device pixel or more.
    ratio = scale * device.ratio
    grown = (ratio + 1 / 8) / ratio if ratio >= 1 else 1
    fills = frame[2] * grown >= width - 2 or frame[3] * grown >= height - 2
    ok &= check(scale == 1 or (scale < 1 and fills),
                "%s: shown at %.3f of its size (%.3f device pixels a pixel), %s"
                % (device.held(), scale, ratio, "as it fits" if scale == 1 else "as large as the page allows"))
    turn = device.rect("#kalvedo-turn") is not None
    check(turn == (device.upright and scale < 0.6),
          "%s: %s" % (device.held(), "the page suggests turning the phone" if turn else "no word to turn the device"))
    return ok, scale


def keypad_key(device, key):
    return device.rect('#kalvedo-keypad [data-key="%s"]' % key)


def tap_keys(device, keys):
    for key in keys:
        rect = keypad_key(device, key)
        if not check(rect is not None, "%s: the keypad has the key %s" % (device.held(), key)):
            return False
        device.tap(centre(rect))
        time.sleep(0.15)
    return True


def label_shows(device, picture):
    """Whether the screenshot holds `picture` exactly, waiting for it."""
    return wait_for(lambda: find(device.shot(), picture), STEP_LIMIT, 0.5) is not None


class Desktop:
    """The desktop program's pictures for what the lesson types, at each ratio."""

    def __init__(self, program):
        self.program, self.cache = program, {}

    def pictures(self, ratio, k):
        key = (round(ratio, 6), k)
        if key not in self.cache:
            self.cache[key] = desktop_pictures(self.program, (k, "0", "0", "0", "0"), ratio)[0]
        return self.cache[key]


def lesson(device, desktop, client_size):
    ok, scale = whole_window(device, client_size)
    device.save("first")
    if not ok:
        return

    # A tap on k opens the keypad, which leaves k in view.
    device.tap(centre(device.control("EditK")))
    keypad = wait_for(lambda: device.rect("#kalvedo-keypad"), STEP_LIMIT)
    if not check(keypad is not None, "%s: a tap on k opens the keypad" % device.held()):
        return
    width, height = device.viewport()
    keys = [keypad_key(device, key) for key in NUMBER_KEYS]
    check(all(key and inside(key, width, height) and key[2] >= 40 and key[3] >= 40 for key in keys),
          "%s: the keypad shows %s, each a key a finger hits (at least 40 px)" % (device.held(), " ".join(NUMBER_KEYS)))
    field = wait_for(lambda: (lambda f, k: f if f[1] + f[3] <= k[1] or f[0] + f[2] <= k[0] or f[0] >= k[0] + k[2]
                              else None)(device.control("EditK"), device.rect("#kalvedo-keypad")), STEP_LIMIT)
    check(field is not None and inside(field, width, height), "%s: k stays in view above or beside the keypad"
          % device.held())

    # "-0.5" on the keypad replaces the field's "0": the desktop's equation.
    ratio = device.scale() * device.ratio
    tap_keys(device, ["-", "0", ".", "5"])
    check(label_shows(device, desktop.pictures(ratio, "-0.5")["equation"]),
          "%s: -0.5 tapped on the keypad shows the desktop's y=-0.5·x+0" % device.held())
    device.save("typed")

    # A letter from a hardware keyboard is refused with the message box; a
    # tap below it changes nothing, a tap on its OK closes it, and the
    # keypad types on.
    before = device.shot()
    device.key("a")
    # The box's one button, OK (not its frame's close box).
    box = wait_for(lambda: device.rect('.kalvedo-window[data-modal="yes"] button:not(.kalvedo-close)'), STEP_LIMIT)
    device.save("refused")
    if not check(box is not None, "%s: a letter typed into k is refused with a message box" % device.held()):
        return
    waiting = wait_for(lambda: (lambda a, b: b if numpy.array_equal(a, b) else None)(device.shot(), device.shot()),
                       STEP_LIMIT, 0.5)
    device.tap(centre(device.control("BNarisi")))
    time.sleep(1.5)
    check(numpy.array_equal(device.shot(), waiting) and device.rect("#kalvedo-keypad") is None,
          "%s: a tap on the main window below the box changes nothing (and no keypad shows over the box)"
          % device.held())
    device.tap(centre(box))
    check(wait_for(lambda: device.rect('.kalvedo-window[data-modal="yes"]') is None, STEP_LIMIT),
          "%s: a tap on OK closes the box" % device.held())
    check(wait_for(lambda: device.rect("#kalvedo-keypad"), STEP_LIMIT) is not None
          and besides_caret(before, device.shot()),
          "%s: the keypad is back and k is as before" % device.held())

    # The arrows and Delete mend a number: "-0.51", then back to "-0.5".
    tap_keys(device, ["1"])
    check(label_shows(device, desktop.pictures(ratio, "-0.51")["equation"]),
          "%s: after the box the keypad types on: y=-0.51·x+0" % device.held())
    tap_keys(device, ["left", "delete"])
    check(label_shows(device, desktop.pictures(ratio, "-0.5")["equation"]),
          "%s: left and Delete take the 1 out again: y=-0.5·x+0" % device.held())

    # "Skrij" puts the keypad away; a tap on "Nariši" draws the line.
    tap_keys(device, ["away"])
    check(wait_for(lambda: device.rect("#kalvedo-keypad") is None, STEP_LIMIT), "%s: Skrij puts the keypad away"
          % device.held())
    graph = device.control("PBox1")
    device.tap(centre(device.control("BNarisi")))
    drawn = wait_for(lambda: area_of(crop(device.shot(), graph, device.ratio), FUCHSIA), STEP_LIMIT, 0.5)
    device.save("drawn")
    check(drawn is not None and drawn[2] > graph[2] * device.ratio * 0.9,
          "%s: a tap on Nariši draws the line across the graph (%s)" % (device.held(), drawn))

    # A window opened by a tap fits too, and a tap on its Zapri closes it.
    device.tap(centre(device.control("Izracuni")))
    calculations = wait_for(lambda: device.rect('.kalvedo-window[data-name="FIzracuni"]'), STEP_LIMIT)
    device.save("calculations")
    if check(calculations is not None and inside(calculations, width, height),
             "%s: Izračuni opens its window whole on the page (%s)" % (device.held(), calculations)):
        device.tap(centre(device.control("Button1", "FIzracuni")))
        check(wait_for(lambda: device.rect('.kalvedo-window[data-name="FIzracuni"]') is None, STEP_LIMIT),
              "%s: a tap on its Zapri closes it" % device.held())

    # The exercise windows, opened from the menu by taps: their fields
    # open the keypad too, and what it types reaches the window's answer.
    for window, item, field in EXERCISES:
        exercise(device, window, item, field)

    # Turned, the window fits again, and everything it showed stays.
    device.hold(not device.upright)
    time.sleep(1)
    ok, scale = whole_window(device, client_size)
    device.save("turned")
    if ok:
        turned = desktop.pictures(device.scale() * device.ratio, "-0.5")
        check(label_shows(device, turned["equation"]), "%s: after turning, the equation is as before" % device.held())
        graph = device.control("PBox1")
        drawn = area_of(crop(device.shot(), graph, device.ratio), FUCHSIA)
        check(drawn is not None and drawn[2] > graph[2] * device.ratio * 0.9,
              "%s: after turning, the line is still drawn" % device.held())


def exercise(device, window, item, field):
    width, height = device.viewport()
    for menu, entry in (("Kalvedo", "Ofunkciji1"), ("Ofunkciji1", "Naloge1"), ("Naloge1", item)):
        rect = wait_for(lambda: device.control(entry, menu), STEP_LIMIT)
        if not check(rect is not None, "%s: the menu shows %s" % (device.held(), entry)):
            return
        device.tap(centre(rect))
    opened = wait_for(lambda: device.rect('.kalvedo-window[data-name="%s"]' % window), STEP_LIMIT)
    if not check(opened is not None and inside(opened, width, height),
                 "%s: a tap on %s opens its window whole on the page (%s)" % (device.held(), item, opened)):
        return
    device.tap(centre(device.control(field, window)))
    check(wait_for(lambda: device.rect("#kalvedo-keypad"), STEP_LIMIT) is not None,
          "%s: a tap on %s opens the keypad" % (device.held(), field))
    answer = device.control("Resitev", window)
    before = crop(device.shot(), answer, device.ratio)
    tap_keys(device, ["-", "2"])
    check(wait_for(lambda: not numpy.array_equal(crop(device.shot(), answer, device.ratio), before), STEP_LIMIT, 0.5),
          "%s: -2 tapped into %s changes the window's answer" % (device.held(), field))
    device.save(window)
    close = EXERCISE_CLOSE[window]
    device.tap(centre(device.control(close, window)))
    check(wait_for(lambda: device.rect('.kalvedo-window[data-name="%s"]' % window) is None, STEP_LIMIT),
          "%s: a tap on its Zapri closes it" % device.held())


def crop(screen, rect, ratio):
    x, y, w, h = (int(round(v * ratio)) for v in rect)
    return screen[max(0, y):y + h, max(0, x):x + w]


def besides_caret(before, after):
    """Whether two screenshots differ in no more than a caret's few pixels."""
    return int(numpy.any(before != after, axis=2).sum()) < 200


def main():
    page, desktop_program, shots = arguments()
    shots = os.path.join(shots, "tablet")
    os.makedirs(shots, exist_ok=True)
    desktop = Desktop(desktop_program)
    client = desktop_pictures(desktop_program)[1]["ClientSize"]
    server, address = start_server(page)
    try:
        for name, width, height, ratio, browser, upright in DEVICES:
            profile = tempfile.mkdtemp(prefix="kalvedo-chromium-")
            driver = headless_chromium.start(profile, ("--lang=sl",))
            try:
                device = Device(driver, name, width, height, ratio, browser, shots)
                device.hold(upright)
                driver.get(address)
                check(driver.execute_script("return navigator.language").startswith("sl")
                      and driver.execute_script("return navigator.maxTouchPoints") > 0,
                      "%s: Chromium is a Slovenian touch screen" % device.held())
                running = wait_for(lambda: driver.execute_script("return document.body.dataset.state") == "running"
                                   and device.control("EditK"), LOAD_LIMIT)
                if check(running, "%s: Kalvedo starts" % device.held()):
                    lesson(device, desktop, client)
            finally:
                driver.quit()
                shutil.rmtree(profile, ignore_errors=True)
    finally:
        stop_server(server)
    print("screenshots in", shots)


if __name__ == "__main__":
    run(main, "tablet test")
