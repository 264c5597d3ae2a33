// The save folder, /save, kept in the browser's IndexedDB through IDBFS: read in whole before the
// game starts, and written back after every change to it, so that a closed tab or a reload loses
// nothing. The game writes each file as on the desktop (a temporary file, then a rename), all
// within one call from the browser; IDBFS writes the folder back in one IndexedDB transaction,
// which lands whole or not at all, after that call: it never sees a file half written. Only the
// page that holds the save's lock reads or writes it.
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
  addRunDependency('save folder');
  const readIn = () => {
    FS.mount(IDBFS, {}, folder);
    FS.syncfs(true, (error) => {
      if (error) refuse(error.message || String(error));
      // Only once the saved game is in: a write-back before would empty it.
      watchFolder();
      removeRunDependency('save folder');
    });
  };
  // One game at a time owns the saved game, as on the desktop: a second tab would read the same
  // game and write its own over it. The lock is the page's for as long as it is open, and the
  // browser lets go of it when the page goes, however it goes; a page just reloaded may find the
  // one it replaced still holding it for a moment, so it waits that long. A second tab never
  // reads or writes the save, and its game never starts. A browser without the lock plays on
  // unlocked, as the desktop does on a file system without one.
  const kWaitMs = 3000;
  if (!navigator.locks || !navigator.locks.request) return readIn();
  let held = false;
  const giveUp = new AbortController();
  const timer = setTimeout(() => giveUp.abort(), kWaitMs);
  navigator.locks.request(folder, { signal: giveUp.signal }, () => {
    held = true;
    clearTimeout(timer);
    readIn();
    return new Promise(() => {});
  }).catch((error) => {
    if (held) throw error;  // the reading's own fault, not the lock's
    clearTimeout(timer);
    if (error && error.name === 'AbortError') {
      Module.quarnInUse('The game is open in another tab or window: close that one, then reload this page.');
    } else {
      readIn();  // the lock cannot be had here at all: unlocked
    }
  });
});
