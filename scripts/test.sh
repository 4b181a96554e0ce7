#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors, and runs every test:
# the full build under Xvfb, then the data layer and the console tools under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
jobs=$(nproc)

bash scripts/setup.sh

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTREL_WERROR=ON >/dev/null
cmake --build build -j "$jobs"
(cd build && xvfb-run -a -s "-screen 0 1920x1200x24" ctest --output-on-failure -j "$jobs")

# Sanitizer build: data layer, fixtures and console tools, no display needed.
cmake -S . -B build-san -DCMAKE_BUILD_TYPE=Debug -DVANTREL_WERROR=ON -DVANTREL_SANITIZE=ON \
      -DVANTREL_GUI=OFF >/dev/null
cmake --build build-san -j "$jobs"
(cd build-san && ctest --output-on-failure -j "$jobs")

if [ -x "$root/scripts/fuzz.sh" ]; then
  bash "$root/scripts/fuzz.sh"
fi
