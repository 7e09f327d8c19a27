// The page's script: the screen element, the key events in the order typed,
// the lines read aloud, the printout, the layout and the controls. The
// program (orbworks.js) calls `Page` through page_library.js; it runs only
// when it has something to do and waits, suspended, for the next key.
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
  const printer = document.getElementById("printer");
  const printerStatus = document.getElementById("printer-status");
  const printoutKept = document.getElementById("printout-kept");
  const printControls = ["save-printout", "print-printout", "clear-printout"].map((id) => document.getElementById(id));
  const consoleView = document.getElementById("console");
  const readAloudLog = document.getElementById("read-aloud");

  const blankRow = " ".repeat(80);
  const rows = document.createTextNode(Array(25).fill(blankRow).join("\n"));
  document.getElementById("screen-rows").appendChild(rows);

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

  // The keys go to the program while the screen (or the on-screen
  // keyboard's field) has the focus; the page's controls keep their own.
  function keysForProgram() {
    const a = document.activeElement;
    return !a || a === document.body || a === screen || a === touchInput;
  }

  // Ctrl+Alt+O, a combination that gives no PC key, leaves the screen for the
  // page's controls and comes back. A character that AltGr types on that key
  // (Ctrl+Alt on some systems) stays a character.
  function isLeaveKey(e) {
    if (!e.ctrlKey || !e.altKey || e.shiftKey || e.metaKey) return false;
    return e.key === "o" || e.key === "O" || (e.code === "KeyO" && !/^[\x20-\x7e\u00a0-\u024f]$/.test(e.key));
  }

  document.addEventListener("keydown", (e) => {
    if (isLeaveKey(e)) {
      e.preventDefault();
      if (keysForProgram()) printerStatus.focus();
      else screen.focus({ preventScroll: true });
      return;
    }
    if (!running || e.isComposing || !keysForProgram()) return;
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

  // The page follows the visual viewport: an on-screen keyboard shrinks it,
  // and the touch keys stay in sight above that keyboard. A pinch zoom
  // (a scale other than 1) leaves the layout as it is.
  const app = document.getElementById("app");
  const viewport = window.visualViewport;
  function followViewport() {
    if (!viewport || Math.abs(viewport.scale - 1) > 0.01) return;
    app.style.setProperty("--view-height", viewport.height + "px");
    app.style.setProperty("--view-top", viewport.offsetTop + "px");
  }
  if (viewport) {
    viewport.addEventListener("resize", followViewport);
    viewport.addEventListener("scroll", followViewport);
  }
  followViewport();

  // Cells smaller than this are hard to read; where the width alone would
  // make them so (a phone held upright), the screen keeps this size and the
  // view follows the cursor. The view control switches to the whole screen.
  const LEGIBLE_CELL_PX = 14;
  const viewToggle = document.getElementById("view-toggle");
  let wholeChosen = null;  // the user's choice; null: as the window suggests
  let cellShape = null;    // the screen's width and height for a font size of 1 px

  function measureCells() {
    const probe = 100;
    screen.style.fontSize = probe + "px";
    cellShape = { width: screen.offsetWidth / probe, height: screen.offsetHeight / probe };
  }

  // The largest size at which the 80x25 cells fit the view in both width
  // and height, the cells' shape kept.
  function fit() {
    if (!cellShape) measureCells();
    const byWidth = consoleView.clientWidth / cellShape.width;
    const byHeight = consoleView.clientHeight / cellShape.height;
    const whole = Math.min(byWidth, byHeight);
    const cramped = whole * cellShape.height / 25 < LEGIBLE_CELL_PX;
    const showWhole = !cramped || (wholeChosen === null ? byWidth >= byHeight : wholeChosen);
    viewToggle.hidden = !cramped;
    viewToggle.setAttribute("aria-pressed", String(showWhole));
    document.body.classList.toggle("legible", !showWhole);
    const size = showWhole ? whole : LEGIBLE_CELL_PX * 25 / cellShape.height;
    screen.style.fontSize = Math.max(1, Math.floor(size * 64) / 64) + "px";
    followCursor();
  }

  // Where the screen is larger than its view, the cursor's cell and a few
  // cells around it stay in sight.
  function followCursor() {
    if (!document.body.classList.contains("legible")) return;
    const cellWidth = screen.offsetWidth / 80, cellHeight = screen.offsetHeight / 25;
    const x = screen.offsetLeft + (screen.dataset.cursorCol - 1) * cellWidth;
    const y = screen.offsetTop + (screen.dataset.cursorRow - 1) * cellHeight;
    const v = consoleView;
    const marginX = Math.min(6 * cellWidth, v.clientWidth / 4), marginY = Math.min(2 * cellHeight, v.clientHeight / 4);
    if (x < v.scrollLeft || x + cellWidth + marginX > v.scrollLeft + v.clientWidth) {
      v.scrollLeft = Math.max(0, x + cellWidth + marginX - v.clientWidth);
    }
    if (y < v.scrollTop || y + cellHeight + marginY > v.scrollTop + v.clientHeight) {
      v.scrollTop = Math.max(0, y + cellHeight + marginY - v.clientHeight);
    }
  }

  viewToggle.addEventListener("click", () => {
    wholeChosen = viewToggle.getAttribute("aria-pressed") !== "true";
    fit();
    if (running) screen.focus({ preventScroll: true });
  });
  new ResizeObserver(fit).observe(consoleView);
  document.fonts.ready.then(() => { cellShape = null; fit(); });

  // Nothing blinks while the page is out of sight.
  document.addEventListener("visibilitychange", () => {
    document.body.classList.toggle("page-hidden", document.hidden);
  });

  // ---- reading aloud ---------------------------------------------------

  // The screen's lines as a plain transcript, for screen readers: each line
  // as it ends, each prompt as the program waits at it (what is typed after
  // a prompt comes with its line's end). Blank lines are left out; the log
  // keeps its last lines only.
  const READ_ALOUD_LINES = 200;
  let readingLine = null;  // the line whose start (a prompt) was read
  const toRead = [];       // handed over while the program runs on (keys typed ahead)

  // The lines come in pieces during a burst of typed-ahead keys; they go
  // into the log once, when the screen is shown.
  function readAloud(text) {
    toRead.push(text);
  }

  function readAloudNow() {
    if (!toRead.length) return;
    const text = toRead.join("");
    toRead.length = 0;
    let pieces = text.split("\n");
    if (pieces.length > READ_ALOUD_LINES) {
      pieces = pieces.slice(-READ_ALOUD_LINES);
      readingLine = null;
    }
    pieces.forEach((piece, i) => {
      const ended = i < pieces.length - 1;
      const words = ended ? piece.trimEnd() : piece;
      if (words.trim()) {
        if (!readingLine) {
          readingLine = document.createElement("div");
          readAloudLog.appendChild(readingLine);
        }
        const part = document.createElement("span");
        part.textContent = words;
        readingLine.appendChild(part);
      }
      if (ended) readingLine = null;
    });
    while (readAloudLog.childElementCount > READ_ALOUD_LINES) readAloudLog.firstElementChild.remove();
  }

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

  // The view of the printout: continuous paper, SHEET_LINES lines a sheet
  // (11 inches at 6 lines an inch), a form feed starting the next sheet.
  // Each block of lines is a node of its own and only the unfinished last
  // line is ever written again, so a long printout lays out no slower.
  const SHEET_LINES = 66;
  let sheet = null;        // the sheet being printed on
  let sheetLines = 0;      // line ends on it
  let openLine = null;     // the node of its unfinished last line
  let sheetCount = 0;
  let lineCount = 0;

  function startSheet() {
    sheet = document.createElement("div");
    sheet.className = "sheet";
    printout.appendChild(sheet);
    sheetLines = 0;
    openLine = null;
    sheetCount += 1;
  }

  function printLines(text) {
    while (text) {
      if (!sheet || sheetLines === SHEET_LINES) startSheet();
      const room = SHEET_LINES - sheetLines;
      let end = 0, ends = 0;
      for (let nl; ends < room && (nl = text.indexOf("\n", end)) >= 0; ends += 1) end = nl + 1;
      const piece = ends ? text.slice(0, end) : text;
      if (openLine) {
        openLine.textContent += piece;
      } else {
        const block = document.createElement("div");
        block.textContent = piece;
        sheet.appendChild(block);
        openLine = block;
      }
      if (ends) openLine = null;  // the block ends with its line: it is final
      sheetLines += ends;
      lineCount += ends;
      text = ends ? text.slice(end) : "";
    }
  }

  function showPrinted(text) {
    const atEnd = printout.scrollTop + printout.clientHeight >= printout.scrollHeight - 2;
    text.split("\f").forEach((part, i) => {
      if (i > 0) sheet = null;  // a form feed: the next text is on a new sheet
      printLines(part);
    });
    // Like paper out of a printer: the newest lines in sight, unless the
    // reader has scrolled back.
    if (atEnd) printout.scrollTop = printout.scrollHeight;
  }

  let printerLight = null;
  function showPrinterStatus(flash) {
    printerStatus.textContent = sheetCount === 0 ? "LPT1: nothing printed"
      : "LPT1: " + sheetCount + (sheetCount === 1 ? " sheet, " : " sheets, ") + lineCount
        + (lineCount === 1 ? " line" : " lines");
    if (flash) {
      // One animation, started again: a run of prints piles up none.
      printerLight = printerLight || printerStatus.animate([{ opacity: 1 }, { opacity: 0.15 }],
                                                           { duration: 600, easing: "ease-out", pseudoElement: "::before" });
      printerLight.currentTime = 0;
      printerLight.play();
    }
  }

  // The printout is kept in the browser's storage until it is cleared: in
  // pieces of at most STORED_PIECE characters, each the bytes (one character
  // a byte) and the text, so that a print writes one small piece.
  const STORED = "orbworks.lpt1.";
  const STORED_PIECE = 1 << 15;
  const KEPT = "Kept in this browser until you clear it.";
  let storing = true;

  function storage() {
    try {
      return window.localStorage;
    } catch (_) {
      return null;
    }
  }

  function asBinary(bytes) {
    let s = "";
    for (let i = 0; i < bytes.length; i += 8192) s += String.fromCharCode.apply(null, bytes.subarray(i, i + 8192));
    return s;
  }

  function fromBinary(s) {
    const bytes = new Uint8Array(s.length);
    for (let i = 0; i < s.length; i += 1) bytes[i] = s.charCodeAt(i);
    return bytes;
  }

  // Every piece there is, whatever the count says.
  function forgetStored() {
    const store = storage();
    if (!store) return;
    for (const key of Object.keys(store)) if (key.startsWith(STORED)) store.removeItem(key);
  }

  // The number of pieces kept: a whole number no larger than the storage
  // could hold (anything else is not this page's doing).
  function storedPieces(store) {
    const pieces = Number(store.getItem(STORED + "pieces") || 0);
    if (!Number.isInteger(pieces) || pieces < 0 || pieces > store.length) throw new Error("not a printout");
    return pieces;
  }

  function keep(bytes, text) {
    const store = storage();
    if (!storing || !store) return;
    try {
      // Read back each time: another tab of the page may have printed too.
      let pieces = storedPieces(store);
      let piece = pieces ? JSON.parse(store.getItem(STORED + (pieces - 1))) : null;
      if (!piece || piece[0].length >= STORED_PIECE) {
        piece = ["", ""];
        pieces += 1;
      }
      piece[0] += asBinary(bytes);
      piece[1] += text;
      store.setItem(STORED + (pieces - 1), JSON.stringify(piece));
      store.setItem(STORED + "pieces", String(pieces));
    } catch (e) {
      // Full, or not the page's own: a printout kept in part would be taken
      // for the whole one.
      storing = false;
      forgetStored();
      printoutKept.textContent = e.name === "QuotaExceededError"
        ? "Too large to keep in this browser: save it to keep it."
        : "Not kept: the browser's storage could not be read.";
    }
  }

  function restorePrintout() {
    const store = storage();
    if (!store) {
      printoutKept.textContent = "Not kept: this browser gives the page no storage.";
      storing = false;
      return;
    }
    try {
      const pieces = storedPieces(store);
      let text = "";
      for (let i = 0; i < pieces; i += 1) {
        const [bytes, shown] = JSON.parse(store.getItem(STORED + i));
        if (typeof bytes !== "string" || typeof shown !== "string") throw new Error("not a printout");
        printed.push(fromBinary(bytes));
        text += shown;
      }
      if (text || printed.length) {
        showPrinted(text);
        for (const b of printControls) b.disabled = false;
      }
    } catch (_) {
      // What the storage holds is no printout of this page: start afresh.
      printed = [];
      printout.replaceChildren();
      sheet = null;
      sheetCount = lineCount = 0;
      forgetStored();
    }
    showPrinterStatus(false);
  }

  function print(bytes, text) {
    printed.push(bytes);
    showPrinted(text);
    keep(bytes, text);
    for (const b of printControls) b.disabled = false;
    showPrinterStatus(true);
  }

  function clearPrintout() {
    printed = [];
    printout.replaceChildren();
    sheet = null;
    sheetCount = lineCount = 0;
    forgetStored();
    storing = !!storage();
    if (storing) printoutKept.textContent = KEPT;
    for (const b of printControls) b.disabled = true;
    showPrinterStatus(false);
  }

  // ---- the panels ------------------------------------------------------

  // Beside the screen where the width allows; elsewhere a panel over part
  // of the page that #printer-status opens and closes, as Esc and its
  // Close button do.
  const printerBeside = window.matchMedia("(min-width: 1500px)");
  const helpToggle = document.getElementById("help-toggle");
  const keyHelp = document.getElementById("key-help");

  function backToScreen(fallback) {
    if (running) screen.focus({ preventScroll: true });
    else fallback.focus();
  }

  function showPrinter(open) {
    document.body.classList.toggle("printer-open", open);
    printerStatus.setAttribute("aria-expanded", String(open || printerBeside.matches));
    if (open) {
      printout.scrollTop = printout.scrollHeight;
      printer.focus();
    }
  }

  printerStatus.addEventListener("click", () => {
    if (printerBeside.matches) {
      printout.scrollTop = printout.scrollHeight;
      printout.focus();
    } else if (document.body.classList.contains("printer-open")) {
      showPrinter(false);
      backToScreen(printerStatus);
    } else {
      showHelp(false);
      showPrinter(true);
    }
  });
  printerBeside.addEventListener("change", () => showPrinter(false));

  function showHelp(open) {
    keyHelp.hidden = !open;
    helpToggle.setAttribute("aria-expanded", String(open));
    if (open) keyHelp.focus();
  }
  helpToggle.addEventListener("click", () => {
    const open = keyHelp.hidden;
    if (open && !printerBeside.matches) showPrinter(false);
    showHelp(open);
    if (!open) backToScreen(helpToggle);
  });

  for (const [panel, close, opener] of [[printer, () => showPrinter(false), printerStatus],
                                        [keyHelp, () => showHelp(false), helpToggle]]) {
    const closeAndReturn = () => {
      close();
      backToScreen(opener);
    };
    panel.querySelector(".panel-close").addEventListener("click", closeAndReturn);
    panel.addEventListener("keydown", (e) => {
      if (e.key === "Escape" && !e.ctrlKey && !e.altKey && !e.metaKey) {
        e.preventDefault();
        closeAndReturn();
      }
    });
  }
  showPrinter(false);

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

  restorePrintout();
  fit();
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
      readAloudNow();
      wakeProgram = wake;
      screen.dataset.waiting = "key";
    },
    showScreen(text, row, col) {
      readAloudNow();
      rows.data = text;
      screen.dataset.cursorRow = row;
      screen.dataset.cursorCol = col;
      cursor.style.setProperty("--row", row - 1);
      cursor.style.setProperty("--col", col - 1);
      followCursor();
    },
    readAloud,
    print,
    beep,
    showEnd(code, message) {
      readAloudNow();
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
