// Under node the wasm beside this script is read from the disk: this emscripten's loader would
// hand a file path to node's fetch, which takes only URLs.
Module['wasmBinary'] = require('fs').readFileSync(
    require('path').join(__dirname, require('path').basename(__filename, '.js') + '.wasm'));
