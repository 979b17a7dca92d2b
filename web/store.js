// The player's progress in localStorage. All preferences are one item, so a commit is stored whole or not at all.
const PREFERENCES = 'emberfist.preferences';
const FILE_PREFIX = 'emberfist.file.';
const RELOAD_GRACE_MS = 1000;

function isSound(text) {
  try {
    const values = JSON.parse(text);
    return values.constructor === Object && Object.values(values).every((value) => typeof value === 'string');
  } catch {
    return false;
  }
}

// Resolves once no other tab has the game open. Browsers offer locks only to secure pages; elsewhere Store.commit is the
// only guard.
export function waitForOtherTabs(onWaiting) {
  if (!navigator.locks) return Promise.resolve();
  return new Promise((resolve) => {
    const timer = setTimeout(onWaiting, RELOAD_GRACE_MS);
    const proceed = () => {
      clearTimeout(timer);
      resolve();
      return new Promise(() => {});  // Holds the lock for as long as the page lives.
    };
    navigator.locks.request(PREFERENCES, proceed).catch(proceed);
  });
}

export class Store {
  // Throws if the storage is blocked, or too full to set a damaged record aside.
  constructor(onOvertaken) {
    this.onOvertaken = onOvertaken;
    this.stored = localStorage.getItem(PREFERENCES);
    this.wasDamaged = this.stored !== null && !isSound(this.stored);
    if (!this.wasDamaged) return;
    let number = 1;
    while (localStorage.getItem(`${PREFERENCES}.damaged-${number}`) !== null) ++number;
    localStorage.setItem(`${PREFERENCES}.damaged-${number}`, this.stored);
    localStorage.removeItem(PREFERENCES);
    this.stored = null;
  }

  load() {
    return this.stored;
  }

  // Returns what went wrong, or null.
  commit(changes) {
    const values = Object.entries({...JSON.parse(this.stored), ...JSON.parse(changes)});
    const text = JSON.stringify(Object.fromEntries(values.filter(([, value]) => value !== null)));
    try {
      if (this.#isOvertaken()) return 'Another tab has saved newer progress.';
      localStorage.setItem(PREFERENCES, text);
      this.stored = text;
      return null;
    } catch {
      return 'Your progress cannot be saved: the browser\'s storage is full or blocked. What was saved before is safe, ' +
          'and the game keeps trying.';
    }
  }

  readFile(name) {
    try {
      return localStorage.getItem(FILE_PREFIX + name);
    } catch {
      return null;
    }
  }

  writeFile(name, text) {
    try {
      if (this.#isOvertaken()) return false;
      localStorage.setItem(FILE_PREFIX + name, text);
      return true;
    } catch {
      return false;
    }
  }

  // Storage that the player has cleared is nobody's, and is written again.
  #isOvertaken() {
    const current = localStorage.getItem(PREFERENCES);
    if (current === null || current === this.stored) return false;
    this.onOvertaken();
    return true;
  }
}
