#!/usr/bin/env bash
# Builds the project and runs every test: the normal configuration (warnings as
# errors) and the AddressSanitizer/UndefinedBehaviorSanitizer configuration.
# Pass preset names to run only those, e.g. `scripts/test.sh ci`.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

presets=("$@")
[ ${#presets[@]} -gt 0 ] || presets=(ci asan)
for preset in "${presets[@]}"; do
  echo "=== ${preset} ==="
  cmake --workflow --preset "${preset}"
done
