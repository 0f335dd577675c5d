#!/usr/bin/env bash
# Sets up, builds and runs every test.
#   ./test.sh             the plain build (RelWithDebInfo)
#   ./test.sh --sanitize  AddressSanitizer + UndefinedBehaviorSanitizer
# With CI=true it builds and tests the presets in PELKO_CI_PRESETS instead (default: "ci", the
# plain build at -O1 with line tables only), stopping at the first that fails.
# Arguments after -- go to ctest (for example: ./test.sh -- -R Preferences).
set -euo pipefail
cd "$(dirname "$0")"

presets=(default)
if [ "${CI:-}" = "true" ]; then
  read -r -a presets <<<"${PELKO_CI_PRESETS:-${PELKO_CI_PRESET:-ci}}"
fi
ctest_args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --sanitize) presets=(sanitize) ;;
    --) shift; ctest_args=("$@"); break ;;
    *) echo "test.sh: unknown option $1" >&2; exit 2 ;;
  esac
  shift
done
if [ ${#presets[@]} -eq 0 ]; then
  echo "test.sh: PELKO_CI_PRESETS names no preset" >&2
  exit 2
fi

scripts/setup-deps
jobs=$(nproc 2>/dev/null || echo 2)
for preset in "${presets[@]}"; do
  echo "test.sh: building and testing the $preset preset" >&2
  scripts/build "$preset"
  ctest --preset "$preset" -j "$jobs" "${ctest_args[@]}"
done
