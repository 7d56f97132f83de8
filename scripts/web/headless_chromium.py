"""Debian's Chromium, headless, as the page test and the web bench drive it;
or in a window on a display, as the Orca test in the page hears it."""
from selenium import webdriver
from selenium.webdriver.chrome.service import Service


def start(profile, arguments=(), env=None):
    """A WebDriver session in a new Chromium with the empty profile folder
    `profile`, and Chromium's further command-line `arguments`. With `env`,
    chromedriver and Chromium start in that environment instead of this
    process's, and Chromium opens a window on its DISPLAY; chromedriver is
    then the first of a process group of its own (driver.service.process),
    which Chromium's processes join, for the caller to end."""
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in ("--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update", "--disable-sync",
                     "--user-data-dir=" + profile, "--window-size=1280,900", "--force-device-scale-factor=1",
                     # Qt draws through WebGL, which a machine without a GPU
                     # gets from Chromium's software renderer.
                     "--enable-unsafe-swiftshader", "--use-angle=swiftshader", *arguments):
        options.add_argument(argument)
    if env is None:
        options.add_argument("--headless=new")
    # The page's console, for a test to show when the program stops.
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    service = (Service("/usr/bin/chromedriver") if env is None else
               Service("/usr/bin/chromedriver", env=env, popen_kw={"start_new_session": True}))
    return webdriver.Chrome(service=service, options=options)
