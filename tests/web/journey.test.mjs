// A new player on a phone, by touches alone: the lessons, the first fight won, the menu, a purchase, and the progress
// still there after a reload and after the tab is closed.
import assert from 'node:assert/strict';
import {test} from 'node:test';

import {Phone} from './phone.mjs';

const MOST_DOWNLOAD_MB = 8;
const PAD_PUSH = 40;  // CSS pixels from where the finger lands: past the pad's reach.
const REACH = 40;     // Between the fighters' feet, in CSS pixels, close enough to strike.
const STEP_MS = 120;
const TAP_FRAMES = 3;
const HOLD_MS = 700;
const LONGEST_FIGHT_MS = 240_000;
const VICTORY_MS = 30_000;
const BACK_MS = 10_000;
const GEMS_SETTLE_POLLS = 15;
const VICTORY_SETTLES_MS = 1000;

// The lessons in their order, and what each asks of the player.
const LESSONS = ['move', 'tfATK', 'tfBlock', 'tfKI', 'tfTele', 'tfCharge', 'tfKame', 'tfUltra'];
const HELD = new Set(['tfBlock', 'tfCharge']);

// The left thumb on the pad and the right one on the buttons, each a finger of its own.
class Thumbs {
  #pad = null;
  #id = 10;
  together = 0;  // The presses made while the pad was held.

  constructor(tab) {
    this.tab = tab;
  }

  #points() {
    return this.#pad ? [this.#pad] : [];
  }

  // Holds the pad pushed towards `direction` (-1 left, 1 right), or lets go of it with 0.
  async steer(direction) {
    if (!direction) {
      if (this.#pad) await this.tab.touch('touchEnd', [this.#pad]);
      this.#pad = null;
      return;
    }
    if (this.#pad?.direction === direction) return;
    if (!this.#pad) {
      const [pad] = await this.tab.look('tfMove');
      if (!pad?.usable) return;
      const {x, y} = pad;
      this.#pad = {id: ++this.#id, x, y, landed: x};
      await this.tab.touch('touchStart', [this.#pad]);
    }
    Object.assign(this.#pad, {direction, x: this.#pad.landed + direction * PAD_PUSH});
    await this.tab.touch('touchMove', this.#points());
  }

  // Presses a button with the other thumb, whatever the pad's does meanwhile.
  async press(name, holdMs = 0) {
    const [button] = await this.tab.look(name);
    if (!button?.usable) return;
    const finger = {id: ++this.#id, x: button.x, y: button.y};
    if (this.#pad) ++this.together;
    await this.tab.touch('touchStart', [...this.#points(), finger]);
    if (this.together === 1) await this.tab.shot('moving-and-striking');
    await (holdMs ? this.tab.page.waitForTimeout(holdMs) : this.tab.frames(TAP_FRAMES));
    await this.tab.touch('touchEnd', [finger]);
  }
}

async function towardsFoe(tab) {
  const [own] = await tab.look('PlayerControl');
  const [foe] = await tab.look('NpcControl');
  if (!own || !foe) return {direction: 0, near: true};
  return {direction: Math.sign(foe.x - own.x), near: Math.abs(foe.x - own.x) < REACH};
}

// Follows the lessons, then fights until the victory is shown.
async function playTutorial(tab) {
  const thumbs = new Thumbs(tab);
  const taught = new Set();
  for (const deadline = Date.now() + LONGEST_FIGHT_MS; !(await tab.isShown('KnockOut'));) {
    assert.ok(Date.now() < deadline, 'the tutorial fight is still not decided');
    assert.ok(!(await tab.isShown('PopupLose')) && !(await tab.isShown('PopupRevive')), 'the tutorial fight was lost');
    if (await tab.canTap('pushBtn')) {
      await thumbs.press('pushBtn');
      continue;
    }
    const {direction, near} = await towardsFoe(tab);
    const [lesson] = await tab.look('txtLesson');
    const number = Number(/(\d+)\//.exec(lesson?.text ?? '')?.[1] ?? 0);
    const task = LESSONS[number - 1];
    if (task && !taught.has(task)) {
      taught.add(task);
      if (task === 'tfATK') await tab.shot('tutorial-lesson');
    }
    if (task === 'move') {
      await thumbs.steer(direction);
    } else if (task) {
      await thumbs.steer(0);
      await thumbs.press(task, HELD.has(task) ? HOLD_MS : 0);
    } else if (taught.size === LESSONS.length) {
      // The fight itself: closing in and striking at once, with the big moves whenever they are ready.
      await thumbs.steer(near ? 0 : direction);
      await thumbs.press('tfATK');
      for (const move of ['tfUltra', 'tfKame', 'tfKI']) await thumbs.press(move);
    }
    await tab.page.waitForTimeout(STEP_MS);
  }
  await thumbs.steer(0);
  await tab.shot('knock-out');
  assert.equal(taught.size, LESSONS.length);
  assert.ok(thumbs.together > 0, 'never moved and struck at once');
}

// An advert may come before the victory: it is watched to its end and closed.
async function untilVictory(tab) {
  for (const deadline = Date.now() + VICTORY_MS; !(await tab.canTap('PopupWin')); await tab.page.waitForTimeout(200)) {
    assert.ok(Date.now() < deadline, 'the victory is not to be seen');
    if (await tab.canTap('btnCloseAdvert')) await tab.tapOn('btnCloseAdvert');
  }
  await tab.page.waitForTimeout(VICTORY_SETTLES_MS);
}

// The gems fly in a few at a time: waits until they have changed and then stayed the same for a while.
async function untilGemsSettle(tab, before) {
  let last = before;
  let calm = 0;
  for (let tries = 0; last === before || calm < GEMS_SETTLE_POLLS; ++tries) {
    assert.ok(tries < 300, 'the gems never arrived');
    await tab.page.waitForTimeout(100);
    const now = await gems(tab);
    calm = now === last ? calm + 1 : 0;
    last = now;
  }
  return last;
}

// The gems in the stored record, a text preference, whose first letter tells its type.
function gems(tab) {
  return tab.page.evaluate(() => {
    const record = JSON.parse(localStorage.getItem('emberfist.preferences') ?? '{}').SAVE_GAME_DATA;
    return record ? JSON.parse(record.slice(1)).diamond : 0;
  });
}

await test('a new player learns, wins, buys gems and keeps them, by touches alone', async (t) => {
  const phone = await Phone.start();
  t.after(() => phone.stop());
  const tab = await phone.tab(t, {deviceScaleFactor: 2});
  await tab.page.addInitScript(() => {
    window.felt = window.keptAwake = 0;
    const vibrate = navigator.vibrate.bind(navigator);
    navigator.vibrate = (pattern) => ++window.felt && vibrate(pattern);
    const request = navigator.wakeLock.request.bind(navigator.wakeLock);
    navigator.wakeLock.request = (type) => ++window.keptAwake && request(type);
  });
  await tab.open();
  await tab.until('TutorialScene');
  const megabytes = phone.server.bytesSent / 1e6;
  console.log(`download_mb: ${megabytes.toFixed(2)}`);
  assert.ok(megabytes <= MOST_DOWNLOAD_MB, `${megabytes} MB before the first fight`);

  await playTutorial(tab);
  await untilVictory(tab);
  await tab.shot('victory');
  assert.ok(await tab.page.evaluate(() => window.felt > 0), 'the big moves were not felt');
  assert.ok(await tab.page.evaluate(() => window.keptAwake > 0), 'the screen was let sleep');
  await tab.home();
  await tab.shot('menu');

  const before = await gems(tab);
  await tab.tapOn('OnShowGemPacks');
  await tab.tapOn('GoToPanel(0)');
  await tab.tapOn('OnBuyPackGem');
  await tab.until('StoreSheet');
  await tab.shot('store-sheet');
  await tab.tapOn('OnStoreBuy');
  await tab.tapOn('OnCollect');
  const bought = await untilGemsSettle(tab, before);
  await tab.shot('bought');
  await tab.page.goBack();  // The back gesture is the back key: it closes the store.
  await tab.until('OnStartGame', BACK_MS);

  await tab.page.reload();
  await tab.untilState('running');
  await tab.home();
  await tab.shot('reloaded');
  assert.equal(await gems(tab), bought);
  assert.ok(!(await tab.isShown('TutorialScene')));

  const errors = [...tab.errors];
  await tab.page.close();
  const again = await phone.tab(t, {beside: tab, deviceScaleFactor: 2});
  await again.open();
  await again.home();
  assert.equal(await gems(again), bought);
  assert.deepEqual([...errors, ...again.errors], []);
});
