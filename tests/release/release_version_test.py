#!/usr/bin/env python3
"""A configuration stops when the Debian changelog's or an AppStream file's newest entry
names another version than project() (cmake/ReleaseVersion.cmake), and says which file
to write; it goes on when they agree.

usage: release_version_test.py CMAKE RELEASE_VERSION_CMAKE
"""
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

CMAKE = RELEASE_VERSION = None

CHANGELOG = """worblandex-games ({newest}) unstable; urgency=medium

  * The newest.

 -- WORBLANDEX <games@worblandex.org>  Tue, 22 Dec 2026 12:00:00 +0000

worblandex-games (0.9.0) unstable; urgency=medium

  * An older one.

 -- WORBLANDEX <games@worblandex.org>  Tue, 01 Dec 2026 12:00:00 +0000
"""
METAINFO = """<?xml version="1.0" encoding="UTF-8"?>
<component type="desktop-application">
  <releases>
    <release version="{newest}" date="2026-12-22">
      <description><p>The newest.</p></description>
    </release>
    <release version="0.9.0" date="2026-12-01"/>
  </releases>
</component>
"""
KESTRAFEL = "desktop/org.worblandex.kestrafel.metainfo.xml"
BINDOLAY = "desktop/org.worblandex.bindolay.metainfo.xml"


def configure(source, project_version):
    return subprocess.run(
        [CMAKE, f"-DPROJECT_SOURCE_DIR={source}", f"-DPROJECT_VERSION={project_version}",
         "-P", RELEASE_VERSION], capture_output=True, text=True)


class ReleaseVersionTest(unittest.TestCase):
    def test_each_file_against_the_project_version(self):
        cases = [  # the newest entry of the changelog, Kestrafel's, Bindolay's; the faulty
            ("1.0.0", "1.0.0", "1.0.0", []),
            ("0.9.0", "1.0.0", "1.0.0", ["packaging/changelog"]),
            ("1.0.0", "1.0.1", "1.0.0", [KESTRAFEL]),
            ("1.0.0", "1.0.0", "1.0", [BINDOLAY]),
            ("1.0.0.1", "0.9.0", "0.9.0", ["packaging/changelog", KESTRAFEL, BINDOLAY]),
        ]
        for changelog, kestrafel, bindolay, faulty in cases:
            with self.subTest(changelog=changelog, kestrafel=kestrafel, bindolay=bindolay), \
                    tempfile.TemporaryDirectory() as source:
                root = Path(source)
                (root / "packaging").mkdir()
                (root / "desktop").mkdir()
                (root / "packaging/changelog").write_text(CHANGELOG.format(newest=changelog))
                (root / KESTRAFEL).write_text(METAINFO.format(newest=kestrafel))
                (root / BINDOLAY).write_text(METAINFO.format(newest=bindolay))
                result = configure(source, "1.0.0")
                message = " ".join((result.stderr + result.stdout).split())
                self.assertEqual(result.returncode != 0, bool(faulty), message)
                for path in [ "packaging/changelog", KESTRAFEL, BINDOLAY]:
                    self.assertEqual(f"{path}:" in message, path in faulty, message)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    CMAKE, RELEASE_VERSION = sys.argv.pop(1), sys.argv.pop(1)
    unittest.main()
