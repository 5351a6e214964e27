'use strict';
// Times the page's first frame after navigation in the system chromium (headless, SwiftShader,
// a 360 x 640 touch screen), a fresh profile each time: node first-frame.js SITE_DIR [RUNS]
// Prints each run's milliseconds and their median.
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');

const [siteDir, runsText] = process.argv.slice(2);
const runs = Number(runsText || 5);

async function main() {
  const server = http.createServer((request, response) => {
    const name = new URL(request.url, 'http://x').pathname;
    const file = path.join(siteDir, name.endsWith('/') ? name + 'index.html' : name);
    if (!fs.existsSync(file)) return response.writeHead(404).end();
    const body = fs.readFileSync(file);
    const type = file.endsWith('.wasm') ? 'application/wasm' : file.endsWith('.js') ? 'text/javascript'
               : file.endsWith('.html') ? 'text/html' : 'application/octet-stream';
    response.writeHead(200, {'Content-Type': type, 'Content-Length': body.length}).end(body);
  });
  await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
  const address = `http://127.0.0.1:${server.address().port}/`;
  const times = [];
  for (let i = 0; i < runs; ++i) {
    const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'korvane-first-frame-'));
    const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-quic', '--no-first-run',
                  '--disable-background-networking', '--disable-component-update', '--disable-sync'];
    if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
    const browser = await puppeteer.launch({executablePath: process.env.CHROMIUM || 'chromium', headless: true,
                                            args, userDataDir: profile});
    try {
      const page = await browser.newPage();
      await page.setViewport({width: 360, height: 640, deviceScaleFactor: 1.5, isMobile: true, hasTouch: true});
      await page.goto(address);
      await page.waitForFunction('window.korvaneFirstFrameAt !== undefined', {timeout: 60000});
      times.push(await page.evaluate('window.korvaneFirstFrameAt'));
    } finally {
      await browser.close();
      fs.rmSync(profile, {recursive: true, force: true});
    }
  }
  server.close();
  const sorted = [...times].sort((a, b) => a - b);
  console.log(`first frame after navigation: ${times.map((t) => Math.round(t)).join(', ')} ms; ` +
              `median ${Math.round(sorted[Math.floor(sorted.length / 2)])} ms`);
}

main().catch((error) => {
  console.error('first-frame: ' + error.message);
  process.exit(1);
});
