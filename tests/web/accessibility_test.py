#!/usr/bin/python3
"""Kalvedo's web page as a screen reader finds it, in a headless Chromium.

    tests/web/accessibility_test.py --page BUILD_WEB

Reads Chromium's accessibility tree (the one that ChromeVox, NVDA, JAWS,
VoiceOver and Orca read) through the DevTools protocol after each step of
a lesson done with keys alone, and with a screen reader's own "click" on an
element of the tree where a pupil would click: the four fields by their
Slovenian names and values, and the focus on the field that is typed into;
a field's own menu, opened with the right button, in Slovenian, and Escape
closing it; the verdict in a live region once T is typed onto the line; the graph's
description with the line once "Nariši" is pressed; the refusal of a letter
as an alert dialog with its text, which Enter answers, the field's text as
before; every window opened from the menu or a button as a modal dialog with
its title, the focus in it, an exercise window's answer said in its live
region, and Tab to "Zapri" and Enter closing it (or, where it has no
"Zapri", a click on its frame's close box). At each step axe-core checks the page against
the rules of WCAG 2.1 A and AA.
"""
import argparse
import os
import sys
import tempfile
import time

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "scripts/web"))
import headless_chromium  # noqa: E402
from axe_check import describe, violations  # noqa: E402
from page_test import LOAD_LIMIT, STEP_LIMIT, check, failures, start_server, stop_server, wait_for  # noqa: E402

FIELDS = ("Smerni koeficient k", "Začetna vrednost n", "Koordinata x točke T", "Koordinata y točke T")
# T = (2, -1) lies on y = -1.5·x + 2.
TYPED = ("-1.5", "2", "2", "-1")
# Each window: how it is opened (the menu's items or a button, clicked in
# turn), its name (its title), and whether it is an exercise, whose answer a key
# typed into its first field changes.
WINDOWS = (
    (("Kalvedo", "Številske spremenljivke"), "Številske spremenljivke", False),
    (("Kalvedo", "Koordinatni sestem"), "Koordinatni sistem", False),
    (("Kalvedo", "O funkcijah"), "O funkcijah", False),
    (("Kalvedo", "Naloge", "Presečišče dveh premic"), "Presečišče dveh premic", True),
    # Its title bar says "Presečišče dveh premic", as the intersection
    # window's; its name tells them apart.
    (("Kalvedo", "Naloge", "Enačba premice skozi dve točki"), "Enačba premice skozi dve točki", True),
    (("Avtor",), "Avtor", False),
    # Its title bar says "Izracuni".
    (("Izračuni",), "Izračuni", False),
)


def element_of(node):
    """The page's element behind an accessible node, or None."""
    return node.raw.get("backendDOMNodeId") if node is not None else None


class Node:
    def __init__(self, raw, parent):
        self.raw = raw
        self.parent = parent
        self.children = []
        self.role = raw.get("role", {}).get("value", "")
        self.name = raw.get("name", {}).get("value", "")
        self.value = raw.get("value", {}).get("value")
        self.description = raw.get("description", {}).get("value", "")
        self.properties = {p["name"]: p["value"].get("value") for p in raw.get("properties", [])}

    def walk(self):
        yield self
        for child in self.children:
            yield from child.walk()

    def text(self):
        """What the node's text says, its descendants' words in order."""
        return " ".join(n.name for n in self.walk() if n.role == "StaticText")

    def within(self, other):
        """Whether the node is `other` or lies in it (`other` maybe from another reading)."""
        node = self
        while node and node.raw["nodeId"] != other.raw["nodeId"]:
            node = node.parent
        return node is not None


class Reader:
    """What Chromium's accessibility tree holds, and a screen reader's click."""

    def __init__(self, driver):
        self.driver = driver

    def root(self):
        raw = self.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
        by_id = {n["nodeId"]: n for n in raw}

        # Ignored nodes pass their children up to the nearest node shown.
        def shown(item, parent):
            node = Node(item, parent)
            kids = []
            for child in item.get("childIds", []):
                if child not in by_id:
                    continue
                if by_id[child].get("ignored"):
                    kids.extend(shown(by_id[child], node).children)
                else:
                    kids.append(shown(by_id[child], node))
            for kid in kids:
                kid.parent = node
            node.children = kids
            return node

        return shown(raw[0], None)

    def find(self, role, name=None, within=None):
        """The first node of `role` (or of any of the roles in a tuple) named `name`."""
        roles = role if isinstance(role, tuple) else (role,)
        for node in (within or self.root()).walk():
            if node.role in roles and (name is None or node.name == name):
                return node
        return None

    def focused(self):
        for node in self.root().walk():
            if node.properties.get("focused") and node.role != "RootWebArea":
                return node
        return None

    def said(self, within=None):
        """The texts of the live regions."""
        return [n.text() for n in (within or self.root()).walk() if n.properties.get("live") in ("polite", "assertive")]

    def click(self, role, name):
        """A screen reader's click on the node: a click on its element."""
        node = wait_for(lambda: self.find(role, name), STEP_LIMIT)
        if node is None:
            return False
        element = self.driver.execute_cdp_cmd("DOM.resolveNode", {"backendNodeId": node.raw["backendDOMNodeId"]})
        self.driver.execute_cdp_cmd("Runtime.callFunctionOn", {"objectId": element["object"]["objectId"],
                                                                "functionDeclaration": "function () { this.click(); }"})
        return True


def keys(driver, *sequence):
    chain = ActionChains(driver)
    for key in sequence:
        chain.send_keys(key)
    chain.perform()


def type_over(driver, text):
    """Selects the focused field's text with End and Shift+Home and types `text` over it."""
    keys(driver, Keys.END)
    ActionChains(driver).key_down(Keys.SHIFT).send_keys(Keys.HOME).key_up(Keys.SHIFT).perform()
    keys(driver, text)


def no_violations(driver, where):
    found = violations(driver)
    check(not found, "axe-core finds no WCAG 2.1 A or AA violation: %s%s" % (where, describe(found) if found else ""))


def lesson(driver, reader):
    # The four fields, by their names, each with its start value, and the
    # focus in the first.
    fields = wait_for(lambda: (lambda found: found if all(found) else None)(
        [reader.find("textbox", name) for name in FIELDS]), LOAD_LIMIT)
    check(fields is not None and all(f.value == "0" for f in fields),
          "the four fields are text boxes named %s, each with 0" % ", ".join(FIELDS))
    focus = reader.focused()
    check(focus is not None and (focus.role, focus.name) == ("textbox", FIELDS[0]),
          "the focus is on the field %s (%s)" % (FIELDS[0], focus and "%s %s" % (focus.role, focus.name)))
    no_violations(driver, "the main window")

    # The field's own menu, opened with the mouse's right button, is Qt's,
    # in Slovenian as on the desktop; Escape closes it.
    box = driver.execute_cdp_cmd("DOM.getBoxModel", {"backendNodeId": element_of(fields[0])})["model"]["content"]
    for kind in ("mousePressed", "mouseReleased"):
        driver.execute_cdp_cmd("Input.dispatchMouseEvent", {"type": kind, "x": (box[0] + box[2]) / 2,
                                                            "y": (box[1] + box[5]) / 2, "button": "right",
                                                            "clickCount": 1})
    items = wait_for(lambda: [n.name for n in reader.find("menu").walk() if n.role == "menuitem"]
                     if reader.find("menu") else None, STEP_LIMIT)
    check(items is not None and items[:3] == ["Razveljavi Ctrl+Z", "Uveljavi Ctrl+Y", "Izreži Ctrl+X"]
          and "Izberi vse Ctrl+A" in items,
          "a right click on %s opens its menu in Slovenian (%s)" % (FIELDS[0], items))
    keys(driver, Keys.ESCAPE)
    check(wait_for(lambda: reader.find("menu") is None and (lambda f: f and f.name == FIELDS[0])(reader.focused()),
                   STEP_LIMIT), "Escape closes the menu, and the focus is back on %s" % FIELDS[0])

    # k, n and T typed with keys, Tab from field to field: each value in
    # the tree, the focus moving with Tab.
    for index, (name, text) in enumerate(zip(FIELDS, TYPED)):
        if index:
            keys(driver, Keys.TAB)
        check(wait_for(lambda: (lambda f: f and f.name == name)(reader.focused()), STEP_LIMIT),
              "the focus is on %s" % name)
        type_over(driver, text)
        check(wait_for(lambda: (lambda f: f and f.value == text)(reader.find("textbox", name)), STEP_LIMIT),
              "%s holds %s" % (name, text))
    check(wait_for(lambda: "Tocka T leži na grafu!" in reader.said(), STEP_LIMIT),
          "with T typed onto the line, a live region says \"Tocka T leži na grafu!\" (%s)" % reader.said())

    # Nariši, clicked by the screen reader: the graph's description tells
    # of the line, and so does the live region.
    reader.click("button", "Nariši")
    graph = wait_for(lambda: (lambda g: g if g and "premica" in g.description else None)(
        reader.find("image", "Graf linearne funkcije")), STEP_LIMIT)
    described = graph.description if graph else ""
    check("Vijolična premica y je enako minus 1,5 x plus 2, pada" in described and
          "točka T leži na njej" in described,
          "after Nariši the graph's description tells of the falling line with T on it (%s)" % described)
    check(any("Vijolična premica" in said for said in reader.said()), "the live region says the new graph")

    # A letter is refused with an alert dialog that the focus goes to;
    # Enter answers it, and the field keeps its text.
    keys(driver, "a")
    box = wait_for(lambda: reader.find("alertdialog"), STEP_LIMIT)
    check(box is not None and box.description == "Vneseš lahko samo piko, minus ali številke!"
          and box.properties.get("modal"),
          "a letter is refused by a modal alert dialog with its text (%s)" % ((box and (box.name, box.description)),))
    focus = reader.focused()
    check(focus is not None and box is not None and focus.within(box) and focus.role == "button",
          "the focus is on the alert's button %s" % (focus and focus.name))
    no_violations(driver, "the message box")
    keys(driver, Keys.ENTER)
    check(wait_for(lambda: reader.find("alertdialog") is None, STEP_LIMIT), "Enter closes the alert")
    field = reader.find("textbox", FIELDS[3])
    check(field is not None and field.value == TYPED[3] and
          driver.execute_script("return document.activeElement.value") == TYPED[3],
          "the field and its element keep %s" % TYPED[3])

    for path, title, exercise in WINDOWS:
        window(driver, reader, path, title, exercise)


def window(driver, reader, path, title, exercise):
    for step in path:
        if not check(reader.click(("menuitem", "button"), step), "the screen reader clicks %s" % step):
            return
    dialog = wait_for(lambda: reader.find("dialog", title), STEP_LIMIT)
    if not check(dialog is not None and dialog.properties.get("modal"),
                 "%s opens a modal dialog titled %s" % (" → ".join(path), title)):
        return
    focus = wait_for(lambda: (lambda f: f if f and f.within(reader.find("dialog", title)) else None)(
        reader.focused()), STEP_LIMIT)
    check(focus is not None,
          "the focus is in the dialog %s (%s)" % (title, focus and "%s %s" % (focus.role, focus.name)))
    check(reader.find("region", "Kalvedo") is None, "the main window below it is out of the screen reader's way")
    if exercise:
        # Past the task's text to the first number field.
        for _ in range(4):
            focus = reader.focused()
            if focus is not None and focus.role == "textbox" and focus.value == "0":
                break
            keys(driver, Keys.TAB)
        keys(driver, "1")
        check(wait_for(lambda: any(reader.said(reader.find("dialog", title))), STEP_LIMIT),
              "a key typed into the first field of %s has its answer said in its live region (%s)"
              % (title, reader.said()))
    no_violations(driver, title)
    if reader.find("button", "Zapri", reader.find("dialog", title)):
        # Closed as a pupil closes it with keys: Tab to "Zapri", then Enter.
        for _ in range(12):
            focus = reader.focused()
            if focus is not None and (focus.role, focus.name) == ("button", "Zapri"):
                break
            keys(driver, Keys.TAB)
            # The page's focus follows Qt's once the page has mirrored the
            # key's effect; read before then, it is where the key left.
            wait_for(lambda: element_of(reader.focused()) != element_of(focus), STEP_LIMIT)
        keys(driver, Keys.ENTER)
        how = "Tab to Zapri and Enter close"
    else:
        # With no button of its own, by the close box of its frame.
        reader.click("button", "Zapri okno")
        how = "the screen reader's click on its close box closes"
    check(wait_for(lambda: reader.find("dialog", title) is None and reader.find("region", "Kalvedo"), STEP_LIMIT),
          "%s %s, and the main window is back" % (how, title))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--page", required=True)
    args = parser.parse_args()
    server, address = start_server(os.path.abspath(args.page))
    driver = headless_chromium.start(tempfile.mkdtemp(prefix="kalvedo-chromium-"),
                                     ["--force-renderer-accessibility", "--lang=sl"])
    try:
        driver.get(address)
        running = wait_for(lambda: driver.execute_script("return document.body.dataset.state") == "running",
                           LOAD_LIMIT)
        if check(running, "the page starts Kalvedo"):
            lesson(driver, Reader(driver))
    finally:
        driver.quit()
        stop_server(server)
    if failures:
        print("%d check(s) failed" % len(failures))
        sys.exit(1)
    print("accessibility test passed")


if __name__ == "__main__":
    main()
