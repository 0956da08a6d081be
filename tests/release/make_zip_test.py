#!/usr/bin/env python3
"""The release's zip (tools/release/make_zip.py) is the same bytes whatever the disk says
of its files (their times, modes and the order they were made in) and whatever the time
zone, and each entry carries SOURCE_DATE_EPOCH's time in UTC and fixed attributes.

usage: make_zip_test.py MAKE_ZIP
"""
import os
import subprocess
import sys
import tempfile
import time
import unittest
import zipfile
from pathlib import Path

MAKE_ZIP = None
EPOCH = 1798948628  # 2027-01-03 03:57:08 UTC
FILES = {"top/README.txt": b"read me\r\n", "top/b.exe": b"MZ" * 500, "top/a/c.txt": b"c"}


def make_folder(root, order, mtime, mode):
    """The fixture's files, made in the given order with the given times and modes."""
    for name in order:
        path = root / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_bytes(FILES[name])
        os.chmod(path, mode)
        os.utime(path, (mtime, mtime))
    for folder in sorted({p for p in root.rglob("*") if p.is_dir()}):
        os.chmod(folder, mode | 0o100)


def pack(folder, out, zone):
    env = dict(os.environ, SOURCE_DATE_EPOCH=str(EPOCH), TZ=zone)
    subprocess.run([sys.executable, MAKE_ZIP, str(folder), str(out)], env=env, check=True)
    return out.read_bytes()


class MakeZipTest(unittest.TestCase):
    def setUp(self):
        self.work = Path(tempfile.mkdtemp())

    def tearDown(self):
        subprocess.run(["rm", "-rf", str(self.work)], check=True)

    def test_same_bytes_whatever_the_disk_and_the_time_zone(self):
        cases = [  # the order the files are made in, their time, mode, the time zone
            (sorted(FILES), 1000000000, 0o644, "UTC"),
            (sorted(FILES, reverse=True), 1900000000, 0o600, "Pacific/Kiritimati"),
            (list(FILES), 1234567890, 0o755, "America/Los_Angeles"),
        ]
        packed = []
        for i, (order, mtime, mode, zone) in enumerate(cases):
            folder = self.work / f"folder{i}"
            make_folder(folder, order, mtime, mode)
            packed.append(pack(folder, self.work / f"{i}.zip", zone))
        for i, data in enumerate(packed[1:], 1):
            self.assertEqual(data, packed[0], f"case {cases[i][1:]} against {cases[0][1:]}")

    def test_entries_sorted_dated_by_the_epoch_in_utc(self):
        folder = self.work / "folder"
        make_folder(folder, sorted(FILES, reverse=True), 1000000000, 0o600)
        pack(folder, self.work / "out.zip", "Asia/Tokyo")
        with zipfile.ZipFile(self.work / "out.zip") as archive:
            entries = archive.infolist()
            names = [entry.filename for entry in entries]
            self.assertEqual(names, ["top/", "top/README.txt", "top/a/", "top/a/c.txt", "top/b.exe"])
            for entry in entries:
                self.assertEqual(entry.date_time, time.gmtime(EPOCH)[:6], entry.filename)
                mode = entry.external_attr >> 16
                self.assertEqual(mode, 0o040755 if entry.is_dir() else 0o100644, entry.filename)
                if not entry.is_dir():
                    self.assertEqual(archive.read(entry), FILES[entry.filename])


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    MAKE_ZIP = sys.argv.pop(1)
    unittest.main()
