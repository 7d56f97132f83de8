#!/usr/bin/env python3
"""The wall on what the compiler opened (layer_wall.py), on wrong headers
planted one at a time in a copy of the tree.

The copy is configured in a scratch build folder with the build's
generator and compiler, without tests and benchmarks, and only the objects
of the planted files are built. Each plant must compile: a header the
compiler does not find fails the build, which is the include folders'
refusal, not the wall's. So a plant reaches its header by a path beside
the file or through an include folder its CMake file is given, as a
mistake would; the wall must refuse it all the same. The same objects,
unplanted, pass. And a table of system headers, each with the package
layers.py counts it in.

Usage: layer_wall_test.py SOURCE_DIR SCRATCH_DIR GENERATOR CXX_COMPILER
"""

import pathlib
import shutil
import subprocess
import sys
import unittest

HERE = pathlib.Path(__file__).resolve().parent
sys.path.insert(0, str(HERE))
import layer_wall  # noqa: E402
import layers  # noqa: E402

SOURCE = SCRATCH = GENERATOR = COMPILER = None

# What the program's configure reads, without tests and benchmarks.
COPIED = ("CMakeLists.txt", "cmake", "core", "platform", "ui", "resources", "packaging")

NUMBER_KEY = "ui/common/include/ui/common/number_key.h"

# Each plant: what it shows, the file it is added to, the lines added at
# its end, the CMake file and lines added to it (or None), and the header
# the wall must name.
PLANTS = (
    ("a window's header by a digraph", "platform/controls/look.cpp", f'%:include "../../{NUMBER_KEY}"', None,
     NUMBER_KEY),
    ("a window's header by a comment in the directive, through an include folder",
     "platform/desktop/translation.cpp", '#/**/include "ui/common/number_key.h"',
     ("platform/CMakeLists.txt",
      "target_include_directories(kalvedo_platform_desktop PRIVATE ${PROJECT_SOURCE_DIR}/ui/common/include)"),
     NUMBER_KEY),
    ("a window's header by a path beside the file", "platform/controls/label.cpp",
     f'#include "../../{NUMBER_KEY}"', None, NUMBER_KEY),
    ("libjpeg in the core", "core/line.cpp", "#include <cstdio>\n#include <jpeglib.h>", None,
     "/usr/include/jpeglib.h"),
    ("Qt in the core, through Qt's include folders", "core/whole_step.cpp", "#include <QString>",
     ("core/CMakeLists.txt", "find_package(Qt6 REQUIRED COMPONENTS Core)\n"
                             "target_link_libraries(kalvedo_core PRIVATE Qt6::Core)"),
     "/qt6/QtCore/QString"),
    ("the main window's header in ui/common", "ui/common/number_text.cpp",
     '#include "../explorer/include/ui/explorer/graph_description.h"', None,
     "ui/explorer/include/ui/explorer/graph_description.h"),
    ("a control in the desktop", "platform/desktop/accessible.cpp", '#include "platform/controls/look.h"', None,
     "platform/include/platform/controls/look.h"),
)


STANDARD = "the C and C++ standard library"

# A system header's path and the package it is counted in (None: none).
PACKAGE_TABLE = (
    ("/usr/include/c++/12/vector", STANDARD),
    ("/usr/include/x86_64-linux-gnu/c++/12/bits/c++config.h", STANDARD),
    ("/usr/lib/gcc/x86_64-linux-gnu/12/include/stddef.h", STANDARD),
    ("/usr/lib/gcc/x86_64-linux-gnu/12/include/immintrin.h", None),
    ("/usr/include/stdio.h", STANDARD),
    ("/usr/include/pthread.h", STANDARD),
    ("/usr/include/x86_64-linux-gnu/sys/types.h", STANDARD),
    ("/usr/include/linux/errno.h", STANDARD),
    ("/usr/include/dlfcn.h", None),
    ("/usr/include/zlib.h", None),
    ("/usr/include/gtest/gtest.h", None),
    ("/usr/include/jpeglib.h", "libjpeg"),
    ("/usr/include/x86_64-linux-gnu/jconfig.h", "libjpeg"),
    ("/usr/include/xcb/xproto.h", "libxcb"),
    ("/usr/include/X11/Xlib.h", None),
    ("/usr/include/x86_64-linux-gnu/qt6/QtWidgets/QWidget", "Qt"),
    ("/usr/include/x86_64-linux-gnu/qt6/QtGui/6.4.2/QtGui/private/qguiapplication_p.h", None),
    ("/usr/include/x86_64-linux-gnu/qt6/QtTest/QTest", None),
    ("/usr/include/aarch64-linux-gnu/qt6/QtCore/QString", "Qt"),
)


class PackagesTest(unittest.TestCase):
    def test_each_header_of_the_table(self):
        for path, package in PACKAGE_TABLE:
            with self.subTest(path):
                self.assertEqual(layers.package_of(path), package)


def run(*command):
    return subprocess.run(command, capture_output=True, text=True)


class LayerWallTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        shutil.rmtree(SCRATCH, ignore_errors=True)
        cls.source = SCRATCH / "source"
        cls.build = SCRATCH / "build"
        cls.source.mkdir(parents=True)
        for name in COPIED:
            copy = shutil.copytree if (SOURCE / name).is_dir() else shutil.copy2
            copy(SOURCE / name, cls.source / name)
        cls.configure()
        planted = {str(cls.source / file) for _, file, _, _, _ in PLANTS}
        cls.objects = {source: (target, obj) for target, source, obj, _ in layer_wall.compilations(cls.build)
                       if source in planted}

    @classmethod
    def configure(cls):
        done = run("cmake", "-S", str(cls.source), "-B", str(cls.build), "-G", GENERATOR,
                   f"-DCMAKE_CXX_COMPILER={COMPILER}", "-DCMAKE_BUILD_TYPE=Debug", "-DKALVEDO_BUILD_TESTS=OFF",
                   "-DKALVEDO_WITH_BENCH=OFF")
        if done.returncode != 0:
            raise AssertionError(f"the scratch copy does not configure:\n{done.stdout}{done.stderr}")

    def object_of(self, file):
        return self.objects[str(self.source / file)]

    def compile(self, obj):
        """Builds one object file alone; the compiler's output if it fails."""
        if GENERATOR == "Ninja":
            done = run("ninja", "-C", str(self.build), obj)
        else:
            rules = obj[:obj.index(".dir/")] + ".dir/build.make"
            done = run("make", "-C", str(self.build), "-f", rules, obj)
        return None if done.returncode == 0 else done.stdout + done.stderr

    def wall(self, targets, objects):
        command = [sys.executable, str(HERE / "layer_wall.py")]
        for obj in objects:
            command += ["--object", obj]
        return run(*command, str(self.source), str(self.build), *targets)

    def test_an_unplanted_copy_passes(self):
        found = [self.object_of(file) for _, file, _, _, _ in PLANTS]
        for _, obj in found:
            self.assertIsNone(self.compile(obj))
        passed = self.wall({target for target, _ in found}, [obj for _, obj in found])
        self.assertEqual((passed.returncode, passed.stdout), (0, ""))

    def test_each_plant_is_refused(self):
        for what, file, lines, cmake, header in PLANTS:
            with self.subTest(what):
                target, obj = self.object_of(file)
                added = [(file, lines)] + ([cmake] if cmake else [])
                kept = {name: (self.source / name).read_text(encoding="utf-8") for name, _ in added}
                try:
                    for name, text in added:
                        (self.source / name).write_text(f"{kept[name]}\n{text}\n", encoding="utf-8")
                    if cmake:
                        self.configure()
                    failure = self.compile(obj)
                    self.assertIsNone(failure, f"the plant does not compile, the wall never sees it:\n{failure}")
                    refused = self.wall([target], [obj])
                    self.assertEqual(refused.returncode, 1, refused.stdout + refused.stderr)
                    lines_out = refused.stdout.splitlines()
                    self.assertTrue(all(line.startswith(f"{file} ({target}): ") for line in lines_out),
                                    refused.stdout)
                    self.assertTrue(any(header in line for line in lines_out), refused.stdout)
                finally:
                    for name, text in kept.items():
                        (self.source / name).write_text(text, encoding="utf-8")
                    if cmake:
                        self.configure()


if __name__ == "__main__":
    if len(sys.argv) != 5:
        print(__doc__.strip().split("\n\n")[-1], file=sys.stderr)
        sys.exit(2)
    SOURCE, SCRATCH = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    GENERATOR, COMPILER = sys.argv[3], sys.argv[4]
    del sys.argv[1:]
    unittest.main()
