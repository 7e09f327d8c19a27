// The page's script: the screen element, the key events in the order typed,
// the printout, and the controls. The program (orbworks.js) calls `Page`
// through page_library.js; it runs only when it has something to do and
// waits, suspended, for the next key.
var Page = (function () {
  "use strict";

  // The numbers that src/page/page_events.hpp reads.
  const KEY_TAG = 0x200000;
  const WATCHED_TAG = 0x300000;
  const WATCHED = { break: 0, pause: 1, echo: 2 };

  const screen = document.getElementById("screen");
  const cursor = document.getElementById("cursor");
  const touchInput = document.getElementById("touch-input");
  const status = document.getElementById("status");
  const restart = document.getElementById("restart");
  const printout = document.getElementById("printout");
  const printControls = ["save-printout", "print-printout", "clear-printout"].map((id) => document.getElementById(id));

  const blankRow = " ".repeat(80);
  const rows = document.createTextNode(Array(25).fill(blankRow).join("\n"));
  screen.insertBefore(rows, cursor);
  const printedText = document.createTextNode("");
  printout.appendChild(printedText);

  const events = [];     // typed ahead, oldest first
  let wakeProgram = null;  // the program waits for an event
  let wakeRestart = null;  // the ended program waits for the restart control
  let running = true;
  let printed = [];      // LPT1's bytes, in chunks

  function encode(k) {
    if (k.text !== undefined) return k.text.codePointAt(0);
    if (k.watched !== undefined) return WATCHED_TAG + WATCHED[k.watched];
    return KEY_TAG | (k.ch << 8) | k.scan;
  }

  let taken = () => {};   // tells the program that events wait
  function offer(code) {
    if (!running) return;
    events.push(code);
    taken();
    screen.removeAttribute("data-waiting");
    if (wakeProgram) {
      const wake = wakeProgram;
      wakeProgram = null;
      queueMicrotask(wake);
    }
  }

  function offerKey(k) {
    offer(encode(k));
  }

  // Pasted text is typed; a paste of a whole file is cut to a length that
  // no screen of the program needs.
  const MAX_PASTE = 4096;

  function typeText(text) {
    // Cut before the text is spread into characters, or a paste of many
    // megabytes is copied whole first. No key takes more than two code
    // units (a CR LF, a character beyond 16 bits), so this keeps them all.
    const kept = text.slice(0, 2 * MAX_PASTE).replace(/\r\n?/g, "\n");
    for (const c of [...kept].slice(0, MAX_PASTE)) {
      offerKey(c === "\n" ? { ch: 13, scan: 0 } : { text: c });
    }
  }

  // ---- the keyboard ----------------------------------------------------

  function selectionInScreen() {
    const s = window.getSelection();
    return s && !s.isCollapsed && screen.contains(s.anchorNode);
  }

  document.addEventListener("keydown", (e) => {
    if (!running || e.isComposing) return;
    // Copying a selection of the screen keeps the browser's Ctrl+C.
    if (e.ctrlKey && !e.altKey && (e.key === "c" || e.key === "C") && selectionInScreen()) return;
    const k = PageKeys.pcKey(e);
    if (!k) return;
    e.preventDefault();
    e.stopPropagation();
    offerKey(k);
  });

  // On-screen keyboards send characters as text input, not as keys.
  touchInput.addEventListener("beforeinput", (e) => {
    if (!running) return;
    e.preventDefault();
    switch (e.inputType) {
      case "insertText": case "insertReplacementText": case "insertCompositionText":
        if (e.data) typeText(e.data);
        break;
      case "insertLineBreak": case "insertParagraph":
        offerKey({ ch: 13, scan: 0 });
        break;
      case "deleteContentBackward":
        offerKey({ ch: 8, scan: 0 });
        break;
      default:
        break;
    }
  });
  touchInput.addEventListener("input", () => { touchInput.value = ""; });

  document.addEventListener("paste", (e) => {
    if (!running) return;
    e.preventDefault();
    typeText(e.clipboardData ? e.clipboardData.getData("text/plain") : "");
  });

  // A tap brings up the on-screen keyboard (focus given in the click, which
  // every phone counts as the user's own act); a mouse click keeps the
  // screen's text selectable.
  let lastPointer = "mouse";
  screen.addEventListener("pointerdown", (e) => { lastPointer = e.pointerType; });
  screen.addEventListener("click", () => {
    if (lastPointer === "touch" && running) {
      touchInput.focus({ preventScroll: true });
    } else if (!selectionInScreen()) {
      screen.focus({ preventScroll: true });
    }
  });

  for (const button of document.querySelectorAll("#touch-keys button")) {
    // The buttons keep the focus where it is, and with it the keyboard.
    button.addEventListener("pointerdown", (e) => e.preventDefault());
    button.addEventListener("click", () => {
      const k = PageKeys.pcKey({
        key: button.dataset.key, code: button.dataset.code || "",
        ctrlKey: "ctrl" in button.dataset, altKey: false, shiftKey: false, metaKey: false,
      });
      if (k) offerKey(k);
    });
  }
  const keysToggle = document.getElementById("keys-toggle");
  keysToggle.addEventListener("click", () => {
    const shown = document.body.classList.toggle("touch-keys-shown");
    keysToggle.setAttribute("aria-expanded", String(shown));
    screen.focus({ preventScroll: true });
  });

  // ---- the screen ------------------------------------------------------

  // The largest size at which the 80x25 cells fit the window, with the
  // controls right below them in view.
  const below = ["touch-keys", "controls"].map((id) => document.getElementById(id));
  function fit() {
    const probe = 100;
    screen.style.fontSize = probe + "px";
    const width = screen.offsetWidth / probe;
    const height = screen.offsetHeight / probe;
    const controls = below.reduce((sum, e) => sum + e.offsetHeight, 0) + 24;
    const size = Math.min(window.innerWidth * 0.98 / width, Math.max(window.innerHeight - controls, 100) / height);
    screen.style.fontSize = Math.max(4, size) + "px";
  }
  window.addEventListener("resize", fit);
  document.fonts.ready.then(fit);
  fit();

  let tone = null;
  let lastBeep = -Infinity;
  function beep() {
    // One beep for a run of refused keys (a held key, a long paste).
    const now = performance.now();
    if (now - lastBeep < 150) return;
    lastBeep = now;
    // Sounded once the program has gone on: setting up the sound the first
    // time takes longer than a burst of keys.
    setTimeout(sound, 0);
  }

  function sound() {
    try {
      tone = tone || new AudioContext();
      const osc = tone.createOscillator();
      const gain = tone.createGain();
      osc.type = "square";
      osc.frequency.value = 800;
      gain.gain.value = 0.05;
      osc.connect(gain).connect(tone.destination);
      osc.start();
      osc.stop(tone.currentTime + 0.12);
    } catch (_) {
      // No sound on this browser: the beep is silent.
    }
  }

  // ---- the printout ----------------------------------------------------

  function savePrintout() {
    const url = URL.createObjectURL(new Blob(printed, { type: "application/octet-stream" }));
    const a = document.createElement("a");
    a.href = url;
    a.download = "LPT1.PRN";
    document.body.appendChild(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
  }

  function clearPrintout() {
    printed = [];
    printedText.data = "";
    for (const b of printControls) b.disabled = true;
  }

  printControls[0].addEventListener("click", savePrintout);
  printControls[1].addEventListener("click", () => window.print());
  printControls[2].addEventListener("click", clearPrintout);
  for (const b of printControls) b.addEventListener("click", () => screen.focus({ preventScroll: true }));

  // ---- the program's runs ----------------------------------------------

  restart.addEventListener("click", () => {
    if (running || !wakeRestart) return;
    events.length = 0;
    running = true;
    restart.disabled = true;
    screen.dataset.state = "running";
    screen.removeAttribute("data-exit-status");
    status.textContent = "Running.";
    screen.focus({ preventScroll: true });
    const wake = wakeRestart;
    wakeRestart = null;
    wake();
  });

  window.Module = {
    onAbort: (what) => {
      running = false;
      screen.removeAttribute("data-waiting");
      screen.dataset.state = "ended";
      screen.dataset.exitStatus = 1;
      status.textContent = "The program could not run here: " + what;
    },
    onRuntimeInitialized: () => { status.textContent = "Running."; },
  };

  screen.focus({ preventScroll: true });

  return {
    whenTaken(tell) {
      taken = tell;
    },
    takeEvents(most) {
      return events.splice(0, most);
    },
    whenEvent(wake) {
      if (events.length) {
        queueMicrotask(wake);
        return;
      }
      wakeProgram = wake;
      screen.dataset.waiting = "key";
    },
    showScreen(text, row, col) {
      rows.data = text;
      screen.dataset.cursorRow = row;
      screen.dataset.cursorCol = col;
      cursor.style.setProperty("--row", row - 1);
      cursor.style.setProperty("--col", col - 1);
    },
    print(bytes, text) {
      printed.push(bytes);
      printedText.appendData(text);
      for (const b of printControls) b.disabled = false;
    },
    beep,
    showEnd(code, message) {
      running = false;
      events.length = 0;
      wakeProgram = null;
      screen.removeAttribute("data-waiting");
      screen.dataset.state = "ended";
      screen.dataset.exitStatus = code;
      status.textContent = "The program has ended (exit status " + code + ")." + (message ? " " + message : "");
      restart.disabled = false;
    },
    whenRestart(wake) {
      wakeRestart = wake;
    },
  };
})();
