#!/usr/bin/env bash
# Builds the fuzz configuration (clang, libFuzzer, AddressSanitizer and UndefinedBehaviorSanitizer)
# and runs each fuzz target for a bounded time from its seed corpus and saved failures. A failure
# stops the run; its input is kept in build/fuzz/findings/ (add it to fuzz/regressions/TARGET/ once
# the fault is fixed, so that it replays as a test in the ordinary builds).
# FUZZ_SECONDS sets the time of each target (default 45).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh

seconds="${FUZZ_SECONDS:-45}"
cmake --preset fuzz
cmake --build --preset fuzz

findings=build/fuzz/findings
mkdir -p "$findings"
run_target() {
  local name=$1
  shift
  # New inputs go to a scratch directory; the ones in the repository are only read.
  local corpus
  corpus=$(mktemp -d)
  local seeds=()
  for dir in "fuzz/corpus/${name}" "fuzz/regressions/${name}"; do
    [ -d "${dir}" ] && seeds+=("${dir}")
  done
  echo "=== fuzz ${name} (${seconds} s) ==="
  "build/fuzz/fuzz/${name}_fuzzer" -max_total_time="${seconds}" -max_len=4096 -print_final_stats=1 \
    -artifact_prefix="${findings}/${name}-" "$@" "${corpus}" "${seeds[@]}"
  rm -rf "${corpus}"
}
run_target script_reader -timeout=30 -dict=fuzz/script_reader.dict
run_target reflected_call -timeout=60
