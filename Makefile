# The two commands a new user types: `make run` and `make test`.
BUILD      ?= build
TEST_BUILD ?= build-test
BENCH_BUILD ?= build-bench
FUZZ_BUILD ?= build-fuzz
PACKAGE_BUILD ?= build-package
JOBS       ?= $(shell nproc)
GENERATOR  := -G Ninja

.PHONY: run test bench fuzz deb deps test-deps package-deps build clean

# What building and running need; the tests and the package add their own.
deps:
	@scripts/install-deps
test-deps:
	@scripts/install-deps --test
package-deps:
	@scripts/install-deps --package

build: deps
	@cmake -S . -B $(BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTIK_TESTS=OFF >/dev/null
	@cmake --build $(BUILD) -j $(JOBS)

run: build
	@scripts/run-example $(BUILD)

test: test-deps
	@cmake -S . -B $(TEST_BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=Debug -DVANTIK_SANITIZE=ON >/dev/null
	@cmake --build $(TEST_BUILD) -j $(JOBS)
	@cd $(TEST_BUILD) && ctest --output-on-failure -j $(JOBS)

bench: test-deps
	@cmake -S . -B $(BENCH_BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=Release -DVANTIK_TESTS=OFF -DVANTIK_BENCH=ON >/dev/null
	@cmake --build $(BENCH_BUILD) -j $(JOBS)
	@for b in $(BENCH_BUILD)/bench/bench_*; do [ -f "$$b" ] && [ -x "$$b" ] || continue; echo "== $$b"; $$b; done
	@echo "== bench/check_memory.sh"; bench/check_memory.sh $(BENCH_BUILD)/cli/vantik2-cli
	@echo "== bench/search_memory.sh"; bench/search_memory.sh $(BENCH_BUILD)/cli/vantik2-cli
	@echo "== bench/export_memory.sh"; bench/export_memory.sh $(BENCH_BUILD)/cli/vantik2-cli
	@echo "== bench/open_memory.sh"; bench/open_memory.sh $(BENCH_BUILD)/vantik2
	@echo "== start-up to first paint, on a display server (what users see)"; \
	  QT_QPA_PLATFORM=xcb xvfb-run -a -s '-screen 0 1280x800x24' bench/startup-figures $(BENCH_BUILD)
	@echo "== start-up to first paint, on Qt's offscreen platform (for reference)"; bench/startup-figures $(BENCH_BUILD)

fuzz: test-deps
	@CXX=clang++ cmake -S . -B $(FUZZ_BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTIK_TESTS=OFF -DVANTIK_FUZZ=ON \
	  -DCMAKE_CXX_FLAGS='-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=all' >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS) --target fuzzers
	@scripts/run-fuzz $(FUZZ_BUILD) $${FUZZ_SECONDS:-60}

# The Debian package of a release build, in $(PACKAGE_BUILD).
deb: package-deps
	@cmake -S . -B $(PACKAGE_BUILD) $(GENERATOR) -DCMAKE_BUILD_TYPE=Release -DVANTIK_TESTS=OFF >/dev/null
	@cmake --build $(PACKAGE_BUILD) -j $(JOBS)
	@cd $(PACKAGE_BUILD) && cpack -G DEB >/dev/null
	@ls $(PACKAGE_BUILD)/*.deb

clean:
	rm -rf $(BUILD) $(TEST_BUILD) $(BENCH_BUILD) $(FUZZ_BUILD) $(PACKAGE_BUILD)
