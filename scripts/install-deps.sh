#!/usr/bin/env bash
# Installs, from Debian's packages, everything the build, the tests, the fuzz run and the
# program need: compilers and CMake, GoogleTest, Google Benchmark, clang with libFuzzer, Qt 6 with
# Qt Charts (whose CMake files need the OpenGL ones), and the dialogs' font (Liberation Sans; the
# dialog units are measured from it).
set -euo pipefail
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends \
  build-essential cmake ninja-build pkg-config \
  libgtest-dev libgmock-dev libbenchmark-dev \
  clang libclang-rt-14-dev \
  qt6-base-dev libgl-dev qt6-charts-dev libqt6opengl6-dev \
  fonts-liberation2 \
  xvfb xauth >/dev/null
