# The front door. Each target installs the packages it lacks, configures, builds and runs.

JOBS ?= $(shell nproc)

BUILD_PACKAGES := cmake ninja-build g++ libpugixml-dev libdeflate-dev libre2-dev
TEST_PACKAGES := $(BUILD_PACKAGES) clang libclang-rt-dev llvm libgtest-dev libgmock-dev zlib1g-dev
LINT_PACKAGES := $(TEST_PACKAGES) clang-format clang-tidy

SOURCES = $(shell find $(wildcard platform interfaces suite module examples bench tests) -name '*.h' -o -name '*.cpp')

.PHONY: example test lint format clean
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

lint:
	@tools/need-packages $(LINT_PACKAGES)
	@clang-format --dry-run --Werror $(SOURCES)
	cmake --preset test
	run-clang-tidy -quiet -j $(JOBS) -p build/test

format:
	@tools/need-packages clang-format
	@clang-format -i $(SOURCES)

clean:
	rm -rf build
