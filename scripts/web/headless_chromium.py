"""Debian's Chromium, headless, as the page test and the web bench drive it."""
from selenium import webdriver
from selenium.webdriver.chrome.service import Service


def start(profile, arguments=()):
    """A WebDriver session in a new Chromium with the empty profile folder
    `profile`, and Chromium's further command-line `arguments`."""
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update", "--disable-sync",
                     "--user-data-dir=" + profile, "--window-size=1280,900", "--force-device-scale-factor=1",
                     # Qt draws through WebGL, which a machine without a GPU
                     # gets from Chromium's software renderer.
                     "--enable-unsafe-swiftshader", "--use-angle=swiftshader", *arguments):
        options.add_argument(argument)
    # The page's console, for a test to show when the program stops.
    options.set_capability("goog:loggingPrefs", {"browser": "ALL"})
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)
