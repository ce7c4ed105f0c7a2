// Runs inside the game's module before main(): the settings folder is kept in the
// browser's database (IndexedDB) and read back before the game starts; the packed font is
// the one to draw texts with. A browser with no database, or one that refuses it, plays
// with the settings kept for this visit, and Module.keptForVisit(reason) tells the page.
// It runs as soon as the script has been read (preInit), so the database is read while
// the code is still being made ready.
Module.preInit = Module.preInit || [];
Module.preInit.push(function () {
  var kept = '/home/web_user/.local/share/blocktower';
  FS.mkdirTree(kept);
  ENV.BT_FONT = '/fonts/blocktower.ttf';
  var visitOnly = function (reason) {
    err('blocktower: the settings are kept for this visit only (' + reason + ')');
    Module.storeFiles = function () {};
    if (Module.keptForVisit) Module.keptForVisit(reason);
  };
  if (typeof indexedDB === 'undefined' || !indexedDB) {
    visitOnly('this browser has no database');
    return;
  }
  FS.mount(IDBFS, {}, kept);
  addRunDependency('kept-files');
  FS.syncfs(true, function (error) {
    if (error) {
      // What was read stays; nothing more is pushed to a database that refuses.
      visitOnly('the browser refuses its database: ' + error);
    }
    removeRunDependency('kept-files');
  });
});

// Pushes the kept folder to the database after each settings write. One push at a time;
// a write during a push is pushed after it, so the last value always arrives.
// Module.filesSettled() resolves once nothing is left to push.
(function () {
  var pushing = false, again = false, settled = [];
  Module.storeFiles = function () {
    if (pushing) {
      again = true;
      return;
    }
    pushing = true;
    FS.syncfs(false, function (error) {
      pushing = false;
      if (error) err('blocktower: the settings cannot be kept in this browser (' + error + ')');
      if (again) {
        again = false;
        Module.storeFiles();
        return;
      }
      if (Module.onFilesStored) Module.onFilesStored(!error);
      settled.splice(0).forEach(function (done) { done(); });
    });
  };
  Module.filesSettled = function () {
    return new Promise(function (done) {
      if (pushing) settled.push(done);
      else done();
    });
  };
})();

// Once the game has ended, nothing of it may go on: the browser events it listened to,
// its sound and its drawing context are let go, so a new game starts clean beside it.
Module.endRuntime = function () {
  if (typeof JSEvents !== 'undefined') JSEvents.removeAllEventListeners();
  var audio = Module.SDL2 && Module.SDL2.audioContext;
  if (audio && audio.state !== 'closed') audio.close();
  var gl = Module.canvas && Module.canvas.getContext('webgl2');
  var lose = gl && gl.getExtension('WEBGL_lose_context');
  if (lose) lose.loseContext();
};
