// The page's key script as the build writes it (its key table from the
// terminal edition's, then web/page_keys.js): browser key events to the PC
// key codes, case by case.
// Usage: node page_keys_test.js BUILT_PAGE_KEYS_JS
"use strict";
const assert = require("node:assert/strict");
const path = require("node:path");
const { pcKey } = require(path.resolve(process.argv[2]));

const ch = (c) => ({ ch: c, scan: 0 });
const ext = (s) => ({ ch: 0, scan: s });
const text = (t) => ({ text: t });
const watched = (w) => ({ watched: w });

// [description, event, expected]; an event names key, code and the modifiers held.
function ev(key, mods = "", code = "") {
  return {
    key, code,
    shiftKey: mods.includes("S"), ctrlKey: mods.includes("C"), altKey: mods.includes("A"), metaKey: mods.includes("M"),
  };
}

const cases = [
  // characters, as typed, whatever the layout
  ["a letter", ev("a", "", "KeyA"), text("a")],
  ["a capital", ev("A", "S", "KeyA"), text("A")],
  ["a digit", ev("7", "", "Digit7"), text("7")],
  ["a blank", ev(" ", "", "Space"), text(" ")],
  ["an accented letter", ev("é", "", "Digit2"), text("é")],
  ["AltGr with a sign comes as Ctrl+Alt", ev("@", "CA", "KeyQ"), text("@")],
  ["Ctrl+Alt with a letter is no PC key", ev("a", "CA", "KeyA"), null],
  // the editing keys
  ["Enter", ev("Enter", "", "Enter"), ch(13)],
  ["keypad Enter", ev("Enter", "", "NumpadEnter"), ch(13)],
  ["Ctrl+Enter is a line feed, as on the PC", ev("Enter", "C"), ch(10)],
  ["Backspace", ev("Backspace"), ch(8)],
  ["Tab", ev("Tab"), ch(9)],
  ["Shift+Tab", ev("Tab", "S"), ext(15)],
  ["Ctrl+Tab stays with the browser", ev("Tab", "C"), null],
  ["Esc", ev("Escape"), ch(27)],
  ["Up", ev("ArrowUp"), ext(72)],
  ["Down", ev("ArrowDown"), ext(80)],
  ["Left", ev("ArrowLeft"), ext(75)],
  ["Right", ev("ArrowRight"), ext(77)],
  ["Home", ev("Home"), ext(71)],
  ["End", ev("End"), ext(79)],
  ["PgUp", ev("PageUp"), ext(73)],
  ["PgDn", ev("PageDown"), ext(81)],
  ["Ins", ev("Insert"), ext(82)],
  ["Del", ev("Delete"), ext(83)],
  ["Ctrl+Left", ev("ArrowLeft", "C"), ext(115)],
  ["Ctrl+Right", ev("ArrowRight", "C"), ext(116)],
  ["Ctrl+End", ev("End", "C"), ext(117)],
  ["Ctrl+Home", ev("Home", "C"), ext(119)],
  ["Alt+Up", ev("ArrowUp", "A"), ext(152)],
  ["Shift+Up is Up", ev("ArrowUp", "S"), ext(72)],
  // function keys with their modifiers
  ["F1", ev("F1"), ext(59)],
  ["F10", ev("F10"), ext(68)],
  ["F11", ev("F11"), ext(133)],
  ["F12", ev("F12"), ext(134)],
  ["Shift+F1", ev("F1", "S"), ext(84)],
  ["Ctrl+F1", ev("F1", "C"), ext(94)],
  ["Alt+F1", ev("F1", "A"), ext(104)],
  ["Shift+F12", ev("F12", "S"), ext(136)],
  ["Ctrl+F12", ev("F12", "C"), ext(138)],
  ["Alt+F12", ev("F12", "A"), ext(140)],
  ["Ctrl wins over Alt and Shift", ev("F5", "CAS"), ext(98)],
  // Ctrl and Alt with letters
  ["Ctrl+A", ev("a", "C", "KeyA"), ch(1)],
  ["Ctrl+Shift+A", ev("A", "CS", "KeyA"), ch(1)],
  ["Ctrl+C", ev("c", "C", "KeyC"), ch(3)],
  ["Ctrl+F (not the browser's find)", ev("f", "C", "KeyF"), ch(6)],
  ["Ctrl+Z", ev("z", "C", "KeyZ"), ch(26)],
  ["Ctrl with a letter of another script takes the key's place", ev("ф", "C", "KeyA"), ch(1)],
  ["Alt+A", ev("a", "A", "KeyA"), ext(30)],
  ["Alt+Z", ev("z", "A", "KeyZ"), ext(44)],
  ["Option+A on a Mac types å", ev("å", "A", "KeyA"), ext(30)],
  ["Alt with a digit is no PC key here", ev("1", "A", "Digit1"), null],
  ["Ctrl+Space", ev(" ", "C", "Space"), ext(3)],
  ["Ctrl+@", ev("@", "CS", "Digit2"), ext(3)],
  ["Ctrl+[", ev("[", "C", "BracketLeft"), ch(27)],
  ["Ctrl+backslash", ev("\\", "C", "Backslash"), ch(28)],
  ["Ctrl+]", ev("]", "C", "BracketRight"), ch(29)],
  ["Ctrl+_", ev("_", "CS", "Minus"), ch(31)],
  ["Ctrl with another sign stays with the browser (zoom)", ev("+", "C", "Equal"), null],
  // the watched combinations: the PC's keys
  ["Pause", ev("Pause", "", "Pause"), watched("pause")],
  ["Ctrl+Pause is Ctrl+Break", ev("Pause", "C", "Pause"), watched("break")],
  ["Ctrl+Break reported as Cancel", ev("Cancel", "C", "Pause"), watched("break")],
  ["Ctrl+ScrollLock", ev("ScrollLock", "C"), watched("break")],
  ["ScrollLock alone is nothing", ev("ScrollLock"), null],
  ["Ctrl+PrtSc", ev("PrintScreen", "C"), watched("echo")],
  ["PrtSc alone stays with the system", ev("PrintScreen"), null],
  // ... and the terminal edition's stand-ins
  ["Ctrl+G", ev("g", "C", "KeyG"), watched("break")],
  ["Ctrl+^", ev("^", "CS", "Digit6"), watched("pause")],
  ["Ctrl+6", ev("6", "C", "Digit6"), watched("pause")],
  ["Ctrl+L", ev("l", "C", "KeyL"), watched("echo")],
  // stand-ins for keys the browser keeps
  ["Alt+Shift+T for Ctrl+T", ev("T", "AS", "KeyT"), ch(20)],
  ["Alt+Shift+W for Ctrl+W", ev("W", "AS", "KeyW"), ch(23)],
  ["Alt+Shift+N for Ctrl+N", ev("N", "AS", "KeyN"), ch(14)],
  ["Alt+Shift+PgUp for Ctrl+PgUp", ev("PageUp", "AS"), ext(132)],
  ["Alt+Shift+PgDn for Ctrl+PgDn", ev("PageDown", "AS"), ext(118)],
  ["Alt+Shift with another letter is Alt with it", ev("A", "AS", "KeyA"), ext(30)],
  // keys that are not the program's
  ["Shift alone", ev("Shift", "S"), null],
  ["Control alone", ev("Control", "C"), null],
  ["a dead key", ev("Dead"), null],
  ["an on-screen keyboard's unknown key", ev("Unidentified"), null],
  ["Meta with a letter (copy on a Mac)", ev("c", "M", "KeyC"), null],
  ["CapsLock", ev("CapsLock"), null],
];

let failed = 0;
for (const [what, event, expected] of cases) {
  try {
    assert.deepEqual(pcKey(event), expected);
  } catch (e) {
    failed++;
    console.error(`FAIL ${what}: got ${JSON.stringify(pcKey(event))}, want ${JSON.stringify(expected)}`);
  }
}
if (failed) process.exit(1);
console.log(`${cases.length} key events map as the PC's keys`);
