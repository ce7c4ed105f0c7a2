// Runs inside the game's module before main(): the settings folder is kept in the
// browser's database (IndexedDB) and read back before the game starts; the packed font is
// the one to draw texts with.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  var kept = '/home/web_user/.local/share/blocktower';
  FS.mkdirTree(kept);
  FS.mount(IDBFS, {}, kept);
  ENV.BT_FONT = '/fonts/blocktower.ttf';
  addRunDependency('kept-files');
  FS.syncfs(true, function (error) {
    if (error) err('blocktower: the kept settings cannot be read (' + error + '); starting from defaults');
    removeRunDependency('kept-files');
  });
});

// Pushes the kept folder to the database after each settings write. One push at a time;
// a write during a push is pushed after it, so the last value always arrives.
(function () {
  var pushing = false, again = false;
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
      } else if (Module.onFilesStored) {
        Module.onFilesStored(!error);
      }
    });
  };
})();
