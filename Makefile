# SPDX-License-Identifier: GPL-3.0-or-later
# The README's two commands are `make run` and `make test`; the rest serve maintainers.
JOBS ?= $(shell nproc)
# Every build takes its date from debian/changelog, not from the clock: the resource compiler
# stores it as the date of each compiled picture, and dh sets the same for the Debian package.
# (dpkg-parsechangelog comes with the player's packages; before they are in, nothing is built.)
export SOURCE_DATE_EPOCH ?= $(shell dpkg-parsechangelog -l debian/changelog -STimestamp 2>/dev/null)
# Where `make screenshot` writes; SCREENSHOT=packaging/screenshot.png replaces the README's picture.
SCREENSHOT ?= build/release/screenshot.png

.PHONY: deps deps-player run test e2e sheet bench asan package reproducible release debug screenshot clazy

# What the game needs to build and run, and what the test suite needs on top.
deps-player:
	@bash tools/install-deps.sh player
deps:
	@bash tools/install-deps.sh test

# The release build holds the game alone: no test, no benchmark (BUILD_TESTING is off there).
release: deps-player
	cmake --preset release
	cmake --build --preset release

debug: deps
	cmake --preset debug
	cmake --build --preset debug

# Builds the game and only what it needs, and starts it.
run: deps-player
	cmake --preset release
	cmake --build --preset release --target mirthwick
	./build/release/app/mirthwick

# Builds everything, then runs the whole suite, the end-to-end tests on their own X servers included.
test: debug
	ctest --preset debug --parallel $(JOBS)

e2e: debug
	ctest --preset debug --parallel $(JOBS) -L e2e

# Every benchmark in bench/, on a release build of their own (build/bench), as one table of ratios:
# the table alone on stdout, the build and each benchmark's own lines on stderr.
bench: deps
	@cmake --preset bench >&2
	@cmake --build --preset bench --target bench_programs >&2
	@bash bench/run-all.sh build/bench/bench/benches.tsv

# The Debian package as a distribution builds it (dpkg-buildpackage, from the files a clean clone
# holds), with its -dbgsym package and lintian's verdict, in build/package/.
package: deps
	bash tools/debian-build.sh build/package

# Builds the Debian package twice, in two folders, and compares the packages byte for byte.
reproducible: deps
	bash tools/debian-build.sh --twice build/reproducible

# Contact sheets of every picture and of composed faces, in build/release.
sheet: deps-player
	cmake --preset release
	cmake --build --preset release --target sheet

# The README's screenshot, made anew from the real program, in $(SCREENSHOT).
screenshot: deps
	cmake --preset release
	cmake --build --preset release --target mirthwick facereader
	bash tools/readme-screenshot.sh build/release/app/mirthwick \
	  build/release/tools/facereader/facereader $(SCREENSHOT)

# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer (the valgrind run aside).
asan: deps
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan --parallel $(JOBS)

# Qt's checker, clazy, over the game's, the tools' and the tests' sources; fails on any finding
# that tools/clazy-accepted.txt does not list with its reason. It reads the sources moc writes,
# so the tree is built first. `make test` runs it too (ctest -L lint).
clazy: debug
	bash tools/clazy.sh build/debug $(JOBS)
