# SPDX-License-Identifier: GPL-3.0-or-later
# What the guide's tests on X share: its window, found by its title, and the faces in it. Source
# it after x11.sh.

guides() { xdotool search --onlyvisible --name '^Comment jouer$' 2>/dev/null; }
one_guide() { [[ $(guides | wc -l) -eq 1 ]] && guides; }
no_guide() { [[ -z $(guides) ]]; }

# yellow_pixels FILE X Y W H: how many pixels of the plain head's yellow the part of a screenshot
# holds.
yellow_pixels() {
  convert "$1" -crop "${4}x${5}+$2+$3" +repage -alpha off -fill black \
    +opaque '#FFFF00' -fill white -opaque '#FFFF00' -format '%[fx:round(mean*w*h)]' info:
}
