// The game's HTTP requests, each with a time-out and a size limit. A response has the fields of platform/http.h.
async function get(url, maxBytes, signal) {
  const response = await fetch(url, {signal, cache: 'no-store', credentials: 'omit'});
  const reader = response.body?.getReader();
  const decoder = new TextDecoder();
  let body = '';
  for (let size = 0, piece = await reader?.read(); piece?.value; piece = await reader.read()) {
    if ((size += piece.value.length) > maxBytes) throw new Error('the answer is too large');
    body += decoder.decode(piece.value, {stream: true});
  }
  return {status: response.status, body, retryAfter: response.headers.get('Retry-After') ?? ''};
}

export class Requests {
  #open = new Map();
  #lastId = 0;

  start(url, timeoutMs, maxBytes) {
    const request = {control: new AbortController(), response: null};
    const timer = setTimeout(() => request.control.abort(new Error('the request timed out')), timeoutMs);
    get(url, maxBytes, request.control.signal).catch((error) => ({error: error.message})).then((response) => {
      clearTimeout(timer);
      request.response = JSON.stringify(response);
    });
    this.#open.set(++this.#lastId, request);
    return this.#lastId;
  }

  // The response as JSON, once; null until then.
  poll(id) {
    const response = this.#open.get(id)?.response ?? null;
    if (response) this.abandon(id);
    return response;
  }

  abandon(id) {
    this.#open.get(id)?.control.abort();
    this.#open.delete(id);
  }
}
