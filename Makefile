# Thin wrapper over CMake: `make run`, `make test`, `make build`.
# `make test` runs every test twice: in the normal build and in a build with
# AddressSanitizer and UBSan (build-sanitize/).
BUILD_DIR ?= build
SANITIZE_DIR ?= build-sanitize
JOBS ?= $(shell nproc)
CTEST = QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel $(JOBS)
# The trees the tests build fail on a compiler warning; a tree only `make run`
# configured does not. Given, WERROR=ON or OFF is what every tree takes.
WERROR_FLAG = $(if $(WERROR),-DLUMIKADO_WERROR=$(WERROR))

.PHONY: deps configure build run test test-plain test-sanitize release soak bench orca-session package fuzz translations screenshots clean

test test-plain test-sanitize release fuzz: WERROR ?= ON

deps:
	bash scripts/install-deps.sh

# The benchmarks are built with the rest, so that `make bench` cannot rot unseen.
configure: deps
	cmake -S . -B $(BUILD_DIR) -DLUMIKADO_BENCHMARKS=ON $(WERROR_FLAG)

build: configure
	cmake --build $(BUILD_DIR) --parallel $(JOBS)

run: build
	$(BUILD_DIR)/window/lumikado

test: test-plain test-sanitize

test-plain: build
	cd $(BUILD_DIR) && $(CTEST)

test-sanitize: deps
	cmake -S . -B $(SANITIZE_DIR) -DLUMIKADO_SANITIZE=ON $(WERROR_FLAG)
	cmake --build $(SANITIZE_DIR) --parallel $(JOBS)
	cd $(SANITIZE_DIR) && $(CTEST)

# The program as a user's `cmake -DCMAKE_BUILD_TYPE=Release` builds it, at
# -O3, where the compiler warns of things the other trees never show it.
RELEASE_DIR ?= build-release
release: deps
	cmake -S . -B $(RELEASE_DIR) -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF $(WERROR_FLAG)
	cmake --build $(RELEASE_DIR) --parallel $(JOBS)

# Adds the sources' new texts to every catalogue in translations/, as
# unfinished, and drops those no longer there.
translations: configure
	cmake --build $(BUILD_DIR) --target update_translations

# The README's and the metainfo's images, made by the program on a virtual display.
screenshots: build
	bash scripts/screenshots.sh $(BUILD_DIR)/window/lumikado $(BUILD_DIR)/tests/grab_window docs

# Ten million random events through the real widgets (about 20 minutes).
soak: build
	QT_QPA_PLATFORM=offscreen LUMIKADO_EVENTS=10000000 QTEST_FUNCTION_TIMEOUT=7200000 \
		$(BUILD_DIR)/tests/window_random_play randomPlayKeepsTheRules

# A Debian package of the program in $(PACKAGE_DIR)/, e.g. lumikado_1.0.0_amd64.deb:
# built with the distribution's flags (hardening on), without the tests, and
# installing only what building it needs.
PACKAGE_DIR ?= build-package
package:
	bash scripts/install-deps.sh package
	export DEB_BUILD_MAINT_OPTIONS=hardening=+all && \
	CXXFLAGS="$$(dpkg-buildflags --get CPPFLAGS) $$(dpkg-buildflags --get CXXFLAGS)" \
	LDFLAGS="$$(dpkg-buildflags --get LDFLAGS)" \
	cmake -S . -B $(PACKAGE_DIR) -DCMAKE_BUILD_TYPE=None -DBUILD_TESTING=OFF -DLUMIKADO_PACKAGE=ON
	cmake --build $(PACKAGE_DIR) --parallel $(JOBS)
	cd $(PACKAGE_DIR) && cpack -G DEB
	lintian --fail-on warning --pedantic -I $(PACKAGE_DIR)/lumikado_*.deb

# The libFuzzer targets, over raw boards, typed puzzle codes and the kept
# files, with clang, for FUZZ_SECONDS each. The kept files' start from a
# copy of the corpus, which libFuzzer adds to.
FUZZ_DIR ?= build-fuzz
FUZZ_SECONDS ?= 60
fuzz:
	bash scripts/install-deps.sh fuzz
	CXX=clang++ cmake -S . -B $(FUZZ_DIR) -DLUMIKADO_FUZZ=ON $(WERROR_FLAG)
	cmake --build $(FUZZ_DIR) --parallel $(JOBS)
	$(FUZZ_DIR)/tests/fuzz/fuzz_trace -max_total_time=$(FUZZ_SECONDS)
	$(FUZZ_DIR)/tests/fuzz/fuzz_puzzle_code -max_total_time=$(FUZZ_SECONDS)
	rm -rf $(FUZZ_DIR)/state_corpus && cp -r tests/fuzz/state_corpus $(FUZZ_DIR)/state_corpus
	$(FUZZ_DIR)/tests/fuzz/fuzz_state_file -max_total_time=$(FUZZ_SECONDS) $(FUZZ_DIR)/state_corpus

# Speed and memory; not part of the tests. See the README for the figures.
BENCH_DIR ?= build-bench
# Timings on a shared machine wander; the median of ten runs is reported.
BENCH_FLAGS ?= --benchmark_repetitions=10 --benchmark_report_aggregates_only=true
bench:
	bash scripts/install-deps.sh bench
	cmake -S . -B $(BENCH_DIR) -DLUMIKADO_BENCHMARKS=ON -DBUILD_TESTING=OFF
	cmake --build $(BENCH_DIR) --parallel $(JOBS)
	$(BENCH_DIR)/bench/bench_engine $(BENCH_FLAGS)
	$(BENCH_DIR)/bench/bench_placement $(BENCH_FLAGS)
	bash bench/startup.sh $(BENCH_DIR)

# A computer puzzle solved blind under Orca, in Japanese and in English, each
# key's time to Orca's first word printed.
orca-session: build
	bash scripts/install-deps.sh orca
	for language in ja en; do \
		LUMIKADO_LANGUAGE=$$language dbus-run-session --config-file=tests/support/session_bus.conf -- \
			/usr/bin/python3 bench/orca_session.py $(BUILD_DIR)/window/lumikado || exit 1; \
	done

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(RELEASE_DIR) $(BENCH_DIR) $(FUZZ_DIR) $(PACKAGE_DIR)
