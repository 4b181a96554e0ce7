#!/usr/bin/env bash
# Installs what is missing, builds Vantrel with its sample installation and starts it.
# Builds only the program and the sample installation it starts on (the tools that write the
# sample data, and Drevanix, which indexes the sample personal files), not the tests, fuzzers or
# benchmarks; build/ is configured as scripts/test.sh configures it, so either command only
# builds what the other left missing.
set -euo pipefail
cd "$(dirname "$0")/.."
# shellcheck source=scripts/common.sh
source scripts/common.sh
bash scripts/setup.sh
vantrel_configure . build "${VANTREL_BUILD_OPTIONS[@]}" >/dev/null
cmake --build build -j "$(nproc)" --target Vantrel vantrel_sample_installation
if [ ! -x build/bin/Vantrel ]; then
  echo "Vantrel is not yet built in this version of the project." >&2
  exit 1
fi
exec build/bin/Vantrel "$@"
