#!/usr/bin/env bash
# Sets up, builds and runs the whole test suite. VORN_CTEST_EXCLUDE, when
# set, is a regular expression of tests to leave out.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh "$@"
exclude=()
if [ -n "${VORN_CTEST_EXCLUDE:-}" ]; then
  exclude=(-E "$VORN_CTEST_EXCLUDE")
fi
ctest --test-dir "${VORN_BUILD_DIR:-build}" --output-on-failure -j "$(nproc)" "${exclude[@]}"
