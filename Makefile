# The two set-up commands: `make run` and `make test`.  Both install what is
# missing first (scripts/install-deps), then configure and build.

JOBS ?= $(shell nproc)
RELEASE_DIR := build/release
TEST_DIR := build/test
BENCH_DIR := build/bench
PROGRAM := $(RELEASE_DIR)/bin/hang-pindle

.PHONY: deps run build test bench clean

deps:
	@scripts/install-deps

build: deps
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
	cmake --build $(RELEASE_DIR) -j $(JOBS)

run: build
	@if [ -x $(PROGRAM) ]; then $(PROGRAM); else echo "The game window is not built yet: only the rules and the word list exist so far."; fi

test: deps
	cmake -S . -B $(TEST_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHANG_PINDLE_WERROR=ON
	cmake --build $(TEST_DIR) -j $(JOBS)
	cd $(TEST_DIR) && ctest --output-on-failure --no-tests=error -j $(JOBS)

bench: deps
	cmake -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DHANG_PINDLE_BENCHMARKS=ON
	cmake --build $(BENCH_DIR) -j $(JOBS)
	$(BENCH_DIR)/bench/word_list_bench

clean:
	rm -rf build
