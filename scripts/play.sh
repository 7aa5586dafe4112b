#!/usr/bin/env bash
# Builds the runner and plays a level: `scripts/play.sh [bookplay options] [LEVEL]`.
# Without a level it plays the sample tour of what is built.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default --target bookplay >/dev/null
exec build/default/runner/bookplay "$@"
