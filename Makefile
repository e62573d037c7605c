# SPDX-License-Identifier: MIT
# The two everyday commands: `make run` and `make test`; `make package` makes
# the Debian package, `make windows` the Windows zip and installer. Each
# installs only the Debian packages it needs. `make test` runs the Linux
# suite and then the Windows one under Wine (WINDOWS=off leaves it out).
BUILD ?= build
WINDOWS_BUILD ?= build-windows
WINDOWS ?= on
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
WINDOWS_CMAKE_FLAGS ?=
ifeq ($(CI),true)
override CMAKE_FLAGS += -DTESSALINE_WERROR=ON
override WINDOWS_CMAKE_FLAGS += -DTESSALINE_WERROR=ON
endif

.PHONY: all deps build run test test-linux test-windows windows package format clean

all: build

# What `deps` installs: building and running, plus what the goals given add.
# The tests (and the benchmark tools) are configured only for `make test`, so
# the other goals need none of the test tools.
DEPS_FOR := $(sort $(filter test package,$(patsubst test-%,test,$(MAKECMDGOALS))))
TESTING := $(if $(filter test test-linux,$(MAKECMDGOALS)),ON,OFF)

deps:
	@scripts/install-deps $(DEPS_FOR)

build: deps
	cmake -S . -B $(BUILD) -DBUILD_TESTING=$(TESTING) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@scripts/run-picker $(BUILD)

test: test-linux
ifneq ($(WINDOWS),off)
	@$(MAKE) --no-print-directory test-windows
endif

test-linux: build
	cd $(BUILD) && ctest --output-on-failure --no-tests=error -j $(JOBS)

# The Windows program and its tests, run under Wine in the build's own Wine
# prefix, whose server is waited for so that nothing is left running. Wine
# now and then loses a test program at its start when many start at once (it
# ends at once, having printed nothing): a test that fails runs once more,
# and one that fails twice fails.
test-windows:
	CMAKE_FLAGS="$(WINDOWS_CMAKE_FLAGS)" JOBS=$(JOBS) scripts/windows-build --tests $(WINDOWS_BUILD)
	$(WINDOWS_BUILD)/wine-run --prefix
	cd $(WINDOWS_BUILD) && ctest --output-on-failure --no-tests=error --repeat until-pass:2 -j $(JOBS); \
	  status=$$?; ./wine-run --wait; exit $$status

windows:
	CMAKE_FLAGS="$(WINDOWS_CMAKE_FLAGS)" JOBS=$(JOBS) scripts/windows-build $(WINDOWS_BUILD)

package: build
	cmake --build $(BUILD) --target package

# Formats the C++ files as .clang-format says; CI refuses a tree that is not.
format:
	@scripts/check-tree --fix

clean:
	rm -rf $(BUILD) $(WINDOWS_BUILD)
