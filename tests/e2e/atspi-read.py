#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Reads the running game as a screen reader does, over AT-SPI.
#   atspi-read.py box           the text of the message box on view
#   atspi-read.py field NAME    the text of the text field named NAME
#   atspi-read.py menu          "open" while a menu of the game is on view
#   atspi-read.py button        the number (1 to 11) of the push button on view in the main window
#   atspi-read.py dialog        the name and then the description of the dialog on view
# Exit status 1 when there is no such thing on view.
import sys

# The shared module is read from the source folder, which is no place for its compiled copy.
sys.dont_write_bytecode = True
from atspi_game import game, showing, walk  # noqa: E402


def main(args):
    app = game()
    if app is None:
        return 1
    if args[0] == "box":
        for window in (app.getChildAtIndex(i) for i in range(app.childCount)):
            if window.getRoleName() == "alert" and showing(window):
                texts = [n.name for n in walk(window)
                         if n.getRoleName() == "label" and n.name and showing(n)]
                if texts:
                    print("\n".join(texts))
                    return 0
        return 1
    if args[0] == "field":
        for node in walk(app):
            if node.getRoleName() == "text" and node.name == args[1]:
                text = node.queryText()
                print(text.getText(0, text.characterCount))
                return 0
        return 1
    if args[0] == "button":
        buttons = [n for n in walk(app.getChildAtIndex(0)) if n.getRoleName() == "push button"]
        on_view = [i + 1 for i, n in enumerate(buttons) if showing(n)]
        if len(on_view) == 1:
            print(on_view[0])
            return 0
        return 1
    if args[0] == "dialog":
        for window in (app.getChildAtIndex(i) for i in range(app.childCount)):
            if window.getRoleName() == "dialog" and showing(window):
                print(window.name)
                print(window.description)
                return 0
        return 1
    if args[0] == "menu":
        for node in walk(app):
            if node.getRoleName() == "popup menu" and showing(node):
                print("open")
                return 0
        return 1
    return 2


sys.exit(main(sys.argv[1:]))
