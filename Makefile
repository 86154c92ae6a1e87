# The front door. Each target installs the packages it lacks, configures, builds and runs.

JOBS ?= $(shell nproc)
FUZZ_SECONDS ?= 60
BENCH_FILTER ?= .

BUILD_PACKAGES := cmake ninja-build g++ libpugixml-dev libdeflate-dev libre2-dev
TEST_PACKAGES := $(BUILD_PACKAGES) clang libclang-rt-dev llvm libgtest-dev libgmock-dev zlib1g-dev
LINT_PACKAGES := $(TEST_PACKAGES) libbenchmark-dev clang-format clang-tidy g++-mingw-w64-x86-64-posix

SOURCES = $(shell find $(wildcard platform interfaces suite module examples bench tests) -name '*.h' -o -name '*.cpp')

# The module is meant for 64-bit Windows too, where wchar_t has 16 bits and long 32.
WINDOWS_SYNTAX_CHECK := x86_64-w64-mingw32-g++-posix -fsyntax-only -std=c++20 -I. -DZEK_BUILDING_MODULE \
	-Wall -Wextra -Wpedantic -Werror -Wno-unused-parameter -Wno-missing-field-initializers

.PHONY: example test bench fuzz lint format clean
.NOTPARALLEL:

example:
	@tools/need-packages $(BUILD_PACKAGES)
	cmake --preset release
	cmake --build --preset release -j $(JOBS) --target bracket_example
	build/release/bin/bracket_example build/example

test:
	@tools/need-packages $(TEST_PACKAGES)
	cmake --preset test
	cmake --build --preset test -j $(JOBS)
	ctest --preset test -j $(JOBS)

bench:
	@tools/need-packages $(BUILD_PACKAGES) libbenchmark-dev
	cmake --preset release -DZEK_BUILD_BENCH=ON
	cmake --build --preset release -j $(JOBS) --target benchmarks
	@mkdir -p build/bench
	build/release/bin/benchmarks --benchmark_filter='$(value BENCH_FILTER)' --benchmark_out=build/bench/results.json

fuzz:
	@tools/need-packages $(TEST_PACKAGES)
	cmake --preset fuzz
	cmake --build --preset fuzz -j $(JOBS)
	tests/fuzz/run build/fuzz $(FUZZ_SECONDS)

lint:
	@tools/need-packages $(LINT_PACKAGES)
	@clang-format --dry-run --Werror $(SOURCES)
	@tools/check-boundaries module
	cmake --preset test -DZEK_BUILD_BENCH=ON
	run-clang-tidy -quiet -j $(JOBS) -p build/test > build/clang-tidy.log 2>&1 || { grep -v '^clang-tidy\|warnings generated' build/clang-tidy.log; false; }
	find module -name '*.cpp' | xargs -P $(JOBS) -n 4 $(WINDOWS_SYNTAX_CHECK)

format:
	@tools/need-packages clang-format
	@clang-format -i $(SOURCES)

clean:
	rm -rf build
