"""The layers of Kalvedo: which part of the program may see which other
part, and which of the system's libraries. The one place these rules live;
include_rules.py checks them on the text of the files, layer_wall.py on
the headers the compiler opened.

A part is a folder of the program. A file of it lies in the folder
(platform/controls/form.cpp) or, for a header, in its layer's include
folder under the same path (platform/include/platform/controls/form.h),
and is included by that path ("platform/controls/form.h").

From the bottom up: the core; the platform's desktop and its systems,
which serve each other and nothing else of the platform; the platform's
controls on top of the desktop; what the windows share (ui/common/); one
part per window folder. A window sees ui/common/ and nothing of another
window, except the main window (ui/explorer/), which opens the others and
writes the calculations window's results. Nothing above the desktop sees
platform/system/: the rest of the program sees the desktop's interfaces.
"""

import re

TRIPLE = r"[a-z0-9_]+-linux-gnu\w*"

# The system's headers, by package, each recognised by its path. Paths
# are absolute and have no ".." (os.path.realpath()).
PACKAGES = {
    # The C and C++ standard library as GCC 12 (Debian 12) and clang have it.
    # Its C++ headers and the compiler's freestanding C headers by their
    # folders (the compiler's intrinsics, immintrin.h and the like, are not
    # the standard library and lie in no package). /usr/include also
    # holds other libraries' headers (jpeglib.h, zlib.h, gmp.h), so the C
    # library is the ISO C headers by name, with the few POSIX headers of
    # glibc that they and libstdc++ open, and glibc's own multiarch folders
    # bits/, gnu/ and sys/; under it, the kernel's headers that glibc's
    # errno.h, limits.h and syscall.h open. A dependency list does not say
    # which file opened a header, so a core file that named <unistd.h>
    # itself would pass, as libstdc++ opens it too.
    "the C and C++ standard library": (
        r"/usr/include/c\+\+/\d+/",
        rf"/usr/include/{TRIPLE}/c\+\+/\d+/",
        rf"/usr/lib/gcc/{TRIPLE}/\d+/include/"
        r"(float|iso646|limits|syslimits|stdalign|stdarg|stdatomic|stdbool|stddef|stdint|stdint-gcc|stdnoreturn)\.h$",
        r"/usr/lib/llvm-\d+/lib/clang/[\d.]+/include/"
        r"(float|iso646|limits|stdalign|stdarg|stdatomic|stdbool|stddef|stdint|stdnoreturn|__stddef_\w+)\.h$",
        r"/usr/include/(assert|complex|ctype|errno|fenv|float|inttypes|iso646|limits|locale|math|setjmp|signal"
        r"|stdalign|stdarg|stdatomic|stdbool|stddef|stdint|stdio|stdlib|stdnoreturn|string|tgmath|threads|time"
        r"|uchar|wchar|wctype)\.h$",
        r"/usr/include/(stdc-predef|features|features-time64|alloca|endian|strings|libintl|pthread|sched"
        r"|unistd|syscall)\.h$",
        rf"/usr/include/{TRIPLE}/(bits|gnu|sys)/",
        r"/usr/include/(linux|asm-generic)/",
        rf"/usr/include/{TRIPLE}/asm/",
    ),
    # The public headers of the three Qt modules the program links (each
    # module's folder; its private headers lie in a version folder below).
    "Qt": (rf"/usr/include/{TRIPLE}/qt6/Qt(Core|Gui|Widgets)/[^/]+$",),
    "libjpeg": (r"/usr/include/(jpeglib|jmorecfg|jerror)\.h$", rf"/usr/include/{TRIPLE}/jconfig\.h$"),
    "libxcb": (r"/usr/include/xcb/",),
}

STANDARD = ("the C and C++ standard library",)

PLATFORM_BELOW_WINDOWS = ("platform/controls/", "platform/desktop/", "core/")
BELOW_WINDOWS = ("ui/common/",) + PLATFORM_BELOW_WINDOWS

# Each part: its folder, the folders of the program's own headers it may
# include, and the packages it may use.
PARTS = (
    ("core/", ("core/",), STANDARD),
    ("platform/desktop/", ("platform/desktop/", "platform/system/", "core/"), STANDARD + ("Qt",)),
    ("platform/system/", ("platform/system/", "platform/desktop/", "core/"), STANDARD + ("Qt", "libxcb")),
    ("platform/controls/", PLATFORM_BELOW_WINDOWS, STANDARD + ("Qt", "libjpeg")),
    ("ui/common/", BELOW_WINDOWS, STANDARD + ("Qt",)),
    ("ui/calculations/", ("ui/calculations/",) + BELOW_WINDOWS, STANDARD + ("Qt",)),
    ("ui/exercises/", ("ui/exercises/",) + BELOW_WINDOWS, STANDARD + ("Qt",)),
    ("ui/pages/", ("ui/pages/",) + BELOW_WINDOWS, STANDARD + ("Qt",)),
    ("ui/explorer/", ("ui/explorer/", "ui/calculations/", "ui/exercises/", "ui/pages/") + BELOW_WINDOWS,
     STANDARD + ("Qt",)),
)

# Where a header path of the program's own begins.
OWN = ("core/", "platform/", "ui/")

# Files of no part that a part includes by name alone: the name, and the
# file's path in the source tree.
BY_NAME = {"ui/explorer/": {"kalvedo.xpm": "resources/kalvedo.xpm"}}


def part_of(path):
    """The part (its folder) that a file, by its path from the top of the
    source tree or from its layer's include folder, belongs to, or None."""
    path = re.sub(r"^(core|platform|ui/\w+)/include/", "", path)
    for folder, _, _ in PARTS:
        if path.startswith(folder):
            return folder
    return None


def sees(folder):
    """The folders of the program's own headers that a part may include."""
    return next(seen for part, seen, _ in PARTS if part == folder)


def packages(folder):
    """The packages a part may use."""
    return next(used for part, _, used in PARTS if part == folder)


def package_of(path):
    """The package a system header (an absolute path) belongs to, or None."""
    for name, patterns in PACKAGES.items():
        if any(re.match(pattern, path) for pattern in patterns):
            return name
    return None
