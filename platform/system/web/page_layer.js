// Linked after the program's JavaScript (--post-js), inside it: what the
// page shows over Qt's canvas, kept up to date by the program.
//
//   mirror(windows)   an element for every window shown and every named
//                     control, button and menu item in it, where Qt draws it (page_mirror.cpp);
//                     they take no input: taps and clicks reach the canvas
//   fitted(scale, turn)  the screen's new scale; whether to suggest turning
//                     the phone (screen_fit.cpp)
//   keypad(field)     the keypad for the field at that place in the canvas,
//                     or none (touch_typing.cpp)
//
// The keypad's keys never take the focus: it stays with the canvas, so a
// hardware keyboard goes on typing into the program. A key is pressed on
// the window with the focus through Qt's window system, as a keyboard's is
// (kalvedo_keypad_key). Where the keypad would cover the field, the
// program lifts its windows until the field shows above it.
var kalvedoPage = (function () {
  "use strict";

  var STYLE = [
    // The layer lies over the canvas and clips what lies beyond it: a page
    // wider than the screen would make a phone's browser zoom it out.
    "#kalvedo-layer { position: fixed; overflow: hidden; pointer-events: none; }",
    "#kalvedo-layer div { position: absolute; pointer-events: none; }",
    "#kalvedo-turn { position: fixed; top: 0; left: 0; right: 0; margin: 0; padding: 0.5em; text-align: center;",
    "  font: 16px/1.3 'DejaVu Sans', Verdana, sans-serif; color: #fff; pointer-events: none; }",
    "#kalvedo-keypad { position: fixed; bottom: 0; left: 50%; transform: translateX(-50%); z-index: 2;",
    "  display: grid; grid-template-columns: repeat(4, 1fr); gap: 6px; padding: 8px; box-sizing: border-box;",
    "  width: min(100vw, 300px); background: #d4d0c8; border: 1px solid #808080; border-bottom: 0;",
    "  border-radius: 8px 8px 0 0; font: 22px/1 'DejaVu Sans', Verdana, sans-serif;",
    "  touch-action: manipulation; user-select: none; -webkit-user-select: none; -webkit-touch-callout: none; }",
    "#kalvedo-keypad[hidden] { display: none; }",
    "#kalvedo-keypad button { grid-row: var(--row); grid-column: var(--column); min-height: 44px; padding: 0;",
    "  font: inherit; color: #000; background: #fff; border: 1px solid #808080; border-radius: 6px;",
    "  touch-action: manipulation; -webkit-tap-highlight-color: transparent; }",
    "#kalvedo-keypad button.kalvedo-word { font-size: 16px; }",
    "#kalvedo-keypad button:active { background: #0000ff; color: #fff; }",
    // A phone held sideways: two rows, so that the keypad covers less.
    "@media (orientation: landscape) and (max-height: 500px) {",
    "  #kalvedo-keypad { grid-template-columns: repeat(8, 1fr); width: min(100vw, 600px); }",
    "  #kalvedo-keypad button { grid-row: var(--wide-row); grid-column: var(--wide-column); } }",
  ].join("\n");

  // Each key: what it types or does, its label, its name for a screen
  // reader, its place in four columns, its place in eight.
  var KEYS = [
    ["7", "7", "7", 1, 1, 2, 2], ["8", "8", "8", 1, 2, 2, 3], ["9", "9", "9", 1, 3, 2, 4],
    ["left", "\u2190", "kazalka levo", 1, 4, 1, 7],
    ["4", "4", "4", 2, 1, 1, 4], ["5", "5", "5", 2, 2, 1, 5], ["6", "6", "6", 2, 3, 2, 1],
    ["right", "\u2192", "kazalka desno", 2, 4, 1, 8],
    ["1", "1", "1", 3, 1, 1, 1], ["2", "2", "2", 3, 2, 1, 2], ["3", "3", "3", 3, 3, 1, 3],
    ["delete", "Bri\u0161i", "bri\u0161i znak za kazalko", 3, 4, 2, 7],
    ["-", "\u2212", "minus", 4, 1, 1, 6], ["0", "0", "0", 4, 2, 2, 5], [".", ".", "pika", 4, 3, 2, 6],
    ["away", "Skrij", "skrij tipkovnico", 4, 4, 2, 8],
  ];
  // The program's codes for the keys that type no character.
  var CODES = { delete: 1, left: 2, right: 3 };

  var parts = null;

  function canvas() {
    return Module["qtContainerElements"][0];
  }

  function element(document, tag, id) {
    var made = document.createElement(tag);
    if (id) made.id = id;
    return made;
  }

  function setUp() {
    if (parts) return parts;
    var document = canvas().ownerDocument;
    var style = element(document, "style");
    style.textContent = STYLE;
    document.head.appendChild(style);
    var layer = element(document, "div", "kalvedo-layer");
    // Its elements have no roles or names yet: a screen reader would meet
    // only empty boxes.
    layer.setAttribute("aria-hidden", "true");
    var turn = element(document, "p", "kalvedo-turn");
    turn.textContent = "Obrni napravo, pa bo okno ve\u010dje.";
    turn.hidden = true;
    var keypad = element(document, "div", "kalvedo-keypad");
    keypad.setAttribute("role", "group");
    keypad.setAttribute("aria-label", "Tipkovnica za \u0161tevila");
    keypad.hidden = true;
    KEYS.forEach(function (key) {
      var button = element(document, "button");
      button.type = "button";
      button.tabIndex = -1;
      button.dataset.key = key[0];
      button.textContent = key[1];
      button.setAttribute("aria-label", key[2]);
      if (key[1].length > 1) button.className = "kalvedo-word";
      button.style.setProperty("--row", key[3]);
      button.style.setProperty("--column", key[4]);
      button.style.setProperty("--wide-row", key[5]);
      button.style.setProperty("--wide-column", key[6]);
      // A press moves no focus; the key acts once the tap or click ends.
      button.addEventListener("pointerdown", function (event) { event.preventDefault(); });
      button.addEventListener("mousedown", function (event) { event.preventDefault(); });
      button.addEventListener("click", function () { press(key[0]); });
      keypad.appendChild(button);
    });
    canvas().after(layer, turn, keypad);
    parts = { layer: layer, turn: turn, keypad: keypad, windows: new Map(), field: null, lift: 0 };
    return parts;
  }

  function press(key) {
    if (key === "away") {
      keypad(null);
      Module["_kalvedo_keypad_put_away"]();
    } else {
      Module["_kalvedo_keypad_key"](CODES[key] || key.charCodeAt(0));
    }
    if (canvas().ownerDocument.activeElement !== canvas()) canvas().focus({ preventScroll: true });
  }

  function place(target, rect) {
    target.style.left = rect.x + "px";
    target.style.top = rect.y + "px";
    target.style.width = rect.width + "px";
    target.style.height = rect.height + "px";
  }

  // Keeps one element per name in `parent`, in the order given.
  function reconcile(parent, known, items, className, fill) {
    var seen = new Set();
    items.forEach(function (item, index) {
      var key = item.name || className + "-" + index;
      seen.add(key);
      var target = known.get(key);
      if (!target) {
        target = element(parent.ownerDocument, "div");
        target.className = className;
        target.dataset.name = item.name;
        target.controls = new Map();
        known.set(key, target);
      }
      place(target, item);
      fill(target, item);
      parent.appendChild(target);
    });
    known.forEach(function (target, key) {
      if (!seen.has(key)) {
        target.remove();
        known.delete(key);
      }
    });
  }

  function mirror(windows) {
    var p = setUp();
    var at = canvas().getBoundingClientRect();
    place(p.layer, { x: at.left, y: at.top, width: at.width, height: at.height });
    reconcile(p.layer, p.windows, windows, "kalvedo-window", function (target, window) {
      target.dataset.title = window.title;
      target.dataset.modal = window.modal ? "yes" : "no";
      reconcile(target, target.controls, window.controls, "kalvedo-control", function (control, item) {
        if (item.text !== undefined) control.dataset.text = item.text;
      });
    });
  }

  function fitted(scale, turn) {
    var p = setUp();
    canvas().ownerDocument.body.dataset.scale = String(scale);
    p.turn.hidden = !turn;
  }

  // The keypad for the field at `field` (CSS pixels in the canvas, as the
  // windows lie now), or none.
  function keypad(field) {
    var p = setUp();
    p.keypad.hidden = !field;
    p.field = field;
    var lift = 0;
    if (field) {
      var keys = p.keypad.getBoundingClientRect();
      var at = canvas().getBoundingClientRect();
      var left = at.left + field.x, right = left + field.width;
      var bottom = at.top + field.y + p.lift + field.height;
      if (left < keys.right && right > keys.left) lift = Math.max(0, Math.ceil(bottom + 8 - keys.top));
    }
    if (lift !== p.lift) {
      p.lift = lift;
      Module["_kalvedo_lift_windows"](lift);
    }
  }

  return { mirror: mirror, fitted: fitted, keypad: keypad };
})();
