#!/usr/bin/python3
"""Kalvedo's page sent compressed, and what a damaged download shows.

    tests/web/compression_test.py --page BUILD_WEB

Beside each file the page loads but the icons, `make web` writes FILE.br
and FILE.gz (with neither a name nor a time in it), and the zip carries
them. scripts/web/serve.py is asked for each file with a table of
Accept-Encoding headers: the answer's Content-Encoding, Vary and
Content-Type, and its body, decoded, byte for byte the file; HEAD and a
Range as http.server answers them. Chromium loads the page taking brotli,
only gzip, and neither: Kalvedo runs, and the program came in the bytes of
the copy it was sent. The service worker keeps the program decoded, and
the next visit starts it from there.

Then a copy of the page, damaged: the program cut short on the server, its
.br or .gz damaged, its download breaking off, another build's program,
Qt's loader missing. Each time the page says in Slovenian that Kalvedo did
not load and offers the button to try again, and the service worker keeps
nothing; the program mended on the server, the button starts Kalvedo.
"""
import argparse
import contextlib
import functools
import gzip
import hashlib
import http.client
import http.server
import os
import shutil
import sys
import tempfile
import threading
import time
import urllib.parse
import zipfile

import brotli
from selenium.webdriver.common.by import By

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "scripts/web"))
import headless_chromium  # noqa: E402
import serve  # noqa: E402
from page_test import (LOAD_LIMIT, STEP_LIMIT, check, print_console, run, start_server, state,  # noqa: E402
                       stop_server, wait_for)

# Each file the page loads, by its address, with the Content-Type it must
# be sent with, and whether it has compressed copies.
FILES = (
    ("", "index.html", "text/html; charset=utf-8", True),
    ("index.html", "index.html", "text/html; charset=utf-8", True),
    ("kalvedo.js", "kalvedo.js", "text/javascript", True),
    ("kalvedo.wasm", "kalvedo.wasm", "application/wasm", True),
    ("qtloader.js", "qtloader.js", "text/javascript", True),
    ("kalvedo-sw.js", "kalvedo-sw.js", "text/javascript", True),
    ("kalvedo-64.png", "kalvedo-64.png", "image/png", False),
)
# Accept-Encoding as a browser sends it, and the coding it must be sent.
ACCEPTED = (("br, gzip", "br"), ("gzip", "gzip"), ("gzip, br;q=0.5", "gzip"), ("identity", None), (None, None))
SUFFIX = {"br": ".br", "gzip": ".gz", None: ""}
DECODE = {"br": brotli.decompress, "gzip": gzip.decompress, None: bytes}
# A WebAssembly module that asks for a function from "kalvedo", which
# kalvedo.js does not give: a program of another build.
FOREIGN_WASM = bytes.fromhex("0061736d01000000" "010401600000" "021001076b616c7665646f046e6f6e650000")

# The program's entry in Chromium's record of what the page loaded.
WASM_ENTRY = """return performance.getEntriesByType("resource").filter((e) => e.name.endsWith("/kalvedo.wasm"))
  .map((e) => ({encoded: e.encodedBodySize, decoded: e.decodedBodySize, transferred: e.transferSize,
                from: e.deliveryType}))[0] || null;"""
# What the service worker keeps of the program: its headers and its body's
# SHA-256; null while nothing is kept.
KEPT_WASM = """const done = arguments[0];
(async () => {
  for (const name of await caches.keys()) {
    const kept = await (await caches.open(name)).match("kalvedo.wasm");
    if (!kept) continue;
    const sha256 = await crypto.subtle.digest("SHA-256", await kept.arrayBuffer());
    return {headers: Object.fromEntries(kept.headers),
            sha256: Array.from(new Uint8Array(sha256), (b) => b.toString(16).padStart(2, "0")).join("")};
  }
  return null;
})().then(done, (error) => done(String(error)));"""
# The page's service worker once its install has come out ("activated" or
# "redundant": it failed), registered as the page registers it, and which
# caches there are then.
WORKER = """const done = arguments[0];
navigator.serviceWorker.register("kalvedo-sw.js").then((registration) => {
  const worker = registration.installing || registration.waiting || registration.active;
  return worker.state === "activated" || worker.state === "redundant" ? worker.state : new Promise((resolve) =>
    worker.addEventListener("statechange", () => {
      if (worker.state === "activated" || worker.state === "redundant") resolve(worker.state);
    }));
}).then(async (worker) => done({worker, caches: await caches.keys()}), (error) => done(String(error)));"""


def read(path):
    with open(path, "rb") as file:
        return file.read()


def request(address, path, accept_encoding, method="GET", extra=None):
    """The status, headers (by lower-case name) and body of one request."""
    parts = urllib.parse.urlsplit(address)
    connection = http.client.HTTPConnection(parts.hostname, parts.port, timeout=STEP_LIMIT)
    headers = dict(extra or {})
    if accept_encoding is not None:
        headers["Accept-Encoding"] = accept_encoding
    # http.client adds "Accept-Encoding: identity" unless told it is there.
    connection.putrequest(method, "/" + path, skip_accept_encoding=True)
    for name, value in headers.items():
        connection.putheader(name, value)
    connection.endheaders()
    response = connection.getresponse()
    body = response.read()
    connection.close()
    return response.status, {name.lower(): value for name, value in response.getheaders()}, body


def check_build(page):
    """The compressed copies beside the files and in the zip."""
    for _, name, _, compressed in FILES:
        if not compressed:
            continue
        plain = read(os.path.join(page, name))
        packed = read(os.path.join(page, name + ".gz"))
        check(brotli.decompress(read(os.path.join(page, name + ".br"))) == plain
              and gzip.decompress(packed) == plain, name + ".br and " + name + ".gz decode to " + name)
        # No time (bytes 4-7) and no name (flag 8) in the gzip header.
        check(packed[4:8] == b"\0\0\0\0" and not packed[3] & 8, name + ".gz holds no time and no name")
    [zip_name] = [name for name in os.listdir(page) if name.endswith("-web.zip")]
    with zipfile.ZipFile(os.path.join(page, zip_name)) as archive:
        held = set(archive.namelist())
        copies = ["kalvedo-web/" + name + suffix for _, name, _, compressed in FILES if compressed
                  for suffix in (".br", ".gz")]
        check(all(copy in held for copy in copies)
              and all(archive.read(copy) == read(os.path.join(page, os.path.basename(copy))) for copy in copies),
              zip_name + " carries the compressed copies as built")


def check_answers(page, address):
    """Each file asked for with each Accept-Encoding: what serve.py sends."""
    for path, name, content_type, compressed in FILES:
        plain = read(os.path.join(page, name))
        for accept_encoding, coding in ACCEPTED:
            coding = coding if compressed else None
            status, headers, body = request(address, path, accept_encoding)
            sent = headers.get("content-encoding")
            check(status == 200 and sent == coding and headers.get("content-type") == content_type
                  and (headers.get("vary") == "Accept-Encoding") == compressed
                  and body == read(os.path.join(page, name + SUFFIX[coding])) and DECODE[coding](body) == plain,
                  "/%s with Accept-Encoding %r: %s, %s, %d bytes that decode to %s"
                  % (path, accept_encoding, sent or "as it is", headers.get("content-type"), len(body), name))
    # HEAD: the headers GET sends, no body. A Range is not given: the whole
    # file comes, as from http.server.
    got = request(address, "kalvedo.wasm", "gzip, deflate, br")
    head = request(address, "kalvedo.wasm", "gzip, deflate, br", "HEAD")
    same = ("content-encoding", "content-type", "content-length", "vary")
    check(head[0] == 200 and head[2] == b"" and all(head[1].get(h) == got[1].get(h) for h in same),
          "HEAD of kalvedo.wasm sends GET's headers (%s) and no body" % head[1].get("content-length"))
    ranged = request(address, "kalvedo.wasm", "gzip, deflate, br", extra={"Range": "bytes=0-99"})
    check(ranged[0] == 200 and ranged[2] == got[2], "a Range of kalvedo.wasm gets the whole file (200)")


@contextlib.contextmanager
def browser(accept_encoding=None):
    """A headless Chromium with a new profile, sending `accept_encoding`
    instead of its own Accept-Encoding when one is given."""
    profile = tempfile.mkdtemp(prefix="kalvedo-chromium-")
    driver = headless_chromium.start(profile)
    try:
        if accept_encoding is not None:
            driver.execute_cdp_cmd("Network.enable", {})
            driver.execute_cdp_cmd("Network.setExtraHTTPHeaders", {"headers": {"Accept-Encoding": accept_encoding}})
        yield driver
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)


def settled(driver):
    driver.set_script_timeout(LOAD_LIMIT)
    return driver.execute_async_script(WORKER)


def check_loads(page, address):
    """The page in Chromium taking brotli, only gzip, and neither."""
    sizes = {coding: os.path.getsize(os.path.join(page, "kalvedo.wasm" + SUFFIX[coding])) for coding in SUFFIX}
    plain_sha256 = hashlib.sha256(read(os.path.join(page, "kalvedo.wasm"))).hexdigest()
    for accept_encoding, coding in ((None, "br"), ("gzip, deflate", "gzip"), ("identity", None)):
        with browser(accept_encoding) as driver:
            driver.get(address)
            running = wait_for(lambda: state(driver) in ("running", "failed") and state(driver), LOAD_LIMIT)
            entry = driver.execute_script(WASM_ENTRY)
            if not check(running == "running" and entry and entry["encoded"] == sizes[coding]
                         and entry["decoded"] == sizes[None],
                         "Chromium sending Accept-Encoding %s: Kalvedo runs, its %d bytes came as %s bytes"
                         % (accept_encoding or "of its own", sizes[None], entry and entry["encoded"])):
                print_console(driver)
                continue
            if coding != "br":
                continue
            # The service worker keeps the program as the browser decoded
            # it, and the next visit takes it from there.
            kept = wait_for(lambda: (lambda k: k if isinstance(k, dict) else None)(
                driver.execute_async_script(KEPT_WASM)), STEP_LIMIT)
            check(kept and kept["sha256"] == plain_sha256 and "content-encoding" not in kept["headers"]
                  and kept["headers"].get("content-type") == "application/wasm",
                  "the service worker keeps kalvedo.wasm decoded, as application/wasm without Content-Encoding (%s)"
                  % (kept and kept["headers"]))
            wait_for(lambda: driver.execute_script("return !!navigator.serviceWorker.controller"), STEP_LIMIT)
            driver.refresh()
            running = wait_for(lambda: state(driver) in ("running", "failed") and state(driver), LOAD_LIMIT)
            entry = driver.execute_script(WASM_ENTRY)
            check(running == "running" and entry and entry["from"] == "cache-storage" and entry["transferred"] == 0,
                  "the next visit starts Kalvedo with the program from the service worker's cache (%s)" % entry)


def cut_short(folder, name):
    data = read(os.path.join(folder, name))
    with open(os.path.join(folder, name), "wb") as file:
        file.write(data[:len(data) // 2])


def damage(folder, name):
    data = bytearray(read(os.path.join(folder, name)))
    middle = len(data) // 2
    data[middle:middle + 64] = bytes(byte ^ 0x5A for byte in data[middle:middle + 64])
    with open(os.path.join(folder, name), "wb") as file:
        file.write(data)


def remove(folder, *names):
    for name in names:
        os.remove(os.path.join(folder, name))


class BreakingOff(serve.PageHandler):
    """serve.py's answers, but the program's body stops halfway, short of
    the Content-Length sent, as when the network drops."""

    def copyfile(self, source, outputfile):
        if urllib.parse.urlsplit(self.path).path.endswith("/kalvedo.wasm"):
            data = source.read()
            outputfile.write(data[:len(data) // 2])
        else:
            super().copyfile(source, outputfile)


def foreign(folder):
    with open(os.path.join(folder, "kalvedo.wasm"), "wb") as file:
        file.write(FOREIGN_WASM)


# Each damage: what it is, what it does to a copy of the page, the
# Accept-Encoding Chromium sends instead of its own (None: its own), the
# handler that serves the copy, and the files then uploaded again whole
# before the button is pressed (none: it is not pressed).
WASM_COPIES = ("kalvedo.wasm.br", "kalvedo.wasm.gz")
DAMAGES = (
    ("kalvedo.wasm cut short on the server, without compressed copies",
     lambda f: (cut_short(f, "kalvedo.wasm"), remove(f, *WASM_COPIES)), None, serve.PageHandler,
     ("kalvedo.wasm",) + WASM_COPIES),
    ("kalvedo.wasm.br damaged", lambda f: damage(f, "kalvedo.wasm.br"), None, serve.PageHandler, ()),
    ("kalvedo.wasm.br cut short", lambda f: cut_short(f, "kalvedo.wasm.br"), None, serve.PageHandler, ()),
    ("kalvedo.wasm.gz damaged, to a browser that takes only gzip", lambda f: damage(f, "kalvedo.wasm.gz"),
     "gzip, deflate", serve.PageHandler, ()),
    ("kalvedo.wasm breaking off on the way (less than its Content-Length)",
     lambda f: remove(f, *WASM_COPIES), None, BreakingOff, ()),
    ("kalvedo.wasm of another build (it does not link)",
     lambda f: (foreign(f), remove(f, *WASM_COPIES)), None, serve.PageHandler, ()),
    ("qtloader.js missing", lambda f: remove(f, "qtloader.js", "qtloader.js.br", "qtloader.js.gz"), None,
     serve.PageHandler, ()),
)


@contextlib.contextmanager
def serving(folder, handler):
    """`folder` served on 127.0.0.1 by `handler` in this process; its address."""
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), functools.partial(handler, directory=folder))
    thread = threading.Thread(target=server.serve_forever, daemon=True)
    thread.start()
    try:
        yield "http://127.0.0.1:%d/" % server.server_address[1]
    finally:
        server.shutdown()
        server.server_close()


def check_damages(page):
    built_sha256 = hashlib.sha256(read(os.path.join(page, "kalvedo.wasm"))).hexdigest()
    for what, spoil, accept_encoding, handler, mended in DAMAGES:
        folder = tempfile.mkdtemp(prefix="kalvedo-damaged-")
        try:
            for name in os.listdir(page):
                if os.path.isfile(os.path.join(page, name)) and not name.endswith(".zip"):
                    shutil.copy2(os.path.join(page, name), folder)
            spoil(folder)
            # What was spoilt is older than what will mend it.
            for name in os.listdir(folder):
                os.utime(os.path.join(folder, name), (time.time() - 60, time.time() - 60))
            with serving(folder, handler) as address, browser(accept_encoding) as driver:
                driver.get(address)
                ended = wait_for(lambda: state(driver) != "loading" and state(driver), LOAD_LIMIT)
                message = driver.find_element(By.ID, "kalvedo-message").text
                button = driver.find_element(By.ID, "kalvedo-restart")
                if not check(ended == "failed" and "Kalvedo se ni naložil." in message and "Osvežite stran" in message
                             and button.is_displayed() and button.text == "Poskusi znova",
                             "%s: the page says %r, with the button %r" % (what, message.replace("\n", " / "),
                                                                          button.text)):
                    print_console(driver)
                # The worker fetches with the browser's own Accept-Encoding,
                # and may find the program whole where the page did not.
                worker = settled(driver)
                kept = driver.execute_async_script(KEPT_WASM)
                keeps = ("nothing" if kept is None else "the program whole"
                         if isinstance(kept, dict) and kept["sha256"] == built_sha256 else "a damaged program")
                check(keeps == "nothing" and worker == {"worker": "redundant", "caches": []}
                      or keeps == "the program whole" and worker["worker"] == "activated",
                      "%s: the service worker keeps %s (%s)" % (what, keeps, worker))
                if not mended:
                    continue
                # Uploaded again whole, the button starts Kalvedo, and now
                # the service worker keeps the page.
                for name in mended:
                    shutil.copy(os.path.join(page, name), folder)
                button.click()
                running = wait_for(lambda: state(driver) in ("running", "failed") and state(driver), LOAD_LIMIT)
                worker = settled(driver)
                check(running == "running" and worker["worker"] == "activated" and len(worker["caches"]) == 1,
                      "the program mended on the server, \"Poskusi znova\" starts Kalvedo and the service worker "
                      "keeps it (%s, %s)" % (running, worker))
        finally:
            shutil.rmtree(folder, ignore_errors=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--page", required=True)
    page = os.path.abspath(parser.parse_args().page)
    check_build(page)
    server, address = start_server(page)
    try:
        check_answers(page, address)
        check_loads(page, address)
    finally:
        stop_server(server)
    check_damages(page)


if __name__ == "__main__":
    run(main, "compression test")
