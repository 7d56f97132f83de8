"""The Windows installer, as school IT uses it, under Wine on a private X display.

A scratch Wine prefix gets Kalvedo silently for all users (setup.exe /S
/AllUsers). The installed kalvedo.exe starts from its own folder with
nothing but what the installer put there, on Qt's Windows platform through
Wine's X11 driver; a pupil's key in EditK changes the equation label on the
screen. The registered silent uninstall command then takes everything away
again. The same install and uninstall follow for one user (/CurrentUser)
and into a folder of IT's choosing (/D=).

    installer_test.py SETUP_EXE SCREENSHOT_DIR
"""

import getpass
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "desktop"))
from x_session import XSession, wait_for  # noqa: E402

# The program's own colours for the equation: blue text on yellow.
YELLOW = (255, 255, 0)
BLUE = (0, 0, 255)
# Wine is slow to set up a new prefix on a loaded machine.
WINE_DEADLINE = 600
UNINSTALL_KEY = r"Software\Microsoft\Windows\CurrentVersion\Uninstall\Kalvedo"


def run_wine(session, *args):
    subprocess.run(["wine", *args], env=session.env, check=True, timeout=WINE_DEADLINE,
                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def wait_for_wine(session):
    """Waits until every program of the prefix has ended (the uninstaller
    runs a copy of itself and returns at once)."""
    subprocess.run(["wineserver", "--wait"], env=session.env, check=True, timeout=WINE_DEADLINE)


def equation_changes(before, after):
    """Pixels that went from the equation's ground to its text or back."""
    changed = []
    for y, (old_row, new_row) in enumerate(zip(before, after)):
        for x, (old, new) in enumerate(zip(old_row, new_row)):
            if {old, new} == {YELLOW, BLUE}:
                changed.append((x, y))
    return changed


def installed_places(prefix, mode, chosen=None):
    """Where a silent install in `mode` puts the program (into `chosen`, a
    folder under C:\\, when one is given) and its Start-menu entry, and the
    registry hive of its uninstall entry."""
    drive = os.path.join(prefix, "drive_c")
    if mode == "/AllUsers":
        return (os.path.join(drive, *(chosen.split("\\") if chosen else ["Program Files", "Kalvedo"])),
                os.path.join(drive, "ProgramData", "Microsoft", "Windows", "Start Menu", "Programs",
                             "Kalvedo.lnk"), "HKLM")
    profile = os.path.join(drive, "users", getpass.getuser())
    return (os.path.join(profile, "AppData", "Local", "Programs", "Kalvedo"),
            os.path.join(profile, "AppData", "Roaming", "Microsoft", "Windows", "Start Menu", "Programs",
                         "Kalvedo.lnk"), "HKCU")


def registered(session, hive):
    """The installer's uninstall entry in `hive`, as reg prints it, or None."""
    query = subprocess.run(["wine", "reg", "query", hive + "\\" + UNINSTALL_KEY], env=session.env,
                           capture_output=True, text=True, timeout=WINE_DEADLINE)
    return query.stdout if query.returncode == 0 else None


def install(session, setup, mode, chosen=None):
    """Installs silently, checks the files, the Start-menu entry and the
    uninstall entry, and returns the folder and the silent uninstall command."""
    run_wine(session, setup, "/S", mode, *(["/D=C:\\" + chosen] if chosen else []))
    wait_for_wine(session)
    folder, link, hive = installed_places(session.env["WINEPREFIX"], mode, chosen)
    assert os.path.isfile(os.path.join(folder, "kalvedo.exe")), "kalvedo.exe not installed into " + folder
    assert os.path.isfile(link), "no Start-menu entry: " + link
    entry = registered(session, hive)
    assert entry, "no uninstall entry in " + hive
    quiet = next(line.split("REG_SZ", 1)[1].strip() for line in entry.splitlines()
                 if line.strip().startswith("QuietUninstallString"))
    return folder, quiet


def uninstall(session, mode, quiet, chosen=None):
    """Runs the registered silent uninstall command and checks that nothing
    of the install is left."""
    program, arguments = quiet.split('" ', 1)
    run_wine(session, program.strip('"'), *arguments.split())
    wait_for_wine(session)
    folder, link, hive = installed_places(session.env["WINEPREFIX"], mode, chosen)
    assert not os.path.exists(folder), "left behind: %r" % (os.listdir(folder),)
    assert not os.path.exists(link), "the Start-menu entry was left behind"
    assert registered(session, hive) is None, "still registered in " + hive


def main():
    setup, screenshots = os.path.abspath(sys.argv[1]), sys.argv[2]
    os.makedirs(screenshots, exist_ok=True)
    with XSession() as session:
        prefix = tempfile.mkdtemp(prefix="kalvedo-wine-")
        try:
            session.env.update(WINEPREFIX=prefix, WINEDEBUG="-all", WINEDLLOVERRIDES="mscoree,mshtml=")
            # Nothing of the build: the installed program must stand alone.
            for variable in ("WINEPATH", "QT_QPA_PLATFORM", "QT_QPA_FONTDIR", "QT_PLUGIN_PATH"):
                session.env.pop(variable, None)
            run_wine(session, "wineboot", "--init")
            wait_for_wine(session)

            # School IT: for everyone, then started as a pupil would.
            folder, quiet = install(session, setup, "/AllUsers")
            process = subprocess.Popen(["wine", os.path.join(folder, "kalvedo.exe")], env=session.env,
                                       cwd=prefix, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                       start_new_session=True)
            session.processes.append(process)
            window = wait_for(lambda: next((w for w in session.shown_clients()
                                            if session.title(w) == "Kalvedo"), None),
                              "the main window", WINE_DEADLINE)
            wait_for(lambda: session.active() == window.id, "the main window to take the focus")
            time.sleep(2)  # the first paint
            left, top, width, height = session.inner(window)
            before = session.pixels(left, top, width, height)
            session.screenshot(os.path.join(screenshots, "wine-before.png"))

            # EditK has the focus, its text selected: one key replaces it.
            session.keys("2")
            changes = wait_for(lambda: equation_changes(before, session.pixels(left, top, width, height)),
                               "the equation label to change")
            time.sleep(0.5)
            session.screenshot(os.path.join(screenshots, "wine-after.png"))
            xs = [x for x, _ in changes]
            ys = [y for _, y in changes]
            # All within one label of the equation's size (105 x 20).
            assert max(xs) - min(xs) < 105 and max(ys) - min(ys) < 20, \
                "blue-on-yellow changes outside one label: %r" % ((min(xs), min(ys), max(xs), max(ys)),)

            subprocess.run(["wineserver", "-k"], env=session.env, timeout=60)
            process.wait(timeout=60)
            uninstall(session, "/AllUsers", quiet)

            # A teacher without administrator rights: for themself alone.
            _, quiet = install(session, setup, "/CurrentUser")
            uninstall(session, "/CurrentUser", quiet)

            # School IT choosing the folder (no blank in it: Wine would quote
            # the argument, and NSIS takes /D= only unquoted).
            _, quiet = install(session, setup, "/AllUsers", r"Sola\Kalvedo")
            uninstall(session, "/AllUsers", quiet, r"Sola\Kalvedo")
        finally:
            subprocess.run(["wineserver", "-k"], env=session.env, timeout=60,
                           stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            shutil.rmtree(prefix, ignore_errors=True)
    print("installed for all users and for one, started, typed into, uninstalled")


if __name__ == "__main__":
    main()
