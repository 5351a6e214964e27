'use strict';
// The web build in a real browser: Debian's chromium, headless, drawing WebGL 2 with
// SwiftShader, on a phone-sized touch screen, the site served on 127.0.0.1.
//   node browser-test.js SITE_DIR NATIVE_PICTURE.png
// NATIVE_PICTURE is the native program's offscreen picture of the first level's start screen
// (540x960). Prints its measurements; exits 1 with the reason on the first failed check.
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const {execFileSync} = require('child_process');
const puppeteer = require('puppeteer-core');

const [siteDir, nativePicture] = process.argv.slice(2);
const viewport = {width: 360, height: 640, deviceScaleFactor: 1.5, isMobile: true, hasTouch: true};
const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'korvane-browser-'));
let server;
let browser;

function fail(why) {
  throw new Error(why);
}

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || '').split(':')) {
    const candidate = path.join(dir, 'chromium');
    if (fs.existsSync(candidate)) return candidate;
  }
  return '/usr/bin/chromium';
}

const types = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
               '.json': 'application/json', '.webmanifest': 'application/manifest+json',
               '.png': 'image/png', '.data': 'application/octet-stream'};

function serve() {
  return new Promise((resolve) => {
    server = http.createServer((request, response) => {
      const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
      const file = path.join(siteDir, name.endsWith('/') ? name + 'index.html' : name);
      if (!file.startsWith(path.resolve(siteDir)) || !fs.existsSync(file)) {
        response.writeHead(404).end();
        return;
      }
      const body = fs.readFileSync(file);
      response.writeHead(200, {'Content-Type': types[path.extname(file)] || 'application/octet-stream',
                               'Content-Length': body.length});
      response.end(body);
    });
    server.listen(0, '127.0.0.1', () => resolve(`http://127.0.0.1:${server.address().port}/`));
  });
}

async function launch() {
  const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-quic',
                '--no-first-run', '--disable-background-networking', '--disable-component-update',
                '--disable-sync', '--autoplay-policy=no-user-gesture-required'];
  // Chromium will not start as root with its sandbox; users are not root.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({executablePath: findChromium(), headless: true, args,
                           userDataDir: path.join(scratch, 'profile')});
}

async function open(address) {
  const page = await browser.newPage();
  page.on('pageerror', (error) => console.log('page error:', error.message));
  await page.setViewport(viewport);
  const started = Date.now();
  await page.goto(address, {waitUntil: 'load'});
  await page.waitForFunction('window.korvaneFirstFrameAt !== undefined', {timeout: 60000});
  const firstFrame = await page.evaluate('window.korvaneFirstFrameAt');
  return {page, firstFrame, wall: Date.now() - started};
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// A finger on the screen through the DevTools protocol, in page points.
// One DevTools session a page: the browser keeps a touch's state in the session that began it.
const sessions = new WeakMap();
async function touch(page, type, points) {
  if (!sessions.has(page)) sessions.set(page, await page.target().createCDPSession());
  await sessions.get(page).send('Input.dispatchTouchEvent',
                                {type, touchPoints: points.map(([x, y], id) => ({x, y, id}))});
}

async function tap(page, x, y) {
  await touch(page, 'touchStart', [[x, y]]);
  await sleep(50);
  await touch(page, 'touchEnd', []);
}

async function drag(page, from, to, steps) {
  await touch(page, 'touchStart', [from]);
  for (let i = 1; i <= steps; ++i) {
    await touch(page, 'touchMove', [[from[0] + (to[0] - from[0]) * i / steps, from[1] + (to[1] - from[1]) * i / steps]]);
    await sleep(16);
  }
  await touch(page, 'touchEnd', []);
}

// The pictures' colours in 3 bits a channel, as the native window test compares them: the
// share of the pixels whose colours the two pictures have in common.
async function commonShare(page, pngA, pngB) {
  return page.evaluate(async (a, b) => {
    const shares = async (base64) => {
      const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
      const bitmap = await createImageBitmap(new Blob([bytes], {type: 'image/png'}));
      const canvas = new OffscreenCanvas(bitmap.width, bitmap.height);
      const context = canvas.getContext('2d');
      context.drawImage(bitmap, 0, 0);
      const pixels = context.getImageData(0, 0, bitmap.width, bitmap.height).data;
      const bins = new Float64Array(512);
      const count = bitmap.width * bitmap.height;
      for (let i = 0; i < pixels.length; i += 4) {
        bins[(pixels[i] >> 5) << 6 | (pixels[i + 1] >> 5) << 3 | (pixels[i + 2] >> 5)] += 1 / count;
      }
      return {bins, width: bitmap.width, height: bitmap.height};
    };
    const first = await shares(a);
    const second = await shares(b);
    let common = 0;
    for (let i = 0; i < 512; ++i) common += Math.min(first.bins[i], second.bins[i]);
    return {common, size: [first.width, first.height, second.width, second.height]};
  }, pngA.toString('base64'), pngB.toString('base64'));
}

// The saved values as the page's SQLite file holds them in IndexedDB (what a restart finds).
async function savedInIndexedDb(page) {
  const files = await page.evaluate(() => new Promise((resolve, reject) => {
    const request = indexedDB.open('/saves');
    request.onerror = () => reject(request.error);
    request.onsuccess = () => {
      const db = request.result;
      const found = {};
      const store = db.transaction('FILE_DATA').objectStore('FILE_DATA');
      store.openCursor().onsuccess = (event) => {
        const cursor = event.target.result;
        if (!cursor) {
          db.close();
          resolve(found);
          return;
        }
        if (cursor.value.contents) found[cursor.key] = btoa(String.fromCharCode(...new Uint8Array(cursor.value.contents)));
        cursor.continue();
      };
    };
  }));
  return readPreferences(files);
}

// The saved values in the page's memory (what the game has committed so far).
async function savedInMemory(page) {
  const files = await page.evaluate(() => {
    const found = {};
    for (const name of FS.readdir('/saves')) {
      if (name === '.' || name === '..') continue;
      found['/saves/' + name] = btoa(String.fromCharCode(...FS.readFile('/saves/' + name)));
    }
    return found;
  });
  return readPreferences(files);
}

// Reads the files (the database and its write-ahead log) with Python's sqlite3 module.
function readPreferences(files) {
  const folder = fs.mkdtempSync(path.join(scratch, 'saves-'));
  for (const [name, base64] of Object.entries(files)) {
    fs.writeFileSync(path.join(folder, path.basename(name)), Buffer.from(base64, 'base64'));
  }
  const database = path.join(folder, 'preferences.db');
  if (!fs.existsSync(database)) return {};
  const script = 'import json,sqlite3,sys\n' +
      'rows = sqlite3.connect(sys.argv[1]).execute("select key, value from preferences").fetchall()\n' +
      'print(json.dumps({k: (v if isinstance(v, (int, float, str)) else v.hex()) for k, v in rows}))';
  return JSON.parse(execFileSync('python3', ['-c', script, database]).toString());
}

async function main() {
  const address = await serve();
  browser = await launch();
  const report = {};

  // The first frame, the start screen and its picture.
  let {page, firstFrame} = await open(address);
  report.firstFrameMs = Math.round(firstFrame);
  await sleep(200);
  const picture = await page.screenshot({clip: {x: 0, y: 0, width: 360, height: 640}});
  fs.writeFileSync(path.join(scratch, 'browser.png'), picture);
  if (process.env.KORVANE_BROWSER_PICTURE) fs.copyFileSync(path.join(scratch, 'browser.png'), process.env.KORVANE_BROWSER_PICTURE);
  const compared = await commonShare(page, picture, fs.readFileSync(nativePicture));
  report.pictureInCommon = Number(compared.common.toFixed(3));
  if (compared.size[0] !== 540 || compared.size[1] !== 960) fail(`the page's picture is ${compared.size[0]}x${compared.size[1]}, not 540x960`);
  if (compared.common < 0.6) fail(`the start screen in the browser has only ${compared.common.toFixed(2)} of its colours in common with the native picture`);

  // Tap to start, then a finger dragged to the right moves the runner to the right.
  await tap(page, 180, 320);
  await sleep(1000);
  const before = await page.evaluate(() => Module._korvane_runner_x());
  await drag(page, [120, 450], [300, 450], 20);
  await sleep(300);
  const after = await page.evaluate(() => Module._korvane_runner_x());
  report.runnerMoved = Number((after - before).toFixed(3));
  if (!(after > before + 0.5)) fail(`the runner did not follow the finger: x ${before} before the drag, ${after} after`);

  // Money picked up is saved: wait for a saved moment, then a reload finds it.
  await page.waitForFunction(() => {
    return new Promise((resolve) => {
      const previous = Module.onSavesWritten;
      Module.onSavesWritten = (error) => { Module.onSavesWritten = previous; resolve(!error); };
    });
  }, {timeout: 30000});
  const saved = await savedInMemory(page);
  if (!('Money' in saved)) fail('no money saved after playing: ' + JSON.stringify(saved));
  await page.reload({waitUntil: 'load'});
  await page.waitForFunction('window.korvaneFirstFrameAt !== undefined', {timeout: 60000});
  const reloaded = await savedInIndexedDb(page);
  if (JSON.stringify(reloaded.Money) !== JSON.stringify(saved.Money)) fail(`after a reload the money is ${reloaded.Money}, saved was ${saved.Money}`);

  // A killed browser, right after a saved moment, loses nothing.
  await tap(page, 180, 320);
  await drag(page, [180, 450], [100, 450], 10);
  await page.waitForFunction(() => new Promise((resolve) => {
    const previous = Module.onSavesWritten;
    Module.onSavesWritten = (error) => { Module.onSavesWritten = previous; resolve(!error); };
  }), {timeout: 30000});
  const beforeKill = await savedInMemory(page);
  browser.process().kill('SIGKILL');
  await new Promise((resolve) => browser.process().once('exit', resolve));
  browser = await launch();
  ({page} = await open(address));
  const afterKill = await savedInIndexedDb(page);
  for (const [key, value] of Object.entries(beforeKill)) {
    if (JSON.stringify(afterKill[key]) !== JSON.stringify(value)) fail(`after the kill ${key} is ${afterKill[key]}, saved was ${value}`);
  }
  report.savedValuesKept = Object.keys(beforeKill).length;
  console.log('browser-test: ' + JSON.stringify(report));
}

main().then(() => 0, (error) => {
  console.error('browser-test: FAILED, ' + error.message);
  return 1;
}).then(async (code) => {
  if (browser) await browser.close().catch(() => {});
  if (server) server.close();
  fs.rmSync(scratch, {recursive: true, force: true});
  process.exit(code);
});
