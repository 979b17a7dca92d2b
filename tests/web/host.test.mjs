// The page and the browser host.
import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import {test} from 'node:test';

import {Phone} from './phone.mjs';

const TAP_FRAMES = 3;

const phone = await Phone.start();

async function untilStored(tab) {
  await tab.page.waitForFunction(() => localStorage.getItem('emberfist.preferences'));
}

await test('the game boots sharp, sounds after a touch, and keeps its progress', async (t) => {
  const tab = await phone.tab(t, {deviceScaleFactor: 2});
  await tab.page.addInitScript(() => {
    const start = AudioBufferSourceNode.prototype.start;
    AudioBufferSourceNode.prototype.start = function(...values) {
      if (this.context.state === 'running' && this.buffer.getChannelData(0).some(Boolean)) window.heard = true;
      return start.apply(this, values);
    };
  });
  await tab.open();
  await tab.untilPicture('boot');
  assert.equal(await tab.page.$eval('progress', (bar) => bar.value), 1);
  assert.deepEqual(await tab.page.$eval('canvas', ({width, height}) => [width, height]), [1688, 780]);

  await tab.tap(5, 5);
  await tab.page.waitForFunction(() => window.heard);
  await tab.page.goBack();
  await tab.page.waitForFunction(() => history.state === 'playing');

  await untilStored(tab);
  await tab.page.addInitScript(() => {
    const values = JSON.parse(localStorage.getItem('emberfist.preferences'));
    window.keysAtStart = Object.keys(values);
    localStorage.setItem('emberfist.preferences', JSON.stringify({...values, Witness: 'i1'}));
  });
  await tab.open();
  await tab.untilPicture('reloaded');
  const kept = Object.keys(JSON.parse(await tab.stored()));
  for (const key of ['Witness', ...await tab.page.evaluate(() => keysAtStart)]) assert.ok(kept.includes(key), key);
  assert.deepEqual(tab.errors, []);
});

await test('it pauses when turned upright, hidden or without its context, and comes back', async (t) => {
  const tab = await (await phone.tab(t)).open();
  await tab.page.setViewportSize({width: 390, height: 844});
  await tab.untilState('paused');
  assert.ok(await tab.page.isVisible('#rotate'));
  await tab.shot('portrait');
  await tab.page.setViewportSize({width: 844, height: 390});
  await tab.untilState('running');

  for (const [hidden, state] of [[true, 'paused'], [false, 'running']]) {
    await tab.page.evaluate((value) => {
      Object.defineProperty(document, 'hidden', {value, configurable: true});
      document.dispatchEvent(new Event('visibilitychange'));
    }, hidden);
    await tab.untilState(state);
  }

  await tab.page.$eval('canvas', (canvas) => {
    window.loser = canvas.getContext('webgl2').getExtension('WEBGL_lose_context');
    loser.loseContext();
  });
  await tab.untilState('paused');
  await tab.page.evaluate(() => loser.restoreContext());
  await tab.untilState('running');
  await tab.untilPicture('restored');
  assert.deepEqual(tab.errors, []);
});

await test('the first language is the browser\'s', async (t) => {
  const languages = [];
  for (const locale of ['en-US', 'vi-VN', 'ja']) {
    const tab = await (await phone.tab(t, {locale})).open();
    await untilStored(tab);
    languages.push(JSON.parse(await tab.stored()).language);
  }
  assert.equal(new Set(languages).size, 3, languages.join(' '));
});

await test('a second tab waits for the first', async (t) => {
  const first = await (await phone.tab(t)).open();
  const second = await (await phone.tab(t, {beside: first})).open('loading');
  assert.match(await second.message(), /another tab/);
  await first.page.close();
  await second.untilState('running');
});

await test('a tab never writes over progress that it has not read', async (t) => {
  const tab = await phone.tab(t);
  await tab.page.addInitScript(() => {
    const read = Storage.prototype.getItem;
    Storage.prototype.getItem = function(key) {
      Storage.prototype.getItem = read;
      this.setItem(key, '{"Newer":"i1"}');
      return null;
    };
  });
  await tab.open('ended');
  assert.match(await tab.message(), /another tab/);
  assert.equal(await tab.stored(), '{"Newer":"i1"}');
});

await test('a damaged record is set aside', async (t) => {
  const tab = await phone.tab(t);
  await tab.page.addInitScript(() => localStorage.setItem('emberfist.preferences', '{"Cut":'));
  await tab.open('paused');
  assert.match(await tab.message(), /damaged/);
  await tab.page.tap('#message button');
  await tab.untilState('running');
  assert.equal(await tab.page.evaluate(() => localStorage.getItem('emberfist.preferences.damaged-1')), '{"Cut":');
});

// The same touches as in tests/app/seeded_fight_test.cpp, with the page's clock and frames in the test's hands.
await test('a seeded fight ends as it does on the desktop', async (t) => {
  const fight = JSON.parse(readFileSync(new URL('./seeded_fight.json', import.meta.url)));
  const [width, height] = fight.screen;
  const tab = await phone.tab(t, {viewport: {width, height}});
  await tab.page.addInitScript(() => {
    let now = 0;
    const due = [];
    const start = Date.now();
    performance.now = () => now;
    Date.now = () => start + now;
    window.requestAnimationFrame = (callback) => due.push(callback);
    window.advance = (frames) => {
      for (let frame = 0; frame < frames; ++frame) {
        now += 1000 / 60;
        for (const callback of due.splice(0)) callback(now);
      }
    };
  });
  await tab.page.goto(`${tab.address}/?seed=${fight.seed}`);
  await tab.untilState('running');

  const step = (frames) => tab.page.evaluate((count) => advance(count), frames);
  const finger = (type, x, y) => tab.touch(type, [{id: 1, x, y}]);
  for (const [verb, x, y, ...more] of fight.touches) {
    if (verb === 'wait') {
      await step(x);
    } else if (verb === 'drag') {
      const [dx, dy, frames] = more;
      await finger('touchStart', x, y);
      await step(2);
      await finger('touchMove', x + dx, y + dy);
      await step(frames);
      await finger('touchEnd', x + dx, y + dy);
    } else {
      const [taps, gap] = verb === 'taps' ? more : [1, 0];
      for (let tap = 0; tap < taps; ++tap) {
        await finger('touchStart', x, y);
        await step(verb === 'hold' ? more[0] : TAP_FRAMES);
        await finger('touchEnd', x, y);
        await step(gap);
      }
    }
  }
  const seen = {};
  for (const name of fight.seen) seen[name] = await tab.page.evaluate((thing) => lookAt(thing), name);
  await tab.shot('seeded-fight');
  assert.deepEqual(seen, fight.end);
});

const inPage = (script) => (page) => page.addInitScript(script);
const failures = [
  ['no WebGL 2', 'ended', /WebGL 2/, inPage(() => HTMLCanvasElement.prototype.getContext = () => null)],
  ['a failed download', 'ended', /downloaded/, (page) => page.route(/content\.tar/, (route) => route.abort())],
  ['blocked storage', 'ended', /blocked/,
   inPage(() => Object.defineProperty(window, 'localStorage', {get() { throw new Error('denied'); }}))],
  ['full storage', 'paused', /cannot be saved/, inPage(() => Storage.prototype.setItem = () => { throw new Error('full'); })],
];
for (const [name, state, message, arrange] of failures) {
  await test(`${name} gives a clear message`, async (t) => {
    const tab = await phone.tab(t);
    await arrange(tab.page);
    await tab.open(state);
    assert.match(await tab.message(), message);
    await tab.shot(name.replaceAll(' ', '-'));
  });
}

await phone.stop();
