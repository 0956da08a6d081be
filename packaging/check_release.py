#!/usr/bin/env python3
"""Checks that the project version, the newest entry of the Debian changelog and the
newest release of each AppStream file name the same version, and the last two the
same day.

usage: check_release.py PROJECT_VERSION CHANGELOG METAINFO...
"""
import email.utils
import re
import sys
import xml.etree.ElementTree as ET


def newest_changelog_entry(path):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    head = re.match(r"\S+ \(([^)]+)\)", text)
    trailer = re.search(r"^ -- .+?  (.+)$", text, re.MULTILINE)
    if not head or not trailer:
        sys.exit(f"{path}: no changelog entry")
    day = email.utils.parsedate_to_datetime(trailer.group(1)).date().isoformat()
    return head.group(1), day


def newest_release(path):
    # AppStream lists the releases newest first.
    release = ET.parse(path).getroot().find("releases/release")
    if release is None:
        return None, None
    return release.get("version"), (release.get("date") or "")[:10]


def main(project_version, changelog, *metainfos):
    version, day = newest_changelog_entry(changelog)
    faults = []
    if version != project_version:
        faults.append(f"{changelog}: version {version}, the project is {project_version}")
    for path in metainfos:
        release = newest_release(path)
        if release != (version, day):
            faults.append(f"{path}: newest release {release}, the changelog has {(version, day)}")
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == "__main__":
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    sys.exit(main(*sys.argv[1:]))
