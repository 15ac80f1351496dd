#!/usr/bin/env bash
# Installs what the game needs (the Debian packages of
# scripts/packages/game.txt), builds the game, Pathsweep and data/ into
# build/ (or $VORN_BUILD_DIR) and starts the game there, where its data/
# directory lives. The tests and benchmarks are left to scripts/test.sh.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install_packages.sh game

build_dir="${VORN_BUILD_DIR:-build}"
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORN_TESTS=OFF >/dev/null
cmake --build "$build_dir" -j "$(nproc)" --target Vorn01 Pathsweep content
cd "$build_dir"
exec ./frame/Vorn01
