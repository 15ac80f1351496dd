#!/usr/bin/env bash
# Sets up, builds and starts the game. The game runs in the build folder,
# where its data/ directory lives.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/setup.sh
cd "${VORN_BUILD_DIR:-build}"
exec ./frame/Vorn01
