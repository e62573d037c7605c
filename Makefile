# SPDX-License-Identifier: MIT
# The two everyday commands: `make run` and `make test`; `make package` makes
# the Debian package. Each installs only the Debian packages it needs.
BUILD ?= build
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?=
ifeq ($(CI),true)
override CMAKE_FLAGS += -DTESSALINE_WERROR=ON
endif

.PHONY: all deps build run test package format clean

all: build

# What `deps` installs: building and running, plus what the goals given add.
# The tests (and the benchmark tools) are configured only for `make test`, so
# the other goals need none of the test tools.
DEPS_FOR := $(filter test package,$(MAKECMDGOALS))
TESTING := $(if $(filter test,$(MAKECMDGOALS)),ON,OFF)

deps:
	@scripts/install-deps $(DEPS_FOR)

build: deps
	cmake -S . -B $(BUILD) -DBUILD_TESTING=$(TESTING) $(CMAKE_FLAGS)
	cmake --build $(BUILD) -j $(JOBS)

run: build
	@scripts/run-picker $(BUILD)

test: build
	cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

package: build
	cmake --build $(BUILD) --target package

# Formats the C++ files as .clang-format says; CI refuses a tree that is not.
format:
	@scripts/check-tree --fix

clean:
	rm -rf $(BUILD)
