#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Presses the game's controls over AT-SPI, as a screen reader's "press" does.
#   atspi-press.py button        presses the push button on view in the main window, once
#   atspi-press.py menu NAME     presses the menu item named NAME ("Scores", "Fermer")
#   atspi-press.py closing N     finds the button on view, sends Ctrl+Q to the main window, then
#                                presses the button up to N times while the window shrinks away,
#                                printing "press" as each goes to a program still running,
#                                and "box" (and no more) once a message box is on view
# A press that opens a modal box is answered only once the box has gone, so each one waits a
# second at most and then counts as made. Exit status 1 when there is nothing to press.
import subprocess
import sys

import pyatspi

# The shared module is read from the source folder, which is no place for its compiled copy.
sys.dont_write_bytecode = True
from atspi_game import game, showing, walk  # noqa: E402


def press(node):
    try:
        node.queryAction().doAction(0)
    except Exception:
        # Timed out: the press is waiting for a box to be dismissed.
        pass


def button_on_view(app):
    for node in walk(app.getChildAtIndex(0)):
        if node.getRoleName() == "push button" and showing(node):
            return node
    return None


def box_on_view(app):
    try:
        return any(app.getChildAtIndex(i).getRoleName() == "alert"
                   and showing(app.getChildAtIndex(i)) for i in range(app.childCount))
    except Exception:
        return False


def main(args):
    pyatspi.setTimeout(1000, 15000)
    app = game()
    if app is None:
        return 1
    if args[0] == "button":
        button = button_on_view(app)
        if button is None:
            return 1
        press(button)
        return 0
    if args[0] == "menu":
        for node in walk(app.getChildAtIndex(0)):
            if node.getRoleName() == "menu item" and node.name == args[1]:
                press(node)
                return 0
        return 1
    if args[0] == "closing":
        button = button_on_view(app)
        if button is None:
            return 1
        subprocess.run(["xdotool", "key", "ctrl+q"], check=True)
        for _ in range(int(args[1])):
            if game() is None:
                break
            print("press", flush=True)
            press(button)
            if box_on_view(app):
                print("box", flush=True)
                break
        return 0
    return 2


sys.exit(main(sys.argv[1:]))
