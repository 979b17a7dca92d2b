// What the page itself tells the player, on a sheet that covers the game.
const sheet = document.getElementById('message');
const button = sheet.querySelector('button');

let final = false;

// Without a label there is no button.
export function show(text, label = '', onPress = null) {
  if (final) return;
  sheet.querySelector('p').textContent = text;
  button.textContent = label;
  button.hidden = !label;
  button.onclick = onPress;
  sheet.hidden = false;
}

export function hide() {
  if (!final) sheet.hidden = true;
}

// The game cannot go on. The first such message stays.
export function end(text, label = 'Try again') {
  show(text, label, () => location.reload());
  final = true;
}
