#!/usr/bin/python3
"""Where the bytes of a WebAssembly program are.

    bench/wasm_sizes.py PROGRAM.wasm [TOP]

Prints the sizes of the program's sections; with its function names kept
(linked with --profiling-funcs), the code by library and by class (or C
prefix), and the TOP largest functions; and what the data segments hold
that a program of Qt's carries whole: the resources Qt's rcc compiles in
(each file is preceded by its length; found by their kind's first bytes:
TrueType fonts, Qt translations, PNG pictures, Qt's shaders).
Libraries are told by the Qt classes' and C prefixes' names only.
"""
import collections
import re
import struct
import sys
import zlib

SECTIONS = {0: "custom", 1: "type", 2: "import", 3: "function", 4: "table", 5: "memory", 6: "global",
            7: "export", 8: "start", 9: "element", 10: "code", 11: "data", 12: "data count"}


def leb(data, at):
    value = shift = 0
    while True:
        byte = data[at]
        at += 1
        value |= (byte & 0x7F) << shift
        shift += 7
        if byte < 0x80:
            return value, at


def sections(data):
    at = 8
    while at < len(data):
        kind = data[at]
        size, at = leb(data, at + 1)
        yield kind, at, size
        at += size


def imported_functions(data, start):
    count, at = leb(data, start)
    functions = 0
    for _ in range(count):
        for _ in range(2):
            length, at = leb(data, at)
            at += length
        kind = data[at]
        at += 1
        if kind == 0:
            _, at = leb(data, at)
            functions += 1
        elif kind == 1:
            flags = data[at + 1]
            _, at = leb(data, at + 2)
            if flags & 1:
                _, at = leb(data, at)
        elif kind == 2:
            flags = data[at]
            _, at = leb(data, at + 1)
            if flags & 1:
                _, at = leb(data, at)
        else:
            at += 2
    return functions


def function_names(path):
    """Function index -> name, from the name section."""
    data = open(path, "rb").read()
    names = {}
    for kind, start, size in sections(data):
        if kind != 0:
            continue
        length, at = leb(data, start)
        if data[at:at + length] != b"name":
            continue
        at += length
        while at < start + size:
            sub = data[at]
            sub_size, at = leb(data, at + 1)
            if sub == 1:
                count, entry = leb(data, at)
                for _ in range(count):
                    index, entry = leb(data, entry)
                    length, entry = leb(data, entry)
                    names[index] = data[entry:entry + length].decode("utf-8", "replace")
                    entry += length
            at += sub_size
    return names


def function_sizes(data):
    imports = 0
    sizes = []
    for kind, start, size in sections(data):
        if kind == 2:
            imports = imported_functions(data, start)
        elif kind == 10:
            count, at = leb(data, start)
            for _ in range(count):
                length, at = leb(data, at)
                sizes.append(length)
                at += length
    return imports, sizes


def memory_image(data):
    """The active data segments laid out at their addresses."""
    image = bytearray()
    for kind, start, size in sections(data):
        if kind != 11:
            continue
        count, at = leb(data, start)
        for _ in range(count):
            flags, at = leb(data, at)
            if flags == 1:
                length, at = leb(data, at)
                at += length
                continue
            if flags == 2:
                _, at = leb(data, at)
            assert data[at] == 0x41  # i32.const
            offset, at = leb(data, at + 1)
            at += 1  # end
            length, at = leb(data, at)
            if len(image) < offset + length:
                image.extend(bytes(offset + length - len(image)))
            image[offset:offset + length] = data[at:at + length]
            at += length
    return bytes(image)


LIBRARIES = [
    ("HarfBuzz", r"^(hb_|_hb_|OT::|AAT::|CFF::|graph::)"),
    ("FreeType", r"^(FT_|ft_|TT_|tt_|cff_|ps_|af_|t1_|T1_|pfr_|sfnt_|FNT_|gray_|psh_|cf2_|Ins_)"),
    ("PCRE2", r"^(pcre2_|_pcre2)"),
    ("libpng", r"^(png_|OSS_FUZZ_png)"),
    ("zlib", r"^(z_|deflate|inflate|adler32|crc32|_tr_|zcalloc|zcfree)"),
    ("libjpeg", r"^(jpeg_|jinit_|jpeg|decode_mcu|start_pass|process_data|jzero|jcopy|jround|jdiv)"),
    ("Kalvedo", r"kalvedo::"),
    ("C++ library", r"^(std::|__cxa|__cxx|operator new|operator delete|__gxx|__dynamic_cast)"),
    ("Qt", r"(^|[^\w])Q[A-Z]\w*|^q[A-Z_]\w*|^qt_|Qt::|^\$_\d|^QtPrivate|^\(anonymous namespace\)::Q"),
]


def group(name):
    for library, pattern in LIBRARIES:
        if re.search(pattern, name):
            return library
    return "C library and other"


def owner(name):
    name = name.replace("(anonymous namespace)::", "")
    head = re.match(r"(?:[\w:<>, *&]+? )?([A-Za-z_]\w*)(?:<[^(]*?>)?::", name)
    if head:
        return head.group(1).removesuffix("Private")
    prefix = re.match(r"([A-Za-z]+_|[a-z]+(?=[A-Z]))", name)
    return prefix.group(1) if prefix else name.split("(")[0]


def kind_of(content):
    if content[:4] in (b"\x00\x01\x00\x00", b"OTTO", b"true") and (b"cmap" in content[12:400]):
        return "fonts"
    if content[:16] == bytes.fromhex("3cb86418caef9c95cd211cbf60a1bddd"):
        return "translations"
    if content[:8] == b"\x89PNG\r\n\x1a\n":
        return "PNG pictures"
    if content[:3] == b"qsb" or content[:4] == b"\x00\x00\x00\x0a":
        return "shaders"
    if content[:2] == b"\xff\xd8":
        return "JPEG pictures"
    return None


def font_length(image, at):
    """A TrueType font's length, by its table directory."""
    tables = struct.unpack(">H", image[at + 4:at + 6])[0]
    end = 0
    for table in range(min(tables, 64)):
        offset, length = struct.unpack(">II", image[at + 20 + 16 * table:at + 28 + 16 * table])
        end = max(end, offset + length)
    return end


def resources(image):
    """Bytes in the program, and as they are once unpacked, of each kind of
    resource: rcc writes a file's length before it, and a compressed
    file's length once unpacked before its zlib stream."""
    packed = collections.Counter()
    whole = collections.Counter()
    for found in re.finditer(rb"\x78[\x01\x5e\x9c\xda]", image):
        at = found.start()
        if at < 8:
            continue
        length, unpacked = struct.unpack(">II", image[at - 8:at])
        if not 8 < length < 1 << 24 or not 0 < unpacked < 1 << 25:
            continue
        try:
            content = zlib.decompress(image[at:at - 4 + length])
        except zlib.error:
            continue
        if len(content) == unpacked:
            kind = kind_of(content) or "other compressed"
            packed[kind] += length
            whole[kind] += unpacked
    candidates = []
    for magic in (b"\x00\x01\x00\x00", bytes.fromhex("3cb86418caef9c95cd211cbf60a1bddd"), b"\x89PNG", b"qsb",
                  b"\xff\xd8\xff"):
        for found in re.finditer(re.escape(magic), image):
            at = found.start()
            if at < 4:
                continue
            length = struct.unpack(">I", image[at - 4:at])[0]
            kind = kind_of(image[at:at + 400])
            if kind == "fonts" and abs(length - font_length(image, at)) > 3:
                continue
            if kind and len(magic) < length < len(image) - at:
                candidates.append((at, length, kind))
    # A file's own bytes can look like the start of another; the first wins.
    end = 0
    for at, length, kind in sorted(candidates):
        if at >= end:
            packed[kind] += length
            whole[kind] += length
            end = at + length
    return packed, whole


def main():
    path = sys.argv[1]
    top = int(sys.argv[2]) if len(sys.argv) > 2 else 25
    data = open(path, "rb").read()
    print(f"{len(data):>11,}  {path}")
    for kind, _, size in sections(data):
        if size > 10000:
            print(f"{size:>11,}  {SECTIONS.get(kind, kind)} section")
    imports, sizes = function_sizes(data)
    names = function_names(path)
    if names:
        libraries = collections.Counter()
        owners = collections.Counter()
        functions = []
        for index, size in enumerate(sizes):
            name = names.get(imports + index, "?")
            libraries[group(name)] += size
            owners[owner(name)] += size
            functions.append((size, name))
        print("\ncode by library")
        for library, size in libraries.most_common():
            print(f"{size:>11,}  {library}")
        print(f"\ncode by class or prefix, the {top} largest")
        for name, size in owners.most_common(top):
            print(f"{size:>11,}  {name}")
        print(f"\nthe {top} largest functions")
        for size, name in sorted(functions, reverse=True)[:top]:
            print(f"{size:>11,}  {name[:110]}")
    print("\nresources in the data (bytes there, unpacked)")
    packed, whole = resources(memory_image(data))
    for kind, size in packed.most_common():
        print(f"{size:>11,}  {whole[kind]:>11,}  {kind}")


if __name__ == "__main__":
    main()
