#!/usr/bin/env python3
"""What a screen reader meets of a game over AT-SPI, read through libatspi as one does.

    at_spi_reader.py PROGRAM kestrafel|bindolay

Starts the program (at_spi.sh has turned Qt's accessibility on), finds it on the
accessibility bus by its process, and checks its window: a frame whose children come in
the order a reader walks them (top to bottom, then left to right, by their places on
screen, whatever their stacking), and in Kestrafel the text boxes named by the labels
before them, with the relation to them. In Bindolay it then starts a game with Space,
typed through the X server, and checks the game-over box that comes when the ball falls:
a dialog with the program's title and the message. Each wait polls with a limit that only
tells a hang from a slow machine.
"""
import subprocess
import sys
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402

LIMIT = 60  # seconds

# (role, name) of each child of the window, in reading order. Hidden controls are there
# too, as in the window, with the state that they are not showing.
READING_ORDER = {
    "kestrafel": [
        ("label", "Score："),
        ("text", "Score："),
        ("label", "地鼠王出现!!! HP:"),
        ("label", "35"),
        ("label", "Time："),
        ("text", "Time："),
        ("image", "mole"),
        ("push button", "Start"),
        ("radio button", "easy"),
        ("radio button", "normal"),
        ("image", "mole king"),
        ("radio button", "hard"),
        ("radio button", "lunatic"),
    ],
    "bindolay": [
        ("label", "极限救球！！"),
        ("label", "Score:"),
        ("label", "0"),
        ("push button", "start"),
        ("image", "ball"),
        ("image", "paddle"),
    ],
}

failures = []


def check(ok, message):
    print(("ok: " if ok else "FAILED: ") + message)
    if not ok:
        failures.append(message)


def poll(what, read):
    """Calls read() until it returns something true, and returns that."""
    deadline = time.monotonic() + LIMIT
    while True:
        try:
            found = read()
        except GLib.Error:
            found = None  # the program is not on the bus yet, or not answering yet
        if found:
            return found
        if time.monotonic() > deadline:
            sys.exit(f"FAILED: {what} within {LIMIT} s")
        time.sleep(0.1)


def children(accessible):
    return [accessible.get_child_at_index(i) for i in range(accessible.get_child_count())]


def described(accessible):
    return (accessible.get_role_name(), accessible.get_name())


def application_of(pid):
    desktop = Atspi.get_desktop(0)
    for application in children(desktop):
        if application is not None and application.get_process_id() == pid:
            # What the program answers now, not what libatspi kept from before.
            application.set_cache_mask(Atspi.Cache.NONE)
            return application
    return None


def labelled_by(accessible):
    targets = []
    for relation in accessible.get_relation_set():
        if relation.get_relation_type() == Atspi.RelationType.LABELLED_BY:
            targets += [relation.get_target(i) for i in range(relation.get_n_targets())]
    return targets


def check_window(game, window):
    check(window.get_role_name() == "frame", f"the game window is a {window.get_role_name()!r}")
    found = [described(child) for child in children(window)]
    check(found == READING_ORDER[game],
          f"the window's children in reading order: {found}")
    # A reader that walks from a control to its neighbours goes by its index.
    places = [(child.get_index_in_parent(), child.get_parent() == window)
              for child in children(window)]
    check(places == [(i, True) for i in range(len(found))],
          f"each child knows its place in the window: {places}")


def check_text_boxes(window):
    boxes = [child for child in children(window) if child.get_role_name() == "text"]
    names = sorted(box.get_name() for box in boxes)
    check(names == ["Score：", "Time："], f"the text boxes are named {names}")
    for box in boxes:
        labels = [described(label) for label in labelled_by(box)]
        check(labels == [("label", box.get_name())],
              f"the text box {box.get_name()!r} is labelled by {labels}")


def window_titled(application, title):
    for window in children(application):
        if window is not None and window.get_name() == title:
            return window
    return None


def texts_in(accessible):
    found = []
    for child in children(accessible):
        if child.get_role_name() == "label":
            found.append(child.get_name())
        found += texts_in(child)
    return found


def check_box(game_window, application, pid):
    window = subprocess.run(
        ["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(pid)],
        capture_output=True, text=True, timeout=LIMIT, check=True).stdout.split()[0]
    subprocess.run(["xdotool", "windowactivate", "--sync", window], timeout=LIMIT,
                   check=True)
    poll("the game window had the keyboard",
         lambda: game_window.get_state_set().contains(Atspi.StateType.ACTIVE))
    # Space presses the start button, which has the focus; the ball falls within seconds.
    subprocess.run(["xdotool", "key", "space"], timeout=LIMIT, check=True)
    box = poll("the game-over box came up", lambda: window_titled(application, "Bindolay"))
    check(box.get_role_name() in ("alert", "dialog"),
          f"the box's role is {box.get_role_name()!r}, its name {box.get_name()!r}")
    texts = texts_in(box)
    check("game over!" in texts, f"the box's texts are {texts}")


def main():
    program, game = sys.argv[1], sys.argv[2]
    Atspi.init()
    with subprocess.Popen([program]) as process:
        try:
            application = poll("the program came on the accessibility bus",
                               lambda: application_of(process.pid))
            caption = {"kestrafel": "Kestrafel by WORBLANDEX",
                       "bindolay": "Bindolay by WORBLANDEX"}[game]
            window = poll("the game window showed its controls",
                          lambda: (w := window_titled(application, caption))
                          and w.get_child_count() > 0 and w)
            check_window(game, window)
            if game == "kestrafel":
                check_text_boxes(window)
            else:
                check_box(window, application, process.pid)
        finally:
            process.kill()
    if failures:
        sys.exit(f"{len(failures)} checks failed")


main()
