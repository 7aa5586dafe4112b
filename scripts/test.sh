#!/usr/bin/env bash
# Builds the project and runs every test in each configuration: the normal one (warnings as
# errors), the AddressSanitizer/UndefinedBehaviorSanitizer one and the shipping one (the print
# facility discarded). Pass preset names to run only those, e.g. `scripts/test.sh ci`.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

presets=("$@")
[ ${#presets[@]} -gt 0 ] || presets=(ci asan shipping)
for preset in "${presets[@]}"; do
  echo "=== ${preset} ==="
  cmake --workflow --preset "${preset}"
done
