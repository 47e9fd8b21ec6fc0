// The browser build end to end: beatpurse-server serves it on 127.0.0.1, headless Chromium
// plays it through the DevTools protocol. The page loads from the server, cross-origin
// isolated, the game reaches its title scene and draws it (the top third of the screen compared
// with the title's picture in assets), a dispatched tap leads on from the title, and the figures
// of a first visit are printed (bytes, time to the title, frame intervals, tab memory); after a
// reload the save of the first visit is there again, read from IndexedDB, and home's money is set
// in the fonts packaged for the browser.
// Screenshots and the console stay in OUT_DIR.
//   node --experimental-websocket tests/web/e2e.mjs SERVER_BINARY PLAY_DIR ASSETS_DIR OUT_DIR
import {execFileSync, spawn} from 'node:child_process';
import {mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';

import {launchChromium, Page} from './cdp.mjs';

const [serverBinary, playDir, assetsDir, outDir] = process.argv.slice(2);
mkdirSync(outDir, {recursive: true});
const width = 540, height = 960;  // the page's window; the canvas fills it at 9:16
let passed = 0, failed = 0;

function check(what, ok, detail = '') {
  if (ok) passed++;
  else failed++;
  console.log(`${ok ? 'ok' : 'FAIL'}: ${what}${detail ? ' (' + detail + ')' : ''}`);
  return ok;
}

async function startServer() {
  const dir = mkdtempSync(join(tmpdir(), 'beatpurse-web-server-'));
  const server = spawn(serverBinary, ['--listen', '127.0.0.1:0', '--db', `sqlite:${join(dir, 'ranking.db')}`,
                                      '--assets', assetsDir, '--web', playDir, '--access-log', 'off'],
                       {stdio: ['ignore', 'pipe', 'pipe']});
  const port = await new Promise((resolve, reject) => {
    let text = '';
    const timer = setTimeout(() => reject(new Error('the server did not start: ' + text)), 30000);
    const read = (chunk) => {
      text += chunk;
      const match = /listening on 127\.0\.0\.1:(\d+)/.exec(text);
      if (match) {
        clearTimeout(timer);
        resolve(Number(match[1]));
      }
    };
    server.stdout.on('data', read);
    server.stderr.on('data', read);
    server.on('exit', (code) => reject(new Error(`the server exited with ${code}: ${text}`)));
  });
  return {
    port,
    async stop() {
      server.kill('SIGTERM');
      await new Promise((resolve) => server.exitCode !== null ? resolve() : server.on('exit', resolve));
      rmSync(dir, {recursive: true, force: true});
    },
  };
}

async function screenshot(page, name) {
  const shot = await page.send('Page.captureScreenshot', {format: 'png'});
  const file = join(outDir, name);
  writeFileSync(file, Buffer.from(shot.data, 'base64'));
  return file;
}

// Root-mean-square difference (0..1) of the top third of the screen and of the picture there.
function differenceFromPicture(file, picture) {
  const region = `${width}x${Math.round(height / 3)}+0+0`;
  const args = ['-metric', 'RMSE',
                '(', file, '-crop', region, '+repage', ')',
                '(', picture, '-resize', `${width}x${height}!`, '-crop', region, '+repage', ')', 'null:'];
  try {
    execFileSync('compare', args, {stdio: ['ignore', 'ignore', 'pipe']});
    return 0;
  } catch (e) {
    const match = /\(([\d.e-]+)\)/.exec(String(e.stderr));
    if (!match) throw new Error('compare failed: ' + e.stderr);
    return Number(match[1]);
  }
}

// The share of home's money box drawn in the money's colour: its text (layout: assets/data/shops.json).
function moneyInk(file) {
  const money = JSON.parse(readFileSync(join(assetsDir, 'data', 'shops.json'), 'utf8')).home.money;
  const scale = width / 1080;  // reference units (origin bottom left, y up) to page pixels
  const [w, h] = money.text.size.map((v) => v * scale);
  const x = (money.panel.center[0] - money.panel.size[0] / 2 + money.text.center[0]) * scale - w / 2;
  const y = (1920 - (money.panel.center[1] - money.panel.size[1] / 2 + money.text.center[1])) * scale - h / 2;
  const colour = `rgb(${money.color.join(',')})`;
  const text = execFileSync('convert', [file, '-crop', `${Math.round(w)}x${Math.round(h)}+${Math.round(x)}+${Math.round(y)}`,
                                        '+repage', '-fuzz', '20%', '-transparent', colour, '-alpha', 'extract',
                                        '-format', '%[fx:1-mean]', 'info:'], {encoding: 'utf8'});
  return Number(text);
}

function sceneShown(page, name) {
  return () => page.console.some((line) => line.includes(`[info] scene: ${name}`));
}

async function tap(page, x, y) {
  const point = [{x, y, id: 1}];
  await page.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: point});
  await new Promise((resolve) => setTimeout(resolve, 80));
  await page.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
}

// Frame intervals of the page's own animation frames over `seconds`: p50 and p99 in ms.
async function frameIntervals(page, seconds) {
  const intervals = await page.evaluate(`new Promise((resolve) => {
    const times = [];
    const end = performance.now() + ${seconds * 1000};
    const frame = (t) => { times.push(t); if (t < end) requestAnimationFrame(frame); else resolve(times); };
    requestAnimationFrame(frame);
  }).then((times) => times.slice(1).map((t, i) => t - times[i]).sort((a, b) => a - b))`);
  const at = (q) => intervals[Math.min(intervals.length - 1, Math.floor(q * intervals.length))];
  return {p50: at(0.5), p99: at(0.99), count: intervals.length};
}

const server = await startServer();
const browser = await launchChromium(process.env.CHROMIUM || 'chromium');
const page = await Page.open(browser.port);
try {
  await page.send('Runtime.enable');
  await page.send('Page.enable');
  await page.send('Network.enable');
  await page.send('Emulation.setDeviceMetricsOverride', {width, height, deviceScaleFactor: 1, mobile: true});
  await page.send('Emulation.setTouchEmulationEnabled', {enabled: true, maxTouchPoints: 5});
  let bytesOnTheWire = 0;
  page.listeners.push((event) => {
    if (event.method === 'Network.loadingFinished') bytesOnTheWire += event.params.encodedDataLength;
  });

  const url = `http://127.0.0.1:${server.port}/play/`;
  const start = Date.now();
  await page.send('Page.navigate', {url});
  await page.waitFor('the title scene', 120, sceneShown(page, 'Title'));
  check('the game reaches its title scene', true);
  const titlePicture = join(assetsDir, 'Title', 'title.png');
  let difference = 1;
  await page.waitFor('the title drawn as its picture', 60, async () => {
    difference = differenceFromPicture(await screenshot(page, 'title.png'), titlePicture);
    return difference < 0.08;
  });
  const toTitle = (Date.now() - start) / 1000;
  check('the title is drawn as its picture', true, `difference ${difference.toFixed(3)}`);
  console.log(`web figure: first load ${bytesOnTheWire} bytes on the wire to the first title frame`);
  console.log(`web figure: ${toTitle.toFixed(2)} s from navigation to the title drawn (logo included)`);
  check('the page is cross-origin isolated', await page.evaluate('crossOriginIsolated'));

  const frames = await frameIntervals(page, 5);
  console.log(`web figure: title frame interval p50 ${frames.p50.toFixed(2)} ms, p99 ${frames.p99.toFixed(2)} ms` +
              ` over ${frames.count} frames`);
  const memory = await page.evaluate(
      'performance.measureUserAgentSpecificMemory ? performance.measureUserAgentSpecificMemory().then((m) => m.bytes) : -1');
  console.log(`web figure: tab memory at the title ${memory} bytes (measureUserAgentSpecificMemory)`);

  // The start plate sits 700 of 1920 reference units below the middle.
  await tap(page, width / 2, height / 2 + (700 / 1920) * height);
  const onward = await page.waitFor('a scene after the title', 60, () =>
      page.console.find((line) => /\[info\] scene: (?!Title|Launch)/.test(line)));
  check('a dispatched tap leads on from the title', true, onward.replace(/.*scene: /, ''));
  await new Promise((resolve) => setTimeout(resolve, 1500));
  await screenshot(page, 'after-tap.png');

  // The tutorial panel's start control, then its performance: the frame intervals while notes fly.
  await tap(page, width / 2, 660);
  await new Promise((resolve) => setTimeout(resolve, 3000));
  await screenshot(page, 'tutorial-performance.png');
  const playing = await frameIntervals(page, 5);
  console.log(`web figure: tutorial performance frame interval p50 ${playing.p50.toFixed(2)} ms, p99 ` +
              `${playing.p99.toFixed(2)} ms over ${playing.count} frames`);

  // The save lives in IndexedDB: once written, a reload finds the first visit's folder again.
  await page.waitFor('the save written to IndexedDB', 30, () => page.evaluate('Module.savesWritten > 0'));
  page.console.length = 0;
  await page.send('Page.reload');
  await page.waitFor('the title scene after a reload', 120, sceneShown(page, 'Title'));
  const log = await page.evaluate('Module.FS.readFile("/save/beatpurse.log", {encoding: "utf8"})');
  const visits = log.split('\n').filter((line) => line.includes('[info] scene: Title')).length;
  check('a reload keeps the save of the first visit', visits === 2, `${visits} visits in its log`);
  check('the save was opened cleanly after the reload',
        !page.console.some((line) => /damaged|restored|has no "Init"/.test(line)));

  // Texts set in the packaged fonts: home's money. The tutorial was begun before the reload, so
  // the title leads home; it takes taps once its fade-in is over: tapped again until it leads on.
  await page.waitFor('home after the reload', 60, async () => {
    await tap(page, width / 2, height / 2 + (700 / 1920) * height);
    await new Promise((resolve) => setTimeout(resolve, 3000));
    return sceneShown(page, 'Home')();
  });
  let ink = 0;
  await page.waitFor('the money drawn', 30, async () => {
    ink = moneyInk(await screenshot(page, 'home.png'));
    return ink > 0.05;
  });
  check('a text is drawn in the packaged font', true, `home's money, ${(100 * ink).toFixed(1)} % of its box in its colour`);
  check('the log finds the fonts', !page.console.some((line) => line.includes('text: ')),
        page.console.find((line) => line.includes('text: ')));
} catch (e) {
  check('the page plays', false, e.message);
  await screenshot(page, 'failure.png').catch(() => {});
} finally {
  writeFileSync(join(outDir, 'console.txt'), page.console.join('\n') + '\n');
  page.close();
  await browser.close();
  await server.stop();
}
console.log(`web: ${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
