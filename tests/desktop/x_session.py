"""A private X display with a window manager, and the program on it.

Xvfb picks a free display number itself (-displayfd), so tests running side
by side never meet. Openbox manages the windows the way a pupil's desktop
does: frames, focus, minimise and maximise. Everything started here is ended
here, also when a test fails.
"""

import os
import select
import shutil
import signal
import struct
import subprocess
import tempfile
import time
import zlib

from Xlib import X, Xatom, display, error
from Xlib.ext import damage
from Xlib.protocol import event

SCREEN_WIDTH = 1280
SCREEN_HEIGHT = 1024

# A loaded machine may be slow; conditions are polled until these deadlines.
DEADLINE = 60.0
POLL = 0.05


def wait_for(condition, what, deadline=DEADLINE):
    """Polls `condition` until it returns something true; returns that."""
    end = time.monotonic() + deadline
    while True:
        result = condition()
        if result:
            return result
        if time.monotonic() > end:
            raise AssertionError("timed out waiting for " + what)
        time.sleep(POLL)


class Started:
    """Processes that `_start` starts for the length of a `with` block; they
    are ended last first, also when starting fails, and then `_end` runs."""

    def __enter__(self):
        self.processes = []
        try:
            self._start()
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, *exc):
        for process in reversed(self.processes):
            stop(process)
        self.processes = []
        self._end()
        return False

    def _start(self):
        raise NotImplementedError

    def _end(self):
        pass


class XSession(Started):
    """Xvfb and Openbox, for the length of a `with` block."""

    def _start(self):
        self.home = tempfile.mkdtemp(prefix="kalvedo-desktop-")
        self._start_server()
        self._start_window_manager()

    def _end(self):
        if getattr(self, "x", None):
            try:
                self.x.close()
            except Exception:
                pass
            self.x = None
        shutil.rmtree(self.home, ignore_errors=True)

    def _start_server(self):
        read_end, write_end = os.pipe()
        server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0",
             "%dx%dx24" % (SCREEN_WIDTH, SCREEN_HEIGHT), "-nolisten", "tcp", "-noreset"],
            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            start_new_session=True)
        self.processes.append(server)
        os.close(write_end)
        number = b""
        with os.fdopen(read_end, "rb") as pipe:
            while not number.endswith(b"\n"):
                chunk = pipe.read(1)
                if not chunk:
                    raise AssertionError("Xvfb ended before it gave its display number")
                number += chunk
        self.name = ":" + number.decode().strip()
        self.env = dict(os.environ, DISPLAY=self.name, HOME=self.home,
                        XDG_CONFIG_HOME=os.path.join(self.home, ".config"),
                        XDG_RUNTIME_DIR=self.home, QT_QPA_PLATFORM="xcb")
        for variable in ("WAYLAND_DISPLAY", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                         "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_ENABLE_HIGHDPI_SCALING"):
            self.env.pop(variable, None)
        self.x = wait_for(lambda: _open_display(self.name), "the X display")
        self.root = self.x.screen().root
        # Answers come to this connection as events: the programs' to a
        # ping on the root window, Openbox's to a request for a frame on a
        # window of its own that is never shown.
        self.root.change_attributes(event_mask=X.StructureNotifyMask)
        self.asker = self.root.create_window(0, 0, 1, 1, 0, X.CopyFromParent,
                                             event_mask=X.PropertyChangeMask)
        self.pings = 0
        self.watches = []

    def _start_window_manager(self):
        self.processes.append(subprocess.Popen(
            ["openbox", "--sm-disable"], env=self.env, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL, start_new_session=True))
        # The work area comes once Openbox has read its settings and manages
        # the screen.
        wait_for(lambda: self.property(self.root, "_NET_SUPPORTING_WM_CHECK")
                 and self.property(self.root, "_NET_WORKAREA"), "Openbox")

    # Reading the display

    def atom(self, name):
        return self.x.intern_atom(name)

    def property(self, window, name, kind=X.AnyPropertyType):
        try:
            reply = window.get_full_property(self.atom(name), kind)
        except error.XError:
            return None
        return reply.value if reply else None

    def clients(self):
        """The windows Openbox manages, oldest first."""
        ids = self.property(self.root, "_NET_CLIENT_LIST") or []
        return [self.x.create_resource_object("window", i) for i in ids]

    def title(self, window):
        value = self.property(window, "_NET_WM_NAME")
        return value.decode("utf-8") if isinstance(value, bytes) else (value or "")

    def is_shown(self, window):
        try:
            return window.get_attributes().map_state == X.IsViewable
        except error.XError:
            return False

    def pid(self, window):
        """The process that shows the window, as it says itself (_NET_WM_PID)."""
        value = self.property(window, "_NET_WM_PID", Xatom.CARDINAL)
        return value[0] if value else None

    def shown_clients(self):
        return [w for w in self.clients() if self.is_shown(w)]

    def transient_for(self, window):
        value = self.property(window, "WM_TRANSIENT_FOR", Xatom.WINDOW)
        return value[0] if value else None

    def frame_extents(self, window):
        """Left, right, top and bottom of the frame Openbox put around it."""
        value = self.property(window, "_NET_FRAME_EXTENTS", Xatom.CARDINAL)
        return tuple(value) if value is not None and len(value) == 4 else None

    def inner(self, window):
        """Left, top, width and height of the window's own area on the screen."""
        geometry = window.get_geometry()
        at = window.translate_coords(self.root, 0, 0)
        return (-at.x, -at.y, geometry.width, geometry.height)

    def outer(self, window):
        """Left, top, width and height of the window with its frame."""
        left, top, width, height = self.inner(window)
        fl, fr, ft, fb = self.frame_extents(window)
        return (left - fl, top - ft, width + fl + fr, height + ft + fb)

    def allowed_actions(self, window):
        ids = self.property(window, "_NET_WM_ALLOWED_ACTIONS", Xatom.ATOM) or []
        return {self.x.get_atom_name(i) for i in ids}

    def state(self, window):
        ids = self.property(window, "_NET_WM_STATE", Xatom.ATOM) or []
        return {self.x.get_atom_name(i) for i in ids}

    def active(self):
        value = self.property(self.root, "_NET_ACTIVE_WINDOW", Xatom.WINDOW)
        return value[0] if value else None

    def stacking(self):
        """Window ids, bottom to top."""
        return list(self.property(self.root, "_NET_CLIENT_LIST_STACKING", Xatom.WINDOW) or [])

    def pixels(self, left, top, width, height):
        """The screen's pixels as rows of (r, g, b)."""
        image = self.root.get_image(left, top, width, height, X.ZPixmap, 0xFFFFFFFF)
        data = image.data
        rows = []
        for y in range(height):
            row = []
            for x in range(width):
                b, g, r = data[(y * width + x) * 4:(y * width + x) * 4 + 3]
                row.append((r, g, b))
            rows.append(row)
        return rows

    def screenshot(self, path):
        """Saves the whole screen as a PNG, for a person to look at."""
        image = self.root.get_image(0, 0, SCREEN_WIDTH, SCREEN_HEIGHT, X.ZPixmap, 0xFFFFFFFF)
        raw = bytearray()
        data = image.data
        for y in range(SCREEN_HEIGHT):
            raw.append(0)
            line = data[y * SCREEN_WIDTH * 4:(y + 1) * SCREEN_WIDTH * 4]
            for x in range(SCREEN_WIDTH):
                raw += bytes((line[4 * x + 2], line[4 * x + 1], line[4 * x]))
        def chunk(kind, body):
            return (struct.pack(">I", len(body)) + kind + body
                    + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF))
        with open(path, "wb") as out:
            out.write(b"\x89PNG\r\n\x1a\n")
            out.write(chunk(b"IHDR", struct.pack(">IIBBBBB", SCREEN_WIDTH, SCREEN_HEIGHT, 8, 2, 0, 0, 0)))
            out.write(chunk(b"IDAT", zlib.compress(bytes(raw), 6)))
            out.write(chunk(b"IEND", b""))

    # Waiting for the program and the window manager

    def settle(self, window):
        """Returns once the program that shows `window`, and after it Openbox,
        have handled everything the display told them before. The program
        answers a ping (_NET_WM_PING) in turn with the events queued before
        it, so it has then also sent what it asks in answer to them (to be
        placed again once its frame is known, say); Openbox answers a request
        for a frame (_NET_REQUEST_FRAME_EXTENTS) in turn with the requests
        queued before it, so it has then also placed the window as asked."""
        self.pings += 1
        protocols, ping = self.atom("WM_PROTOCOLS"), self.atom("_NET_WM_PING")
        window.send_event(event.ClientMessage(
            window=window, client_type=protocols,
            data=(32, [ping, X.CurrentTime, window.id, self.pings, 0])), event_mask=0)
        self.next_event(lambda e: e.type == X.ClientMessage and e.client_type == protocols
                        and list(e.data[1][:4]) == [ping, X.CurrentTime, window.id, self.pings],
                        "the program of window 0x%x to answer a ping" % window.id)
        extents = self.atom("_NET_FRAME_EXTENTS")
        self.asker.delete_property(extents)
        self.root.send_event(event.ClientMessage(
            window=self.asker, client_type=self.atom("_NET_REQUEST_FRAME_EXTENTS"),
            data=(32, [0, 0, 0, 0, 0])), event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
        self.next_event(lambda e: e.type == X.PropertyNotify and e.window == self.asker
                        and e.atom == extents and e.state == X.PropertyNewValue,
                        "Openbox to answer a request for a frame")

    def watch_drawing(self, window):
        """Starts noting where the program draws into `window`; `wait_drawn`
        waits for the drawing."""
        return Drawing(self, window)

    def next_event(self, wanted, what, deadline=DEADLINE):
        """Reads this connection's events until one is `wanted`; every
        event read is shown to the watches on as well."""
        self.x.flush()
        end = time.monotonic() + deadline
        while True:
            while self.x.pending_events():
                e = self.x.next_event()
                for watch in self.watches:
                    watch.note(e)
                if wanted(e):
                    return
            left = end - time.monotonic()
            if left <= 0:
                raise AssertionError("timed out waiting for " + what)
            select.select([self.x.fileno()], [], [], left)

    # Acting as the pupil

    def keys(self, *names):
        """Presses keys one after the other, as xdotool names them."""
        for name in names:
            subprocess.run(["xdotool", "key", "--delay", "60", name], env=self.env, check=True)

    def click(self, x, y):
        subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y), "click", "1"],
                       env=self.env, check=True)

    def minimise(self, window):
        subprocess.run(["xdotool", "windowminimize", str(window.id)], env=self.env, check=True)

    def activate(self, window):
        subprocess.run(["wmctrl", "-i", "-a", hex(window.id)], env=self.env, check=True)

    def close(self, window):
        """Closes a window by its close box."""
        subprocess.run(["wmctrl", "-i", "-c", hex(window.id)], env=self.env, check=True)

    def maximise(self, window):
        subprocess.run(["wmctrl", "-i", "-r", hex(window.id), "-b",
                        "add,maximized_vert,maximized_horz"], env=self.env, check=True)

    def start(self, program):
        """Starts the program on this display; it is ended with the session."""
        process = subprocess.Popen([program], env=self.env, start_new_session=True)
        self.processes.append(process)
        return process


class Drawing:
    """Where the program has drawn into a window since this was made, as the
    X server's DAMAGE extension reports it, rectangle by rectangle."""

    def __init__(self, session, window):
        self.session, self.window = session, window
        self.rectangles = []
        session.x.damage_query_version()
        self.damage = window.damage_create(damage.DamageReportRawRectangles)
        session.x.sync()  # the watch is on before anything that follows
        session.watches.append(self)

    def note(self, e):
        if e.type == self.session.x.extension_event.DamageNotify and e.drawable.id == self.window.id:
            area = e.area
            self.rectangles.append((area.x, area.y, area.width, area.height))

    def wait_drawn(self, what):
        """Waits until the program has drawn every pixel of the window, at
        its size now, since the watch began: what a resize uncovers is on
        the screen only once the program has painted it."""
        def drawn(_=None):
            geometry = self.window.get_geometry()
            return _covered(self.rectangles, geometry.width, geometry.height)
        try:
            if not drawn():
                self.session.next_event(drawn, what)
        finally:
            self.session.watches.remove(self)
            self.session.x.damage_destroy(self.damage)
            self.session.x.sync()


def _covered(rectangles, width, height):
    """Whether the rectangles (left, top, width, height) together cover the
    area from (0, 0) of the width and height given."""
    edges = sorted({0, height} | {y for _, top, _, h in rectangles
                                  for y in (top, top + h) if 0 < y < height})
    for low, high in zip(edges, edges[1:]):
        spans = sorted((left, left + w) for left, top, w, h in rectangles
                       if top <= low and top + h >= high)
        reach = 0
        for start, end in spans:
            if start > reach:
                break
            reach = max(reach, end)
        if reach < width:
            return False
    return True


def _open_display(name):
    try:
        return display.Display(name)
    except Exception:
        return None


def stop(process):
    """Ends a process this session started, and everything it started."""
    if process.poll() is not None:
        return
    try:
        os.killpg(process.pid, signal.SIGTERM)
    except ProcessLookupError:
        return
    try:
        process.wait(timeout=10)
    except subprocess.TimeoutExpired:
        os.killpg(process.pid, signal.SIGKILL)
        process.wait()
