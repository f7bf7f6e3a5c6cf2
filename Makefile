# The two commands of the README: `make play` builds and starts the game, `make test` builds
# and runs every test. Both install what the machine lacks first.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: deps configure build play headless test bench clean

deps:
	bash scripts/install-deps.sh

configure:
	cmake -S . -B $(BUILD) -G Ninja

build: configure
	cmake --build $(BUILD) -j $(JOBS)

play: deps build
	./$(BUILD)/parvello

test: deps build
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

bench: build
	for b in $(BUILD)/bench/bench_*; do $$b; done

clean:
	rm -rf $(BUILD)
