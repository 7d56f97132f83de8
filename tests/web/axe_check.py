"""axe-core's check of a page against WCAG 2.1 A and AA, for the Selenium tests.

    from axe_check import violations, describe
    found = violations(driver)                        # the whole document
    found = violations(driver, "#qt-screen", disabled=("region",))
    print(describe(found))

axe-core comes from the npm registry at the version tests/web/package-lock.json
pins; `scripts/setup.sh web` lays it in tests/web/node_modules. axe goes into
the top document only: a frame's content is checked where the frame has axe
of its own, and is passed over otherwise.
"""
import os
import textwrap

from selenium.common.exceptions import TimeoutException

AXE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "node_modules/axe-core/axe.min.js")
TAGS = ("wcag2a", "wcag2aa", "wcag21a", "wcag21aa")
# axe walks the whole document: 60,000 elements took 30 s here, unloaded.
SCRIPT_LIMIT = 60
# A fault on every box of a large page reads no better for the hundredth box.
NODES_SHOWN = 5
SUMMARY_CHARACTERS = 300

# Runs in the page. Only what the report shows comes back: axe's own result
# carries every node's HTML, which for a large document is megabytes.
RUN = """
const [context, rules, tags, shown, characters, done] = arguments;
// axe's summary puts each way to fix on a line of its own, under its heading.
const trim = summary => {
  const text = (summary || "").split("\\n").map(line => line.trim()).filter(line => line)
    .reduce((text, line) => text + (!text ? "" : text.endsWith(":") ? " " : "; ") + line, "");
  return text.length > characters ? text.slice(0, characters - 1) + "\u2026" : text;
};
// A node inside frames or shadow roots has a selector for each step down.
const selector = target => target.map(step => [].concat(step).join(" >>> ")).join(" | ");
axe.run(context || document, {runOnly: {type: "tag", values: tags}, rules: rules, resultTypes: ["violations"]})
  .then(results => done({violations: results.violations.map(found => ({
    id: found.id, impact: found.impact, help: found.help,
    nodes: found.nodes.slice(0, shown).map(node => ({target: selector(node.target), summary: trim(node.failureSummary)})),
    more: Math.max(0, found.nodes.length - shown)}))}))
  .catch(error => done({error: String(error && error.stack || error)}));
"""

_source = None


def _inject(driver):
    """Puts axe into the page unless this page load has it already."""
    global _source
    if driver.execute_script("return typeof window.axe === 'object' && typeof window.axe.run === 'function'"):
        return
    if _source is None:
        if not os.path.exists(AXE):
            raise FileNotFoundError(AXE + " is missing: run scripts/setup.sh web, which installs axe-core from "
                                    "tests/web/package-lock.json")
        with open(AXE, encoding="utf-8") as file:
            _source = file.read()
    driver.execute_script(_source)


def violations(driver, context=None, disabled=()):
    """axe-core's WCAG 2.1 A and AA violations in the page `driver` shows,
    one readable string each: rule, impact and help, then each failing node's
    selector and what to fix. `context` is what axe checks (a CSS selector,
    a WebElement or axe's {include, exclude}; the whole document by default);
    `disabled` names axe rules left out."""
    _inject(driver)
    rules = {rule: {"enabled": False} for rule in disabled}
    limit = driver.timeouts.script
    driver.set_script_timeout(SCRIPT_LIMIT)
    try:
        result = driver.execute_async_script(RUN, context, rules, list(TAGS), NODES_SHOWN, SUMMARY_CHARACTERS)
    except TimeoutException:
        raise TimeoutException("axe-core did not finish in %d s; until it does, axe in this page refuses another run"
                               % SCRIPT_LIMIT) from None
    finally:
        driver.set_script_timeout(limit)
    if "error" in result:
        raise RuntimeError("axe-core failed in the page: " + result["error"])
    report = []
    for found in result["violations"]:
        lines = ["%s (%s): %s" % (found["id"], found["impact"], found["help"])]
        lines += ["    %s: %s" % (node["target"], node["summary"]) for node in found["nodes"]]
        if found["more"]:
            lines.append("    and %d more" % found["more"])
        report.append("\n".join(lines))
    return report


def describe(found):
    """The violations for a test's output."""
    if not found:
        return "axe-core: no WCAG 2.1 A or AA violations"
    return "axe-core: %d WCAG 2.1 A or AA violations\n" % len(found) + textwrap.indent("\n".join(found), "  ")
