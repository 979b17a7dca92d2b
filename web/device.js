// The parts of the phone that a page may only use once it has been touched, or while it is seen.
const VIBRATION_MS = 30;

export class Device {
  #audio = null;
  #paused = false;
  #wantsWakeLock = false;
  #wakeLock = null;

  constructor(canvas) {
    for (const type of ['pointerup', 'touchend', 'keydown']) addEventListener(type, () => this.#refresh());
    canvas.addEventListener('pointerup', (event) => event.pointerType === 'touch' && this.#fillScreen(), {once: true});
  }

  useAudio(context) {
    this.#audio = context;
  }

  keepAwake() {
    this.#wantsWakeLock = true;
    this.#holdWakeLock();
  }

  setPaused(paused) {
    this.#paused = paused;
    this.#refresh();
  }

  vibrate() {
    if (navigator.userActivation?.hasBeenActive !== false) navigator.vibrate?.(VIBRATION_MS);
  }

  #refresh() {
    if (this.#paused) {
      this.#audio?.suspend();
    } else {
      if (this.#audio?.state !== 'running') this.#audio?.resume();
      this.#holdWakeLock();
    }
  }

  // The browser takes the lock back whenever the tab is hidden, and may refuse it.
  async #holdWakeLock() {
    if (!this.#wantsWakeLock || this.#wakeLock?.released === false) return;
    this.#wakeLock = await navigator.wakeLock?.request('screen').catch(() => null);
  }

  async #fillScreen() {
    try {
      await document.documentElement.requestFullscreen({navigationUI: 'hide'});
      await screen.orientation.lock('landscape');
    } catch {
      // Not every browser allows either, and the game plays as well without.
    }
  }
}
