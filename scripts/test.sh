#!/usr/bin/env bash
# Installs what is missing, builds everything with warnings as errors, and runs every test: the
# full build under Xvfb in a French locale, then the data layer and the console tools under the
# sanitizers, then the fuzz targets for a bounded time.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
jobs=$(nproc)

bash scripts/setup.sh

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVANTREL_WERROR=ON \
      -DVANTREL_TEST_LOCALE=fr_FR.UTF-8 >/dev/null
cmake --build build -j "$jobs"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
(cd build && xvfb-run -a -s "-screen 0 1920x1200x24" ctest --output-on-failure -j "$jobs") | tee -a "$log"

# Sanitizer build: data layer, fixtures and console tools, no display needed.
cmake -S . -B build-san -DCMAKE_BUILD_TYPE=Debug -DVANTREL_WERROR=ON -DVANTREL_SANITIZE=ON \
      -DVANTREL_GUI=OFF >/dev/null
cmake --build build-san -j "$jobs"
(cd build-san && ctest --output-on-failure -j "$jobs") | tee -a "$log"

if [ -x "$root/scripts/fuzz.sh" ]; then
  bash "$root/scripts/fuzz.sh"
fi

# One closing line for both test runs (ctest prints "... tests failed out of N" per run).
passed=0; failed=0
while read -r f total; do
  failed=$((failed + f)); passed=$((passed + total - f))
done < <(sed -n 's/.* \([0-9][0-9]*\) tests failed out of \([0-9][0-9]*\)$/\1 \2/p' "$log")
echo "tests: $passed passed, $failed failed"
