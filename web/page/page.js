'use strict';
// Starts the game on this page: checks WebGL 2, takes the saves' lock (one tab per browser),
// downloads the program and its data with a progress bar, loads the saves from IndexedDB,
// and asks for full screen at the first touch where the browser allows it.
(function () {
  const statusText = document.getElementById('status');
  const fill = document.getElementById('fill');

  function showProblem(text) {
    document.getElementById('loading').style.display = 'none';
    document.getElementById('problemText').textContent = text;
    document.getElementById('problem').style.display = 'flex';
  }

  if (!document.createElement('canvas').getContext('webgl2')) {
    showProblem('This browser cannot show the game: it needs WebGL 2, which it lacks or has ' +
                'turned off. A recent Chrome, Firefox or Safari has it.');
    return;
  }

  // Installed and offline after the first visit (browsers allow this only on HTTPS or localhost).
  if ('serviceWorker' in navigator && window.isSecureContext) {
    navigator.serviceWorker.register('sw.js').catch((error) => console.warn('korvane: no offline play:', error));
  }

  // Full screen where the browser allows it, at the end of a touch (a gesture it accepts).
  function goFullScreen() {
    const root = document.documentElement;
    if (!document.fullscreenElement && root.requestFullscreen && document.fullscreenEnabled) {
      root.requestFullscreen({navigationUI: 'hide'}).then(() => {
        if (screen.orientation && screen.orientation.lock) screen.orientation.lock('portrait').catch(() => {});
      }).catch(() => {});
    }
  }
  window.addEventListener('touchend', goFullScreen, {passive: true});
  // No long-press menu on the game.
  window.addEventListener('contextmenu', (event) => event.preventDefault());

  // Downloads `url`, reporting its bytes so far to `progress`.
  async function download(url, progress) {
    const response = await fetch(url);
    if (!response.ok) throw new Error(url + ': ' + response.status);
    const total = Number(response.headers.get('Content-Length')) || 0;
    if (!response.body || !total) {
      const bytes = await response.arrayBuffer();
      progress(bytes.byteLength, bytes.byteLength);
      return bytes;
    }
    const reader = response.body.getReader();
    const bytes = new Uint8Array(total);
    let received = 0;
    for (;;) {
      const {done, value} = await reader.read();
      if (done) break;
      bytes.set(value, received);
      received += value.length;
      progress(received, total);
    }
    return bytes.buffer;
  }

  async function start() {
    const files = ['korvane_web.wasm', 'korvane_web.data'];
    const loaded = {};
    const totals = {};
    const show = () => {
      const all = files.reduce((sum, name) => sum + (totals[name] || 0), 0);
      const done = files.reduce((sum, name) => sum + (loaded[name] || 0), 0);
      if (all > 0) fill.style.width = Math.round(100 * done / all) + '%';
      statusText.textContent = 'Downloading… ' + (done / 1048576).toFixed(1) + ' MB';
    };
    const [wasm, data] = await Promise.all(files.map((name) => download(name, (got, total) => {
      loaded[name] = got;
      totals[name] = total;
      show();
    })));
    statusText.textContent = 'Starting…';
    const args = new URLSearchParams(location.search).get('args');
    window.Module = {
      canvas: document.getElementById('canvas'),
      arguments: args ? args.split(' ').filter((word) => word) : [],
      wasmBinary: wasm,
      getPreloadedPackage: () => data,
      showProblem: showProblem,
      onFirstFrame: () => {
        document.getElementById('loading').style.display = 'none';
        window.korvaneFirstFrameAt = performance.now();
      },
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
      onAbort: (what) => showProblem('The game stopped: ' + what),
      // The saves live in IndexedDB: loaded into their folder before the game starts.
      preRun: [() => {
        FS.mkdir('/saves');
        FS.mount(IDBFS, {}, '/saves');
        addRunDependency('saves');
        FS.syncfs(true, (error) => {
          if (error) console.warn('korvane: the saves could not be read from IndexedDB:', error);
          removeRunDependency('saves');
        });
      }],
    };
    const script = document.createElement('script');
    script.src = 'korvane_web.js';
    script.onerror = () => showProblem('The game could not be loaded. Check the connection and reload.');
    document.body.appendChild(script);
  }

  function run() {
    start().catch((error) => showProblem('The game could not be downloaded (' + error.message +
                                         '). Check the connection and reload.'));
  }

  // One tab of the game per browser: two would each save their own progress over the other's.
  if (navigator.locks && navigator.locks.request) {
    navigator.locks.request('korvane-saves', {ifAvailable: true}, (lock) => {
      if (!lock) {
        showProblem('Korvane Runner is already open in another tab or window of this browser. ' +
                    'Close it there to play here: both would save over each other\u2019s progress.');
        return undefined;
      }
      run();
      return new Promise(() => {});  // held as long as this page lives
    });
  } else {
    run();
  }
})();
