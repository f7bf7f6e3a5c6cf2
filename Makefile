# The two commands of the README: `make play` builds and starts the game, `make test` builds
# and runs every test. Both install what the machine lacks first.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: deps configure build play headless test bench sanitize fuzz clean

deps:
	bash scripts/install-deps.sh

# Extra cmake settings, e.g. CMAKE_FLAGS=-DPARVELLO_WERROR=ON (as CI builds).
CMAKE_FLAGS ?=

configure:
	cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS)

build: configure
	cmake --build $(BUILD) -j $(JOBS)

play: deps build
	./$(BUILD)/parvello

test: deps build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

bench: build
	for b in $(BUILD)/bench/bench_*; do $$b; done

# Unit tests and driver scripts under AddressSanitizer and UndefinedBehaviorSanitizer.
sanitize: deps
	cmake -S . -B build-sanitize -G Ninja -DPARVELLO_SANITIZE=ON -DPARVELLO_BENCH=OFF
	cmake --build build-sanitize -j $(JOBS)
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitize/lsan.supp \
	ctest --test-dir build-sanitize --output-on-failure -j $(JOBS)

# Every fuzz target for FUZZ_SECONDS each (libFuzzer, clang).
FUZZ_SECONDS ?= 20
fuzz: deps
	CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DPARVELLO_FUZZ=ON -DPARVELLO_BENCH=OFF
	cmake --build build-fuzz -j $(JOBS) --target fuzz_all
	bash scripts/fuzz.sh build-fuzz $(FUZZ_SECONDS)

clean:
	rm -rf $(BUILD) build-sanitize build-fuzz
