# The README's two commands are `make run` and `make test`; the rest serve maintainers.
JOBS ?= $(shell nproc)

.PHONY: deps run test e2e sheet bench asan package release debug

deps:
	@bash tools/install-deps.sh

release: deps
	cmake --preset release
	cmake --build --preset release

debug: deps
	cmake --preset debug
	cmake --build --preset debug

# Builds a release build and starts the game.
run: release
	./build/release/app/mirthwick

# The whole suite, the end-to-end tests on their own X servers included.
test: debug
	ctest --preset debug --parallel $(JOBS)

e2e: debug
	ctest --preset debug --parallel $(JOBS) -L e2e

# Every benchmark in bench/, on a release build, as one table of ratios.
bench: release
	cmake --build --preset release --target bench

# A Debian package of the release build, in build/release.
package: release
	cd build/release && cpack

# Contact sheets of every picture and of composed faces, in build/release.
sheet: release
	cmake --build --preset release --target sheet

# The whole suite under AddressSanitizer and UndefinedBehaviorSanitizer.
asan: deps
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan --parallel $(JOBS)
