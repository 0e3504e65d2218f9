// The data folder lives in IndexedDB: loaded before the game starts, copied
// back by Module.syncSaves after acknowledged writes and when the page hides.
Module.arguments = Module.arguments || ['--data-dir', '/data'];
// The page's own tests read the event stream on the console and earn their
// coin on the debug panel; two pets live in the room.
if (typeof location !== 'undefined' && /[?&]events\b/.test(location.search))
  Module.arguments.push('--events', '-', '--set', 'debug.panel=true', '--pref', 'pet_cat=1', '--pref', 'pet_dog=1');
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
