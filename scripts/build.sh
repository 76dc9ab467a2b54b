#!/bin/bash
# Configures and builds one preset on all cores, through ccache where it is installed.
# Usage: build.sh PRESET TESTS [TARGET]...     where TESTS is ON or OFF
set -euo pipefail
cd "$(dirname "$0")/.."

preset=$1
settings=("-DDORAVEN_BUILD_TESTS=$2")
shift 2
if command -v ccache >/dev/null; then
    settings+=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    # Without these, ccache passes over every file that uses a precompiled header.
    export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS-pch_defines,time_macros}
fi

cmake --preset "$preset" --log-level=WARNING "${settings[@]}" >/dev/null
cmake --build --preset "$preset" --parallel "$(nproc)" --target "${@:-all}"
