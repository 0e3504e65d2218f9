// Plays every demo in content/demos/ headless with the native game and with
// the node build, and compares what they give: the event streams line for
// line, and the screenshots within 2 colour levels.
//   node compare-demos.mjs NATIVE_GAME NODE_GAME_JS [NAME_PATTERN] [JOBS]
import { execFile } from 'node:child_process';
import { promisify } from 'node:util';
import { mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { readPng, differences } from './png.mjs';

const [nativeGame, nodeGame] = process.argv.slice(2, 4).map((p) => resolve(p));
const only = new RegExp(process.argv[4] ?? '');
const jobs = Math.max(1, Number(process.argv[5] ?? 1));
const root = resolve(new URL('../..', import.meta.url).pathname);
const demos = join(root, 'content/demos');
const kShotTolerance = 2;
// Debian's SDL stretches sprites on SSE2, the wasm build on SDL's portable C
// code, which rounds the intermediate rows a level lower; where stretched
// layers meet over a mask that can add up to a few levels on a few edge
// pixels. With SDL's portable stretch on both sides every shot is identical.
const kStretchPixels = 0.001, kStretchTolerance = 8;

// The arguments a demo names in its "# Run:" comment, less the folders this
// test chooses; every run has a fixed seed.
function demoArguments(text) {
  const lines = text.split('\n');
  const start = lines.findIndex((l) => /^#\s*Run:/.test(l));
  if (start < 0) return ['--headless'];
  let command = lines[start].replace(/^#\s*Run:\s*/, '');
  for (let i = start + 1; i < lines.length && /^#\s+--/.test(lines[i]); ++i) command += ' ' + lines[i].replace(/^#\s*/, '');
  const words = command.split(/\s+/).filter((w) => w && w !== '\\').slice(1);
  const kept = [];
  for (let i = 0; i < words.length; ++i) {
    if (['--data-dir', '--screenshot-dir', '--events', '--script'].includes(words[i])) ++i;
    else kept.push(words[i]);
  }
  if (!kept.includes('--headless')) kept.unshift('--headless');
  if (!kept.includes('--seed')) kept.push('--seed', '1');
  // The release build has the debug panel only with this setting, a dev build
  // always: both runs get it, so like is compared with like.
  kept.push('--set', 'debug.panel=true');
  return kept;
}

async function play(command, args, work, demo) {
  rmSync(work, { recursive: true, force: true });
  mkdirSync(work, { recursive: true });
  const shots = join(work, 'shots');
  const events = join(work, 'events.jsonl');
  const all = [...args, '--data-dir', join(work, 'data'), '--screenshot-dir', shots, '--events', events,
               '--script', demo];
  let code = 0;
  try {
    await promisify(execFile)(command[0], [...command.slice(1), ...all], { maxBuffer: 64 << 20 });
  } catch (e) {
    code = e.code;
  }
  const lines = existsSync(events) ? readFileSync(events, 'utf8').split('\n').filter(Boolean) : [];
  const pictures = {};
  if (existsSync(shots)) for (const f of readdirSync(shots)) pictures[f] = readPng(join(shots, f));
  return { code, lines, pictures };
}

// Each demo plays in its own folder, the same for both runs, so paths in the
// logs agree; several demos play at once.
async function compare(name, base) {
  const demo = join(demos, name);
  const args = demoArguments(readFileSync(demo, 'utf8'));
  const work = join(base, name);
  const native = await play([nativeGame], args, work, demo);
  const web = await play(['node', '--no-experimental-fetch', '--stack-size=8192', nodeGame], args, work, demo);
  const report = [];
  let lineDiffs = 0;
  const longest = Math.max(native.lines.length, web.lines.length);
  for (let i = 0; i < longest; ++i) {
    if (native.lines[i] === web.lines[i]) continue;
    if (lineDiffs++ < 3) report.push(`  ${name}:${i + 1}\n    native: ${native.lines[i]}\n    node:   ${web.lines[i]}`);
  }
  const shotNames = [...new Set([...Object.keys(native.pictures), ...Object.keys(web.pictures)])];
  let worst = 0, shotsOff = 0;
  for (const shot of shotNames) {
    const [a, b] = [native.pictures[shot], web.pictures[shot]];
    const { most, over } = a && b ? differences(a, b, kShotTolerance) : { most: Infinity, over: Infinity };
    worst = Math.max(worst, most);
    if (most <= kShotTolerance) continue;
    const stretched = most <= kStretchTolerance && over <= kStretchPixels * a.width * a.height;
    report.push(`  ${name}: screenshot ${shot} differs by ${most} levels on ${over} pixels` +
                (stretched ? ' (the stretch rounding: within bounds)' : ''));
    if (!stretched) ++shotsOff;
  }
  const failed = native.code !== web.code;
  if (failed) report.push(`  ${name}: exit ${native.code} natively, ${web.code} under node`);
  report.push(`demo ${name}: ${native.lines.length} events, ${lineDiffs} differing, ${shotNames.length} screenshots (max difference ${worst}), exit ${native.code}`);
  rmSync(work, { recursive: true, force: true });
  return { report, lineDiffs, shotsOff, failed };
}

const base = mkdtempSync(join(tmpdir(), 'pawhaven-demos-'));
const names = readdirSync(demos).sort().filter((n) => only.test(n));
const results = new Array(names.length);
let next = 0;
await Promise.all(Array.from({ length: jobs }, async () => {
  while (next < names.length) {
    const i = next++;
    results[i] = await compare(names[i], base);
  }
}));
rmSync(base, { recursive: true, force: true });
let differing = 0, shotsOff = 0, failures = 0;
for (const r of results) {
  console.log(r.report.join('\n'));
  differing += r.lineDiffs;
  shotsOff += r.shotsOff;
  failures += r.failed ? 1 : 0;
}
console.log(`demos=${names.length} differing_event_lines=${differing} screenshots_off=${shotsOff}`);
process.exit(differing === 0 && shotsOff === 0 && failures === 0 && names.length > 0 ? 0 : 1);
