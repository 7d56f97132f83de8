// Linked into the page only by scripts/web/wait_stacks.py (never into the
// page pupils get): every time the program begins to wait (asyncify
// unwinds the stack, as in a dialog's exec()), the functions on the
// WebAssembly stack are sent to the collector that script runs, by their
// index in the program; the script names them from the build's name
// section.
(function () {
  Error.stackTraceLimit = Infinity;
  var sent = {};
  var handleSleep = Asyncify.handleSleep;
  Asyncify.handleSleep = function (startAsync) {
    if (Asyncify.state === Asyncify.State.Normal) {
      var indices = [];
      var frame = /wasm-function\[(\d+)\]/g;
      var found;
      var stack = new Error().stack;
      while ((found = frame.exec(stack)) !== null)
        indices.push(found[1]);
      var key = indices.join(".");
      if (!sent[key]) {
        sent[key] = true;
        fetch("http://127.0.0.1:18999/?" + key, {mode: "no-cors"}).catch(function () {});
      }
    }
    return handleSleep(startAsync);
  };
})();
