#!/usr/bin/env bash
# Builds the browser version from the native build given (whose art it ships) and installs
# playwright-core when it is missing: what the browser tests need before they start.
set -euo pipefail
native_build=$1
cd "$(dirname "$0")/../.."
[ -d tests/browser/node_modules/playwright-core ] || (cd tests/browser && npm ci --no-audit --no-fund)
cmake --preset web -DBRIMVALE_NATIVE_BUILD="$native_build" >/dev/null
cmake --build --preset web
