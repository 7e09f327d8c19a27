// The PC key that a browser key event stands for: the same key codes as the
// terminal edition's table. A pure function of the event's key, code and
// modifiers, so that it can be tested apart from the page.
//
// Results: {text: "x"} a typed character (the program keeps it where code
// page 437 has it); {ch, scan} a PC key code (ch 0 for a key without a
// character); {watched: "break" | "pause" | "echo"} one of the combinations
// the keyboard watch takes out of the key stream; null, not a key of the
// program (the browser keeps its own action).
(function (exports) {
  "use strict";

  const character = (ch) => ({ ch, scan: 0 });
  const extended = (scan) => ({ ch: 0, scan });
  const watched = (name) => ({ watched: name });

  // Scan codes of the keys without a character: plain, Shift, Ctrl, Alt.
  const NAMED = {
    F1: [59, 84, 94, 104], F2: [60, 85, 95, 105], F3: [61, 86, 96, 106], F4: [62, 87, 97, 107],
    F5: [63, 88, 98, 108], F6: [64, 89, 99, 109], F7: [65, 90, 100, 110], F8: [66, 91, 101, 111],
    F9: [67, 92, 102, 112], F10: [68, 93, 103, 113], F11: [133, 135, 137, 139], F12: [134, 136, 138, 140],
    ArrowUp: [72, 72, 141, 152], ArrowDown: [80, 80, 145, 160],
    ArrowLeft: [75, 75, 115, 155], ArrowRight: [77, 77, 116, 157],
    Home: [71, 71, 119, 151], End: [79, 79, 117, 159], PageUp: [73, 73, 132, 153], PageDown: [81, 81, 118, 161],
    Insert: [82, 82, 146, 162], Delete: [83, 83, 147, 163],
  };

  // Scan codes of the letter keys A to Z: Alt with a letter gives them.
  const LETTER_SCANS = [30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                        49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44];

  // Ctrl with a key that is not a letter, as terminals send it.
  const CTRL_SIGNS = {
    "6": watched("pause"), "^": watched("pause"),  // Ctrl+^, the terminal's Pause
    "2": extended(3), "@": extended(3), " ": extended(3),
    "[": character(27), "\\": character(28), "]": character(29), "-": character(31), "_": character(31),
  };

  // Ctrl+letter as characters 1 to 26; the terminal's stand-ins Ctrl+G
  // (break) and Ctrl+L (printer echo) act here too.
  const CTRL_LETTER_WATCHED = { 7: watched("break"), 12: watched("echo") };

  // Keys that browsers keep for themselves (new tab, close tab, new window,
  // next and previous tab): Alt+Shift with the same key stands for them.
  const STAND_INS = {
    KeyT: character(20), KeyW: character(23), KeyN: character(14),
    PageUp: extended(132), PageDown: extended(118),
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
    if (e.ctrlKey) return extended(scans[2]);
    if (e.altKey) return extended(scans[3]);
    if (e.shiftKey) return extended(scans[1]);
    return extended(scans[0]);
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
      case "Enter": return character(e.ctrlKey ? 10 : 13);
      case "Backspace": return character(8);
      case "Tab": return e.ctrlKey || e.altKey ? null : e.shiftKey ? extended(15) : character(9);
      case "Escape": return character(27);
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
    if (e.altKey) return letter ? extended(LETTER_SCANS[letter.charCodeAt(0) - 65]) : null;
    return { text: key };
  }

  exports.pcKey = pcKey;
})(typeof module !== "undefined" ? module.exports : (window.PageKeys = {}));
