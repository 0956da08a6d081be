#!/usr/bin/env python3
"""Reads a Windows shortcut (.lnk, the Shell Link format) and prints what it opens:

    target=<the local path of its target, from the link's LinkInfo>
    icon=<its icon's file>,<index>          (when it names one)

    shell_link.py FILE.lnk
"""
import struct
import sys

HAS_ID_LIST, HAS_LINK_INFO, IS_UNICODE = 0x1, 0x2, 0x80
# The strings that follow the LinkInfo, in their order, each present by its flag.
STRINGS = [(0x4, "name"), (0x8, "relative_path"), (0x10, "working_dir"),
           (0x20, "arguments"), (0x40, "icon")]


def c_string(data, at, wide):
    if wide:
        end = at
        while data[end:end + 2] != b"\0\0":
            end += 2
        return data[at:end].decode("utf-16-le")
    return data[at:data.index(b"\0", at)].decode("cp1252", "replace")


def read_link(data):
    header_size, flags = struct.unpack_from("<I16xI", data, 0)
    if header_size != 0x4C:
        raise ValueError("not a shell link")
    icon_index = struct.unpack_from("<i", data, 0x38)[0]
    at = header_size
    if flags & HAS_ID_LIST:
        at += 2 + struct.unpack_from("<H", data, at)[0]
    link = {}
    if flags & HAS_LINK_INFO:
        size, info_header, info_flags, _, base, _, suffix = struct.unpack_from("<7I", data, at)
        if info_flags & 0x1:  # a volume and a local base path
            if info_header >= 0x24:
                base_wide, suffix_wide = struct.unpack_from("<2I", data, at + 28)
                link["target"] = (c_string(data, at + base_wide, True) +
                                  c_string(data, at + suffix_wide, True))
            else:
                link["target"] = c_string(data, at + base, False) + c_string(data, at + suffix, False)
        at += size
    wide = bool(flags & IS_UNICODE)
    for flag, name in STRINGS:
        if flags & flag:
            count = struct.unpack_from("<H", data, at)[0]
            width = 2 if wide else 1
            text = data[at + 2:at + 2 + count * width]
            # Wine counts a string's closing NUL in its length, Windows does not.
            link[name] = text.decode("utf-16-le" if wide else "cp1252", "replace").rstrip("\0")
            at += 2 + count * width
    if "icon" in link:
        link["icon"] += f",{icon_index}"
    return link


def main(path):
    with open(path, "rb") as file:
        link = read_link(file.read())
    for key in ("target", "icon"):
        if key in link:
            print(f"{key}={link[key]}")
    return 0 if "target" in link else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
