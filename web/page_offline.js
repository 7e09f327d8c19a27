// A served page keeps its files for use without a network (service-worker.js).
// When a new build has been served, a page that nobody has typed at yet
// takes it at once, by loading again; otherwise it is taken at the next visit.
(function () {
  "use strict";
  if (!("serviceWorker" in navigator) || !/^https?:$/.test(location.protocol)) return;
  let used = false;
  for (const kind of ["keydown", "paste", "beforeinput", "pointerdown"]) {
    document.addEventListener(kind, () => { used = true; }, { capture: true, once: true });
  }
  // Only after the program has started: every file of this build is in by then.
  const started = new Promise((resolve) => {
    const screen = document.getElementById("screen");
    const watch = new MutationObserver(() => look());
    const look = () => {
      if (screen.dataset.waiting !== "key" && screen.dataset.state !== "ended") return;
      watch.disconnect();
      resolve();
    };
    watch.observe(screen, { attributes: true, attributeFilter: ["data-waiting", "data-state"] });
    look();
  });
  const hadWorker = Boolean(navigator.serviceWorker.controller);
  navigator.serviceWorker.addEventListener("controllerchange", () => {
    if (hadWorker && !used) location.reload();
  });
  navigator.serviceWorker.register("service-worker.js").then((registration) => {
    const offer = (worker) => {
      if (!worker || !hadWorker) return;
      started.then(() => { if (!used) worker.postMessage("take-new-build"); });
    };
    offer(registration.waiting);
    registration.addEventListener("updatefound", () => {
      const worker = registration.installing;
      worker.addEventListener("statechange", () => { if (worker.state === "installed") offer(worker); });
    });
  }).catch(() => {
    // No worker (a private window, a browser setting): the page still runs, online.
  });
})();
