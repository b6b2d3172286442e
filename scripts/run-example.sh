#!/usr/bin/env bash
# Installs what the build needs, builds, and starts the program on the bundled example project.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
exec build/app/quintara examples/microstrip
