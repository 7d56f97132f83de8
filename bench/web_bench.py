#!/usr/bin/python3
"""Kalvedo's web page against the least Qt Widgets program's (the floor).

    bench/web_bench.py BUILD_WEB [RUNS]

For each page: the bytes of the files it loads, as they are, gzip-compressed
and brotli-compressed, as the page's server sends them (the copies `make
web` writes beside Kalvedo's files; gzip -9 and brotli -q 11 of the floor's);
its WebAssembly's code and data; and the time from the start of loading the
page to the first frame Qt draws on its canvas, the median of RUNS loads in
a headless Chromium, in three conditions:
  quiet   a first visit, nothing slowed;
  slow    a first visit with the CPU slowed 4 times and a 10 Mbit/s link
          (20 ms each way), as a school's tablet on its Wi-Fi;
  again   the same slowed browser's second visit, from what the first left
          (Kalvedo's service worker; the floor has none, so the browser's
          own cache, asked again whether each file is still new).
Each first visit has a new profile, so nothing is kept from an earlier one.
The first frame is the first WebGL draw call on the page, seen by a small
script the browser runs in the page before the page's own. Memory, two
seconds after that frame of a quiet visit: the program's WebAssembly memory
(what it has grown to) and the page's JavaScript heap in use, as Chromium
counts it.
"""
import gzip
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "scripts/web"))
import headless_chromium  # noqa: E402
import wasm_sizes  # noqa: E402

WATCH_FIRST_DRAW = """
(() => {
  // The program's memory, which it exports under whatever name the linker
  // gave it.
  for (const name of ["instantiate", "instantiateStreaming"]) {
    const instantiate = WebAssembly[name];
    // Gives {module, instance} for bytes, an Instance for a compiled module.
    WebAssembly[name] = (...args) => instantiate.apply(WebAssembly, args).then((result) => {
      const exports = Object.values((result.instance || result).exports);
      const exported = exports.find((value) => value instanceof WebAssembly.Memory);
      if (exported) window.__kalvedoMemory = exported;
      return result;
    });
  }
  const original = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (...args) {
    const context = original.apply(this, args);
    if (context && !context.__kalvedoWatched && typeof context.drawArrays === "function") {
      context.__kalvedoWatched = true;
      for (const name of ["drawArrays", "drawElements"]) {
        const draw = context[name].bind(context);
        context[name] = (...drawArgs) => {
          if (window.__kalvedoFirstDraw === undefined) window.__kalvedoFirstDraw = performance.now();
          return draw(...drawArgs);
        };
      }
    }
    return context;
  };
})();
"""


# A school's tablet on its Wi-Fi: Chromium's DevTools protocol slows the
# CPU and the link.
SLOW_CPU = 4
SLOW_LINK = {"offline": False, "latency": 20, "downloadThroughput": 10e6 / 8, "uploadThroughput": 10e6 / 8}


def sizes(folder, files):
    """The files' bytes: raw, gzip and brotli, as the server sends them: the
    compressed copies the build left beside a file, or else gzip -9 and
    brotli -q 11 of it."""
    raw = gzipped = brotlied = 0
    for name in files:
        path = os.path.join(folder, name)
        data = open(path, "rb").read()
        raw += len(data)
        gzipped += (os.path.getsize(path + ".gz") if os.path.exists(path + ".gz")
                    else len(gzip.compress(data, 9, mtime=0)))
        brotlied += (os.path.getsize(path + ".br") if os.path.exists(path + ".br") else
                     len(subprocess.run(["brotli", "-c", "-q", "11"], input=data, stdout=subprocess.PIPE,
                                        check=True).stdout))
    return raw, gzipped, brotlied


def code_and_data(path):
    """The bytes of a WebAssembly module's code section and data section."""
    found = {}
    for section, _, size in wasm_sizes.sections(open(path, "rb").read()):
        found[section] = found.get(section, 0) + size
    return found.get(10, 0), found.get(11, 0)


def wait_for_draw(driver, address):
    end = time.monotonic() + 600
    while time.monotonic() < end:
        value = driver.execute_script("return window.__kalvedoFirstDraw")
        if value is not None:
            return value / 1000
        time.sleep(0.05)
    raise SystemExit("no frame was drawn on " + address)


def first_draw(address, slow):
    """A first visit's time to the first frame, and then, slowed: the
    second visit's; quiet: the memory two seconds after the first frame."""
    profile = tempfile.mkdtemp(prefix="kalvedo-bench-")
    driver = headless_chromium.start(profile)
    try:
        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": WATCH_FIRST_DRAW})
        if slow:
            driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": SLOW_CPU})
            driver.execute_cdp_cmd("Network.enable", {})
            driver.execute_cdp_cmd("Network.emulateNetworkConditions", SLOW_LINK)
        driver.get(address)
        first = wait_for_draw(driver, address)
        if not slow:
            time.sleep(2)
            memory = driver.execute_script(
                "return [window.__kalvedoMemory ? window.__kalvedoMemory.buffer.byteLength : 0,"
                " performance.memory.usedJSHeapSize]")
            return first, memory[0], memory[1]
        # The second visit once the first has kept what it keeps: a service
        # worker's cache filled, or none to wait for.
        driver.set_script_timeout(600)
        driver.execute_async_script("""
            const done = arguments[arguments.length - 1];
            navigator.serviceWorker.getRegistration().then((registration) => {
              if (!registration) return done();
              navigator.serviceWorker.ready.then(() => caches.keys()).then(() => done());
            }).catch(() => done());""")
        driver.get(address)
        return first, wait_for_draw(driver, address)
    finally:
        driver.quit()
        shutil.rmtree(profile, ignore_errors=True)


def main():
    page = os.path.abspath(sys.argv[1])
    runs = int(sys.argv[2]) if len(sys.argv) > 2 else 7
    server = subprocess.Popen([sys.executable, os.path.join(ROOT, "scripts/web/serve.py"), page, "--port", "18180"],
                              stdout=subprocess.PIPE, text=True)
    line = server.stdout.readline()
    while "http://" not in line:
        line = server.stdout.readline()
    address = line.split()[1]
    try:
        pages = {
            "Kalvedo": (page, address, ["index.html", "qtloader.js", "kalvedo.js", "kalvedo.wasm", "kalvedo-64.png"]),
            "floor": (os.path.join(page, "floor"), address + "floor/",
                      ["index.html", "qtloader.js", "minimal_window.js", "minimal_window.wasm", "kalvedo-64.png"]),
        }
        quiet = {name: [] for name in pages}
        slow = {name: [] for name in pages}
        again = {name: [] for name in pages}
        memories = {name: [] for name in pages}
        for _ in range(runs):  # alternating, so that both meet the same load
            for name, (_, url, _) in pages.items():
                seconds, wasm, heap = first_draw(url, slow=False)
                quiet[name].append(seconds)
                memories[name].append((wasm, heap))
        for _ in range(max(1, runs // 2)):
            for name, (_, url, _) in pages.items():
                first, second = first_draw(url, slow=True)
                slow[name].append(first)
                again[name].append(second)
        median = lambda values: statistics.median(values)
        print("%-8s %11s %11s %11s %11s %11s %8s %8s %8s %12s %11s" % (
            "page", "bytes", "gzip", "brotli", "wasm code", "wasm data", "quiet s", "slow s", "again s",
            "wasm memory", "JS heap"))
        figures = {}
        for name, (folder, _, files) in pages.items():
            raw, gzipped, brotlied = sizes(folder, files)
            code, data = code_and_data(os.path.join(folder, [f for f in files if f.endswith(".wasm")][0]))
            wasm = max(m[0] for m in memories[name])
            heap = median([m[1] for m in memories[name]])
            figures[name] = (raw, gzipped, brotlied, code, data, median(quiet[name]), median(slow[name]),
                             median(again[name]), wasm, heap)
            print("%-8s %11d %11d %11d %11d %11d %8.2f %8.2f %8.2f %12d %11d" % ((name,) + figures[name]))
        print("quiet first frames (s): " + "; ".join(
            "%s %.2f–%.2f" % (name, min(quiet[name]), max(quiet[name])) for name in pages))
        k, f = figures["Kalvedo"], figures["floor"]
        ratio = lambda a, b: "%.2f" % (a / b) if b else "-"
        print("Kalvedo / floor: %s × the bytes, %s × gzip, %s × brotli, %s × the code, %s × the data, "
              "%s × the first frame quiet, %s × slowed, %s × slowed again, "
              "%s × the WebAssembly memory, %s × the JS heap" % tuple(ratio(a, b) for a, b in zip(k, f)))
    finally:
        server.terminate()
        server.wait()


if __name__ == "__main__":
    main()
