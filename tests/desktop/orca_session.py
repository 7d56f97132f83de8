"""Orca, Debian's screen reader, listening to the programs on an XSession.

Starts a private session D-Bus, the accessibility bus beside it (AT-SPI's
bus launcher and registry) and Orca with a fresh profile, and reads what
Orca says from its debug log: every utterance is a line
"SPEECH OUTPUT: '...'". No sound is needed: Orca logs what it speaks before
it hands it to speech-dispatcher, which is not started at all here. Where a
synthesizer is installed (speech-dispatcher-espeak-ng), speech-dispatcher
would start, fail to reach any sound on the private desktop and hold Orca
up; and it would outlive the session. Everything started here is ended here.
"""

import fcntl
import os
import re
import subprocess
import tempfile
import time

from x_session import Started, wait_for

UTTERANCE = re.compile(r"SPEECH OUTPUT: '(.*?)'(?: voice=\w+)?(?:ACSS|\{|$)")
# What else the debug log tells: each event of the programs that Orca puts
# in its queue, takes out and has done with.
QUEUED = re.compile(r"EVENT MANAGER: (Queueing|Dequeued|Pruning) (?!event queue)")
PROCESSING = re.compile(r"^(vvvvv|\^\^\^\^\^) PROCESS OBJECT EVENT ", re.M)


class OrcaSession(Started):
    """A session bus, the accessibility bus and Orca on `x`'s display, for
    the length of a `with` block. `env` is the environment for programs that
    Orca should hear."""

    def __init__(self, x):
        self.x = x
        self.lock = None

    def _start(self):
        self.log = os.path.join(self.x.home, "orca-debug.out")
        self._start_session_bus()
        self._start_accessibility_bus()
        self._keep_speech_dispatcher_away()
        self._start_orca()

    def _start_session_bus(self):
        read_end, write_end = os.pipe()
        self.processes.append(subprocess.Popen(
            ["dbus-daemon", "--session", "--nofork", "--print-address=%d" % write_end],
            pass_fds=[write_end], env=self.x.env, stdout=subprocess.DEVNULL,
            stderr=subprocess.DEVNULL, start_new_session=True))
        os.close(write_end)
        with os.fdopen(read_end, "rb") as pipe:
            address = pipe.readline().decode().strip()
        if not address:
            raise AssertionError("the session bus gave no address")
        self.env = dict(self.x.env, DBUS_SESSION_BUS_ADDRESS=address,
                        QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
                        GTK_MODULES="", NO_AT_BRIDGE="0", LANG="C.UTF-8", LC_ALL="C.UTF-8")

    def _start_accessibility_bus(self):
        self.processes.append(subprocess.Popen(
            ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], env=self.env,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, start_new_session=True))
        wait_for(lambda: self._bus_property("IsEnabled") is not None, "the accessibility bus")
        # What a desktop does when a screen reader is switched on: programs
        # that ask whether to talk to screen readers hear yes.
        for name in ("IsEnabled", "ScreenReaderEnabled"):
            subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                            "/org/a11y/bus", "org.freedesktop.DBus.Properties.Set",
                            "string:org.a11y.Status", "string:" + name, "variant:boolean:true"],
                           env=self.env, check=True, stdout=subprocess.DEVNULL)

    def _bus_property(self, name):
        result = subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                                 "/org/a11y/bus", "org.freedesktop.DBus.Properties.Get",
                                 "string:org.a11y.Status", "string:" + name],
                                env=self.env, capture_output=True, text=True)
        return result.stdout if result.returncode == 0 else None

    def _keep_speech_dispatcher_away(self):
        # Orca starts speech-dispatcher on demand; the user's own
        # configuration, in the private home, tells it not to start.
        config = os.path.join(self.x.env["XDG_CONFIG_HOME"], "speech-dispatcher")
        os.makedirs(config, exist_ok=True)
        with open(os.path.join(config, "speechd.conf"), "w") as conf:
            conf.write("DisableAutoSpawn\n")

    def _start_orca(self):
        prefs = os.path.join(self.x.home, "orca")
        os.makedirs(prefs, exist_ok=True)
        # Orca runs this file of its profile at start. Its debug log is
        # written in blocks; line by line, each utterance can be read as it
        # comes.
        with open(os.path.join(prefs, "orca-customizations.py"), "w") as custom:
            custom.write("from orca import debug\n"
                         "debug.debugFile.reconfigure(line_buffering=True)\n")
        # Orca runs once for each user and refuses to start beside another:
        # sessions of this user take turns by a lock, held from before
        # Orca is started until it has ended, and this one also waits for an
        # Orca started otherwise to end instead of replacing it.
        self.lock = open(os.path.join(tempfile.gettempdir(), "kalvedo-orca-%d.lock" % os.getuid()), "w")
        wait_for(lambda: _locked(self.lock), "the other Orca sessions of this user to end", deadline=600)
        wait_for(lambda: not _running_orcas(), "another Orca of this user to end", deadline=600)
        self.processes.append(subprocess.Popen(
            ["orca", "--user-prefs", prefs, "--debug-file", self.log],
            env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            start_new_session=True))
        # Orca greets the desktop once it listens.
        wait_for(lambda: self.said(), "Orca to start speaking", deadline=120)

    def _end(self):
        # Called once the processes have ended, Orca among them.
        if self.lock:
            self.lock.close()
            self.lock = None

    def _text(self):
        try:
            with open(self.log, encoding="utf-8", errors="replace") as log:
                return log.read()
        except FileNotFoundError:
            return ""

    def said(self):
        """Everything Orca has said, in order."""
        return [m.group(1) for line in self._text().splitlines()
                for m in [UTTERANCE.search(line)] if m]

    def wait_idle(self, at_least=0):
        """Waits until Orca has done with every event of the programs it has
        queued, and `at_least` seconds have gone by."""
        start = time.monotonic()

        def idle():
            text = self._text()
            counts = {kind: 0 for kind in ("Queueing", "Dequeued", "Pruning")}
            for kind in QUEUED.findall(text):
                counts[kind] += 1
            ends = PROCESSING.findall(text)
            return (time.monotonic() - start >= at_least
                    and counts["Queueing"] == counts["Dequeued"] + counts["Pruning"]
                    and (not ends or ends[-1] != "vvvvv"))
        wait_for(idle, "Orca to have done with its events", deadline=120)

    def wait_said(self, wanted, since=0, deadline=120):
        """Waits until Orca has said something containing `wanted` after
        its first `since` utterances; returns what it said since then."""
        def heard():
            new = self.said()[since:]
            return new if any(wanted in u for u in new) else None
        try:
            return wait_for(heard, "Orca to say %r" % wanted, deadline=deadline)
        except AssertionError:
            raise AssertionError("Orca did not say %r; it said: %r" % (wanted, self.said()[since:]))

    def description(self, application, name):
        """The accessible description of the object called `name` in the
        program called `application`, read through AT-SPI."""
        # Atspi finds the accessibility bus through the session bus of the
        # environment it starts in.
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = self.env["DBUS_SESSION_BUS_ADDRESS"]
        os.environ["DISPLAY"] = self.env["DISPLAY"]
        import gi
        gi.require_version("Atspi", "2.0")
        from gi.repository import Atspi

        def find(node):
            for i in range(node.get_child_count()):
                child = node.get_child_at_index(i)
                if child is None:
                    continue
                if child.get_name() == name:
                    return child
                found = find(child)
                if found:
                    return found
            return None
        desktop = Atspi.get_desktop(0)
        apps = [desktop.get_child_at_index(i) for i in range(desktop.get_child_count())]
        app = next((a for a in apps if a is not None and a.get_name() == application), None)
        found = find(app) if app else None
        if found is None:
            raise AssertionError("no %r in %r over AT-SPI" % (name, application))
        return found.get_description()

    def start(self, program):
        """Starts the program so that Orca hears it; ended with the session."""
        process = subprocess.Popen([program], env=self.env, start_new_session=True)
        self.x.processes.append(process)
        return process


def _locked(lock):
    try:
        fcntl.flock(lock, fcntl.LOCK_EX | fcntl.LOCK_NB)
    except BlockingIOError:
        return False
    return True


def _running_orcas():
    result = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                            capture_output=True, text=True)
    return result.stdout.split()
