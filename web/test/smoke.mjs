// The browser build in Debian's chromium (headless, software WebGL): the page
// loads, the home screen shows, Play opens the room (screenshot), frames per
// second in the room over 10 s, and a coin earned before a reload is still
// there after it.
//   node smoke.mjs WEB_FOLDER NATIVE_GAME SCREENSHOT_FOLDER
import puppeteer from 'puppeteer-core';
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { serve } from '../serve.mjs';

const [webFolder, nativeGame, shotFolder] = process.argv.slice(2);
const kPlay = 'Canvas/UI/Menu/HomeUI/Play/Pulse/PlayBtn';
const kPaw = [60, 1860];  // held, it opens the debug panel
const kCoin = 'Canvas/UI/Popup/HackScreen/Card/Balance/HackCoinBtn';
const kClose = 'Canvas/UI/Popup/HackScreen/Card/Close/CloseBtn';

// Where the buttons are, in canvas units, asked of the native headless game.
function nodePoints() {
  const data = mkdtempSync(join(tmpdir(), 'pawhaven-smoke-'));
  const script = ['wait-until screen HomeUI 20', 'wait 1.5', `dump ${kPlay}`, `down 0 ${kPaw[0]} ${kPaw[1]}`, 'wait 1.6', 'up 0',
                  'wait-until screen HackScreen 2', `dump ${kCoin}`, `dump ${kClose}`, 'quit'].join('\n');
  const out = execFileSync(nativeGame, ['--headless', '--seed', '1', '--data-dir', data, '--set', 'debug.panel=true',
                                         '--script', '-', '--events', '-'],
                           { input: script, maxBuffer: 256 << 20 }).toString();
  rmSync(data, { recursive: true, force: true });
  const points = {};
  for (const line of out.split('\n')) {
    if (!line.includes('"dump"')) continue;
    const event = JSON.parse(line);
    points[event.path] = event.tree.screen;
  }
  return points;
}

const points = nodePoints();
const server = await serve(webFolder);
const url = `http://127.0.0.1:${server.address().port}/pawhaven.html?events`;
const args = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--mute-audio', '--window-size=540,960'];
if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');  // chromium refuses root otherwise
const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true, args,
                                         defaultViewport: { width: 540, height: 960 } });
let failed = false;
const check = (ok, what) => { console.log(`${ok ? 'ok' : 'FAILED'}: ${what}`); failed ||= !ok; };

try {
  const page = await browser.newPage();
  const events = [];
  page.on('console', (message) => {
    const text = message.text();
    if (text.startsWith('{')) { try { events.push(JSON.parse(text)); } catch { } }
    else if (message.type() === 'error') console.log(`  page: ${text}`);
  });
  page.on('pageerror', (error) => console.log(`  page error: ${error.message}`));
  const missing = [];
  page.on('response', (response) => { if (response.status() >= 400) missing.push(`${response.status()} ${response.url()}`); });
  const waitEvent = async (test, seconds, what) => {
    const deadline = Date.now() + seconds * 1000;
    for (;;) {
      const found = events.find(test);
      if (found) return found;
      if (Date.now() > deadline) throw new Error(`no ${what} within ${seconds} s`);
      await new Promise((r) => setTimeout(r, 50));
    }
  };
  const screenOpen = (id) => (e) => e.kind === 'screen_open' && JSON.stringify(e).includes(`"${id}"`);
  const at = async ([x, y]) => {
    const box = await (await page.$('#canvas')).boundingBox();
    return [box.x + (x / 1080) * box.width, box.y + (y / 1920) * box.height];
  };
  const tap = async (point) => { const [x, y] = await at(point); await page.mouse.click(x, y, { delay: 60 }); };
  const earnCoin = async () => {
    await new Promise((r) => setTimeout(r, 1500));  // the bars settle in first
    const [x, y] = await at(kPaw);
    await page.mouse.move(x, y);
    await page.mouse.down();
    await new Promise((r) => setTimeout(r, 1800));
    await page.mouse.up();
    await waitEvent(screenOpen('HackScreen'), 5, 'debug panel');
    events.length = 0;
    await tap(points[kCoin]);
    const balance = await waitEvent((e) => e.kind === 'balance', 5, 'balance event');
    await tap(points[kClose]);
    return balance.coins;
  };

  await page.goto(url, { waitUntil: 'load' });
  await waitEvent(screenOpen('HomeUI'), 20, 'home screen');
  const timing = await page.evaluate(() => ({
    load: performance.timing.loadEventEnd - performance.timing.navigationStart, first: Module.firstFrameAt }));
  // A figure, not a check: on a busy machine it says nothing of the page.
  const afterLoad = Math.round(timing.first - timing.load);
  console.log(`load_ms=${timing.load} first_frame_ms=${Math.round(timing.first)} first_frame_after_load_ms=${afterLoad}` +
              (afterLoad > 1000 ? ' (over 1 s)' : ''));

  await new Promise((r) => setTimeout(r, 1500));  // the Play button pops in
  mkdirSync(shotFolder, { recursive: true });
  await (await page.$('#canvas')).screenshot({ path: join(shotFolder, 'home.png') });
  events.length = 0;
  await tap(points[kPlay]);
  await waitEvent(screenOpen('GamePlayUI'), 10, 'the room');
  await new Promise((r) => setTimeout(r, 4000));  // the coin and heart bars pop in one after the other
  await (await page.$('#canvas')).screenshot({ path: join(shotFolder, 'room.png') });
  const before = await page.evaluate(() => Module.frames);
  await new Promise((r) => setTimeout(r, 10000));
  const after = await page.evaluate(() => Module.frames);
  console.log(`fps=${((after - before) / 10).toFixed(1)}`);

  // Back home for the debug panel, earn a coin, reload, earn another.
  await page.goto(url, { waitUntil: 'load' });
  await waitEvent(screenOpen('HomeUI'), 20, 'home screen');
  const first = await earnCoin();
  await page.evaluate(() => new Promise((r) => setTimeout(r, 600)));  // past the save debounce
  events.length = 0;
  await page.reload({ waitUntil: 'load' });
  await waitEvent(screenOpen('HomeUI'), 20, 'home screen after the reload');
  const second = await earnCoin();
  console.log(`coins_before_reload=${first} coins_after_reload_and_one_more=${second}`);
  check(second > first, 'the balance survived the reload');
  check(missing.length === 0, `every file the page asked for was served${missing.length ? ': ' + missing.join(', ') : ''}`);
} catch (error) {
  check(false, error.message);
} finally {
  await browser.close();
  server.close();
}
process.exit(failed ? 1 : 0);
