#!/usr/bin/env python3
"""`make run` on a machine with no display, in a terminal, as a teacher runs
it: one progress line for the build, the connection help, a task bar that
brings the minimised window back, and Ctrl+C ending everything with one
line and no error from make.

Usage: make_run_test.py SOURCE_DIR BUILD_DIR
"""
import os
import pty
import re
import select
import signal
import subprocess
import sys
import termios
import time

source_dir, build_dir = sys.argv[1], sys.argv[2]


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    print("--- terminal ---\n" + terminal.decode(errors="replace"), file=sys.stderr)
    sys.exit(1)


def read_until(predicate, seconds):
    """Reads the terminal until `predicate(text)` holds or the time is up."""
    global terminal
    deadline = time.monotonic() + seconds
    while not predicate(terminal.decode(errors="replace")):
        left = deadline - time.monotonic()
        if left <= 0:
            return False
        ready, _, _ = select.select([fd], [], [], min(left, 0.2))
        if ready:
            try:
                chunk = os.read(fd, 4096)
            except OSError:
                return predicate(terminal.decode(errors="replace"))
            if not chunk:
                return predicate(terminal.decode(errors="replace"))
            terminal += chunk
    return True


# A loaded machine may be slow; conditions are polled until this deadline.
DEADLINE = 300


def poll(predicate, seconds=DEADLINE):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        if predicate():
            return True
        time.sleep(0.2)
    return False


environment = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "WAYLAND_DISPLAY", "MAKEFLAGS", "MFLAGS")}
terminal = b""
pid, fd = pty.fork()
if pid == 0:
    os.chdir(source_dir)
    os.execvpe("make", ["make", "--no-print-directory", "run", "BUILD=" + build_dir], environment)

try:
    if not read_until(lambda t: re.search(r"^ *password ", t, re.M), 600):
        fail("no connection help")
    text = terminal.decode(errors="replace")
    # The build spoke in one line, rewritten in place, up to its last words;
    # nothing of CMake's own. (A word about a taken port may follow it.)
    built = text.find("Kalvedo is built.")
    if built < 0 or "\n" in text[:built]:
        fail("the build did not speak in one line: %r" % text[: max(built, 0) + 200])
    if "tigervnc-viewer" not in text or "Windows" not in text:
        fail("the help names no VNC viewer for Debian and Windows")

    private = re.search(r"vncviewer -passwd (\S+)/passwd ", text).group(1)
    with open(os.path.join(private, "display")) as f:
        x = {"DISPLAY": ":" + f.read().split()[0], "XAUTHORITY": os.path.join(private, "Xauthority")}
    x_environment = dict(os.environ, **x)

    def xdotool(*arguments):
        done = subprocess.run(["xdotool", *arguments], env=x_environment, capture_output=True, text=True)
        return done.stdout.split() if done.returncode == 0 else []

    def shown():
        return xdotool("search", "--onlyvisible", "--name", "^Kalvedo$")

    if not poll(shown):
        fail("the main window did not appear")
    window = shown()[0]
    if not poll(lambda: xdotool("search", "--onlyvisible", "--class", "tint2")):
        fail("no task bar")
    xdotool("windowminimize", window)
    if not poll(lambda: not shown()):
        fail("the main window did not minimise")
    # The window's button is the task bar's first: a click there brings it back.
    bar = xdotool("search", "--class", "tint2")[0]
    geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", bar], env=x_environment,
                              capture_output=True, text=True).stdout
    place = dict(line.split("=") for line in geometry.split())
    xdotool("mousemove", str(int(place["X"]) + 40), str(int(place["Y"]) + int(place["HEIGHT"]) // 2),
            "click", "1")
    if not poll(shown):
        fail("a click on the task bar did not bring the main window back")

    # Ctrl+C reaches run.sh as a character once it reads the terminal one
    # character at a time, no longer as a signal to make.
    if not poll(lambda: not termios.tcgetattr(fd)[3] & termios.ISIG):
        fail("run.sh did not take the terminal")
    os.write(fd, b"\x03")
    read_until(lambda t: False, DEADLINE)  # to the end of the run
    _, status = os.waitpid(pid, 0)
    pid = 0
    text = terminal.decode(errors="replace")
    after = text[text.index("Ctrl+C here."):]
    if not os.WIFEXITED(status) or os.WEXITSTATUS(status) != 0:
        fail("make ended with status %r" % status)
    if "make: ***" in text or after.count("Kalvedo ended: Ctrl+C was pressed.") != 1:
        fail("Ctrl+C did not end the run with its one line")
    if os.path.exists(private):
        fail("the private folder %s is left" % private)
    if subprocess.run(["xdotool", "search", "--name", "."], env=x_environment, capture_output=True).returncode == 0:
        fail("the virtual screen still runs")
    print("make run: one build line, a task bar, Ctrl+C ends cleanly")
finally:
    if pid:
        os.kill(pid, signal.SIGKILL)
