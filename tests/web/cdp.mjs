// A small DevTools protocol client for headless Chromium: starts the browser, opens a page,
// sends commands and waits for events. Node's own WebSocket (node --experimental-websocket).
import {spawn} from 'node:child_process';
import {mkdtempSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';

export async function launchChromium(chromium) {
  const profile = mkdtempSync(join(tmpdir(), 'beatpurse-web-e2e-'));
  const args = [
    '--headless=new', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync', '--disable-quic',
    '--mute-audio', '--autoplay-policy=user-gesture-required', '--remote-debugging-port=0',
    `--user-data-dir=${profile}`, '--window-size=540,960', 'about:blank',
  ];
  // Chromium refuses to start as root without this, which turns off its own protection.
  if (process.getuid?.() === 0) args.unshift('--no-sandbox');
  // A process group of its own, so that closing ends its helper processes with it.
  const browser = spawn(chromium, args, {stdio: ['ignore', 'ignore', 'pipe'], detached: true});
  const port = await new Promise((resolve, reject) => {
    let text = '';
    const timer = setTimeout(() => reject(new Error('chromium did not open its DevTools port')), 30000);
    browser.stderr.on('data', (chunk) => {
      text += chunk;
      const match = /DevTools listening on ws:\/\/127\.0\.0\.1:(\d+)\//.exec(text);
      if (match) {
        clearTimeout(timer);
        resolve(Number(match[1]));
      }
    });
    browser.on('exit', (code) => reject(new Error(`chromium exited with ${code}: ${text.slice(-2000)}`)));
  });
  browser.stderr.resume();
  return {
    port,
    async close() {
      const exited = new Promise((resolve) => browser.exitCode !== null ? resolve() : browser.on('exit', resolve));
      process.kill(-browser.pid, 'SIGTERM');
      await exited;
      // A helper may still be writing its last files for a moment.
      rmSync(profile, {recursive: true, force: true, maxRetries: 20, retryDelay: 100});
    },
  };
}

const keyCodes = {Escape: 27, ArrowLeft: 37, ArrowRight: 39};
const time = (at) => (at === undefined ? {} : {timestamp: at / 1000});

export class Page {
  static async open(port) {
    const list = await (await fetch(`http://127.0.0.1:${port}/json/list`)).json();
    const target = list.find((t) => t.type === 'page');
    const page = new Page(new WebSocket(target.webSocketDebuggerUrl));
    await new Promise((resolve, reject) => {
      page.socket.onopen = resolve;
      page.socket.onerror = () => reject(new Error('cannot reach the page over DevTools'));
    });
    return page;
  }

  constructor(socket) {
    this.socket = socket;
    this.nextId = 1;
    this.pending = new Map();
    this.listeners = [];
    this.console = [];
    socket.onmessage = (message) => {
      const data = JSON.parse(message.data);
      if (data.id && this.pending.has(data.id)) {
        const {resolve, reject} = this.pending.get(data.id);
        this.pending.delete(data.id);
        if (data.error) reject(new Error(JSON.stringify(data.error)));
        else resolve(data.result);
        return;
      }
      if (data.method === 'Runtime.consoleAPICalled') {
        this.console.push(data.params.args.map((a) => a.value ?? a.description ?? '').join(' '));
      }
      if (data.method === 'Runtime.exceptionThrown') {
        const details = data.params.exceptionDetails;
        this.console.push('exception: ' + (details.exception?.description ?? details.text));
      }
      for (const listener of this.listeners) listener(data);
    };
  }

  send(method, params = {}) {
    const id = this.nextId++;
    this.socket.send(JSON.stringify({id, method, params}));
    return new Promise((resolve, reject) => this.pending.set(id, {resolve, reject}));
  }

  async evaluate(expression) {
    const result = await this.send('Runtime.evaluate', {expression, awaitPromise: true, returnByValue: true});
    if (result.exceptionDetails) throw new Error(`${expression}: ${JSON.stringify(result.exceptionDetails)}`);
    return result.result.value;
  }

  // Polls `check` (async, returns a truthy value when done) until it holds or `seconds` pass.
  async waitFor(what, seconds, check) {
    const deadline = Date.now() + seconds * 1000;
    for (;;) {
      const value = await check();
      if (value) return value;
      const exception = this.console.find((line) => line.startsWith('exception:'));
      if (exception) throw new Error(`the page failed while waiting for ${what}: ${exception}`);
      if (Date.now() > deadline) {
        throw new Error(`waited ${seconds} s for ${what}; the console said:\n${this.console.slice(-40).join('\n')}`);
      }
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
  }

  // Input as the browser's own events. `at` (ms since the epoch, now unless given) is the time the
  // event says it happened: its timeStamp in the page.
  async touchDown(x, y, {id = 1, at} = {}) {
    await this.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints: [{x, y, id}], ...time(at)});
  }

  async touchMove(x, y, {id = 1, at} = {}) {
    await this.send('Input.dispatchTouchEvent', {type: 'touchMove', touchPoints: [{x, y, id}], ...time(at)});
  }

  async touchUp({at} = {}) {
    await this.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: [], ...time(at)});
  }

  async tap(x, y, {id = 1, at, holdMs = 40} = {}) {
    await this.touchDown(x, y, {id, at});
    await new Promise((resolve) => setTimeout(resolve, holdMs));
    await this.touchUp();
  }

  // A key by its DOM name ('Escape', 'ArrowLeft', 'f'), pressed and released.
  async key(name, {at} = {}) {
    const code = keyCodes[name] ?? name.toUpperCase().charCodeAt(0);
    const key = {key: name, code: keyCodes[name] ? name : `Key${name.toUpperCase()}`, windowsVirtualKeyCode: code};
    await this.send('Input.dispatchKeyEvent', {type: 'keyDown', ...key, ...time(at)});
    await this.send('Input.dispatchKeyEvent', {type: 'keyUp', ...key});
  }

  close() {
    this.socket.close();
  }
}
