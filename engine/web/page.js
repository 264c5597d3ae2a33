// The page around the game: the address's options as the game's command line, a robot script
// fetched into the page's files, the first touch's fullscreen, and the one line the page may
// have to say. Runs before the game's own script starts.
'use strict';

Module.canvas = document.getElementById('canvas');
Module.arguments = [];
Module.preRun = Module.preRun || [];

// One line over the foot of the stage, a few seconds long, for what the game cannot say itself.
Module.quarnNotice = function (text) {
  const notice = document.getElementById('notice');
  notice.textContent = text;
  notice.hidden = false;
  notice.style.opacity = 1;
  setTimeout(() => { notice.style.opacity = 0; }, 8000);
  console.warn(text);
};

// The one line of a page whose game may not start (it plays in another tab): it stays, over the
// whole stage, and a robot script asked of the page fails with it at once.
Module.quarnInUse = function (text) {
  const line = document.getElementById('in-use');
  line.textContent = text;
  line.hidden = false;
  if (Module.arguments.includes('--script')) document.title = 'script failed: 0: ' + text;
  console.warn(text);
};

(function () {
  const canvas = Module.canvas;
  // No long-press menu, no selection, no page drag over the game.
  for (const type of ['contextmenu', 'selectstart', 'dragstart']) {
    document.addEventListener(type, (event) => event.preventDefault());
  }
  document.addEventListener('touchmove', (event) => event.preventDefault(), { passive: false });

  // The sound may start only after a gesture, and a phone's game fills the screen on its side.
  let wentFullscreen = false;
  const gesture = (event) => {
    const audio = Module.SDL2 && Module.SDL2.audioContext;
    if (audio && audio.state !== 'running') audio.resume().catch(() => {});
    // A film the browser would play only silent before a gesture gets its sound
    // (engine/web/browser_video.cpp).
    const film = Module.quarnFilm;
    if (film && film.silencedByPolicy) {
      film.silencedByPolicy = false;
      film.element.muted = false;
    }
    if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(() => {});
    const touch = event.pointerType === 'touch' || event.type === 'touchend';
    if (!touch || wentFullscreen || document.fullscreenElement) return;
    wentFullscreen = true;
    const page = document.documentElement;
    if (!page.requestFullscreen) return;
    page.requestFullscreen({ navigationUI: 'hide' })
      .then(() => screen.orientation && screen.orientation.lock
        ? screen.orientation.lock('landscape') : undefined)
      .catch(() => {});
  };
  for (const type of ['pointerup', 'touchend', 'keydown']) {
    window.addEventListener(type, gesture, { capture: true });
  }
  canvas.addEventListener('pointerdown', () => canvas.focus());
})();

// index.html?script=URL&seed=N&scene=NAME: the same options as quarn --script, --seed, --scene.
(function () {
  const options = new URLSearchParams(location.search);
  if (options.has('seed')) Module.arguments.push('--seed', options.get('seed'));
  if (options.has('scene')) Module.arguments.push('--scene', options.get('scene'));
  if (!options.has('script')) return;

  // A script plays the page's own saved game, so it is taken only from the page's own site.
  const folder = '/scripts';
  const fetchScript = async (url, name, depth) => {
    if (depth > 8) throw new Error(name + ': includes nest too deep');
    if (url.origin !== location.origin) throw new Error(url + ' is not on this page\'s site');
    const response = await fetch(url);
    if (!response.ok) throw new Error('cannot fetch ' + url + ': ' + response.status);
    const text = await response.text();
    FS.writeFile(folder + '/' + name, text);
    for (const match of text.matchAll(/^[ \t]*include[ \t]+(\S+)[ \t]*$/gm)) {
      const included = match[1];
      // Only files beside the script, as on the desktop: never a path out of its folder.
      if (!/^[\w.-]+$/.test(included) || included.startsWith('.')) continue;
      await fetchScript(new URL(included, url), included, depth + 1);
    }
  };
  const url = new URL(options.get('script'), location.href);
  const name = url.pathname.split('/').pop() || 'script';
  Module.arguments.push('--script', folder + '/' + name, '--shots', '/shots');
  Module.preRun.push(() => {
    FS.mkdir(folder);
    FS.mkdir('/shots');
    addRunDependency('script');
    fetchScript(url, name, 0)
      .catch((error) => console.error('the script is not in the page: ' + error.message))
      .finally(() => removeRunDependency('script'));
  });
})();
