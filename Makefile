# The two commands of the README: `make run` and `make test`.
BUILD_DIR ?= build
RUN_DIR   ?= $(BUILD_DIR)/run
JOBS      ?= $(shell nproc)

.PHONY: all deps configure build run test test-windows-core package windows windows-deps test-windows test-windows-exe screenshots bench fuzz fuzz-setting fuzz-bank fuzz-plan format format-check sanitize clean

all: build

deps:
	@bash scripts/install-deps

configure: deps
	@cmake -S . -B $(BUILD_DIR) -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null

build: configure
	@cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	@bash scripts/run-zicalc $(BUILD_DIR)/zicalc $(RUN_DIR)

test: build
	@cd $(BUILD_DIR) && ctest --output-on-failure -j $(JOBS)

# Core and its tests cross-built for 64-bit Windows (no Qt) and run under Wine, in a tree of their
# own with a Wine prefix of its own inside it.
WINDOWS_CORE_DIR ?= build-windows-core
test-windows-core:
	@bash scripts/install-deps windows
	@cmake -S . -B $(WINDOWS_CORE_DIR) -DCMAKE_TOOLCHAIN_FILE=cmake/toolchain-mingw-w64.cmake \
		-DZICALC_CORE_ONLY=ON -DCMAKE_BUILD_TYPE=Release >/dev/null
	@cmake --build $(WINDOWS_CORE_DIR) -j $(JOBS) --target zicalc_core_tests
	@cd $(WINDOWS_CORE_DIR) && ctest --output-on-failure

# The Debian package, in $(BUILD_DIR)/package/.
package: build
	@cd $(BUILD_DIR) && cpack -G DEB -B package

# One PNG per window and page at scale 1 and 2, in $(BUILD_DIR)/screenshots/.
screenshots: build
	@for scale in 1 2; do \
	  QT_QPA_PLATFORM=offscreen QT_FONT_DPI=96 QT_SCALE_FACTOR=$$scale \
	    $(BUILD_DIR)/tests/zicalc_screenshots $(BUILD_DIR)/screenshots/scale$$scale || exit 1; \
	done

# Start-up time, memory and idle wake-ups against a minimal Qt program (bench/README.md).
bench: build
	@cmake --build $(BUILD_DIR) -j $(JOBS) --target bench_programs
	@bash bench/run $(BUILD_DIR)

# The file readers under libFuzzer (clang), each for a bounded time; not part of `make test`.
fuzz: fuzz-setting fuzz-bank fuzz-plan

# The setting.ini reader, for FUZZ_SECONDS (default 300).
FUZZ_DIR     ?= build-fuzz
FUZZ_SECONDS ?= 300
fuzz-setting:
	@bash scripts/install-deps clang
	@cmake -S fuzz -B $(FUZZ_DIR) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(FUZZ_DIR) -j $(JOBS) --target setting_file_fuzz
	@mkdir -p $(FUZZ_DIR)/corpus
	@$(FUZZ_DIR)/setting_file_fuzz -max_total_time=$(FUZZ_SECONDS) -print_final_stats=1 \
		-artifact_prefix=$(FUZZ_DIR)/ $(FUZZ_DIR)/corpus fuzz/corpus/setting

# The pet plan code reader, for FUZZ_SECONDS (default 300).
fuzz-plan:
	@bash scripts/install-deps clang
	@cmake -S fuzz -B $(FUZZ_DIR) -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
	@cmake --build $(FUZZ_DIR) -j $(JOBS) --target pet_plan_code_fuzz
	@mkdir -p $(FUZZ_DIR)/corpus-plan
	@$(FUZZ_DIR)/pet_plan_code_fuzz -max_total_time=$(FUZZ_SECONDS) -max_len=512 -print_final_stats=1 \
		-artifact_prefix=$(FUZZ_DIR)/ $(FUZZ_DIR)/corpus-plan fuzz/corpus/plan

# The question bank reader, for FUZZ_SECONDS (default 60) or FUZZ_RUNS executions.
fuzz-bank:
	@bash scripts/run-fuzz

format:
	@git ls-files '*.cpp' '*.h' | xargs clang-format -i

# Fails when a file is not formatted as .clang-format says.
format-check: deps
	@git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror

# Core and its tests under the address and undefined-behaviour sanitizers, in their own build tree.
SANITIZE_DIR ?= build-sanitize
sanitize: deps
	@cmake -S . -B $(SANITIZE_DIR) -DCMAKE_BUILD_TYPE=Debug -DZICALC_SANITIZE=ON >/dev/null
	@cmake --build $(SANITIZE_DIR) -j $(JOBS) --target zicalc_core_tests
	@cd $(SANITIZE_DIR) && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
		UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ctest -L core -j $(JOBS) --output-on-failure

# Windows: zicalc.exe cross-built against a static Qt, packed as
# $(BUILD_DIR)/windows/zicalc-<version>-win64.zip. The first run builds Qt, Tesseract and
# Leptonica for Windows into the user's cache folder (scripts/build-windows-deps); see README.md.
WINDOWS_DIR ?= $(BUILD_DIR)/windows
windows-deps:
	@bash scripts/build-windows-deps
windows:
	@bash scripts/build-windows $(WINDOWS_DIR)

# The core tests under Wine (test-windows-core), then the real zicalc.exe from the zip under Wine
# in the private desktop.
test-windows: test-windows-core test-windows-exe
test-windows-exe: windows
	@bash tests/windows/single_instance.sh $(WINDOWS_DIR)/cmake/tests/windows/single_instance_probe.exe \
		$(WINDOWS_DIR)/cmake/tests/windows/foreign_client.exe $(WINDOWS_DIR)/wine-single-instance
	@bash scripts/with-desktop bash tests/windows/exe_smoke.sh $(WINDOWS_DIR)

# Keeps the run directory: it holds the user's question bank and clock calibration.
clean:
	@if [ -d $(BUILD_DIR) ]; then find $(BUILD_DIR) -mindepth 1 -maxdepth 1 ! -name run -exec rm -rf {} +; fi
