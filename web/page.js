// The page's side of the browser front end (run before the game's module starts): the game's
// settings from the page's address, the saved game's folder on IndexedDB and the test hook.
var Module = typeof Module !== 'undefined' ? Module : {};
(function () {
  // Settings from the address: its query, and its fragment for a secret, since the browser
  // never sends the fragment to the server (nor does any log of the server see it).
  var query = new URLSearchParams(location.search);
  new URLSearchParams(location.hash.slice(1)).forEach(function (value, key) {
    query.set(key, value);
  });
  // The game server is the one that serves the page, unless the address names another.
  var args = ['--set', 'server_url=' + location.origin,
              '--set', 'window_width=' + Math.max(64, innerWidth),
              '--set', 'window_height=' + Math.max(64, innerHeight)];
  query.forEach(function (value, key) { args.push('--set', key + '=' + value); });
  Module.arguments = args;
  Module.canvas = document.getElementById('canvas');
  Module.print = function (text) { console.log(text); };
  Module.printErr = function (text) { console.warn(text); };
  Module.setStatus = function (text) {
    var status = document.getElementById('status');
    if (status) status.textContent = text;
  };
  // Each frame's script time in ms, the last 600, and when the first frame ended.
  Module.bvFrameTimes = [];
  Module.bvFrameDone = function (ms) {
    if (Module.bvFirstFrameMs === undefined) Module.bvFirstFrameMs = performance.now();
    Module.bvFrameTimes.push(ms);
    if (Module.bvFrameTimes.length > 600) Module.bvFrameTimes.shift();
  };

  // The data folder lives in IndexedDB: read in before the game starts, written back whenever a
  // save has been made (one write-back at a time: IDBFS stores each in one transaction).
  // (Pushed: the fonts' preloading is in the same list.)
  (Module.preRun = Module.preRun || []).push(function () {
    FS.mkdir('/data');
    FS.mount(IDBFS, {}, '/data');
    addRunDependency('bv-store');
    FS.syncfs(true, function (error) {
      if (error) console.warn('the saved game could not be read from the browser: ' + error);
      removeRunDependency('bv-store');
    });
  });
  Module.bvStoreBusy = false;  // a write-back is running
  Module.bvSyncStore = function () {
    Module.bvStoreBusy = true;
    FS.syncfs(false, function (error) {
      Module.bvStoreBusy = false;
      if (error) console.warn('the saved game could not be written to the browser: ' + error);
      Module._bv_store_synced(error ? 0 : 1);
    });
  };
  (Module.postRun = Module.postRun || []).push(function () {
    var status = document.getElementById('status');
    if (status) status.remove();
  });

  // The test hook: one console line in, the JSON lines it printed out.
  Module.bvConsole = function (line) {
    return Module.ccall('bv_console', 'string', ['string'], [line]);
  };
})();
