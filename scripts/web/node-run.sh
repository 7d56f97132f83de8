#!/bin/bash
# Runs a program built for WebAssembly (its .js) under Node, as the tests
# do: Node 18 and later would load the .wasm with their own fetch(), which
# Emscripten 3.1.6's loader hands a file path that fetch() cannot read.
set -euo pipefail
exec node --no-experimental-fetch "$@"
