#!/usr/bin/python3
"""Kalvedo's web page against the least Qt Widgets program's (the floor).

    bench/web_bench.py BUILD_WEB [RUNS]

For each page: the bytes of its files, as they are and compressed as a web
server compresses them on the way (gzip level 9, brotli quality 11), and the time from
the start of loading the page to the first frame Qt draws on its canvas,
the median of RUNS loads in a headless Chromium, each with a new profile,
so nothing is kept from an earlier visit. The first frame is the first
WebGL draw call on the page, seen by a small script the browser runs in
the page before the page's own. Memory, two seconds after that frame: the
program's WebAssembly memory (what it has grown to) and the page's
JavaScript heap in use, as Chromium counts it.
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


def sizes(folder, files):
    raw = packed = brotli = 0
    for name in files:
        path = os.path.join(folder, name)
        data = open(path, "rb").read()
        raw += len(data)
        packed += len(gzip.compress(data, 9))
        brotli += len(subprocess.run(["brotli", "-q", "11", "-c", path], capture_output=True, check=True).stdout)
    return raw, packed, brotli


def first_draw(address):
    profile = tempfile.mkdtemp(prefix="kalvedo-bench-")
    driver = headless_chromium.start(profile)
    try:
        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": WATCH_FIRST_DRAW})
        driver.get(address)
        end = time.monotonic() + 300
        while time.monotonic() < end:
            value = driver.execute_script("return window.__kalvedoFirstDraw")
            if value is not None:
                time.sleep(2)
                memory = driver.execute_script(
                    "return [window.__kalvedoMemory ? window.__kalvedoMemory.buffer.byteLength : 0,"
                    " performance.memory.usedJSHeapSize]")
                return value / 1000, memory[0], memory[1]
            time.sleep(0.05)
        raise SystemExit("no frame was drawn on " + address)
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
        times = {name: [] for name in pages}
        memories = {name: [] for name in pages}
        for _ in range(runs):  # alternating, so that both meet the same load
            for name, (_, url, _) in pages.items():
                seconds, wasm, heap = first_draw(url)
                times[name].append(seconds)
                memories[name].append((wasm, heap))
        print("%-8s %12s %12s %12s %24s %14s %12s" % ("page", "bytes", "gzip bytes", "brotli bytes",
                                                      "first frame (s)", "wasm memory", "JS heap"))
        figures = {}
        for name, (folder, _, files) in pages.items():
            raw, packed, brotli = sizes(folder, files)
            median = statistics.median(times[name])
            wasm = max(m[0] for m in memories[name])
            heap = statistics.median(m[1] for m in memories[name])
            figures[name] = (raw, packed, brotli, median, wasm, heap)
            print("%-8s %12d %12d %12d %8.2f (%.2f–%.2f) %14d %12d" % (name, raw, packed, brotli, median,
                                                                       min(times[name]), max(times[name]), wasm,
                                                                       heap))
        k, f = figures["Kalvedo"], figures["floor"]
        ratio = lambda a, b: "%.2f" % (a / b) if b else "-"
        print("Kalvedo / floor: %s × the bytes, %s × gzip, %s × brotli, %s × the time to the first frame, "
              "%s × the WebAssembly memory, %s × the JS heap"
              % tuple(ratio(a, b) for a, b in zip(k, f)))
    finally:
        server.terminate()
        server.wait()


if __name__ == "__main__":
    main()
