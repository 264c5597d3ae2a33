// The save folder, /save, kept in the browser's IndexedDB through IDBFS: read in whole before the
// game starts, and written back after every change to it, so that a closed tab or a reload loses
// nothing. The game writes each file as on the desktop (a temporary file, then a rename), all
// within one call from the browser; IDBFS writes the folder back in one IndexedDB transaction,
// which lands whole or not at all, after that call: it never sees a file half written.
'use strict';

Module.preRun = Module.preRun || [];
Module.preRun.push(() => {
  const folder = '/save';
  let refused = false;
  const refuse = (why) => {
    if (refused) return;
    refused = true;
    console.warn('the save folder: ' + why);
    Module.quarnNotice('This browser does not let the page keep the game: it plays on, but will not be saved.');
  };

  let writing = false;
  let again = false;
  let queued = false;
  let waiting = [];  // what waits for the folder to be written back
  const settle = () => {
    if (queued || writing) return;
    const done = waiting;
    waiting = [];
    for (const resolve of done) resolve();
  };
  const writeBack = () => {
    if (refused) return settle();
    if (writing) {
      again = true;
      return;
    }
    writing = true;
    FS.syncfs(false, (error) => {
      writing = false;
      if (error) refuse(error.message || String(error));
      if (again) {
        again = false;
        writeBack();
      }
      settle();
    });
  };
  // Resolves once every change made so far is in IndexedDB (or cannot be): a robot script's
  // outcome is told only then, so that the next page finds the game it left.
  Module.quarnWhenSaved = () => new Promise((resolve) => {
    waiting.push(resolve);
    settle();
  });
  // IDBFS tells a changed file by its time, in milliseconds: each change gets a later time than
  // the last, or a file written twice within one millisecond would not be written back again.
  let lastStamp = 0;
  const stamp = (path) => {
    lastStamp = Math.max(Date.now(), lastStamp + 1);
    try {
      FS.utime(path, lastStamp, lastStamp);
    } catch (e) {
      // gone already (a folder removed): nothing to mark
    }
  };
  // Written back after the call from the browser that changed the folder, not during it.
  const inFolder = (path) => typeof path === 'string' && (path === folder || path.startsWith(folder + '/'));
  const changed = (path) => {
    if (!inFolder(path)) return;
    stamp(path);
    if (queued) return;
    queued = true;
    setTimeout(() => {
      queued = false;
      writeBack();
    }, 0);
  };
  const watch = (name, pathOf) => {
    const original = FS[name];
    FS[name] = function (...args) {
      const result = original.apply(this, args);
      changed(pathOf(...args));
      return result;
    };
  };
  const O_ACCMODE = 3;
  const watchFolder = () => {
    watch('close', (stream) => ((stream.flags & O_ACCMODE) !== 0 ? stream.path : null));
    watch('rename', (from, to) => to);
    watch('unlink', (path) => path);
    watch('rmdir', (path) => path);
    watch('mkdir', (path) => path);
    watch('truncate', (path) => path);
  };

  FS.mkdir(folder);
  if (typeof indexedDB === 'undefined') {
    refuse('no IndexedDB');
    return;
  }
  FS.mount(IDBFS, {}, folder);
  addRunDependency('save folder');
  FS.syncfs(true, (error) => {
    if (error) refuse(error.message || String(error));
    // Only once the saved game is in: a write-back before would empty it.
    watchFolder();
    removeRunDependency('save folder');
  });
});
