# The front door. Every target first installs the Debian packages that are missing.

JOBS ?= $(shell nproc)
SOURCES = $(shell find src tests bench -name '*.h' -o -name '*.cpp')

.PHONY: run build test bench test-clang test-asan test-tsan screenshots format check-format check-layers tidy packages clean

run: build
	build/release/tow-puzzle $(ARGS)

build: build/release/build.ninja
	cmake --build build/release -j $(JOBS) --target tow-puzzle kesto-example

test: build/release/build.ninja
	cmake --build build/release -j $(JOBS)
	ctest --preset release -j $(JOBS)

# The same tests built by clang, and under the sanitizers.
test-clang test-asan test-tsan: test-%: build/%/build.ninja
	cmake --build --preset $* -j $(JOBS)
	ctest --preset $* -j $(JOBS)

bench: build/release/build.ninja
	cmake --build build/release -j $(JOBS) --target kesto-bench
	build/release/kesto-bench $(ARGS)

screenshots: build
	scripts/take-screenshots

format: packages
	@clang-format -i $(SOURCES)

check-format: packages
	@clang-format --dry-run --Werror $(SOURCES)

# Includes point down the layers, and the top folders of src/ never need each other both ways.
check-layers: packages
	@scripts/check-layers

tidy: packages
	cmake --preset tidy
	cmake --build build/tidy --target generated-sources
	run-clang-tidy -quiet -j $(JOBS) -p build/tidy '$(CURDIR)/src/'

build/%/build.ninja: | packages
	cmake --preset $*

packages:
	@scripts/install-packages

clean:
	rm -rf build
