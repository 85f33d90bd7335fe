# SPDX-License-Identifier: GPL-3.0-or-later
# The running game as a screen reader finds it over AT-SPI: shared by the scripts that read it
# and press it.
import pyatspi


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def walk(node, depth=0):
    yield node
    if depth < 8:
        for i in range(node.childCount):
            child = node.getChildAtIndex(i)
            if child is not None:
                yield from walk(child, depth + 1)


def game():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == "Mirthwick":
            return app
    return None
