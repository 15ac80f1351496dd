#!/usr/bin/env bash
# Installs what the game, its tests, fuzzing and benchmarks need (the Debian
# packages of scripts/packages/game.txt and tests.txt), then configures and
# builds everything, data/ included, into build/ (or $VORN_BUILD_DIR).
# Arguments are passed to cmake's configure step.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install_packages.sh game tests

build_dir="${VORN_BUILD_DIR:-build}"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORN_TESTS=ON "$@" >/dev/null
cmake --build "$build_dir" -j "$(nproc)"
