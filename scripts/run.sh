#!/usr/bin/env bash
# Installs what is missing, builds Vantrel with its sample installation and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc)"
if [ ! -x build/bin/Vantrel ]; then
  echo "Vantrel is not yet built in this version of the project." >&2
  exit 1
fi
exec build/bin/Vantrel "$@"
