#!/usr/bin/env bash
# Sets up, builds and starts Pelko. Arguments go to pelko, for example
#   ./run.sh --search "2+2"
# Set-up and build output go to standard error, so standard output holds only what Pelko prints.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup-deps >&2
scripts/build default
scripts/install-desktop-file build/default/src/pelko >&2
exec build/default/src/pelko "$@"
