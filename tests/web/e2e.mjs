// The browser build end to end: beatpurse-server serves it on 127.0.0.1, headless Chromium
// plays it through the DevTools protocol with the browser's own touch and key events.
// A first visit: the page loads cross-origin isolated, the title is drawn as its picture, a touch
// leads into the tutorial and a key (Escape) out of it to home; song 0 is played with touches at
// its notes to its result and bonus stage; its record reaches the server and the ranking dialog
// shows the player's row; after a reload the save is read back from IndexedDB with its money
// and the song's clear mark, and home's money is set in the fonts packaged for the browser.
// Then a hard performance started at once (--play) is played with keys whose events say they
// happened up to 30 ms before they were delivered: the taps' song times
// against the events' timeStamps give the tap-time error; the frame intervals and the tab's memory
// through it and its bonus stage are printed. Screenshots and the console stay in OUT_DIR.
//   node --experimental-websocket tests/web/e2e.mjs SERVER GAME PLAY_DIR ASSETS_DIR OUT_DIR
// (GAME, the desktop game, reads the browser's save with its "settings" command.)
import {execFileSync, spawn} from 'node:child_process';
import {mkdirSync, mkdtempSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';

import {launchChromium, Page} from './cdp.mjs';
import {box, Game, inBox, pictureMismatch, pixelBox, referenceHeight, referenceWidth} from './game.mjs';

const [serverBinary, gameBinary, playDir, assetsDir, outDir] = process.argv.slice(2);
mkdirSync(outDir, {recursive: true});
const game = new Game(process.cwd(), assetsDir);
const scenes = game.scenes;
const width = 540, height = 960;  // the page's window; the canvas fills it at 9:16
const english = 1;                // the browser's language here (en-US): the captions' folder
const song = 0;                   // the first song, open to a new player at easy
let passed = 0, failed = 0;

function check(what, ok, detail = '') {
  if (ok) passed++;
  else failed++;
  console.log(`${ok ? 'ok' : 'FAIL'}: ${what}${detail ? ' (' + detail + ')' : ''}`);
  return ok;
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const until = (epochMs) => sleep(epochMs - Date.now());

async function startServer() {
  const dir = mkdtempSync(join(tmpdir(), 'beatpurse-web-server-'));
  const server = spawn(serverBinary, ['--listen', '127.0.0.1:0', '--db', `sqlite:${join(dir, 'ranking.db')}`,
                                      '--timezone', 'UTC', '--assets', assetsDir, '--web', playDir],
                       {stdio: ['ignore', 'pipe', 'pipe']});
  let text = '';
  const port = await new Promise((resolve, reject) => {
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
    // Requests for a path the server has answered with 200, from its access log.
    answered: (path) => text.split('\n').filter((line) => line.includes(`"POST ${path}" 200`)).length,
    async stop() {
      server.kill('SIGTERM');
      await new Promise((resolve) => server.exitCode !== null ? resolve() : server.on('exit', resolve));
      rmSync(dir, {recursive: true, force: true});
    },
  };
}

// --- the page ---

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

// The share of home's money box drawn in the money's colour: its text.
function moneyInk(file) {
  const money = layouts.shops.home.money;
  const {x, y, w, h} = pixelBox(inBox(box(money.panel.center, money.panel.size), box(money.text.center, money.text.size)),
                                width, height);
  const text = execFileSync('convert', [file, '-crop', `${w}x${h}+${x}+${y}`, '+repage', '-fuzz', '20%',
                                        '-transparent', `rgb(${money.color.join(',')})`, '-alpha', 'extract',
                                        '-format', '%[fx:1-mean]', 'info:'], {encoding: 'utf8'});
  return Number(text);
}

// A point of the reference screen (origin bottom left, y up) on the page.
const onPage = (area) => ({x: area.x * width / referenceWidth, y: (referenceHeight - area.y) * height / referenceHeight});

async function tapAt(page, area, options) {
  const {x, y} = onPage(area);
  await page.tap(x, y, options);
}

function shown(page, name, from = 0) {
  return () => page.console.slice(from).some((line) => line.includes(`[info] scene: ${name}`));
}

// Taps a button once its caption shows (a scene's fade has ended, a popup has opened).
async function tapCaptioned(page, button, caption, captionSize) {
  await waitPicture(page, `the ${caption} button`, 30, box([button.x, button.y], captionSize),
                    game.caption(english, caption));
  await tapAt(page, button);
}

// Runs the action, then waits for the scene to be shown once more.
async function toScene(page, name, seconds, action) {
  const from = page.console.length;
  await action();
  await page.waitFor(`the scene ${name}`, seconds, shown(page, name, from));
}

// Waits until the screenshot shows the picture in the box (mismatch at most `tolerance`).
async function waitPicture(page, what, seconds, area, picture, tolerance = 0.06) {
  let mismatch = 1;
  const name = what.replace(/\W+/g, '-') + '.png';
  await page.waitFor(what, seconds, async () => {
    mismatch = pictureMismatch(await screenshot(page, name), width, height, area, picture);
    return mismatch <= tolerance;
  });
  return mismatch;
}

// The save the page keeps in IndexedDB, as the desktop game's "settings" command reads it.
async function stored(page) {
  const files = await page.evaluate(`(() => {
    const FS = Module.FS, out = {};
    for (const name of FS.readdir('/save')) {
      const path = '/save/' + name;
      if (FS.isFile(FS.stat(path).mode)) out[name] = btoa(String.fromCharCode(...FS.readFile(path)));
    }
    return out;
  })()`);
  const dir = mkdtempSync(join(tmpdir(), 'beatpurse-web-save-'));
  try {
    for (const [name, data] of Object.entries(files)) writeFileSync(join(dir, name), Buffer.from(data, 'base64'));
    const text = execFileSync(gameBinary, ['settings', '--data-dir', dir], {encoding: 'utf8'});
    return Object.fromEntries(text.trim().split('\n').map((line) => line.split('\t')).map((f) => [f[0], f[2]]));
  } finally {
    rmSync(dir, {recursive: true, force: true});
  }
}

// --- the screens' points, from their layouts ---

const layouts = {
  title: game.data('scenes').title, playgame: game.data('playgame'), home: game.data('home'),
  shops: game.data('shops'), songselect: game.data('songselect'), result: game.data('result'),
  ranking: game.data('ranking'),
};
const startPlate = box([referenceWidth / 2, referenceHeight / 2 + layouts.title.start.position[1]],
                       layouts.title.start.captionSize);
const tutorialPanel = box(layouts.playgame.tutorial.panel.center, layouts.playgame.tutorial.panel.size);
const tutorialExplain = inBox(tutorialPanel, box(layouts.playgame.tutorial.explain.center,
                                                 layouts.playgame.tutorial.explain.size));
const hud = layouts.playgame.hud;
const playButtons = {note: box(hud.noteButton.center, hud.noteButton.size),
                     ojama: box(hud.ojamaButton.center, hud.ojamaButton.size)};
const toSongs = box(layouts.shops.clothView.decision.center, layouts.shops.clothView.decision.size);
const shopCaptionSize = layouts.shops.buttonCaption.size;
// The song list: its top bar holds the title, the songs run down from under it.
const songSelect = layouts.songselect;
const songTop = referenceHeight - songSelect.top.size[1];
const songTitle = box([songSelect.title.center[0], songTop + songSelect.title.center[1]], songSelect.title.size);
const songButton = (index) => box([referenceWidth / 2, songTop - songSelect.list.top - songSelect.songButton.size[1] / 2 -
                                   index * songSelect.list.step], songSelect.songButton.size);
const clearMark = (index) => inBox(songButton(index), box(songSelect.songButton.clearMark.center,
                                                          songSelect.songButton.clearMark.size));
const songDecision = box(songSelect.decision.center, songSelect.decision.size);
const resultPanel = box(layouts.result.panel.center, layouts.result.panel.size);
const resultCaption = inBox(resultPanel, box(layouts.result.caption.center, layouts.result.caption.size));
const resultToHome = inBox(resultPanel, box(layouts.result.toHome.center, layouts.result.toHome.size));
const rankingMenu = box(layouts.home.menu.ranking.center, layouts.home.menu.ranking.size);
const rankingMenuCaption = inBox(rankingMenu, box(layouts.home.menu.caption.center, layouts.home.menu.caption.size));
// The ranking list's rows hang from the top of the list, in the dialog's page.
const ranking = layouts.ranking;
const rankingPage = inBox(box(ranking.panel.center, ranking.panel.size), box(ranking.page.center, ranking.page.size));
const rankingRow = (index) => {
  const list = inBox(rankingPage, box(ranking.list.center, ranking.list.size));
  return box([list.x, list.y + list.h / 2 - ranking.row.size[1] * (index + 0.5)], ranking.row.size);
};
const rankBadge = (index) => inBox(rankingRow(index), box(ranking.row.badge.center, ranking.row.badge.size));

// --- the steps ---

// The addresses the page asked for, in order.
const requested = [];
// The tutorial's song: its chart and music are fetched when it is played, not before.
const tutorialSong = /\/content\/(Charts\/Chart_0|BGM\/ShootingStar)\.[0-9a-f]{12}\.(json|ogg)$/;

async function firstVisit(page, server) {
  let bytesOnTheWire = 0;
  page.listeners.push((event) => {
    if (event.method === 'Network.loadingFinished') bytesOnTheWire += event.params.encodedDataLength;
    if (event.method === 'Network.requestWillBeSent') requested.push(event.params.request.url);
  });
  const start = Date.now();
  await page.send('Page.navigate', {url: `http://127.0.0.1:${server.port}/play/`});
  await page.waitFor('the title scene', 120, shown(page, scenes.Title));
  check('the game reaches its title scene', true);
  const titlePicture = game.picture(layouts.title.background);
  let difference = 1;
  await page.waitFor('the title drawn as its picture', 60, async () => {
    difference = differenceFromPicture(await screenshot(page, 'title.png'), titlePicture);
    return difference < 0.08;
  });
  const toTitle = (Date.now() - start) / 1000;
  check('the title is drawn as its picture', true, `difference ${difference.toFixed(3)}`);
  console.log(`web figure: first load ${bytesOnTheWire} bytes on the wire to the first title frame`);
  check('a song\'s chart and music are not in the first load', !requested.some((url) => tutorialSong.test(url)));
  console.log(`web figure: ${toTitle.toFixed(2)} s from navigation to the title drawn (logo included)`);
  check('the page is cross-origin isolated', await page.evaluate('crossOriginIsolated'));
  const frames = await frameIntervals(page, 5);
  console.log(`web figure: title frame interval p50 ${frames.p50.toFixed(2)} ms, p99 ${frames.p99.toFixed(2)} ms` +
              ` over ${frames.count} frames`);
  console.log(`web figure: tab memory at the title ${memoryText(await tabMemory(page))}`);
}

// A touch on the title's start plate opens the tutorial's panel; Escape, a key, leaves it for home.
async function throughTheTutorial(page) {
  await toScene(page, scenes.Playgame, 60, () => tapAt(page, startPlate));
  check('the tutorial song\'s chart and music are fetched when it is played',
        requested.filter((url) => tutorialSong.test(url)).length === 2);
  const mismatch = await waitPicture(page, 'the tutorial panel', 30, tutorialExplain,
                                     game.caption(english, 'tutorialExplain'));
  check('a touch on the start plate leads into the tutorial', true, `its panel, mismatch ${mismatch.toFixed(3)}`);
  await toScene(page, scenes.Home, 60, () => page.key('Escape'));
  check('the Escape key leads from the tutorial to home', true);
}

// Home opens on the outfit she wears: its decision button is the one tap to the songs.
async function toSongList(page, name) {
  await tapCaptioned(page, toSongs, 'decision', shopCaptionSize);
  return waitPicture(page, name, 30, songTitle, game.caption(english, 'selectSong'), 0.08);
}

// The console's time (ms since the epoch) of the next line that matches, within `seconds`.
function nextLine(page, pattern, seconds) {
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error(`waited ${seconds} s for the console to say ${pattern}`)),
                             seconds * 1000);
    page.listeners.push((event) => {
      if (event.method !== 'Runtime.consoleAPICalled') return;
      const text = event.params.args.map((a) => a.value ?? '').join(' ');
      if (!pattern.test(text)) return;
      clearTimeout(timer);
      resolve(event.params.timestamp);
    });
  });
}

// Taps every note of the chart when it is due, from the song's start on the console's clock: the
// tap's event says it happened then, its delivery comes `lag(i)` ms later.
async function playNotes(page, notes, songStart, tapNote, lag = () => 0) {
  for (const [i, note] of notes.entries()) {
    const at = songStart + note.ms;
    await until(at + lag(i));
    await tapNote(note, at, i);
  }
}

const touchNote = (page) => (note, at, i) =>
    tapAt(page, note.ojama ? playButtons.ojama : playButtons.note, {id: 1 + (i % 2), at, holdMs: 30});
const keyNote = (page) => (note, at) => page.key(note.ojama ? 'ArrowRight' : 'ArrowLeft', {at});

// A finger sweeping the bonus stage's field to and fro until `done` holds, within `seconds`.
async function sweepBonus(page, what, seconds, done) {
  const deadline = Date.now() + seconds * 1000;
  let down = false;
  for (let step = 0; !(await done()); step++) {
    if (Date.now() > deadline) throw new Error(`swept the bonus stage for ${seconds} s, yet not ${what}`);
    const x = width * (0.15 + 0.7 * Math.abs(((step * 0.04) % 2) - 1));
    const y = height * (0.45 + 0.25 * Math.abs(((step * 0.013) % 2) - 1));
    if (!down) await page.touchDown(x, y);
    else await page.touchMove(x, y);
    down = true;
    await sleep(16);
  }
  if (down) await page.touchUp();
}

// Song 0 at easy from the song list: every note tapped, then the bonus stage swept to its result.
// Gives the money stored before it.
async function playSong(page) {
  const before = await stored(page);
  await toSongList(page, 'the song list');
  await tapAt(page, songButton(song));
  const starts = nextLine(page, /performance: the song starts/, 120);
  await toScene(page, scenes.Playgame, 60,
                () => tapCaptioned(page, songDecision, 'decision', songSelect.decisionCaption.size));
  const songStart = await starts;
  await playNotes(page, game.notes(song, 'easy'), songStart, touchNote(page));
  await page.waitFor('the bonus stage', 60, shown(page, scenes.Bonusgame));
  await screenshot(page, 'bonus-stage.png');
  let mismatch = 1;
  await sweepBonus(page, 'its result shown', 120, async () => {
    mismatch = pictureMismatch(await screenshot(page, 'bonus-result.png'), width, height, resultCaption,
                               game.caption(english, 'gameClear'));
    return mismatch <= 0.06;
  });
  check('the song played with touches is cleared and its bonus stage ends', true,
        `the result's caption, mismatch ${mismatch.toFixed(3)}`);
  await toScene(page, scenes.Home, 60, () => tapCaptioned(page, resultToHome, 'toHome', layouts.result.buttonCaption.size));
  return Number(before.Money);
}

async function recordOnTheServer(page, server, moneyBefore) {
  await page.waitFor('the record sent', 30, () => server.answered('/rhythm/rhythmRecord.php') >= 1);
  const save = await stored(page);
  const reply = await fetch(`http://127.0.0.1:${server.port}/rhythm/GetRanking.php`, {
    method: 'POST', body: new URLSearchParams({date: 'today', userId: save.userid}),
  });
  const rows = await reply.json();
  const earned = Number(save.Money) - moneyBefore;
  check('the record reaches the server', Number(rows[0]?.play_count) === 1 && Number(rows[0]?.total_score) === earned,
        `the server's row ${JSON.stringify(rows[0])}, the game paid ${earned}`);
  return save;
}

// The ranking dialog from home: the player's row comes first, with the first place's badge;
// the second place stays empty.
async function rankingShowsIt(page, server) {
  await waitPicture(page, 'the ranking menu button', 30, rankingMenuCaption, game.caption(english, 'ranking'));
  const asked = server.answered('/rhythm/GetRanking.php');
  await tapAt(page, rankingMenu);
  await page.waitFor('the ranking asked of the server', 30, () => server.answered('/rhythm/GetRanking.php') > asked);
  const badges = game.sprites.ranking.badges.map((path) => game.picture(path));
  const first = await waitPicture(page, 'the ranking', 30, rankBadge(0), badges[0]);
  const second = pictureMismatch(join(outDir, 'the-ranking.png'), width, height, rankBadge(1), badges[1]);
  check('the ranking dialog shows the player first', second > 0.12,
        `first place's badge mismatch ${first.toFixed(3)}, second place's ${second.toFixed(3)}`);
}

// Texts set in the packaged fonts: home's money.
async function textsInThePackagedFont(page) {
  let ink = 0;
  await page.waitFor('the money drawn', 30, async () => {
    ink = moneyInk(await screenshot(page, 'home.png'));
    return ink > 0.05;
  });
  check('a text is drawn in the packaged font', true, `home's money, ${(100 * ink).toFixed(1)} % of its box in its colour`);
  check('the log finds the fonts', !page.console.some((line) => line.includes('text: ')),
        page.console.find((line) => line.includes('text: ')));
}

async function reloadKeepsTheSave(page, before) {
  page.console.length = 0;
  await page.send('Page.reload');
  await page.waitFor('the title scene after a reload', 120, shown(page, scenes.Title));
  const log = await page.evaluate('Module.FS.readFile("/save/beatpurse.log", {encoding: "utf8"})');
  const visits = log.split('\n').filter((line) => line.includes(`[info] scene: ${scenes.Title}`)).length;
  check('a reload keeps the save of the first visit', visits === 2, `${visits} visits in its log`);
  check('the save was opened cleanly after the reload',
        !page.console.some((line) => /damaged|restored|has no "Init"/.test(line)));
  const after = await stored(page);
  check('the money is kept over the reload', after.Money === before.Money,
        `${before.Money} before, ${after.Money} after`);
  await toScene(page, scenes.Home, 60,
                () => tapCaptioned(page, startPlate, layouts.title.start.caption, layouts.title.start.captionSize));
  await textsInThePackagedFont(page);
  await toSongList(page, 'the song list after the reload');
  // The mark is drawn over the song's frame, so it matches a little less closely.
  const markPicture = game.picture(game.sprites.ui.clearMark);
  const shot = join(outDir, 'the-song-list-after-the-reload.png');
  const mark = pictureMismatch(shot, width, height, clearMark(song), markPicture);
  const unplayed = pictureMismatch(shot, width, height, clearMark(song + 1), markPicture);
  check('the clear mark is kept over the reload', mark <= 0.09 && unplayed > 0.12,
        `the played song's mark mismatch ${mark.toFixed(3)}, an unplayed song's ${unplayed.toFixed(3)}`);
}

// --- figures ---

const percentile = (sorted, q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];

// Frame intervals of the page's own animation frames over `seconds`: p50 and p99 in ms.
async function frameIntervals(page, seconds) {
  const intervals = await page.evaluate(`new Promise((resolve) => {
    const times = [];
    const end = performance.now() + ${seconds * 1000};
    const frame = (t) => { times.push(t); if (t < end) requestAnimationFrame(frame); else resolve(times); };
    requestAnimationFrame(frame);
  }).then((times) => times.slice(1).map((t, i) => t - times[i]).sort((a, b) => a - b))`);
  return {p50: percentile(intervals, 0.5), p99: percentile(intervals, 0.99), count: intervals.length};
}

// The tab's memory in bytes: the browser's own measure (its pages and workers), to which the game's
// heap is added when it is not shared memory (the measure counts a SharedArrayBuffer, not a plain
// one), and the bytes of the files the page holds in memory (the start package, fetched content).
const tabMemory = (page) => page.evaluate(`(async () => {
  const measured = (await performance.measureUserAgentSpecificMemory()).bytes;
  const heap = Module.HEAP8.buffer instanceof ArrayBuffer ? Module.HEAP8.length : 0;
  let files = 0;
  const walk = (dir) => {
    for (const name of Module.FS.readdir(dir)) {
      if (name === '.' || name === '..') continue;
      const path = dir + '/' + name, stat = Module.FS.stat(path);
      if (Module.FS.isDir(stat.mode)) walk(path); else files += stat.size;
    }
  };
  for (const dir of ['/assets', '/usr/share/fonts']) walk(dir);
  return {bytes: measured + heap + files, measured, heap, files};
})()`);
const memoryText = (m) => `${m.bytes} bytes (measured ${m.measured} + heap ${m.heap} + files ${m.files})`;

// A fetch that fails is shown to the player: with the content's addresses refused, a reload
// cannot bring what its first scene needs.
async function failedFetchShown(page) {
  await page.send('Network.setBlockedURLs', {urls: ['*/play/content/*']});
  await page.send('Page.reload');
  const shown = await page.waitFor('the failed fetch shown on the page', 60, () => page.evaluate(
      `document.getElementById('message')?.textContent.includes('could not be loaded') && ` +
      `document.getElementById('message').textContent`));
  check('a content fetch that fails is shown to the player', true, shown);
  await screenshot(page, 'fetch-failed.png');
}

// What the page notes for the hard performance: the game's extra options, each key's timeStamp and
// every animation frame.
const hardRunScript = (options) => `
  Object.defineProperty(window, 'Module', {configurable: true, set(module) {
    module.arguments.push(...${JSON.stringify(options)});
    Object.defineProperty(window, 'Module', {value: module, writable: true, configurable: true});
  }});
  window.bp_run = {keys: [], frames: []};
  addEventListener('keydown', (event) => bp_run.keys.push(event.timeStamp), true);
  requestAnimationFrame(function frame(t) { bp_run.frames.push(t); requestAnimationFrame(frame); });`;

// The taps' song times against their events' timeStamps, on one line (song ms = a + b timeStamp):
// what is left over is the tap-time error, signed.
function tapTimeErrors(songMs, timeStamps) {
  const n = songMs.length;
  const mx = timeStamps.reduce((s, v) => s + v, 0) / n, my = songMs.reduce((s, v) => s + v, 0) / n;
  let sxy = 0, sxx = 0;
  for (let i = 0; i < n; i++) {
    sxy += (timeStamps[i] - mx) * (songMs[i] - my);
    sxx += (timeStamps[i] - mx) ** 2;
  }
  const b = sxy / sxx, a = my - b * mx;
  return songMs.map((y, i) => y - (a + b * timeStamps[i]));
}

// Song 0 at hard, started at once (--play), every note a key whose event is delivered 0, 15 or
// 30 ms after the time it carries; the bonus stage swept; the game quits after its result.
async function hardPerformance(page) {
  const replay = '/tmp/replay.txt';
  await page.send('Page.addScriptToEvaluateOnNewDocument', {
    source: hardRunScript(['--play', `${song}:hard`, '--exit-after-result', '--record-replay', replay]),
  });
  page.console.length = 0;
  const starts = nextLine(page, /performance: the song starts/, 120);
  await page.send('Page.reload');
  const songStart = await starts;
  await page.evaluate('bp_run.from = performance.now()');
  const notes = game.notes(song, 'hard');
  const lags = [0, 15, 30];
  const halfway = notes[Math.floor(notes.length / 2)].ms;
  // The browser measures when it chooses to, up to tens of seconds after being asked.
  const inThePerformance = until(songStart + halfway).then(() => tabMemory(page));
  await playNotes(page, notes, songStart, keyNote(page), (i) => lags[i % lags.length]);
  await page.waitFor('the bonus stage of the hard performance', 60, shown(page, scenes.Bonusgame));
  const inTheBonusStage = tabMemory(page);
  await sweepBonus(page, 'the game ended', 120,
                   () => page.console.some((line) => line.includes('the game ended with status')));
  await page.evaluate('bp_run.to = performance.now()');
  await screenshot(page, 'hard-performance-end.png');
  check('the hard performance and its bonus stage end the game cleanly',
        page.console.some((line) => line.includes('the game ended with status 0')));

  const run = await page.evaluate('bp_run');
  const songMs = (await page.evaluate(`Module.FS.readFile('${replay}', {encoding: 'utf8'})`))
                     .trim().split('\n').map((line) => Number(line.split(' ')[0]));
  check('every key tap of the hard performance is in its replay', songMs.length === notes.length &&
        run.keys.length === notes.length, `${songMs.length} taps replayed, ${run.keys.length} keys, ${notes.length} notes`);
  const errors = tapTimeErrors(songMs, run.keys.slice(0, songMs.length));
  const sizes = errors.map(Math.abs).sort((p, q) => p - q);
  const byLag = lags.map((lag, k) => {
    const group = errors.filter((e, i) => i % lags.length === k);
    return group.reduce((sum, e) => sum + e, 0) / group.length;
  });
  console.log(`web figure: tap-time error against the event's timeStamp: p50 ${percentile(sizes, 0.5).toFixed(3)} ms, ` +
              `p99 ${percentile(sizes, 0.99).toFixed(3)} ms, max ${sizes.at(-1).toFixed(3)} ms over ${sizes.length} ` +
              `key taps; mean ${byLag.map((e) => e.toFixed(3)).join(' / ')} ms for those delivered ` +
              `${lags.join(' / ')} ms late`);
  // Stamped when delivered, the taps delivered 30 ms late would land 30 ms after the others.
  const moved = byLag.at(-1) - byLag[0];
  check('taps are timed at their events\' timeStamps, however late delivered', Math.abs(moved) < 5,
        `delivered ${lags.at(-1)} ms later, they land ${moved.toFixed(3)} ms later`);

  const frames = run.frames.filter((t) => t >= run.from && t <= run.to);
  const intervals = frames.slice(1).map((t, i) => t - frames[i]).sort((p, q) => p - q);
  console.log(`web figure: hard performance and bonus stage frame interval p50 ${percentile(intervals, 0.5).toFixed(2)} ms, ` +
              `p99 ${percentile(intervals, 0.99).toFixed(2)} ms over ${intervals.length} frames`);
  console.log(`web figure: tab memory in the hard performance ${memoryText(await inThePerformance)}, in its bonus ` +
              `stage ${memoryText(await inTheBonusStage)}`);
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
  await firstVisit(page, server);
  await throughTheTutorial(page);
  const moneyBefore = await playSong(page);
  const save = await recordOnTheServer(page, server, moneyBefore);
  await rankingShowsIt(page, server);
  await page.waitFor('the save written to IndexedDB', 30, () => page.evaluate('Module.savesWritten > 0'));
  await reloadKeepsTheSave(page, save);
  await hardPerformance(page);
  await failedFetchShown(page);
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
