#!/usr/bin/env python3
"""The wall between Kalvedo's layers, on what the compiler opened.

For every object file of the given targets (the program and the libraries
it links), the headers its compilation opened, as the compiler recorded
them for the build: the .d file beside the object (Unix Makefiles, which
`make` configures) or Ninja's deps log (`ninja -t deps`, the cross
builds'). However an #include was spelled (a digraph, a comment inside the
directive, a path that walks through "..", a macro) and whatever include
folders the build gave, each header opened must be one the part of the
object's source file may see (layers.py): a header of the program's own
parts that it may include, a file of its own target's generated folder
(<target>_autogen/: moc's output), a file of no part that it includes by
name (layers.BY_NAME), or a header of a package it may use. A generated
source file (moc's, rcc's) is its target's: it may open what its target's
parts may.

Usage: layer_wall.py [--object OBJECT]... SOURCE_DIR BUILD_DIR TARGET...
With --object, only those objects (paths from BUILD_DIR) are judged, and
each must have a record; otherwise every object of the targets. Prints
every refusal and ends with 1 if there is one, else 0.
"""

import argparse
import functools
import json
import os
import pathlib
import re
import shlex
import subprocess
import sys

import layers


def generator(build):
    cache = (build / "CMakeCache.txt").read_text(encoding="utf-8")
    return re.search(r"^CMAKE_GENERATOR:INTERNAL=(.*)$", cache, re.M).group(1)


def compilations(build):
    """Every compilation of the build, from compile_commands.json: its
    target, its source file, its object's path from the build folder and
    the folder it runs in."""
    for entry in json.loads((build / "compile_commands.json").read_text(encoding="utf-8")):
        words = shlex.split(entry["command"])
        output = pathlib.Path(entry["directory"], words[words.index("-o") + 1])
        found = re.search(r"(?:^|/)CMakeFiles/([^/]+)\.dir/", os.path.relpath(output, build))
        if found:
            yield found.group(1), entry["file"], os.path.relpath(output, build), entry["directory"]


def depfile_headers(text):
    """The files a GCC-style dependency file lists, after the object's name."""
    text = text.replace("\\\n", " ")
    _, _, files = text.partition(": ")
    # Spaces inside a name are written "\ ".
    return [name.replace("\\ ", " ") for name in re.split(r"(?<!\\)\s+", files.strip()) if name]


def ninja_headers(build, objects):
    """Ninja's record of the files each object's compilation opened."""
    out = subprocess.run(["ninja", "-C", str(build), "-t", "deps", *objects], capture_output=True, text=True,
                         check=True).stdout
    records, current = {}, None
    for line in out.splitlines():
        if line.startswith("    "):
            if records[current] is not None:
                records[current].append(line.strip())
        elif ": #deps" in line:
            current = line.split(": #deps")[0]
            records[current] = [] if "(VALID)" in line else None
    return {obj: records.get(obj) for obj in objects}


def records(build, objects):
    """Each object's list of files opened, or None where there is no
    up-to-date record."""
    kind = generator(build)
    if kind == "Ninja":
        return ninja_headers(build, objects)
    if kind != "Unix Makefiles":
        sys.exit(f"layer_wall.py reads the records of Unix Makefiles and Ninja builds, not of {kind}")
    found = {}
    for obj in objects:
        depfile = build / (obj + ".d")
        found[obj] = depfile_headers(depfile.read_text(encoding="utf-8")) if depfile.is_file() else None
    return found


class Wall:
    def __init__(self, source, build):
        self.source = pathlib.Path(os.path.realpath(source))
        self.build = pathlib.Path(os.path.realpath(build))

    @functools.lru_cache(maxsize=None)
    def where(self, path):
        """("build", path in the build folder), ("source", path in the source
        tree) or ("system", absolute path)."""
        path = pathlib.Path(os.path.realpath(path))
        for kind, root in (("build", self.build), ("source", self.source)):
            if path.is_relative_to(root):
                return kind, path.relative_to(root).as_posix()
        return "system", path.as_posix()

    @staticmethod
    def judge(parts, target_dir, place):
        """Why a compilation of `parts` of a target, whose generated files
        lie in `target_dir`, may not open the file at `place` (where()), or
        None."""
        kind, path = place
        if kind == "build":
            if path.startswith(target_dir):
                return None
            return "a generated file of another target"
        if kind == "source":
            if any(path in layers.BY_NAME.get(part, {}).values() for part in parts):
                return None
            owner = layers.part_of(path)
            if owner is None:
                return "a file of no part of the program"
            if any(owner.startswith(layers.sees(part)) for part in parts):
                return None
            allowed = sorted({seen for part in parts for seen in layers.sees(part)})
            return f"a header of {owner}; {' and '.join(parts)} may see only {', '.join(allowed)}"
        package = layers.package_of(path)
        allowed = sorted({used for part in parts for used in layers.packages(part)})
        if package in allowed:
            return None
        what = f"a header of {package}" if package else "a header of no package that layers.py knows"
        return f"{what}; {' and '.join(parts)} may use only {', '.join(allowed)}"

    def refusals(self, targets, only=None):
        """Every refused header of the targets' objects (or of the objects in
        `only`), as lines "SOURCE (TARGET): HEADER: reason"."""
        found = [c for c in compilations(self.build) if c[0] in targets]
        parts_of_target = {}
        for target, source, _, _ in found:
            kind, path = self.where(source)
            if kind == "source" and layers.part_of(path):
                parts_of_target.setdefault(target, set()).add(layers.part_of(path))
        if only is not None:
            missing = set(only) - {c[2] for c in found}
            if missing:
                yield f"{', '.join(sorted(missing))}: no such object of {', '.join(sorted(targets))}"
            found = [c for c in found if c[2] in only]
        opened = records(self.build, [c[2] for c in found])
        for target, source, obj, directory in found:
            kind, path = self.where(source)
            # A generated source is its target's.
            parts = (layers.part_of(path),) if kind == "source" else tuple(sorted(parts_of_target.get(target, ())))
            if parts in ((None,), ()):
                yield f"{path} ({target}): lies in no part of the program"
            elif opened[obj] is None:
                yield f"{path} ({target}): no record of the files its compilation opened ({obj}); build it first"
            else:
                # The target's folder in the build is where its CMakeFiles/ lies.
                target_dir = obj[:obj.index("CMakeFiles/")] + f"{target}_autogen/"
                places = [self.where(os.path.join(directory, header)) for header in opened[obj]]
                for place, reason in self.judge_all(parts, target_dir, self.where(source), places):
                    yield f"{path} ({target}): {place[1]}: {reason}"

    def judge_all(self, parts, target_dir, source, places):
        """The refused files among those one compilation opened, each once;
        a package refused is named once, by the first of its headers."""
        seen, refused_packages = {source}, set()
        for place in places:
            if place in seen:
                continue
            seen.add(place)
            reason = self.judge(parts, target_dir, place)
            if not reason:
                continue
            package = layers.package_of(place[1]) if place[0] == "system" else None
            if package in refused_packages:
                continue
            if package:
                refused_packages.add(package)
            yield place, reason


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--object", action="append", dest="objects")
    parser.add_argument("source")
    parser.add_argument("build")
    parser.add_argument("targets", nargs="+")
    args = parser.parse_args(argv)
    wall = Wall(args.source, args.build)
    found = list(wall.refusals(set(args.targets), args.objects))
    for refusal in found:
        print(refusal)
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
