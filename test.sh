#!/usr/bin/env bash
# Sets up, builds and runs every test.
#   ./test.sh             the plain build (RelWithDebInfo)
#   ./test.sh --sanitize  AddressSanitizer + UndefinedBehaviorSanitizer
# Arguments after -- go to ctest (for example: ./test.sh -- -R Preferences).
set -euo pipefail
cd "$(dirname "$0")"

preset=default
if [ "${CI:-}" = "true" ]; then
  preset=${PELKO_CI_PRESET:-default}
fi
ctest_args=()
while [ $# -gt 0 ]; do
  case "$1" in
    --sanitize) preset=sanitize ;;
    --) shift; ctest_args=("$@"); break ;;
    *) echo "test.sh: unknown option $1" >&2; exit 2 ;;
  esac
  shift
done

scripts/setup-deps
scripts/build "$preset"
jobs=$(nproc 2>/dev/null || echo 2)
ctest --preset "$preset" -j "$jobs" "${ctest_args[@]}"
