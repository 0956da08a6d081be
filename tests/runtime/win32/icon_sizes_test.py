#!/usr/bin/env python3
"""Checks the program icon inside Windows programs, read from their resources: each
program's icon group (RT_GROUP_ICON) holds the sizes 16, 20, 24, 32, 40, 48, 64 and 256 at
32 bits, the 256 image (RT_ICON) a PNG and the others bitmaps, as the .ico has them.

    icon_sizes_test.py PROGRAM.exe...

Prints each group's images and exits with 1 if a program's differ.
"""
import struct
import sys

RT_ICON, RT_GROUP_ICON = 3, 14
EXPECTED = [(size, 32, "png" if size == 256 else "dib")
            for size in (16, 20, 24, 32, 40, 48, 64, 256)]


def resources(pe):
    """{type: {name: data}} of a PE file's resources, each in its first language."""
    pe_at = struct.unpack_from("<I", pe, 0x3C)[0]
    if pe[pe_at:pe_at + 4] != b"PE\0\0":
        raise ValueError("not a PE file")
    sections, optional_size = struct.unpack_from("<H12xH", pe, pe_at + 6)
    optional = pe_at + 24
    magic = struct.unpack_from("<H", pe, optional)[0]
    directories = optional + (112 if magic == 0x20B else 96)  # PE32+ or PE32
    resource_rva = struct.unpack_from("<I", pe, directories + 2 * 8)[0]
    table = optional + optional_size
    spans = [struct.unpack_from("<8xIIII", pe, table + 40 * i) for i in range(sections)]

    def offset(rva):
        for size, address, raw_size, raw in spans:
            if address <= rva < address + max(size, raw_size):
                return raw + rva - address
        raise ValueError(f"RVA {rva:#x} in no section")

    base = offset(resource_rva)

    def entries(directory):
        named, numbered = struct.unpack_from("<12xHH", pe, base + directory)
        for i in range(named + numbered):
            yield struct.unpack_from("<II", pe, base + directory + 16 + 8 * i)

    found = {}
    for kind, kind_at in entries(0):
        for name, name_at in entries(kind_at & 0x7FFFFFFF):
            _, leaf = next(entries(name_at & 0x7FFFFFFF))
            rva, size = struct.unpack_from("<II", pe, base + leaf)
            found.setdefault(kind, {})[name] = pe[offset(rva):offset(rva) + size]
    return found


def icon_groups(pe):
    """[(group name, [(size, bits, "png" or "dib")...])] of the icon groups."""
    found = resources(pe)
    icons = found.get(RT_ICON, {})
    groups = []
    for name, group in sorted(found.get(RT_GROUP_ICON, {}).items()):
        count = struct.unpack_from("<4xH", group)[0]
        images = []
        for i in range(count):
            width, bits, icon_id = struct.unpack_from("<B3x2xH4xH", group, 6 + 14 * i)
            data = icons.get(icon_id, b"")
            images.append((width or 256, bits,
                           "png" if data.startswith(b"\x89PNG\r\n\x1a\n") else "dib"))
        groups.append((name, images))
    return groups


def main(programs):
    ok = True
    for program in programs:
        with open(program, "rb") as file:
            groups = icon_groups(file.read())
        for name, images in groups:
            print(program, "icon group", name, ":",
                  ", ".join(f"{size} {bits}-bit {kind}" for size, bits, kind in images))
        if not groups:
            print(f"FAIL: {program} has no icon", file=sys.stderr)
            ok = False
        for name, images in groups:
            if sorted(images) != EXPECTED:
                print(f"FAIL: {program}'s icon group {name} holds {images},"
                      f" not {EXPECTED}", file=sys.stderr)
                ok = False
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
