# Everyday commands: `make play` builds and starts the game, `make test` builds and runs every
# test (as CI does). Dependencies are Debian packages installed by scripts/install-deps: `make
# play` installs only what the game and the server need, `make test` everything. JOBS sets the
# parallel jobs of the build and of CTest.
BUILD ?= build
JOBS ?= $(shell nproc)
.PHONY: deps deps-play configure build test test-sanitize test-web web play play-web bench bench-server bench-server-scale bench-server-long fuzz install package

deps:
	scripts/install-deps all

deps-play:
	scripts/install-deps play

configure: deps
	cmake -S . -B $(BUILD) -G Ninja -DBV_REQUIRE_TESTS=ON

build: configure
	ninja -C $(BUILD) -j$(JOBS)

test: build
	ctest --test-dir $(BUILD) --output-on-failure -j$(JOBS) -LE web

# Every test again on a build with the address, undefined-behaviour and float-cast sanitizers
# (its own build folder); CI runs it after `make test`.
SANITIZE_BUILD ?= build-sanitize
test-sanitize: deps
	cmake -S . -B $(SANITIZE_BUILD) -G Ninja -DBV_SANITIZE=ON -DBV_REQUIRE_TESTS=ON
	ninja -C $(SANITIZE_BUILD) -j$(JOBS)
	ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j$(JOBS)

# The game in a window; pass options with ARGS="--seed 7". Only the game and the server are
# built. Without a server_url the pots and the global table are the machine's own, in the data
# folder; scripts/play starts a separate brightvault-server beside the game instead.
# A build folder made here is made for playing: optimised as the default build but without
# debug information, and with the common headers precompiled (BV_PCH).
PLAYED = brightvault brightvault-server
PLAY_CONFIG = -DCMAKE_BUILD_TYPE=Release "-DCMAKE_CXX_FLAGS_RELEASE=-O2 -DNDEBUG" -DBV_PCH=ON
play: deps-play
	cmake -S . -B $(BUILD) -G Ninja $(if $(wildcard $(BUILD)/CMakeCache.txt),,$(PLAY_CONFIG))
	ninja -C $(BUILD) -j$(JOBS) $(PLAYED)
	$(BUILD)/app/brightvault $(ARGS)

# The game for the browser in build-web/ (Debian's emscripten; the libraries built once from
# Debian's sources and kept in build-web/deps).
WEB_BUILD ?= build-web
web:
	scripts/build-web $(WEB_BUILD)

# A local game server on 127.0.0.1 serving the browser game at /play/; prints the address.
play-web: build web
	scripts/play-web $(BUILD) $(WEB_BUILD)

# The browser game in headless Chromium against the real server (not yet part of `make test`).
test-web: build web
	scripts/install-deps web
	ctest --test-dir $(BUILD) --output-on-failure -L web

# Every benchmark executable in $(BUILD)/bench, one after another.
bench: build
	@set -e; for b in $(BUILD)/bench/bench_*; do \
	  if [ -f "$$b" ] && [ -x "$$b" ]; then echo "== $$b"; "$$b"; fi; \
	done

# Load run of the game server on 127.0.0.1, md5 and hmac side by side: requests per second,
# latency, memory, nothing lost.
bench-server: deps
	server/bench/run.sh

# The scale run: one, two and four servers on one PostgreSQL beside one on SQLite, and the fault
# runs; requests per second, p99 and the books of each.
bench-server-scale: deps
	server/bench/scale.sh

# Ten minutes of signed posts to one server, p99 and memory per minute (not part of CI).
bench-server-long: deps
	server/bench/long.sh

# Every fuzz target built with clang, libFuzzer and sanitizers in build-fuzz/, each run for
# FUZZ_SECONDS (default 60); fails on any crash. CTest replays the seed corpora in every build.
FUZZ_SECONDS ?= 60
fuzz: deps
	FUZZ_SECONDS=$(FUZZ_SECONDS) scripts/fuzz

# Installs the game and the server under PREFIX (default /usr/local), into DESTDIR when given.
# The prefix only changes the unit, the settings file and the manual pages: nothing recompiles.
PREFIX ?= /usr/local
INSTALLED = brightvault brightvault-server packaging_files
install: deps-play
	cmake -S . -B $(BUILD) -G Ninja -DCMAKE_INSTALL_PREFIX=$(PREFIX)
	ninja -C $(BUILD) -j$(JOBS) $(INSTALLED)
	DESTDIR="$(DESTDIR)" cmake --install $(BUILD)

# The Debian packages brightvault and brightvault-server in $(BUILD)/packages, checked by
# lintian.
package: configure
	cmake -S . -B $(BUILD) -DCMAKE_INSTALL_PREFIX=/usr
	ninja -C $(BUILD) -j$(JOBS) $(INSTALLED)
	cd $(BUILD) && cpack
	lintian $(BUILD)/packages/*.deb || true
