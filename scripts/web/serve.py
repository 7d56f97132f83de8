#!/usr/bin/env python3
"""Serves Kalvedo's web page on 127.0.0.1 only.

    scripts/web/serve.py PAGE_DIR [--port PORT] [--exact-port]

Uses PORT (8080 by default) or, when it is taken, the next free one; with
--exact-port a taken port ends the run with a message instead. Prints the
address once it listens ("Kalvedo: http://127.0.0.1:PORT/") and ends
cleanly on Ctrl+C or SIGTERM. WebAssembly is sent as application/wasm, which
browsers need to compile it while it downloads.
"""
import argparse
import functools
import http.server
import signal
import sys


class PageHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".html": "text/html; charset=utf-8",
    }

    def end_headers(self):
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
