// Turns the browser's events into the game's. The numbers are those of InputEvent and Key in src/platform/host.h.
export const Kind = {
  TouchDown: 0, TouchMove: 1, TouchUp: 2, TouchCancel: 3, Wheel: 4, KeyDown: 5, KeyUp: 6,
  FocusLost: 7, FocusGained: 8, Pause: 9, Resume: 10,
};

const KEYS = {
  Space: 32, Escape: 256, Enter: 257, NumpadEnter: 257, ArrowLeft: 258, ArrowRight: 259, ArrowUp: 260, ArrowDown: 261,
  ShiftLeft: 262, ShiftRight: 262,
};
const WHEEL_UNITS_PER_NOTCH = [100, 3, 1];  // Pixels, lines, pages.

function keyOf(code) {
  return KEYS[code] ?? /^(?:Key|Digit)(.)$/.exec(code)?.[1].toLowerCase().charCodeAt(0);
}

function listenToPointers(canvas, send) {
  const place = (event) => {
    const box = canvas.getBoundingClientRect();
    return {
      x: (event.clientX - box.left) * canvas.width / box.width,
      y: (event.clientY - box.top) * canvas.height / box.height,
    };
  };
  const down = new Set();
  const touch = (kind, event) => send({kind, finger: event.pointerId, ...place(event)});

  canvas.addEventListener('pointerdown', (event) => {
    if (event.button !== 0) return;
    down.add(event.pointerId);
    touch(Kind.TouchDown, event);
  });
  addEventListener('pointermove', (event) => down.has(event.pointerId) && touch(Kind.TouchMove, event));
  addEventListener('pointerup', (event) => down.delete(event.pointerId) && touch(Kind.TouchUp, event));
  addEventListener('pointercancel', (event) => down.delete(event.pointerId) && touch(Kind.TouchCancel, event));
  canvas.addEventListener('wheel', (event) => {
    send({kind: Kind.Wheel, wheel: -(event.deltaY + event.deltaX) / WHEEL_UNITS_PER_NOTCH[event.deltaMode], ...place(event)});
  }, {passive: true});

  // Some browsers zoom, magnify or open a menu whatever the style sheet says.
  for (const type of ['touchstart', 'contextmenu', 'gesturestart'])
    canvas.addEventListener(type, (event) => event.preventDefault(), {passive: false});
}

function listenToKeys(send) {
  addEventListener('keydown', (event) => {
    const key = keyOf(event.code);
    if (key && !event.repeat && !event.ctrlKey && !event.metaKey && !event.altKey) send({kind: Kind.KeyDown, key});
  });
  addEventListener('keyup', (event) => {
    const key = keyOf(event.code);
    if (key) send({kind: Kind.KeyUp, key});
  });
}

// The back gesture leaves an entry of the history that is put there for it. Browsers honour only those made once the
// player has touched the page.
function listenToBackGesture(send, isPlaying) {
  const arm = () => history.state === 'playing' || history.pushState('playing', '');
  addEventListener('pointerup', (event) => event.pointerType !== 'mouse' && isPlaying() && arm());
  addEventListener('popstate', () => {
    if (!isPlaying() || history.state === 'playing') return;
    arm();
    send({kind: Kind.KeyDown, key: KEYS.Escape});
    send({kind: Kind.KeyUp, key: KEYS.Escape});
  });
}

export function listen(canvas, send, isPlaying) {
  listenToPointers(canvas, send);
  listenToKeys(send);
  listenToBackGesture(send, isPlaying);
  addEventListener('blur', () => send({kind: Kind.FocusLost}));
  addEventListener('focus', () => send({kind: Kind.FocusGained}));
}
