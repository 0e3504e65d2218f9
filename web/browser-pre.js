// The data folder lives in IndexedDB: loaded before the game starts, copied
// back by Module.syncSaves after acknowledged writes and when the page hides.
Module.arguments = Module.arguments || ['--data-dir', '/data'];
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('saves');
  FS.syncfs(true, function (err) {
    if (err) console.error('The saved game could not be loaded: ' + err);
    removeRunDependency('saves');
  });
});

Module.savesSynced = 0;
Module.syncSaves = function () {
  if (Module.saveSyncing) {  // one copy at a time; the last write still goes
    Module.saveAgain = true;
    return;
  }
  Module.saveSyncing = true;
  FS.syncfs(false, function (err) {
    Module.saveSyncing = false;
    if (err) console.error('The game could not be saved: ' + err);
    else Module.savesSynced++;
    if (Module.saveAgain) {
      Module.saveAgain = false;
      Module.syncSaves();
    }
  });
};
