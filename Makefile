# The two set-up commands: `make run` and `make test`.  Both install what is
# missing first (scripts/install-deps): `make run` only what building and
# playing need, `make test` what the tests add too.

JOBS ?= $(shell nproc)
RELEASE_DIR := build/release
TEST_DIR := build/test
BENCH_DIR := build/bench
PACKAGE_DIR := build/package
ASAN_DIR := build/asan
# Any AddressSanitizer, LeakSanitizer or UndefinedBehaviorSanitizer report
# fails its test; the suppressions name only faults outside this project.
SANITIZER_ENV := ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizers/lsan.supp:print_suppressions=0 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1:suppressions=$(CURDIR)/tests/sanitizers/ubsan.supp
PROGRAM := $(RELEASE_DIR)/bin/hang-pindle

.PHONY: run-deps test-deps run build test bench package clean

run-deps:
	@scripts/install-deps run

test-deps:
	@scripts/install-deps test

# The release build, as played and as packaged.
define release_build
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
	cmake --build $(RELEASE_DIR) -j $(JOBS)
endef

build: run-deps
	$(release_build)

run: build
	$(PROGRAM)

# Configure, build and run the whole suite in one build folder.
# $(1): the folder; $(2): more CMake options; $(3): the tests' environment.
define build_and_test
	cmake -S . -B $(1) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DHANG_PINDLE_WERROR=ON $(2)
	cmake --build $(1) -j $(JOBS)
	cd $(1) && env $(3) ctest --output-on-failure --no-tests=error -j $(JOBS)
endef

# The suite runs twice: as built for play, then under the sanitizers.
test: test-deps
	$(call build_and_test,$(TEST_DIR))
	$(call build_and_test,$(ASAN_DIR),-DHANG_PINDLE_SANITIZE=ON,$(SANITIZER_ENV))

bench: test-deps
	cmake -S . -B $(BENCH_DIR) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DHANG_PINDLE_BENCHMARKS=ON
	cmake --build $(BENCH_DIR) -j $(JOBS)
	$(BENCH_DIR)/bench/word_list_bench
	$(BENCH_DIR)/bench/built_in_lists_bench
	$(BENCH_DIR)/bench/level_switch_bench
	$(BENCH_DIR)/bench/topic_switch_bench
	$(BENCH_DIR)/bench/hostile_files_bench
	$(BENCH_DIR)/bench/dictionary_bench
	$(BENCH_DIR)/bench/record_bench
	$(BENCH_DIR)/bench/hand_over_bench
	bench/launch_to_splash.py $(BENCH_DIR)/bin/hang-pindle $(BENCH_DIR)/bench/minimal_window
	bench/main_window_memory.py $(BENCH_DIR)/bin/hang-pindle $(BENCH_DIR)/bench/minimal_window

# The Debian package of the release build, in $(PACKAGE_DIR).
package: test-deps
	$(release_build)
	rm -rf $(PACKAGE_DIR)
	cpack -G DEB --config $(RELEASE_DIR)/CPackConfig.cmake -B $(PACKAGE_DIR)
	rm -rf $(PACKAGE_DIR)/_CPack_Packages
	@echo "The package: $$(ls $(PACKAGE_DIR)/hang-pindle_*.deb)"

clean:
	rm -rf build
