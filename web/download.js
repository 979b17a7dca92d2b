// Fetches the program and the content.
const TAR_BLOCK = 512;

async function fetchOrThrow(url, options) {
  const response = await fetch(url, options);
  if (!response.ok) throw new Error(`${url}: ${response.status}`);
  return response;
}

async function fetchBytes(name, {size, version}, onBytes) {
  const reader = (await fetchOrThrow(`${name}?${version}`)).body.getReader();
  const bytes = new Uint8Array(size);
  let filled = 0;
  for (let piece = await reader.read(); !piece.done; piece = await reader.read()) {
    bytes.set(piece.value, filled);
    filled += piece.value.length;
    onBytes(piece.value.length);
  }
  if (filled !== size) throw new Error(`${name} is incomplete`);
  return bytes;
}

function loadScript(name, {version}) {
  return new Promise((resolve, reject) => {
    const script = Object.assign(document.createElement('script'), {src: `${name}?${version}`, onload: resolve});
    script.onerror = () => reject(new Error(`${name} did not arrive`));
    document.head.append(script);
  });
}

// The files of a ustar archive, by path.
function unpack(tar) {
  const field = (start, length) => new TextDecoder().decode(tar.subarray(start, start + length)).split('\0')[0];
  const files = new Map();
  for (let header = 0; tar[header];) {
    const path = `${field(header + 345, 155)}/${field(header, 100)}`.replace(/^\/?\.\//, '');
    const size = parseInt(field(header + 124, 12), 8);
    const start = header + TAR_BLOCK;
    if (!path.endsWith('/') && path) files.set(path, tar.subarray(start, start + size));
    header = start + Math.ceil(size / TAR_BLOCK) * TAR_BLOCK;
  }
  return files;
}

// Reports its progress from 0 to 1. Afterwards the global createGame exists.
export async function download(onProgress) {
  const list = await (await fetchOrThrow('downloads.json', {cache: 'no-cache'})).json();
  const total = list['emberfist.wasm'].size + list['content.tar'].size;
  let received = 0;
  const get = (name) => fetchBytes(name, list[name], (count) => onProgress((received += count) / total));
  const [wasm, tar] =
      await Promise.all([get('emberfist.wasm'), get('content.tar'), loadScript('emberfist.js', list['emberfist.js'])]);
  return {wasm, content: unpack(tar)};
}
