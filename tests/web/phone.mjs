// Chromium as an 844×390 touch phone, and a server for the built site.
import {accessSync, mkdirSync} from 'node:fs';
import {delimiter, join} from 'node:path';
import {fileURLToPath} from 'node:url';
import {chromium} from 'playwright-core';

import {serve} from '../../scripts/serve.mjs';

const BUILD = fileURLToPath(new URL('../../build/web', import.meta.url));
const PATIENCE_MS = 120_000;
const TAP_FRAMES = 3;  // So that the game sees the finger down.
const POLL_MS = 100;
const HOME_STRIDE_MS = 800;  // Long enough for a curtain to fall and lift.
const EXITS = ['OnHome', 'OnExit', 'OnOK', 'OnNoThank', 'OnNothank', 'objNOThank', 'objNext', 'OnClose', 'btnClose'];

async function firstOf(names, isWanted) {
  for (const name of names) if (await isWanted(name)) return name;
  return null;
}

function findChromium() {
  for (const folder of process.env.PATH.split(delimiter)) {
    try {
      accessSync(join(folder, 'chromium'));
      return join(folder, 'chromium');
    } catch {
      // Not in this one.
    }
  }
  throw new Error('chromium is not on the PATH');
}

// One tab with the game in it.
export class Tab {
  errors = [];  // Of the console, and uncaught ones.

  constructor(page, address) {
    this.page = page;
    this.address = address;
    page.on('console', (message) => message.type() === 'error' && this.errors.push(message.text()));
    page.on('pageerror', (error) => this.errors.push(error.stack ?? String(error)));
  }

  async open(state = 'running') {
    await this.page.goto(`${this.address}/?seed=1`);
    await this.untilState(state);
    return this;
  }

  async untilState(state) {
    const reached = await this.page.waitForSelector(`body[data-state=${state}], body[data-state=ended]`);
    if (await reached.getAttribute('data-state') !== state)
      throw new Error(`The game has ended: ${await this.message()}\n${this.errors.join('\n')}`);
  }

  message() {
    return this.page.locator('#message:visible p').textContent();
  }

  // Sets the fingers that are down, as {id, x, y} in CSS pixels. The type is touchStart, touchMove or touchEnd: a start
  // presses the fingers that are new, and an end lifts those it names, or all.
  async touch(type, touchPoints = []) {
    this.devTools ??= await this.page.context().newCDPSession(this.page);
    await this.devTools.send('Input.dispatchTouchEvent', {type, touchPoints});
  }

  async tap(x, y) {
    await this.touch('touchStart', [{x, y}]);
    await this.frames(TAP_FRAMES);
    await this.touch('touchEnd');
  }

  // Resolves once the page has shown that many frames, however slow the machine.
  frames(count) {
    return this.page.evaluate((left) => new Promise((resolve) => {
      const next = () => (left-- > 0 ? requestAnimationFrame(next) : resolve());
      next();
    }), count);
  }

  // What a player would see of NAME, as a play script names it (tools/driver/look.h), in CSS pixels.
  look(name) {
    return this.page.evaluate((name) => {
      const canvas = document.querySelector('canvas');
      const box = canvas.getBoundingClientRect();
      return (window.lookAt?.(name) ?? []).map((item) => ({
        ...item,
        x: box.left + item.x * box.width / canvas.width,
        y: box.top + item.y * box.height / canvas.height,
      }));
    }, name);
  }

  async isShown(name) {
    return (await this.look(name)).length > 0;
  }

  async canTap(name, index = 0) {
    return (await this.look(name))[index]?.usable === true;
  }

  // Waits until NAME is shown, can be touched and has come to rest, and returns what is seen of it.
  async until(name, patience = PATIENCE_MS) {
    let before = '';
    for (const deadline = Date.now() + patience; Date.now() < deadline; await this.page.waitForTimeout(POLL_MS)) {
      const seen = await this.look(name);
      const now = JSON.stringify(seen.map(({x, y, usable}) => [x, y, usable]));
      if (seen.some((item) => item.usable) && now === before) return seen;
      before = now;
    }
    await this.shot(`unseen-${name}`);
    throw new Error(`${name} is not to be seen: see unseen-${name}.png\n${this.errors.join('\n')}`);
  }

  // Touches the middle of the Nth control or shown thing called NAME.
  async tapOn(name, index = 0) {
    const {x, y} = (await this.until(name))[index];
    await this.tap(x, y);
  }

  // Closes what is open until the main menu can be used, as a player would: by the ways out that screens offer, and
  // else by the back gesture.
  async home() {
    let calm = 0;  // The menu opens some dialogs of its own a little after it is shown.
    for (const deadline = Date.now() + PATIENCE_MS; Date.now() < deadline; await this.page.waitForTimeout(HOME_STRIDE_MS)) {
      calm = await this.canTap('OnStartGame') && await this.isShown('MenuView') ? calm + 1 : 0;
      if (calm > 1) return;
      if (calm) continue;
      const exit = await firstOf(EXITS, (name) => this.canTap(name));
      if (exit) await this.tapOn(exit);
      else if (await this.page.evaluate(() => history.state === 'playing')) await this.page.goBack();
    }
    await this.shot('no-way-home');
    throw new Error('found no way back to the main menu: see no-way-home.png');
  }

  stored() {
    return this.page.evaluate(() => localStorage.getItem('emberfist.preferences'));
  }

  // Saves build/web/pictures/NAME.png.
  shot(name) {
    mkdirSync(join(BUILD, 'pictures'), {recursive: true});
    return this.page.screenshot({path: join(BUILD, 'pictures', `${name}.png`)});
  }

  // Waits for a picture with many colours in it, which a blank canvas or a curtain is not.
  async untilPicture(name) {
    for (const deadline = Date.now() + PATIENCE_MS; Date.now() < deadline;) {
      const colours = await this.page.evaluate(async (png) => {
        const picture = await createImageBitmap(await (await fetch(`data:image/png;base64,${png}`)).blob());
        const pen = new OffscreenCanvas(picture.width, picture.height).getContext('2d');
        pen.drawImage(picture, 0, 0);
        return new Set(new Uint32Array(pen.getImageData(0, 0, picture.width, picture.height).data.buffer)).size;
      }, (await this.shot(name)).toString('base64'));
      if (colours > 2000) return;
    }
    throw new Error(`Nothing is drawn: ${this.errors.join('\n')}`);
  }
}

export class Phone {
  static async start() {
    const phone = new Phone();
    phone.server = await serve(join(BUILD, 'site'), '127.0.0.1', 0);
    phone.browser = await chromium.launch({
      executablePath: findChromium(),
      args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-quic'],
    });
    return phone;
  }

  // A tab in a browser profile of its own, which ends with the test, or else in the profile of the tab `beside`.
  async tab(test, {beside, ...options} = {}) {
    const context = beside?.page.context() ?? await this.browser.newContext(
        {viewport: {width: 844, height: 390}, deviceScaleFactor: 1, isMobile: true, hasTouch: true, ...options});
    context.setDefaultTimeout(PATIENCE_MS);
    test.after(() => context.close());
    return new Tab(await context.newPage(), `http://127.0.0.1:${this.server.address().port}`);
  }

  async stop() {
    await this.browser.close();
    this.server.close();
  }
}
