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
});
