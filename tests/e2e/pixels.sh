# SPDX-License-Identifier: GPL-3.0-or-later
# Reading colours out of screenshots, for every harness. Source it.

# pixel FILE X Y: the colour at a point of a screenshot, as RRGGBB.
pixel() { convert "$1" -format "%[hex:p{$2,$3}]" info: | cut -c1-6 | tr a-f A-F; }

# True when RRGGBB is a warm orange or yellow, as the hover ring is: red high, blue well below it.
warm() { (( 16#${1:0:2} >= 0xF0 && 16#${1:4:2} < 0xC0 )); }
