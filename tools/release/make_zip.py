#!/usr/bin/env python3
"""Packs a folder's contents into a zip that is the same bytes wherever and whenever it
is made: its entries sorted by path, each dated SOURCE_DATE_EPOCH (in UTC), with fixed
attributes rather than the disk's times, owners and modes (which follow the umask).

usage: SOURCE_DATE_EPOCH=<seconds> make_zip.py FOLDER OUT.zip
"""
import os
import sys
import time
import zipfile
from pathlib import Path

# Unix modes in the high 16 bits of an entry's external attributes, as zip and unzip read
# them; 0x10 is the MS-DOS directory attribute that Windows' own unpacker reads.
FILE_ATTRIBUTES = 0o100644 << 16
DIRECTORY_ATTRIBUTES = (0o040755 << 16) | 0x10


def main(folder, out):
    epoch = int(os.environ["SOURCE_DATE_EPOCH"])
    # A zip's time is MS-DOS's, which begins in 1980.
    date_time = time.gmtime(max(epoch, 315532800))[:6]
    root = Path(folder)
    paths = sorted(root.rglob("*"), key=lambda path: path.relative_to(root).as_posix())
    with zipfile.ZipFile(out, "w") as archive:
        for path in paths:
            name = path.relative_to(root).as_posix()
            if path.is_dir():
                entry = zipfile.ZipInfo(name + "/", date_time)
                entry.external_attr = DIRECTORY_ATTRIBUTES
                archive.writestr(entry, b"", compresslevel=9)
            else:
                entry = zipfile.ZipInfo(name, date_time)
                entry.external_attr = FILE_ATTRIBUTES
                archive.writestr(entry, path.read_bytes(), zipfile.ZIP_DEFLATED, 9)


if __name__ == "__main__":
    if len(sys.argv) != 3 or "SOURCE_DATE_EPOCH" not in os.environ:
        sys.exit(__doc__)
    main(*sys.argv[1:])
