// Starts the game and runs its frames. <body data-state> says how far it is: loading, running, paused or ended.
import {Device} from './device.js';
import {download} from './download.js';
import {Kind, listen} from './input.js';
import * as messages from './messages.js';
import {Requests} from './requests.js';
import {Store, waitForOtherTabs} from './store.js';

const SLEEP_MS = 1000;

const canvas = document.getElementById('canvas');
const loading = document.getElementById('loading');
const portrait = matchMedia('(orientation: portrait) and (pointer: coarse)');
const device = new Device(canvas);
const page = document.body.dataset;

let program = null;  // The WebAssembly module, and its game.
let game = 0;
const pauses = new Set();  // The reasons for which the game stands still.

function end(text, label) {
  page.state = 'ended';
  device.setPaused(true);
  messages.end(text, label);
}

// A call into the program. If it crashes, what it has in memory is of no more use.
function call(entry, ...values) {
  if (!game || page.state === 'ended') return undefined;
  try {
    return entry(game, ...values);
  } catch (error) {
    end('Emberfist has stopped because of an error. Your saved progress is safe.');
    throw error;
  }
}

function send({kind, finger = 0, x = 0, y = 0, wheel = 0, key = 0}) {
  call(program._GameSend, kind, finger, x, y, wheel, key);
}

function pauseFor(reason, on) {
  if (on) pauses.add(reason);
  else pauses.delete(reason);
  const state = pauses.size ? 'paused' : 'running';
  if (page.state === state || page.state === 'loading' || page.state === 'ended') return;
  page.state = state;
  device.setPaused(pauses.size > 0);
  send({kind: pauses.size ? Kind.Pause : Kind.Resume});
}

// The game raises it from within a frame, which has to end before the game can be paused.
function alertPlayer(text) {
  queueMicrotask(() => {
    pauseFor('alert', true);
    messages.show(text, 'OK', () => {
      messages.hide();
      pauseFor('alert', false);
    });
  });
}

function fitCanvas() {
  const width = Math.max(1, Math.round(canvas.clientWidth * devicePixelRatio));
  const height = Math.max(1, Math.round(canvas.clientHeight * devicePixelRatio));
  if (canvas.width !== width || canvas.height !== height) Object.assign(canvas, {width, height});
}

function runFrames() {
  let slept = 0;  // The frames' own clock may stand still while the phone sleeps.
  let offset = Date.now() - performance.now();
  requestAnimationFrame(function frame(now) {
    const drift = Date.now() - performance.now() - offset;
    offset += drift;
    if (drift > SLEEP_MS) slept += drift;
    if (page.state === 'running') {
      fitCanvas();
      if (!call(program._GameFrame, (now + slept) / 1000)) end('Thanks for playing!', 'Play again');
    }
    if (page.state !== 'ended') requestAnimationFrame(frame);
  });
}

function watchForPauses() {
  const refresh = () => {
    pauseFor('hidden', document.hidden);
    pauseFor('portrait', portrait.matches);
  };
  document.addEventListener('visibilitychange', refresh);
  portrait.addEventListener('change', refresh);
  addEventListener('pagehide', () => pauseFor('hidden', true));
  addEventListener('pageshow', refresh);
  refresh();

  canvas.addEventListener('webglcontextlost', (event) => {
    event.preventDefault();  // Asks for it back.
    pauseFor('context', true);
    messages.show('Waiting for the browser to restore the picture…', 'Reload', () => location.reload());
  });
  canvas.addEventListener('webglcontextrestored', () => {
    call(program._GameRestoreContext);
    messages.hide();
    pauses.delete('alert');
    pauseFor('context', false);
  });
}

// What src/platform/web/page_library.js calls.
function makeServices(content, store) {
  return {
    content,
    store,
    requests: new Requests(),
    language: navigator.language.split('-')[0].toLowerCase(),
    seed: new URLSearchParams(location.search).get('seed'),
    hasKeyboard: () => matchMedia('(pointer: fine)').matches,
    useAudio: (context) => device.useAudio(context),
    vibrate: () => device.vibrate(),
    keepAwake: () => device.keepAwake(),
    openLink: (url) => open(url, '_blank', 'noopener'),
    alert: alertPlayer,
    fail: end,
  };
}

// Runs one stage of the start, and names it to the player if it fails.
async function attempt(stage, failure) {
  try {
    return await stage();
  } catch (error) {
    throw new Error(failure, {cause: error});
  }
}

async function start() {
  if (!window.WebAssembly || !document.createElement('canvas').getContext('webgl2'))
    throw new Error('Emberfist needs WebGL 2 and WebAssembly, which this browser lacks or has switched off.');

  const {wasm, content} = await attempt(
      () => download((share) => loading.querySelector('progress').value = share),
      'The game could not be downloaded. Check your connection.');

  await waitForOtherTabs(() => messages.show('Emberfist is open in another tab. Close that one to play here.'));
  messages.hide();
  const store = await attempt(
      () => new Store(() => end('Emberfist has been played in another tab. Reload to go on from there.', 'Reload')),
      'Your progress cannot be kept, because this browser\'s storage is blocked or full. Allow site data for this page.');

  program = await attempt(
      () => createGame({canvas, wasmBinary: wasm, page: makeServices(content, store)}),
      'This browser could not start the game.');
  fitCanvas();
  game = program._GameStart();
  if (!game || page.state === 'ended') return;

  // What a player would see of a thing, for the page's tests (tools/driver/look.h).
  window.lookAt = (name) => JSON.parse(call(() => {
    const text = program.ccall('GameLook', 'number', ['string'], [name]);
    try {
      return program.UTF8ToString(text);
    } finally {
      program._free(text);
    }
  }) ?? '[]');

  page.state = 'running';
  loading.hidden = true;
  listen(canvas, send, () => page.state !== 'ended');
  watchForPauses();
  runFrames();
  if (store.wasDamaged) alertPlayer('Your saved progress is damaged. It has been set aside, and the game starts anew.');
}

page.state = 'loading';
start().catch((error) => {
  end(error.message ?? 'This browser could not start the game.');
  console.error(error.cause ?? error);
});
