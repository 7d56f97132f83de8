// Linked after the program's JavaScript (--post-js), inside it: what the
// page shows over Qt's canvas, kept up to date by the program.
//
//   mirror(page)      an element for every object the windows show to screen
//                     readers, where Qt draws it, and the page's focus on the
//                     element of the object with Qt's focus (page_mirror.cpp)
//   announce(window, text)  `text` said in the live region of the window's
//                     element (page_mirror.cpp)
//   fitted(scale, turn)  the screen's new scale; whether to suggest turning
//                     the phone (screen_fit.cpp)
//   keypad(field)     the keypad for the field at that place in the canvas,
//                     or none (touch_typing.cpp)
//
// The mirror's elements take no pointer input: taps and clicks reach the
// canvas below them. A key typed while the page's focus is on one of them
// goes on to the canvas, where Qt takes it, and does nothing to the element
// itself: a field's element shows the field's text and never edits it. What
// a screen reader does to an element (its "click", moving the focus to it)
// is asked of the program's object (kalvedo_page_act, kalvedo_page_focus).
//
// The keypad's keys never take the focus, so a hardware keyboard goes on
// typing into the program. A key is pressed on the window with the focus
// through Qt's window system, as a keyboard's is (kalvedo_keypad_key).
// Where the keypad would cover the field, the program lifts its windows
// until the field shows above it.
var kalvedoPage = (function () {
  "use strict";

  var STYLE = [
    // The layer lies over the canvas and clips what lies beyond it: a page
    // wider than the screen would make a phone's browser zoom it out.
    "#kalvedo-layer { position: fixed; overflow: hidden; pointer-events: none; }",
    // Its elements show nothing: Qt draws the windows.
    "#kalvedo-layer * { position: absolute; box-sizing: border-box; margin: 0; padding: 0; border: 0;",
    "  overflow: hidden; white-space: nowrap; pointer-events: none; background: transparent; color: transparent;",
    "  caret-color: transparent; outline: none; resize: none; -webkit-appearance: none; appearance: none;",
    // 16 pixels: a phone's browser zooms in on a field with smaller letters.
    "  font: 16px/1 'DejaVu Sans', Verdana, sans-serif; }",
    "#kalvedo-layer ::selection { background: transparent; color: transparent; }",
    "#kalvedo-layer .kalvedo-said { left: 0; top: 0; width: 1px; height: 1px; clip-path: inset(50%); }",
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
    var descriptions = element(document, "div", "kalvedo-descriptions");
    descriptions.hidden = true;
    layer.appendChild(descriptions);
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
    // Qt's canvas says nothing to a screen reader: the layer says it all.
    canvas().setAttribute("aria-hidden", "true");
    parts = { layer: layer, descriptions: descriptions, turn: turn, keypad: keypad, field: null, lift: 0,
              elements: new Map(), focus: 0, focusing: false, unsaid: [] };
    listen(layer);
    return parts;
  }

  function press(key) {
    if (key === "away") {
      keypad(null);
      Module["_kalvedo_keypad_put_away"]();
    } else {
      Module["_kalvedo_keypad_key"](CODES[key] || key.charCodeAt(0));
    }
  }

  function place(target, rect, origin) {
    target.style.left = rect.x - origin.x + "px";
    target.style.top = rect.y - origin.y + "px";
    target.style.width = rect.width + "px";
    target.style.height = rect.height + "px";
  }

  // Each kind of object: its element, its role, and whether its name is
  // its text (or else its label).
  var KINDS = {
    window: ["div", "region"], dialog: ["div", "dialog"], alertdialog: ["div", "alertdialog"],
    menu: ["div", "menu"], menubar: ["div", "menubar"], menuitem: ["div", "menuitem", "text"],
    button: ["button", null, "text"], radio: ["div", "radio", "text"], checkbox: ["div", "checkbox", "text"],
    textbox: ["input"], textarea: ["textarea"], text: ["div", null, "text"], img: ["div", "img"],
    group: ["div", "group"], "": ["div"],
  };
  var WINDOWS = ["window", "dialog", "alertdialog", "menu"];
  // What the pupil acts on, and what takes the focus with Qt's.
  var CONTROLS = ["menuitem", "button", "radio", "checkbox", "textbox", "textarea", "img"];

  function elementId(id) {
    return "kalvedo-object-" + id;
  }

  function made(node) {
    var p = parts;
    var target = p.elements.get(node.id);
    if (target && target.dataset.kind === node.kind) return target;
    if (target) target.remove();
    var kind = KINDS[node.kind] || KINDS[""];
    target = element(p.layer.ownerDocument, kind[0], elementId(node.id));
    target.dataset.id = node.id;
    target.dataset.kind = node.kind;
    if (kind[1]) target.setAttribute("role", kind[1]);
    if (node.kind === "button") target.type = "button";
    if (node.kind === "textbox") {
      target.type = "text";
      target.autocomplete = "off";
      target.spellcheck = false;
      // The program's keypad types numbers on a touch screen.
      target.inputMode = "none";
    }
    if (CONTROLS.indexOf(node.kind) >= 0 || WINDOWS.indexOf(node.kind) >= 0) target.tabIndex = -1;
    if (WINDOWS.indexOf(node.kind) >= 0) target.classList.add("kalvedo-window");
    if (WINDOWS.indexOf(node.kind) >= 0 && node.kind !== "menu") {
      // Its announcements.
      var said = element(target.ownerDocument, "div");
      said.className = "kalvedo-said";
      said.setAttribute("role", "status");
      said.setAttribute("aria-live", "polite");
      target.appendChild(said);
      target.said = said;
    }
    p.elements.set(node.id, target);
    return target;
  }

  function attribute(target, name, value) {
    if (value === undefined || value === null || value === false || value === "") target.removeAttribute(name);
    else if (target.getAttribute(name) !== String(value)) target.setAttribute(name, String(value));
  }

  function describe(target, node) {
    var p = parts;
    var id = elementId(node.id) + "-description";
    var description = p.layer.ownerDocument.getElementById(id);
    if (!node.description) {
      if (description) description.remove();
      attribute(target, "aria-describedby", node.describedBy && elementId(node.describedBy));
      return;
    }
    if (!description) {
      description = element(p.layer.ownerDocument, "span", id);
      p.descriptions.appendChild(description);
    }
    if (description.textContent !== node.description) description.textContent = node.description;
    attribute(target, "aria-describedby", id);
  }

  function fill(target, node, origin) {
    place(target, node, origin);
    attribute(target, "data-name", node.name);
    var kind = KINDS[node.kind] || KINDS[""];
    var byText = kind[2] === "text" && !node.children;
    if (byText && target.textContent !== node.label) target.textContent = node.label;
    // A pane has no name: it is not there for a screen reader.
    attribute(target, "aria-label", byText || !(kind[1] || kind[0] !== "div") ? null : node.label);
    describe(target, node);
    attribute(target, "aria-disabled", node.disabled && "true");
    if (node.kind === "radio" || node.kind === "checkbox") attribute(target, "aria-checked", String(!!node.checked));
    attribute(target, "aria-haspopup", node.popup && "menu");
    attribute(target, "aria-expanded", node.popup && String(!!node.expanded));
    if (node.kind === "group" && (node.children || []).some(function (child) { return child.kind === "radio"; }))
      attribute(target, "role", "radiogroup");
    if (node.kind === "textbox" || node.kind === "textarea") {
      target.readOnly = !!node.readonly;
      if (target.value !== node.value) target.value = node.value;
      // The caret where Qt has it, so that a screen reader reads what it passes.
      var at = node.selection;
      if (at && target.ownerDocument.activeElement === target &&
          (target.selectionStart !== Math.min(at[0], at[1]) || target.selectionEnd !== Math.max(at[0], at[1])))
        target.setSelectionRange(Math.min(at[0], at[1]), Math.max(at[0], at[1]));
    }
    if (WINDOWS.indexOf(node.kind) >= 0) {
      target.dataset.modal = node.modal ? "yes" : "no";
      closeBox(target, node);
      attribute(target, "aria-modal", node.modal && node.kind !== "window" && "true");
      // A window that waits for another takes no part, as in Qt.
      target.inert = !!node.blocked;
    }
  }

  // The close box of Qt's frame, for a screen reader that cannot reach the
  // frame by keys (a browser keeps Alt+F4 for its own window).
  function closeBox(target, node) {
    if (node.closeBox && !target.closeBox) {
      var close = element(target.ownerDocument, "button");
      close.type = "button";
      close.tabIndex = -1;
      close.className = "kalvedo-close";
      close.textContent = "Zapri okno";
      close.addEventListener("click", function () { Module["_kalvedo_page_close"](Number(target.dataset.id)); });
      target.appendChild(close);
      target.closeBox = close;
    }
    if (!target.closeBox) return;
    target.closeBox.hidden = !node.closeBox;
    if (node.closeBox) place(target.closeBox, node.closeBox, node);
  }

  // The elements of `nodes` in `parent`, in their order; an element already
  // in place is not moved, as moving it would take its focus.
  function build(parent, nodes, origin, seen) {
    var previous = null;
    nodes.forEach(function (node) {
      var target = made(node);
      seen.add(node.id);
      fill(target, node, origin);
      var next = previous ? previous.nextElementSibling : parent.firstElementChild;
      while (next && !next.dataset.id) next = next.nextElementSibling;
      if (target !== next) parent.insertBefore(target, next);
      previous = target;
      if (node.children && kindTakesChildren(node.kind)) build(target, node.children, node, seen);
    });
  }

  function kindTakesChildren(kind) {
    return kind !== "textbox" && kind !== "textarea";
  }

  function mirror(page) {
    var p = setUp();
    var at = canvas().getBoundingClientRect();
    place(p.layer, { x: at.left, y: at.top, width: at.width, height: at.height }, { x: 0, y: 0 });
    var seen = new Set();
    build(p.layer, page.windows, { x: 0, y: 0 }, seen);
    p.elements.forEach(function (target, id) {
      if (seen.has(id)) return;
      target.remove();
      var description = p.layer.ownerDocument.getElementById(elementId(id) + "-description");
      if (description) description.remove();
      p.elements.delete(id);
    });
    p.focus = page.focus || 0;
    restoreFocus();
    if (p.unsaid.length) setTimeout(sayUnsaid, 100);
  }

  // The page's focus on the element of the object with Qt's focus, unless
  // the pupil has gone elsewhere in the page.
  function restoreFocus() {
    var p = parts;
    var target = p && p.elements.get(p.focus);
    if (!target) return;
    var document = target.ownerDocument;
    var now = document.activeElement;
    if (now === target || (now && now !== document.body && now !== canvas() && !p.layer.contains(now))) return;
    if (!target.hasAttribute("tabindex")) target.tabIndex = -1;
    p.focusing = true;
    try {
      target.focus({ preventScroll: true });
    } finally {
      p.focusing = false;
    }
  }

  function announce(window, text) {
    var p = setUp();
    p.unsaid.push([window, text]);
    if (p.elements.has(window)) sayUnsaid();
  }

  // Each text as a new paragraph, so that the same text twice is said twice.
  function sayUnsaid() {
    var p = parts;
    p.unsaid = p.unsaid.filter(function (item) {
      var window = p.elements.get(item[0]);
      if (!window) return true;
      if (!window.said) return false; // a menu says nothing of its own
      var line = element(window.ownerDocument, "p");
      line.textContent = item[1];
      window.said.replaceChildren(line);
      return false;
    });
  }

  // The layer's side of the focus and the keys.
  function listen(layer) {
    var p = parts;
    layer.addEventListener("focusin", function (event) {
      var id = Number(event.target.dataset.id);
      if (!p.focusing && id && id !== p.focus) Module["_kalvedo_page_focus"](id);
    });
    // A click or tap on the canvas leaves the page's focus where it is: the
    // program moves it if its own focus moves. (Qt takes pointer events,
    // not mouse events.)
    canvas().addEventListener("mousedown", function (event) {
      if (p.elements.has(p.focus)) event.preventDefault();
    });
    canvas().addEventListener("focus", function () { setTimeout(restoreFocus, 0); });
    layer.addEventListener("click", function (event) {
      var id = Number(event.target.dataset.id);
      if (id) Module["_kalvedo_page_act"](id);
    });
    function forward(event) {
      var copy = new KeyboardEvent(event.type, {
        key: event.key, code: event.code, location: event.location, repeat: event.repeat,
        ctrlKey: event.ctrlKey, shiftKey: event.shiftKey, altKey: event.altKey, metaKey: event.metaKey,
        keyCode: event.keyCode, charCode: event.charCode, which: event.which, bubbles: true, cancelable: true,
      });
      if (!canvas().dispatchEvent(copy)) event.preventDefault();
      // A button's element would click itself on Enter or Space.
      if (event.target.tagName === "BUTTON" && (event.key === "Enter" || event.key === " ")) event.preventDefault();
    }
    layer.addEventListener("keydown", forward);
    layer.addEventListener("keyup", forward);
    // Typing, pasting or dropping never changes an element itself.
    layer.addEventListener("beforeinput", function (event) { event.preventDefault(); });
    // Qt listens for the clipboard on the document in Chromium and on the
    // canvas elsewhere.
    if (!globalThis.chrome) {
      ["cut", "copy", "paste"].forEach(function (type) {
        layer.addEventListener(type, function (event) {
          var copy = new ClipboardEvent(type, { clipboardData: event.clipboardData, bubbles: true, cancelable: true });
          if (!canvas().dispatchEvent(copy)) event.preventDefault();
        });
      });
    }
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

  return { mirror: mirror, announce: announce, fitted: fitted, keypad: keypad };
})();
