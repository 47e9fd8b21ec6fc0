// What the engine asks of the browser, as emscripten library functions.
mergeInto(LibraryManager.library, {
  // One POST of a form-encoded body; its end is told to bp_web_fetch_done (net/HttpClient.cpp).
  bp_web_fetch__deps: ['malloc', 'free'],
  bp_web_fetch: function (id, url, body, bodyLength, timeoutMilliseconds, maxReplyBytes) {
    const address = UTF8ToString(url);
    const data = HEAPU8.slice(body, body + bodyLength);
    const controller = new AbortController();
    const timer = timeoutMilliseconds > 0 ? setTimeout(() => controller.abort(), timeoutMilliseconds) : 0;
    const copy = (bytes) => {
      const at = _malloc(bytes.length + 1);
      HEAPU8.set(bytes, at);
      HEAPU8[at + bytes.length] = 0;
      return at;
    };
    const done = (status, bytes, retryAfter, error) => {
      clearTimeout(timer);
      const bodyAt = copy(bytes);
      const errorAt = copy(new TextEncoder().encode(error));
      _bp_web_fetch_done(id, status, bodyAt, bytes.length, retryAfter, errorAt);
      _free(bodyAt);
      _free(errorAt);
    };
    fetch(address, {
      method: 'POST',
      body: data,
      headers: {'Content-Type': 'application/x-www-form-urlencoded; charset=UTF-8'},
      signal: controller.signal,
      cache: 'no-store',
    })
      .then(async (response) => {
        const bytes = new Uint8Array(await response.arrayBuffer());
        if (bytes.length > maxReplyBytes) {
          return done(0, new Uint8Array(0), 0, 'the reply is larger than ' + maxReplyBytes + ' bytes');
        }
        const retryAfter = parseInt(response.headers.get('Retry-After') || '0', 10) || 0;
        done(response.status, bytes, retryAfter, '');
      })
      .catch((e) => done(0, new Uint8Array(0), 0, controller.signal.aborted ? 'timed out' : String(e.message || e)));
  },

  // Each pointer, touch and key event's timeStamp, told to bp_web_input_time
  // (app/WindowSystemInputTime.cpp) before SDL's own handlers see the event: the window's
  // capturing listeners come first. Sources as WindowSystemInputTime::Source: Key, Pointer, Finger.
  bp_web_listen_input_times: function () {
    const listen = (source, types, eventsOf) => {
      for (const type of types) {
        window.addEventListener(type, (event) => {
          _bp_web_input_time(source, eventsOf(event), Math.max(0, performance.now() - event.timeStamp));
        }, {capture: true, passive: true});
      }
    };
    listen(0, ['keydown', 'keyup'], () => 1);
    listen(1, ['mousedown', 'mouseup', 'mousemove'], () => 1);
    listen(2, ['touchstart', 'touchmove', 'touchend', 'touchcancel'], (event) => event.changedTouches.length);
  },

  // Content fetched when first asked for (res/ContentFetch.cpp). Module.contentGroups, read by the
  // page from the published list, names each group's files and their published addresses.
  $bpContent: {
    requests: [],  // {state: 0 arriving, 1 present, 2 failed, error}
    arriving: {},  // group -> the promise of its files written
    present: {},   // group -> true
    groupOf: null, // resource path -> group
  },
  bp_web_content_request__deps: ['$bpContent'],
  bp_web_content_request: function (root, paths) {
    const content = bpContent;
    const groups = Module.contentGroups;
    if (!content.groupOf) {
      content.groupOf = {};
      for (const group in groups) for (const path in groups[group]) content.groupOf[path] = group;
    }
    const wanted = new Set();
    for (const path of UTF8ToString(paths).split('\n')) {
      if (!path) continue;
      if (path.endsWith('/')) {
        for (const file in content.groupOf)
          if (file.startsWith(path) && !file.slice(path.length).includes('/')) wanted.add(content.groupOf[file]);
      } else if (content.groupOf[path]) {
        wanted.add(content.groupOf[path]);
      }
    }
    const folder = UTF8ToString(root);
    const fetchGroup = (group) => Promise.all(Object.entries(groups[group]).map(async ([path, address]) => {
      const response = await fetch(address).catch((e) => { throw new Error(address + ': ' + (e.message || e)); });
      if (!response.ok) throw new Error(address + ': HTTP ' + response.status);
      const bytes = new Uint8Array(await response.arrayBuffer());
      const file = folder + '/' + path;
      FS.mkdirTree(file.slice(0, file.lastIndexOf('/')));
      FS.writeFile(file, bytes);
    }));
    const missing = [...wanted].filter((group) => !content.present[group]);
    const request = {state: missing.length ? 0 : 1, error: ''};
    const id = content.requests.push(request) - 1;
    if (missing.length) {
      Promise.all(missing.map((group) => {
        if (!content.arriving[group]) {
          content.arriving[group] = fetchGroup(group).then(
            () => { content.present[group] = true; },
            (e) => { delete content.arriving[group]; throw e; });
        }
        return content.arriving[group];
      })).then(() => { request.state = 1; }, (e) => {
        request.state = 2;
        request.error = String(e.message || e);
        console.error('beatpurse: content could not be fetched: ' + request.error);
        if (Module.showContentError) Module.showContentError(request.error);
      });
    }
    return id;
  },
  bp_web_content_state__deps: ['$bpContent'],
  bp_web_content_state: function (id) { return bpContent.requests[id].state; },
  bp_web_content_error__deps: ['$bpContent', 'malloc'],
  bp_web_content_error: function (id) {
    const text = bpContent.requests[id].error;
    const size = lengthBytesUTF8(text) + 1;
    const at = _malloc(size);
    stringToUTF8(text, at, size);
    return at;
  },
});
