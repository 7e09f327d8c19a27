// The page's side of the program's host (src/page/page_host.cpp), linked in
// by emscripten. `Page` is the page's script (page.js).
mergeInto(LibraryManager.library, {
  page_watch_events: function (flag) {
    Page.whenTaken(function () { HEAP32[flag >> 2] = 1; });
  },
  // A burst of typed-ahead events in one call: their codes into the
  // program's memory.
  page_take_events: function (codes, capacity) {
    var taken = Page.takeEvents(capacity);
    HEAP32.set(taken, codes >> 2);
    return taken.length;
  },
  page_wait_event: function () {
    return Asyncify.handleSleep(function (wakeUp) {
      Page.whenEvent(wakeUp);
    });
  },
  page_show_screen: function (rows, row, col) {
    Page.showScreen(UTF8ToString(rows), row, col);
  },
  page_read_aloud: function (text) {
    Page.readAloud(UTF8ToString(text));
  },
  page_print: function (bytes, length, text) {
    Page.print(HEAPU8.slice(bytes, bytes + length), UTF8ToString(text));
  },
  page_beep: function () {
    Page.beep();
  },
  page_sleep: function (ms) {
    return Asyncify.handleSleep(function (wakeUp) {
      setTimeout(wakeUp, ms);
    });
  },
  page_show_end: function (status, message) {
    Page.showEnd(status, UTF8ToString(message));
  },
  page_wait_restart: function () {
    return Asyncify.handleSleep(function (wakeUp) {
      Page.whenRestart(wakeUp);
    });
  },
});
