#!/usr/bin/env python3
"""The check on the text (include_rules.py) itself: a table of lines it
must let stand or refuse, and a copy of the source tree with a wrong
include planted in a file of the platform and of ui/common, which it must
name and fail on.

Usage: include_rules_test.py SOURCE_DIR
"""

import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
import include_rules  # noqa: E402

SOURCE = None

# The file, one of its lines, and whether the line stands.
TABLE = (
    ("core/fp.cpp", '#include "core/fp.h"', True),
    ("core/include/core/line.h", '#include "core/fp.h"', True),
    ("core/fp.cpp", "#include <cstdint>", True),
    ("core/fp.cpp", '#include "platform/controls/form.h"', False),
    ("core/fp.cpp", "#include <platform/controls/form.h>", False),
    ("platform/controls/form.cpp", '#include "core/fp.h"', True),
    ("platform/controls/form.cpp", '#include "platform/desktop/placement.h"', True),
    ("platform/controls/form.cpp", "#include <QDialog>", True),
    ("platform/desktop/focus_ring.cpp", '#include "platform/desktop/device_pixels.h"', True),
    ("platform/desktop/focus_ring.cpp", '#include "platform/controls/look.h"', False),
    ("platform/desktop/placement.cpp", '#include "platform/system/window_frame.h"', True),
    ("platform/system/web/page_mirror.cpp", '#include "platform/desktop/accessible.h"', True),
    ("platform/system/web/screen_fit.cpp", '#include "platform/controls/look.h"', False),
    ("platform/controls/form.cpp", '#include "platform/system/window_frame.h"', False),
    ("ui/common/number_field.cpp", '#include "platform/system/window_frame.h"', False),
    ("platform/controls/form.cpp", '%:include "ui/explorer/Unit1.h"', False),
    ("platform/controls/form.cpp", '#/**/include "ui/explorer/Unit1.h"', False),
    ("platform/controls/form.cpp", '#include "ui/explorer/Unit1.h"', False),
    ("platform/controls/form.cpp", '#include "platform/../ui/explorer/Unit1.h"', False),
    ("platform/include/platform/controls/form.h", '#include "../../../../ui/explorer/Unit1.h"', False),
    ("platform/controls/form.cpp", '#include "platform/./controls/look.h"', False),
    ("platform/controls/form.cpp", '#include "/usr/include/ui/explorer/Unit1.h"', False),
    ("platform/controls/form.cpp", '#include "look.h"', False),
    ("platform/controls/form.cpp", "#include HEADER", False),
    ("platform/controls/form.cpp", "#if QT_CONFIG(xcb)", False),
    ("ui/pages/Unit2.cpp", '    if (QGuiApplication::platformName() == "xcb")', False),
    ("ui/explorer/Unit1.cpp", "#include <xcb/xcb.h>", False),
    ("platform/system/x11/window_frame.cpp", "#include <xcb/xcb.h>", True),
    ("platform/system/web/display.cpp", "#include <emscripten.h>", True),
    ("platform/system/x11/window_frame.cpp", '#include "ui/common/number_field.h"', False),
    ("ui/common/number_field.cpp", '#include "platform/controls/up_down.h"', True),
    ("ui/common/number_field.cpp", '#include "ui/explorer/Unit1.h"', False),
    ("ui/common/include/ui/common/close_button.h", '#include "ui/pages/Unit3.h"', False),
    ("ui/pages/Unit3.cpp", '#include "ui/common/close_button.h"', True),
    ("ui/pages/Unit3.cpp", '#include "ui/exercises/Unit6.h"', False),
    ("ui/exercises/Unit6.cpp", '#include "ui/calculations/Unit8.h"', False),
    ("ui/calculations/Unit8.cpp", '#include "ui/explorer/Unit1.h"', False),
    ("ui/explorer/Unit1.cpp", '#include "ui/calculations/Unit8.h"', True),
    ("ui/explorer/Unit1.cpp", '#include "ui/pages/Unit5.h"', True),
    ("ui/explorer/startup.cpp", '#include "kalvedo.xpm"', True),
    ("ui/pages/Unit2.cpp", '#include "kalvedo.xpm"', False),
)


class IncludeRulesTest(unittest.TestCase):
    def test_each_line_of_the_table(self):
        for path, line, stands in TABLE:
            with self.subTest(path=path, line=line):
                reason = include_rules.judge(path, line)
                self.assertEqual(reason is None, stands, reason)

    def test_a_planted_include_fails_the_check_of_a_copy(self):
        plants = {
            "platform/desktop/translation.cpp": '#include "platform/../ui/explorer/Unit1.h"\n',
            "ui/common/number_text.cpp": '#include "ui/calculations/Unit8.h"\n',
        }
        with tempfile.TemporaryDirectory() as scratch:
            copy = pathlib.Path(scratch)
            for layer in ("core", "platform", "ui"):
                shutil.copytree(SOURCE / layer, copy / layer)
            script = [sys.executable, str(HERE / "include_rules.py"), str(copy)]
            clean = subprocess.run(script, capture_output=True, text=True)
            self.assertEqual(clean.returncode, 0, clean.stdout)
            for path, line in plants.items():
                file = copy / path
                file.write_text(file.read_text(encoding="utf-8") + line, encoding="utf-8")
            planted = subprocess.run(script, capture_output=True, text=True)
            self.assertEqual(planted.returncode, 1)
            refused = sorted(line.split(":")[0] for line in planted.stdout.splitlines())
            self.assertEqual(refused, sorted(plants))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        print(__doc__.strip().split("\n\n")[-1], file=sys.stderr)
        sys.exit(2)
    SOURCE = pathlib.Path(sys.argv.pop(1))
    unittest.main()
