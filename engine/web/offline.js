// The game kept on the device for play with no network: the page's side of the service worker
// (service-worker.js, which service_worker_file.mjs makes from service_worker.js). It registers
// the worker once the first menu frame is up (the first screen's bytes come first), tells it
// what the page fetched before it ran, lets a new build take over when the page starts, and
// offers the start menu Module.quarnOffline: the copy's state and save(), which fetches what is
// not kept yet.
'use strict';

Module.quarnOffline = (function () {
  const copy = { state: { phase: 'unsaved', have: 0, total: 0, failure: '' } };
  const set = (changes) => { copy.state = Object.assign({}, copy.state, changes); };
  const workers = navigator.serviceWorker;
  if (!workers || !window.isSecureContext) {
    copy.ready = Promise.reject(new Error('this browser keeps no copy of the game'));
    copy.ready.catch(() => {});
    copy.kept = () => copy.ready;
    copy.save = () => set({ phase: 'failed', failure: 'this browser keeps no copy of the game' });
    return copy;
  }

  // One request to a worker, one reply.
  const ask = (worker, request) => new Promise((resolve, reject) => {
    const channel = new MessageChannel();
    channel.port1.onmessage = ({ data }) => (data.error ? reject(new Error(data.error)) : resolve(data));
    worker.postMessage(request, [channel.port2]);
  });
  const told = (status) => {
    set({ have: status.have, total: status.total });
    copy.version = status.version;
    return status;
  };

  // A new build's worker, installed and waiting, takes over before the game starts: the page
  // then reloads into the new build. Only the one page open may do that, and only now, when
  // nothing of the game has run (the saved game is in IndexedDB, which an update never
  // touches). A worker that does not answer soon does not hold the game up.
  Module.preRun = Module.preRun || [];
  Module.preRun.push(() => {
    addRunDependency('a new build');
    const timeout = new Promise((resolve) => setTimeout(() => resolve({ took: false }), 3000));
    // The new worker may take the page before its answer comes.
    let taking = false;
    workers.addEventListener('controllerchange', () => taking && location.reload());
    const goOn = () => {
      taking = false;
      removeRunDependency('a new build');
    };
    workers.getRegistration().then((registration) => {
      const waiting = registration && registration.active && registration.waiting;
      if (!waiting) return { took: false };
      taking = true;
      return Promise.race([ask(waiting, { type: 'takeOver' }), timeout]);
    }).then(({ took }) => {
      if (!took) return goOn();
      console.log('a new build of the game takes over');
    }, goOn);
  });

  // The page's files fetched before the worker answered for it, and those under way then, are
  // kept too: the page tells the worker each file it fetched, and the worker fetches those it
  // does not hold (from the browser's own cache, where it can).
  const fetchedSoFar = () => [
    ...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource'),
  ].map((entry) => entry.name);
  const keepFetched = () => ask(workers.controller, { type: 'keep', urls: fetchedSoFar() })
    .then((status) => {
      told(status);
      if (status.missing.length === 0) set({ phase: 'saved' });
      return status;
    });

  const controlled = () => new Promise((resolve) => {
    if (workers.controller) return resolve();
    workers.addEventListener('controllerchange', resolve, { once: true });
  });
  const register = () => workers.register('service-worker.js', { updateViaCache: 'none' })
    .then(() => workers.ready)
    .then((registration) => {
      const control = controlled();
      // The first visit's page, or one loaded past the worker (a hard reload): it takes it now.
      if (!workers.controller) ask(registration.active, { type: 'claim' }).catch(() => {});
      return control;
    })
    .then(() => {
      let later = 0;
      new PerformanceObserver(() => {
        clearTimeout(later);
        later = setTimeout(keepFetched, 500);
      }).observe({ type: 'resource' });
    });

  // In a robot script's run no frame is drawn: the worker comes at once.
  const firstFrame = () => new Promise((resolve) => {
    if (new URLSearchParams(location.search).has('script')) return resolve();
    const look = () => (Module.quarnFirstFrameMs !== undefined ? resolve() : setTimeout(look, 100));
    look();
  });
  copy.ready = firstFrame().then(register);
  copy.ready.catch((error) => console.warn('the offline copy: ' + error.message));
  // Resolves once what the page has fetched so far is kept (or cannot be), with the copy's state.
  copy.kept = () => copy.ready.then(keepFetched);
  copy.kept().catch(() => {});

  // Fetches one missing file through the worker, which keeps it; counts its bytes as they come.
  const fetchOne = async (file) => {
    const response = await fetch(file.url, { cache: 'no-store' });
    if (!response.ok) throw new Error('the server answered ' + response.status);
    const reader = response.body.getReader();
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      set({ have: Math.min(copy.state.total, copy.state.have + value.length) });
    }
  };

  let saving = false;
  copy.save = () => {
    if (saving) return;
    saving = true;
    set({ phase: 'saving', failure: '' });
    (async () => {
      const queue = (await copy.kept()).missing;
      const fetchNext = async () => {
        for (let file = queue.shift(); file; file = queue.shift()) await fetchOne(file);
      };
      await Promise.all([fetchNext(), fetchNext(), fetchNext()]);
      const after = told(await ask(workers.controller, { type: 'status' }));
      if (after.missing.length) throw new Error(after.failure || 'some files were not kept');
    })().then(() => set({ phase: 'saved' }), (error) => {
      const failure = error instanceof TypeError ? 'no network' : error.message;
      console.warn('the offline copy: ' + failure);
      set({ phase: 'failed', failure });
    }).finally(() => { saving = false; });
  };
  return copy;
})();
