#!/usr/bin/env bash
# Builds the parameter-reader fuzz target with clang (ASan + UBSan) and runs it for a bounded
# time ($FUZZ_SECONDS, default 60) on a copy of the seed corpus; any finding fails.
set -euo pipefail
cd "$(dirname "$0")/.."
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DQUINTARA_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz -j"$(nproc)"
corpus="$(mktemp -d)"
trap 'rm -rf "$corpus"' EXIT
cp fuzz/corpus/* "$corpus"/
build-fuzz/fuzz/readpar_fuzz -max_total_time="${FUZZ_SECONDS:-60}" -max_len=65536 -timeout=10 \
  -artifact_prefix=build-fuzz/ "$corpus"
