#!/usr/bin/env bash
# Builds the long run in Release and plays it headless; the arguments go to it: [levels] [seed].
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/common.sh"
install_packages
cmake -S "$ROOT" -B "$ROOT/build/bench-release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTANDEO_TESTS=OFF >/dev/null
cmake --build "$ROOT/build/bench-release" -j "${JOBS:-$(nproc)}" --target long_run
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy exec "$ROOT/build/bench-release/bench/long_run" "$@"
