// The PC key that a browser key event stands for: the same key codes as the
// terminal edition, from its one table (PAGE_KEY_TABLE, which the build
// writes in front of this file from src/console/keys.hpp). A pure function
// of the event's key, code and modifiers, so that it can be tested apart
// from the page.
//
// Results: {text: "x"} a typed character (the program keeps it where code
// page 437 has it); {ch, scan} a PC key code (ch 0 for a key without a
// character); {watched: "break" | "pause" | "echo"} one of the combinations
// the keyboard watch takes out of the key stream; null, not a key of the
// program (the browser keeps its own action).
(function (exports, table) {
  "use strict";

  const character = (ch) => ({ ch, scan: 0 });
  const extended = (scan) => ({ ch: 0, scan });
  const watched = (name) => ({ watched: name });
  // Ctrl with a letter or a sign of the ASCII control row: its code less 64.
  const control = (sign) => character(sign.charCodeAt(0) - 64);

  // Scan codes of the keys without a character: plain, Shift, Ctrl, Alt.
  const NAMED = table.named;
  const PLAIN = 0, SHIFT = 1, CTRL = 2, ALT = 3;

  // Ctrl with a key that is not a letter, as terminals send it.
  const CTRL_SIGNS = {
    "6": watched("pause"), "^": watched("pause"),  // Ctrl+^, the terminal's Pause
    "2": extended(table.ctrlAtScan), "@": extended(table.ctrlAtScan), " ": extended(table.ctrlAtScan),
    "[": control("["), "\\": control("\\"), "]": control("]"), "-": control("_"), "_": control("_"),
  };

  // Ctrl+letter as characters 1 to 26; the terminal's stand-ins Ctrl+G
  // (break) and Ctrl+L (printer echo) act here too.
  const CTRL_LETTER_WATCHED = { [table.watchedBreak]: watched("break"), [table.watchedEcho]: watched("echo") };

  // Keys that browsers keep for themselves (new tab, close tab, new window,
  // next and previous tab): Alt+Shift with the same key stands for them.
  const STAND_INS = {
    KeyT: control("T"), KeyW: control("W"), KeyN: control("N"),
    PageUp: extended(NAMED.PageUp[CTRL]), PageDown: extended(NAMED.PageDown[CTRL]),
  };

  // The letter a key gives, A to Z: the character typed where it is one,
  // else the key's place (other layouts, Option on a Mac); "" for none.
  function letterOf(e) {
    if (/^[a-zA-Z]$/.test(e.key)) return e.key.toUpperCase();
    const m = /^Key([A-Z])$/.exec(e.code || "");
    return m ? m[1] : "";
  }

  function namedKey(e) {
    const scans = NAMED[e.key];
    if (!scans) return null;
    if (e.ctrlKey) return extended(scans[CTRL]);
    if (e.altKey) return extended(scans[ALT]);
    if (e.shiftKey) return extended(scans[SHIFT]);
    return extended(scans[PLAIN]);
  }

  function isCharacter(key) {
    return typeof key === "string" && [...key].length === 1;
  }

  function pcKey(e) {
    if (e.metaKey) return null;  // the system's and the browser's own keys
    const key = e.key;
    switch (key) {
      case "Pause": return watched(e.ctrlKey ? "break" : "pause");
      case "Cancel": return watched("break");  // Ctrl+Break, as some browsers report it
      case "ScrollLock": return e.ctrlKey ? watched("break") : null;
      case "PrintScreen": return e.ctrlKey ? watched("echo") : null;
      case "Enter": return character(e.ctrlKey ? table.lineFeed : table.enter);
      case "Backspace": return character(table.backspace);
      case "Tab": return e.ctrlKey || e.altKey ? null : e.shiftKey ? extended(table.shiftTabScan) : character(table.tab);
      case "Escape": return character(table.esc);
      default: break;
    }
    if (e.altKey && e.shiftKey && !e.ctrlKey) {
      const stand_in = STAND_INS[e.code] || STAND_INS[key];
      if (stand_in) return stand_in;
    }
    const named = namedKey(e);
    if (named) return named;
    if (!isCharacter(key)) return null;  // Shift, Dead, Unidentified, ...

    const letter = letterOf(e);
    if (e.ctrlKey && e.altKey) {
      // AltGr comes as Ctrl+Alt: the character it types, but Ctrl+Alt with
      // a letter is no PC key.
      return /^[a-zA-Z]$/.test(key) ? null : { text: key };
    }
    if (e.ctrlKey) {
      if (letter) {
        const ch = letter.charCodeAt(0) - 64;
        return CTRL_LETTER_WATCHED[ch] || character(ch);
      }
      return CTRL_SIGNS[key] || null;
    }
    if (e.altKey) return letter ? extended(table.letterScans[letter.charCodeAt(0) - 65]) : null;
    return { text: key };
  }

  exports.pcKey = pcKey;
})(typeof module !== "undefined" ? module.exports : (window.PageKeys = {}), PAGE_KEY_TABLE);
