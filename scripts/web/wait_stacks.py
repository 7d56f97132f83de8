#!/usr/bin/python3
"""The functions that are on the stack whenever the page's program waits.

    scripts/web/wait_stacks.py --page BUILD_WEB --desktop kalvedo_desktop_graph

Qt for WebAssembly waits in a dialog's exec() by unwinding the stack with
asyncify, and only the functions that can be on the stack then need
asyncify's instrumentation; the page is linked with
ASYNCIFY_IGNORE_INDIRECT and those functions as ASYNCIFY_ADD
(platform/system/web/asyncify-add.txt). This script finds them: BUILD_WEB
must hold a page built with -DKALVEDO_WEB_WAIT_STACKS=ON (every function
instrumented, the names kept, scripts/web/wait_stacks.js reporting each
stack); it runs the page's tests against it, collects the stacks and writes
the list, one name or pattern a line, to standard output.

Beyond what the tests reach,
the list always holds every class's event handlers (*::keyPressEvent(*), so
that a press in any window or control that ends in a wait is covered),
all of Kalvedo's own functions (*kalvedo::*), and every function of the
classes that deliver events, signals and timers to them and of the
controls whose signals Kalvedo connects (DELIVERY).
"""
import argparse
import fnmatch
import http.server
import os
import re
import subprocess
import sys
import threading
import urllib.parse

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(ROOT, "bench"))
import wasm_sizes  # noqa: E402

HANDLERS = ("event", "notify", "eventFilter", "mousePressEvent", "mouseReleaseEvent", "mouseDoubleClickEvent",
            "mouseMoveEvent", "keyPressEvent", "keyReleaseEvent", "inputMethodEvent", "closeEvent",
            "timerEvent", "focusInEvent", "focusOutEvent", "touchEvent", "contextMenuEvent", "showEvent",
            "hideEvent", "changeEvent", "actionEvent", "wheelEvent", "tabletEvent", "nativeEvent",
            "doAction", "qt_static_metacall", "qt_metacall", "impl", "operator()")


DELIVERY = ("QCoreApplication", "QCoreApplicationPrivate", "QGuiApplication", "QGuiApplicationPrivate",
            "QApplication", "QApplicationPrivate", "QWindowSystemInterface", "QWindowSystemInterfacePrivate",
            "QWidgetWindow", "QWasmCompositor", "QWasmWindow", "QWasmEventTranslator", "QWasmIntegration",
            "qstdweb", "QEventLoop", "QEventDispatcherWasm", "QTimerInfoList", "QSingleShotTimer", "QTimer",
            "QMetaObject", "QMetaCallEvent", "QSlotObjectBase", "QShortcutMap", "QWidgetLineControl",
            "QLineEdit", "QLineEditPrivate", "QAbstractButton", "QAbstractButtonPrivate", "QPushButton",
            "QPushButtonPrivate", "QToolButton", "QToolButtonPrivate", "QButtonGroup", "QButtonGroupPrivate",
            "QAction", "QActionPrivate", "QMenu", "QMenuPrivate", "QMenuBar", "QMenuBarPrivate", "QDialog",
            "QDialogPrivate", "QMessageBox", "QMessageBoxPrivate", "emscripten::internal")
# Binaryen splits the list at commas outside brackets, and wants a
# pattern's brackets balanced.
ALWAYS = (*("*::" + handler + "(*)*" for handler in HANDLERS), *("*" + name + "::*" for name in DELIVERY),
          "*kalvedo::*", "kalvedo_*", "*QSlotObject*", "*QFunctorSlotObject*", "*QWindowSystemHelper*", "dynCall_*",
          "std::__2::__function::__func<*>*", "std::__2::__function::__value_func<*>*",
          "std::__2::function<*>*")


def widened(name):
    if "kalvedo::" in name:
        return "*kalvedo::*"
    method = re.match(r"(?:.*::)?([\w~]+|operator\(\))\(", name)
    if method and method.group(1) in HANDLERS:
        return "*::" + method.group(1) + "(*)*"
    return name


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--page", required=True)
    parser.add_argument("--desktop", required=True)
    parser.add_argument("--tests", nargs="*", help="only these of the page's tests")
    parser.add_argument("--found", help="also write the functions found, one a line, to this file")
    arguments = parser.parse_args()
    stacks = set()

    class Collector(http.server.BaseHTTPRequestHandler):
        def do_GET(self):
            stacks.add(urllib.parse.urlsplit(self.path).query)
            self.send_response(204)
            self.send_header("Access-Control-Allow-Origin", "*")
            self.end_headers()

        def log_message(self, format, *args):
            pass

    server = http.server.ThreadingHTTPServer(("127.0.0.1", 18999), Collector)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    tests = os.path.join(ROOT, "tests/web")
    page = ["--page", arguments.page]
    both = page + ["--desktop", arguments.desktop]
    for test, options in (("page_test.py", both), ("accessibility_test.py", page), ("tablet_test.py", both),
                          ("firefox_test.py", both)):
        if arguments.tests and test not in arguments.tests:
            continue
        result = subprocess.run([sys.executable, os.path.join(tests, test), *options], stdout=subprocess.DEVNULL)
        print(test, "passed" if result.returncode == 0 else "FAILED", file=sys.stderr)
    server.shutdown()
    names = wasm_sizes.function_names(os.path.join(arguments.page, "kalvedo.wasm"))
    found = set()
    for stack in stacks:
        for index in filter(None, stack.split(".")):
            found.add(names.get(int(index), ""))
    found.discard("")
    print(len(stacks), "stacks,", len(found), "functions", file=sys.stderr)
    if arguments.found:
        with open(arguments.found, "w") as file:
            file.write("".join(name + "\n" for name in sorted(found)))
    wanted = set(ALWAYS)
    for name in found:
        if not any(fnmatch.fnmatchcase(name, pattern) for pattern in ALWAYS):
            wanted.add(widened(name))
    for line in sorted(wanted):
        print(line)


if __name__ == "__main__":
    main()
