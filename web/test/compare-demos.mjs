// Plays every demo in content/demos/ headless with the native game and with
// the node build, and compares what they give: the event streams line for
// line, and the screenshots within 2 colour levels.
//   node compare-demos.mjs NATIVE_GAME NODE_GAME_JS [NAME_PATTERN]
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readdirSync, readFileSync, rmSync, existsSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { readPng, maxDifference } from './png.mjs';

const [nativeGame, nodeGame] = process.argv.slice(2, 4).map((p) => resolve(p));
const only = new RegExp(process.argv[4] ?? '');
const root = resolve(new URL('../..', import.meta.url).pathname);
const demos = join(root, 'content/demos');
const kShotTolerance = 2;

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

function play(command, args, work, demo) {
  rmSync(work, { recursive: true, force: true });
  mkdirSync(work, { recursive: true });
  const shots = join(work, 'shots');
  const events = join(work, 'events.jsonl');
  const all = [...args, '--data-dir', join(work, 'data'), '--screenshot-dir', shots, '--events', events,
               '--script', demo];
  let code = 0;
  try {
    execFileSync(command[0], [...command.slice(1), ...all], { stdio: ['ignore', 'ignore', 'pipe'], maxBuffer: 64 << 20 });
  } catch (e) {
    code = e.status;
  }
  const lines = existsSync(events) ? readFileSync(events, 'utf8').split('\n').filter(Boolean) : [];
  const pictures = {};
  if (existsSync(shots)) for (const f of readdirSync(shots)) pictures[f] = readPng(join(shots, f));
  return { code, lines, pictures };
}

const base = mkdtempSync(join(tmpdir(), 'pawhaven-demos-'));
let differing = 0, shotsOff = 0, failures = 0, demoCount = 0;
for (const name of readdirSync(demos).sort().filter((n) => only.test(n))) {
  const demo = join(demos, name);
  const args = demoArguments(readFileSync(demo, 'utf8'));
  // The same folder for both runs, so paths in the logs agree.
  const work = join(base, 'run');
  const native = play([nativeGame], args, work, demo);
  const web = play(['node', '--no-experimental-fetch', '--stack-size=8192', nodeGame], args, work, demo);
  ++demoCount;
  let lineDiffs = 0;
  const longest = Math.max(native.lines.length, web.lines.length);
  for (let i = 0; i < longest; ++i) {
    if (native.lines[i] === web.lines[i]) continue;
    if (lineDiffs++ < 3) console.log(`  ${name}:${i + 1}\n    native: ${native.lines[i]}\n    node:   ${web.lines[i]}`);
  }
  const shotNames = [...new Set([...Object.keys(native.pictures), ...Object.keys(web.pictures)])];
  let worst = 0;
  for (const shot of shotNames) {
    const d = native.pictures[shot] && web.pictures[shot] ? maxDifference(native.pictures[shot], web.pictures[shot]) : Infinity;
    worst = Math.max(worst, d);
    if (d > kShotTolerance) { ++shotsOff; console.log(`  ${name}: screenshot ${shot} differs by ${d} levels`); }
  }
  if (native.code !== web.code) { ++failures; console.log(`  ${name}: exit ${native.code} natively, ${web.code} under node`); }
  differing += lineDiffs;
  console.log(`demo ${name}: ${native.lines.length} events, ${lineDiffs} differing, ${shotNames.length} screenshots (max difference ${worst}), exit ${native.code}`);
}
rmSync(base, { recursive: true, force: true });
console.log(`demos=${demoCount} differing_event_lines=${differing} screenshots_off=${shotsOff}`);
process.exit(differing === 0 && shotsOff === 0 && failures === 0 && demoCount > 0 ? 0 : 1);
