# SPDX-License-Identifier: GPL-3.0-or-later
# The README's two commands are `make run` and `make test`; the rest serve maintainers.
JOBS ?= $(shell nproc)

.PHONY: deps run test e2e sheet bench asan package release debug screenshot

deps:
	@bash tools/install-deps.sh

# The release build holds the game alone: no test, no benchmark (BUILD_TESTING is off there).
release: deps
	cmake --preset release
	cmake --build --preset release

debug: deps
	cmake --preset debug
	cmake --build --preset debug

# Builds the game and only what it needs, and starts it.
run: deps
	cmake --preset release
	cmake --build --preset release --target mirthwick
	./build/release/app/mirthwick

# Builds everything, then runs the whole suite, the end-to-end tests on their own X servers included.
test: debug
	ctest --preset debug --parallel $(JOBS)

e2e: debug
	ctest --preset debug --parallel $(JOBS) -L e2e

# Every benchmark in bench/, on a release build of their own (build/bench), as one table of ratios.
bench: deps
	cmake --preset bench
	cmake --build --preset bench --target bench

# A Debian package of the release build, in build/release.
package: release
	cd build/release && cpack

# Contact sheets of every picture and of composed faces, in build/release.
sheet: deps
	cmake --preset release
	cmake --build --preset release --target sheet

# The README's screenshot, packaging/screenshot.png, made anew from the real program.
screenshot: deps
	cmake --preset release
	cmake --build --preset release --target mirthwick facereader
	bash tools/readme-screenshot.sh build/release/app/mirthwick \
	  build/release/tools/facereader/facereader packaging/screenshot.png

# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer (the valgrind run aside).
asan: deps
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan --parallel $(JOBS)
