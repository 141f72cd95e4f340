#!/usr/bin/env bash
# Installs what is missing, builds, and runs the client; arguments go to kvt-client.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh" "$root/build/release" -DCMAKE_BUILD_TYPE=Release -DKVT_BUILD_TESTS=OFF -DKVT_BUILD_BENCH=OFF
exec "$root/build/release/app/kvt-client" --assets "$root/assets" "$@"
