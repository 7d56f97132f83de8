#!/usr/bin/python3
"""Kalvedo's web page in a headless Chromium, driven as a pupil drives it.

    tests/web/page_test.py --page BUILD_WEB --desktop kalvedo_desktop_graph [--shots DIR]

Serves the page with scripts/web/serve.py, loads it, waits for the main
window's first paint, types k, n and T's coordinates into their fields with
real key events, chooses a colour, presses "Nariši" and compares the graph's
pixels, the equation's and the verdict's with those of the desktop program
for the same keys (kalvedo_desktop_graph, offscreen, with fonts drawn as the
browser's Qt draws them: unhinted-fonts.conf). A letter typed into a field
is refused with its message box, which a click on the main window leaves
open; a number beyond the double range shows the error report; Tab moves
from field to field. Then opens every window from the menu (and
"Izračuni") and closes it, ends the program through "Zapri", and checks
that a reload with the server stopped still starts Kalvedo, from what the
service worker keeps. Screenshots are left in --shots (BUILD_WEB/test-shots
by default).
"""
import argparse
import io
import os
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import time

import numpy
from PIL import Image
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "scripts/web"))
import headless_chromium  # noqa: E402
# T = (2, -1) lies on y = -1.5·x + 2; the colour is the third of the four.
K, N, TX, TY, COLOUR = "-1.5", "2", "2", "-1", "2"
# Patient limits for a loaded machine; nothing here measures speed.
LOAD_LIMIT = 180
STEP_LIMIT = 30

failures = []


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what, flush=True)
    if not condition:
        failures.append(what)
    return condition


def start_server(page):
    server = subprocess.Popen([sys.executable, os.path.join(ROOT, "scripts/web/serve.py"), page, "--port", "18080"],
                              stdout=subprocess.PIPE, text=True)
    line = server.stdout.readline()
    while line and "http://" not in line:
        line = server.stdout.readline()
    address = re.search(r"http://127\.0\.0\.1:\d+/", line)
    if not address:
        server.kill()
        raise SystemExit("the page server printed no address")
    return server, address.group(0)


def stop_server(server):
    server.send_signal(signal.SIGINT)
    server.wait(timeout=30)


def shot(driver):
    image = Image.open(io.BytesIO(driver.get_screenshot_as_png())).convert("RGB")
    return numpy.asarray(image)


def save(driver, shots, name):
    Image.fromarray(shot(driver)).save(os.path.join(shots, name + ".png"))


def wait_for(condition, limit, step=0.25):
    end = time.monotonic() + limit
    while time.monotonic() < end:
        value = condition()
        if value is not None and value is not False:
            return value
        time.sleep(step)
    return None


def find(screen, part):
    """The top-left corner (x, y) where `part` lies in `screen` exactly, or None."""
    height, width = part.shape[:2]
    first = part[0].tobytes()
    for y in range(screen.shape[0] - height + 1):
        row = screen[y].tobytes()
        start = row.find(first)
        while start >= 0:
            if start % 3 == 0:
                x = start // 3
                if x + width <= screen.shape[1] and numpy.array_equal(screen[y:y + height, x:x + width], part):
                    return x, y
            start = row.find(first, start + 1)
    return None


def state(driver):
    return driver.execute_script("return document.body.dataset.state")


def click(driver, canvas, at):
    # Offsets from the canvas's centre, which is where Selenium starts.
    size = canvas.size
    ActionChains(driver).move_to_element_with_offset(
        canvas, at[0] - size["width"] // 2, at[1] - size["height"] // 2).click().perform()


def keys(driver, *sequence):
    chain = ActionChains(driver)
    for key in sequence:
        chain.send_keys(key)
    chain.perform()


def type_over(driver, canvas, at, text):
    """Clicks the field at `at`, selects its text with End and Shift+Home (no
    characters, so the key filter lets them pass) and types `text` over it."""
    click(driver, canvas, at)
    keys(driver, Keys.END)
    ActionChains(driver).key_down(Keys.SHIFT).send_keys(Keys.HOME).key_up(Keys.SHIFT).perform()
    keys(driver, text)


def alt(driver, letter):
    ActionChains(driver).key_down(Keys.ALT).send_keys(letter).key_up(Keys.ALT).perform()


def print_console(driver):
    print("     stopped by:", driver.execute_script("return document.body.dataset.stopped"))
    for entry in driver.get_log("browser"):
        if "WebGL" not in entry["message"]:
            print("     console:", entry["level"], entry["message"][:500])


def besides_focus(before, after):
    """How many pixels differ, not counting those that are black or white on
    either side: the focus ring (two colours, each black or white) and the
    caret, which may have moved to another control."""
    plain = lambda image: numpy.all(image == 0, axis=2) | numpy.all(image == 255, axis=2)
    differ = numpy.any(before != after, axis=2) & ~plain(before) & ~plain(after)
    return int(differ.sum())


def changed_area(before, after):
    """The bounding box (width, height) of the pixels that differ."""
    differ = numpy.any(before != after, axis=2)
    if not differ.any():
        return 0, 0
    ys, xs = numpy.nonzero(differ)
    return xs.max() - xs.min() + 1, ys.max() - ys.min() + 1


def around(point):
    """The pixels of a field's text around `point`."""
    x, y = point
    return slice(y - 5, y + 6), slice(x - 12, x + 13)


def typed_into_second(shot, before, first, second):
    """Whether what was typed since `before` went into the field at `second`,
    and the one at `first` is as it was (but for the caret and the focus)."""
    after = wait_for(lambda: (lambda now: None if numpy.array_equal(now[around(second)], before[around(second)])
                              else now)(shot()), STEP_LIMIT, 0.5)
    return after is not None and besides_focus(before[around(first)], after[around(first)]) == 0


def check_labels(screen, at, equation, verdict):
    """The equation's and the verdict's labels in `screen` (the controls'
    places by `at`) show the desktop's pictures of them, pixel for pixel."""
    for name, label in (("LabelEnacba", equation), ("LTocka", verdict)):
        x, y = at(name)
        height, width = label.shape[:2]
        check(numpy.array_equal(screen[y:y + height, x:x + width], label),
              "%s shows the desktop's text in the desktop's colours" % name)


def arguments():
    """The page's folder, the desktop program and the screenshots' folder."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--page", required=True)
    parser.add_argument("--desktop", required=True)
    parser.add_argument("--shots")
    args = parser.parse_args()
    page = os.path.abspath(args.page)
    shots = args.shots or os.path.join(page, "test-shots")
    os.makedirs(shots, exist_ok=True)
    return page, args.desktop, shots


def desktop_pictures(program, typed=(K, N, TX, TY, COLOUR), scale=None):
    """What the desktop program shows for k, n, T and the colour `typed`
    (offscreen, with fonts drawn as the browser's Qt draws them, at the scale
    factor `scale` if one is given): its pictures by name, and where its
    controls are, from the graph box's corner."""
    desktop = tempfile.mkdtemp(prefix="kalvedo-desktop-")
    try:
        fonts = os.path.join(os.path.dirname(os.path.abspath(__file__)), "unhinted-fonts.conf")
        scaled = {"QT_SCALE_FACTOR": repr(scale)} if scale else {}
        subprocess.run([program, desktop, *typed], check=True,
                       env={**os.environ, "QT_QPA_PLATFORM": "offscreen", "FONTCONFIG_FILE": fonts, **scaled})
        pictures = {name: numpy.asarray(Image.open(os.path.join(desktop, name + ".png")).convert("RGB"))
                    for name in ("empty", "drawn", "equation", "verdict")}
        with open(os.path.join(desktop, "places.txt")) as lines:
            places = {name: (int(x), int(y)) for name, x, y in (line.split() for line in lines)}
    finally:
        shutil.rmtree(desktop, ignore_errors=True)
    return pictures, places


def main():
    page, desktop_program, shots = arguments()
    pictures, places = desktop_pictures(desktop_program)
    empty, drawn, equation, verdict = (pictures[name] for name in ("empty", "drawn", "equation", "verdict"))

    profile = tempfile.mkdtemp(prefix="kalvedo-chromium-")
    server, address = start_server(page)
    driver = headless_chromium.start(profile)
    try:
        # A browser without WebAssembly is told so, in Slovenian.
        hidden = driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument",
                                        {"source": "delete globalThis.WebAssembly;"})
        driver.get(address)
        message = driver.find_element(By.ID, "kalvedo-message").text
        check(state(driver) == "failed" and "WebAssembly" in message and "brskalnik" in message,
              "without WebAssembly the page says so: " + message.replace("\n", " "))
        driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", {"identifier": hidden["identifier"]})

        driver.get(address)
        check(driver.execute_script("return document.documentElement.lang") == "sl", "the page is in Slovenian")
        check(driver.title == "Kalvedo", "the page is titled Kalvedo")
        running = wait_for(lambda: state(driver) in ("running", "failed") and state(driver), LOAD_LIMIT)
        if not check(running == "running", "Kalvedo starts in the page (state: %s)" % running):
            print(driver.find_element(By.ID, "kalvedo-message").text)
            print_console(driver)
            return
        canvas = driver.find_element(By.ID, "kalvedo-canvas")
        # The first paint: the graph as the desktop program first shows it.
        corner = wait_for(lambda: find(shot(driver), empty), LOAD_LIMIT, 0.5)
        first = shot(driver)
        save(driver, shots, "first-paint")
        if not check(corner is not None, "the main window is painted with the desktop's graph, pixel for pixel"):
            return
        at = lambda name: (corner[0] + places[name][0], corner[1] + places[name][1])
        screen = shot(driver)
        check(abs(at("Client")[0] - screen.shape[1] / 2) <= 2,
              "the main window is centred in the page (its middle at %d of %d)" % (at("Client")[0], screen.shape[1]))

        # A letter is refused with the fields' message box; Enter closes it
        # and the field keeps its text.
        click(driver, canvas, at("EditK"))
        before = shot(driver)
        keys(driver, "a")
        box = wait_for(lambda: (lambda a: a if a[0] > 150 and a[1] > 60 else None)(
            changed_area(before, shot(driver))), STEP_LIMIT, 0.5)
        save(driver, shots, "refused-key")
        check(box is not None, "a letter typed into k is refused with a message box (%s)" % (box,))
        # A click on the main window below the box goes nowhere, as on the
        # desktop: the box stays, and the page still answers.
        waiting = shot(driver)
        click(driver, canvas, at("EditN"))
        time.sleep(2)
        check(numpy.array_equal(shot(driver), waiting) and state(driver) == "running",
              "a click on the main window below the box changes nothing")
        keys(driver, Keys.ENTER)
        check(wait_for(lambda: find(shot(driver), empty) == corner, STEP_LIMIT, 0.5),
              "Enter closes the message box, and the graph is as before")

        # A number beyond the double range, typed into n, is a fault: the
        # error report says so, Enter closes it and the program goes on.
        click(driver, canvas, at("EditN"))
        before = shot(driver)
        keys(driver, "9" * 309)
        box = wait_for(lambda: (lambda a: a if a[0] > 150 and a[1] > 60 else None)(
            changed_area(before, shot(driver))), STEP_LIMIT, 0.5)
        save(driver, shots, "error-report")
        check(box is not None, "n = 10^309 - 1 shows the error report (%s)" % (box,))
        keys(driver, Keys.ENTER)
        check(wait_for(lambda: find(shot(driver), empty) == corner, STEP_LIMIT, 0.5) and state(driver) == "running",
              "Enter closes the error report, and the graph is as before")
        type_over(driver, canvas, at("EditN"), "0")

        # Tab reaches the program, not the browser: from k it moves the
        # focus to n, whose text it selects, and what is typed next goes there.
        click(driver, canvas, at("EditK"))
        before = shot(driver)
        keys(driver, Keys.TAB, "3")
        check(typed_into_second(lambda: shot(driver), before, at("EditK"), at("EditN")),
              "Tab moves from k to n, and the key typed after it goes into n")

        # k, n and T, typed key by key over the fields' texts. A colour, then
        # "Nariši".
        for field, text in (("EditK", K), ("EditN", N), ("EditTX", TX), ("EditTY", TY)):
            type_over(driver, canvas, at(field), text)
        click(driver, canvas, at("Colour"))
        click(driver, canvas, at("BNarisi"))
        drawn_at = wait_for(lambda: find(shot(driver), drawn), STEP_LIMIT, 0.5)
        save(driver, shots, "drawn")
        check(drawn_at == corner, "after k = %s, n = %s, T = (%s, %s), a colour and Nariši the graph equals the desktop's"
              % (K, N, TX, TY))
        check_labels(shot(driver), at, equation, verdict)

        # Every window, opened and closed. Each opens over the main window
        # (a large changed area), its title bar with a close box like the
        # main window's; a click on it closes the window (Escape closes none of them, as
        # on the desktop), and the screen is as before, but for the blinking
        # caret of the focused field.
        main_close = (corner[0] + 714, corner[1] - 70)
        title = (slice(main_close[1] - 4, main_close[1] + 4), slice(main_close[0] - 400, main_close[0] - 300))
        close_box = first[main_close[1] - 7:main_close[1] + 7, main_close[0] - 7:main_close[0] + 7].copy()

        def opens_and_closes(name, open_it):
            before = shot(driver)
            open_it()
            area = wait_for(lambda: (lambda a: a if a[0] > 150 and a[1] > 100 else None)(
                changed_area(before, shot(driver))), STEP_LIMIT, 0.5)
            save(driver, shots, "window-" + name)
            if not check(area is not None, "%s opens (%s)" % (name, area)):
                return
            screen = shot(driver).copy()
            screen[main_close[1] - 7:main_close[1] + 7, main_close[0] - 7:main_close[0] + 7] = 0
            box = find(screen, close_box)
            if not check(box is not None, "%s has a close box in its title bar (at %s)" % (name, box)):
                return
            # The window is what changed from its title bar down; above it
            # the main window shows that it has lost the focus.
            top = box[1] - 10
            ys, xs = numpy.nonzero(numpy.any(before[top:] != screen[top:], axis=2))
            window = (slice(top, top + ys.max() + 1), slice(xs.min(), xs.max() + 1))
            click(driver, canvas, (box[0] + 7, box[1] + 7))
            gone = wait_for(lambda: besides_focus(before[window], shot(driver)[window]) < 50, STEP_LIMIT, 0.5)
            if not check(gone, "%s closes, and what it covered is as before (but for the focus ring)" % name):
                save(driver, shots, "window-%s-still-open" % name)
            focus = wait_for(lambda: numpy.array_equal(shot(driver)[title], first[title]), STEP_LIMIT, 0.5)
            check(focus, "after %s the main window has the focus again (its title bar as at first)" % name)

        # The menu "Kalvedo", opened with its Alt letter, has its first item
        # chosen; opened by a click, none yet, so the first Down chooses the
        # first item. Right opens "Naloge" with its first item chosen.
        menu = at("Ofunkciji1")
        for name, item in (("Številske spremenljivke", 0), ("Koordinatni sestem", 1), ("O funkcijah", 2)):
            opens_and_closes(name, lambda item=item: (alt(driver, "k"),
                                                      keys(driver, *([Keys.DOWN] * item), Keys.ENTER)))
        for name, item in (("Presečišče dveh premic", 0), ("Enačba premice skozi dve točki", 1)):
            opens_and_closes(name, lambda item=item: (click(driver, canvas, menu),
                                                      keys(driver, *([Keys.DOWN] * 4), Keys.RIGHT,
                                                           *([Keys.DOWN] * item), Keys.ENTER)))
        opens_and_closes("Avtor", lambda: alt(driver, "a"))
        opens_and_closes("Izračuni", lambda: click(driver, canvas, at("Izracuni")))

        # "Zapri" (Alt+Z), answered "&Yes" with Enter: the program ends and
        # the page says so.
        alt(driver, "z")
        time.sleep(1)
        save(driver, shots, "confirm-exit")
        keys(driver, Keys.ENTER)
        ended = wait_for(lambda: state(driver) == "ended", STEP_LIMIT)
        message = driver.find_element(By.ID, "kalvedo-message").text
        save(driver, shots, "ended")
        if not check(ended and "Kalvedo je končal" in message and "F5" in message,
                     "after Zapri and Yes the page says that Kalvedo has ended and how to start it again"):
            print_console(driver)

        # Offline: the server stops, the page is loaded again.
        check(wait_for(lambda: driver.execute_script(
            "return !!(navigator.serviceWorker && navigator.serviceWorker.controller)"), STEP_LIMIT) is not None
              or wait_for(lambda: driver.execute_script(
                  "return navigator.serviceWorker.getRegistration().then(r => !!(r && r.active))"), STEP_LIMIT),
              "the service worker is active")
        stop_server(server)
        server = None
        driver.refresh()
        running = wait_for(lambda: state(driver) in ("running", "failed") and state(driver), LOAD_LIMIT)
        offline = running == "running" and wait_for(lambda: find(shot(driver), empty), LOAD_LIMIT, 0.5)
        save(driver, shots, "offline")
        check(bool(offline), "with the server stopped a reload still starts Kalvedo")
    finally:
        driver.quit()
        if server:
            stop_server(server)
        shutil.rmtree(profile, ignore_errors=True)
    print("screenshots in", shots)


def run(main, name):
    """Runs a test's `main` and ends the process as its checks came out."""
    main()
    if failures:
        print("%d check(s) failed" % len(failures))
        sys.exit(1)
    print(name + " passed")


if __name__ == "__main__":
    run(main, "page test")
