// Looks inside the page while a Chromium shows it, over the DevTools
// protocol. Chromium must be started with --remote-debugging-port=PORT;
// for function names in the stacks, link the program with
// -DCMAKE_EXE_LINKER_FLAGS=--profiling-funcs (docs/DEVELOPING.md). Node
// 20.10 or newer: the WebSocket it uses came then.
//
//   node --experimental-websocket scripts/web/devtools.js stuck PORT
//       waits until the page stops answering (15 s), then pauses it a few
//       times and prints where the program is each time.
//   node --experimental-websocket scripts/web/devtools.js profile PORT ADDRESS [PATTERN]
//       loads ADDRESS with the CPU profiler on, until the program runs and
//       three seconds more; prints the time spent in and below each function
//       whose name matches PATTERN (a regular expression), and the most
//       time spent in a function itself.
const [mode, port, address, pattern] = process.argv.slice(2);
const sleep = (ms) => new Promise((done) => setTimeout(done, ms));

async function connect() {
  for (;;) {
    try {
      const targets = await (await fetch(`http://127.0.0.1:${port}/json`)).json();
      const page = targets.find((target) => target.type === "page");
      if (page) {
        const socket = new WebSocket(page.webSocketDebuggerUrl);
        await new Promise((open) => (socket.onopen = open));
        return socket;
      }
    } catch (notYet) {}
    await sleep(1000);
  }
}

function session(socket, onEvent) {
  let last = 0;
  const waiting = new Map();
  socket.onmessage = (message) => {
    const data = JSON.parse(message.data);
    if (waiting.has(data.id)) {
      waiting.get(data.id)(data.result);
      waiting.delete(data.id);
    } else if (data.method) {
      onEvent(data.method, data.params);
    }
  };
  return (method, params = {}) => {
    const id = ++last;
    socket.send(JSON.stringify({id, method, params}));
    return new Promise((answer) => waiting.set(id, answer));
  };
}

async function stuck() {
  const scripts = new Map();
  let samples = 0;
  const send = session(await connect(), (method, params) => {
    if (method === "Debugger.scriptParsed") scripts.set(params.scriptId, params.url.split("/").pop());
    if (method === "Runtime.consoleAPICalled")
      console.log("console." + params.type + ":", params.args.map((a) => a.value ?? a.description).join(" "));
    if (method !== "Debugger.paused") return;
    console.log("paused:");
    for (const frame of params.callFrames)
      console.log("   ", frame.functionName || "(anonymous)", scripts.get(frame.location.scriptId) || "");
    if (++samples === 4) process.exit(0);
    send("Debugger.resume").then(() => sleep(700)).then(() => send("Debugger.pause"));
  });
  await send("Runtime.enable");
  await send("Debugger.enable");
  console.log("watching");
  for (let silent = 0; silent < 3;) {
    const answer = await Promise.race([send("Runtime.evaluate", {expression: "1"}), sleep(5000)]);
    silent = answer ? 0 : silent + 1;
    await sleep(1000);
  }
  console.log("the page stopped answering");
  send("Debugger.pause");
  await sleep(60000);
  console.log("it never paused");
  process.exit(1);
}

async function profile() {
  const send = session(await connect(), () => {});
  await send("Profiler.enable");
  await send("Profiler.setSamplingInterval", {interval: 200});
  await send("Profiler.start");
  await send("Page.navigate", {url: address});
  for (let i = 0; i < 1200; i++) {
    const answer = await send("Runtime.evaluate", {expression: "document.body && document.body.dataset.state",
                                                   returnByValue: true});
    if (answer.result.value === "running") break;
    await sleep(100);
  }
  await sleep(3000);
  const {profile} = await send("Profiler.stop");
  const nodes = new Map(profile.nodes.map((node) => [node.id, node]));
  const parents = new Map();
  for (const node of profile.nodes) for (const child of node.children || []) parents.set(child, node.id);
  const perSample = (profile.endTime - profile.startTime) / profile.samples.length / 1000;
  const within = new Map(), itself = new Map();
  const add = (map, name) => map.set(name, (map.get(name) || 0) + perSample);
  for (const sample of profile.samples) {
    add(itself, nodes.get(sample).callFrame.functionName || "(" + nodes.get(sample).callFrame.url + ")");
    const counted = new Set();
    for (let id = sample; id !== undefined; id = parents.get(id)) {
      const name = nodes.get(id).callFrame.functionName;
      if (name && !counted.has(name)) counted.add(name), add(within, name);
    }
  }
  const print = (map, keep) => [...map].filter(([name]) => keep(name)).sort((a, b) => b[1] - a[1]).slice(0, 30)
    .forEach(([name, ms]) => console.log(ms.toFixed(0).padStart(7), "ms ", name.slice(0, 140)));
  const matches = new RegExp(pattern || "kalvedo::|main$|QApplication::QApplication|paintAndFlush");
  console.log("in and below:");
  print(within, (name) => matches.test(name));
  console.log("in itself:");
  print(itself, () => true);
  process.exit(0);
}

if (mode === "stuck" && port) stuck();
else if (mode === "profile" && port && address) profile();
else {
  console.error("usage: devtools.js stuck PORT | profile PORT ADDRESS [PATTERN]");
  process.exit(2);
}
