#!/usr/bin/env python3
"""Serves Kalvedo's web page on 127.0.0.1 only.

    scripts/web/serve.py PAGE_DIR [--port PORT] [--exact-port]

Uses PORT (8080 by default) or, when it is taken, the next free one; with
--exact-port a taken port ends the run with a message instead. Prints the
address once it listens ("Kalvedo: http://127.0.0.1:PORT/") and ends
cleanly on Ctrl+C or SIGTERM. WebAssembly is sent as application/wasm, which
browsers need to compile it while it downloads.

A file with compressed copies beside it (FILE.br, FILE.gz, as `make web`
writes them) is sent as one of them to a browser whose Accept-Encoding
takes it, brotli before gzip, with Content-Encoding, the plain file's
Content-Type and Vary: Accept-Encoding; otherwise as it is. As in
http.server, a Range asked for is not given: the answer is the whole file.
"""
import argparse
import functools
import http.server
import os
import signal
import sys
import urllib.parse

# The compressed copies a file may have, by the coding a browser names:
# the one a browser takes with the highest weight is sent, the first of
# these at equal weights.
COPIES = (("br", ".br"), ("gzip", ".gz"))


def preferred(accept_encoding, codings):
    """The one of `codings` that the Accept-Encoding header `accept_encoding`
    takes (q > 0) with the highest weight, the first at equal weights; None
    when it takes none of them, and when there is no header."""
    weights = {}
    for item in (accept_encoding or "").split(","):
        name, *parameters = (part.strip() for part in item.split(";"))
        weight = 1.0
        for parameter in parameters:
            key, _, value = parameter.partition("=")
            if key.strip().lower() == "q":
                try:
                    weight = float(value)
                except ValueError:
                    weight = 0.0
        name = name.lower()
        weights["gzip" if name == "x-gzip" else name] = weight
    best, best_weight = None, 0.0
    for coding in codings:
        weight = weights.get(coding, weights.get("*", 0.0))
        if weight > best_weight:
            best, best_weight = coding, weight
    return best


class PageHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".html": "text/html; charset=utf-8",
        # A compressed copy asked for by its own name is a file of bytes,
        # not the file it was made from.
        ".br": "application/octet-stream",
    }
    # This request's answer: the coding of the copy sent in the plain
    # file's place and the two files' paths (coding None: the file as it
    # is); whether the file has copies at all; the status sent.
    coding = plain = copy = None
    varies = False
    status = None

    def send_head(self):
        self.coding = None
        path = super().translate_path(self.path)
        if os.path.isdir(path) and urllib.parse.urlsplit(self.path).path.endswith("/"):
            path = os.path.join(path, "index.html")
        copies = {coding: path + suffix for coding, suffix in COPIES if os.path.isfile(path + suffix)}
        self.varies = os.path.isfile(path) and bool(copies)
        if self.varies:
            self.coding = preferred(self.headers.get("Accept-Encoding"), list(copies))
            if self.coding:
                self.plain, self.copy = path, copies[self.coding]
        # http.server answers (If-Modified-Since, HEAD, errors) as for any
        # file, the copy read in the plain file's place.
        return super().send_head()

    def translate_path(self, path):
        return self.copy if self.coding else super().translate_path(path)

    def guess_type(self, path):
        return super().guess_type(self.plain if self.coding else path)

    def send_response_only(self, code, message=None):
        self.status = code
        super().send_response_only(code, message)

    def end_headers(self):
        if self.coding and self.status == http.server.HTTPStatus.OK:
            self.send_header("Content-Encoding", self.coding)
        if self.varies:
            self.send_header("Vary", "Accept-Encoding")
        # The page is checked again on every visit; the service worker
        # decides what the browser keeps.
        self.send_header("Cache-Control", "no-cache")
        super().end_headers()

    def log_message(self, format, *args):
        pass


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("page")
    parser.add_argument("--port", type=int, default=8080)
    parser.add_argument("--exact-port", action="store_true")
    args = parser.parse_args()

    handler = functools.partial(PageHandler, directory=args.page)
    server = None
    port = args.port
    for port in range(args.port, args.port + 100 if not args.exact_port else args.port + 1):
        try:
            server = http.server.ThreadingHTTPServer(("127.0.0.1", port), handler)
            break
        except OSError:
            continue
    if server is None:
        if args.exact_port:
            print(f"Port {args.port} on 127.0.0.1 is taken; choose another with WEB_PORT=<port>.", file=sys.stderr)
        else:
            print(f"No free port from {args.port} to {args.port + 99} on 127.0.0.1.", file=sys.stderr)
        return 1
    if port != args.port:
        print(f"Port {args.port} is taken; using {port}.")
    print(f"Kalvedo: http://127.0.0.1:{port}/  (Ctrl+C ends)", flush=True)

    # Ctrl+C and SIGTERM end it, also when it was started where SIGINT is
    # ignored (in the background of a script).
    def stop(signum, frame):
        raise KeyboardInterrupt
    signal.signal(signal.SIGINT, stop)
    signal.signal(signal.SIGTERM, stop)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass
    finally:
        server.server_close()
    print("Kalvedo's page is no longer served.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
