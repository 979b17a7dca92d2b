// Implements page.h: converts the arguments and calls the object that the page has passed in as Module.page.
mergeInto(LibraryManager.library, {
  $giveText__deps: ['malloc'],
  $giveText: function(text) {
    if (text === null || text === undefined) return 0;
    const size = lengthBytesUTF8(text) + 1;
    const pointer = _malloc(size);
    stringToUTF8(text, pointer, size);
    return pointer;
  },

  PageWidth: function() { return Module.canvas.width; },
  PageHeight: function() { return Module.canvas.height; },
  PageHasKeyboard: function() { return Module.page.hasKeyboard(); },
  PageLanguage__deps: ['$giveText'],
  PageLanguage: function() { return giveText(Module.page.language); },
  PageSeed: function() { return giveText(Module.page.seed); },

  PageContentPaths: function() { return giveText(Array.from(Module.page.content.keys()).sort().join('\n')); },
  PageContentSize: function(path) {
    const bytes = Module.page.content.get(UTF8ToString(path));
    return bytes ? bytes.length : -1;
  },
  PageCopyContent: function(path, bytes) { HEAPU8.set(Module.page.content.get(UTF8ToString(path)), bytes); },

  PageLoadPreferences: function() { return giveText(Module.page.store.load()); },
  PageCommitPreferences: function(changes) { return giveText(Module.page.store.commit(UTF8ToString(changes))); },
  PageReadFile: function(name) { return giveText(Module.page.store.readFile(UTF8ToString(name))); },
  PageWriteFile: function(name, text) { return Module.page.store.writeFile(UTF8ToString(name), UTF8ToString(text)); },

  PageStartRequest: function(url, timeout, limit) { return Module.page.requests.start(UTF8ToString(url), timeout, limit); },
  PagePollRequest: function(request) { return giveText(Module.page.requests.poll(request)); },
  PageAbandonRequest: function(request) { Module.page.requests.abandon(request); },

  PageUseAudio__deps: ['$AL'],
  PageUseAudio: function() { if (AL.currentCtx) Module.page.useAudio(AL.currentCtx.audioCtx); },
  PageVibrate: function() { Module.page.vibrate(); },
  PageKeepAwake: function() { Module.page.keepAwake(); },
  PageOpenLink: function(url) { Module.page.openLink(UTF8ToString(url)); },
  PageAlert: function(message) { Module.page.alert(UTF8ToString(message)); },
  PageFail: function(message) { Module.page.fail(UTF8ToString(message)); },
});
