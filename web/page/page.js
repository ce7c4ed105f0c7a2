// The page around the game: loading bar, WebGL2 check, back button, sound unlock, and
// what the page's address asks for (?lang=tr|en, ?trace=1 keeps a trace in memory).
(function () {
  'use strict';
  var turkish = (navigator.language || '').toLowerCase().indexOf('tr') === 0;
  var texts = turkish ? {
    loading: 'Yükleniyor…',
    noWebgl: 'Bu tarayıcı WebGL2 ile çizemiyor, oyun açılamadı.\nGüncel bir tarayıcı deneyin ya da donanım hızlandırmayı açın.',
    failed: 'Oyun yüklenemedi: ',
    ended: 'Oyun kapandı. Yeniden başlatmak için sayfayı yenileyin.',
    turn: 'Telefonunuzu yan çevirin'
  } : {
    loading: 'Loading…',
    noWebgl: 'This browser cannot draw with WebGL2, so the game cannot start.\nTry an up-to-date browser or turn on hardware acceleration.',
    failed: 'The game could not be loaded: ',
    ended: 'The game has closed. Reload the page to play again.',
    turn: 'Turn your phone sideways'
  };
  var $ = function (id) { return document.getElementById(id); };
  $('loading-text').textContent = texts.loading;
  $('turn-text').textContent = texts.turn;

  function show(text) {
    $('loading').classList.add('hidden');
    $('message').classList.remove('hidden');
    $('message-text').textContent = text;
  }

  // A test context would hold the page up while the browser starts its GPU side, so only
  // the game's own context is made; whether it got one is asked at its first frame.
  if (!window.WebAssembly || !window.WebGL2RenderingContext) {
    show(texts.noWebgl);
    return;
  }
  var cannotDraw = false;

  var started = performance.now();
  var query = new URLSearchParams(location.search);
  var args = [];
  if (query.get('lang') === 'tr' || query.get('lang') === 'en') args.push('--lang', query.get('lang'));
  if (query.get('trace') === '1') args.push('--trace', '/trace.jsonl');

  // Progress counts the game's code and its packed data together, by bytes.
  var loaded = { code: 0, data: 0 }, total = { code: 0, data: 0 };
  function progress() {
    var all = total.code + total.data;
    $('progress').style.width = (all ? Math.min(100, 100 * (loaded.code + loaded.data) / all) : 0) + '%';
  }

  // The code is compiled while it streams in; a second copy of the stream counts its bytes.
  function countBytes(response) {
    total.code = Number(response.headers.get('Content-Length')) || 0;
    if (!response.body || !total.code) return;
    var reader = response.clone().body.getReader();
    (function pump() {
      reader.read().then(function (step) {
        if (step.done) return;
        loaded.code += step.value.length;
        progress();
        pump();
      });
    })();
  }

  // Compiling starts as the first bytes arrive, on the browser's own threads.
  var compiled = fetch('blocktower.wasm', { credentials: 'same-origin' }).then(function (response) {
    if (!response.ok) throw new Error('blocktower.wasm: ' + response.status);
    countBytes(response);
    // Streaming needs the code sent as application/wasm; a server that labels it otherwise
    // still gets the game, compiled once it is all in.
    var labelled = /^application\/wasm\b/.test(response.headers.get('Content-Type') || '');
    if (WebAssembly.compileStreaming && labelled) return WebAssembly.compileStreaming(response);
    return response.arrayBuffer().then(function (bytes) { return WebAssembly.compile(bytes); });
  });
  compiled.catch(function (e) { show(texts.failed + e); });

  window.Module = {
    canvas: $('canvas'),
    arguments: args,
    page: { firstFrameMs: null, frame: 0, clock: 0 },
    instantiateWasm: function (imports, done) {
      compiled
        .then(function (module) {
          return WebAssembly.instantiate(module, imports).then(function (instance) { done(instance, module); });
        })
        .catch(function (e) { show(texts.failed + e); });
      return {};
    },
    setStatus: function (status) {
      var m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(status || '');
      if (m) {
        loaded.data = Number(m[1]);
        total.data = Number(m[2]);
        progress();
      }
    },
    onRuntimeInitialized: function () { Module.page.startMs = performance.now(); },
    firstFrame: function () {
      Module.page.firstFrameMs = performance.now();
      // The canvas hands back the game's own context; a game without one cannot be seen.
      if (!$('canvas').getContext('webgl2')) {
        cannotDraw = true;
        show(texts.noWebgl);
        return;
      }
      $('loading').classList.add('hidden');
      $('canvas').focus();
    },
    frameDone: function (frame, clock, drew) {
      Module.page.frame = frame;
      Module.page.clock = clock;
      gameFramed = true;
      var step = pacing.frame(performance.now(), drew);
      if (step) Module.drawAt(Module.drawingScale * step);
    },
    gameEnded: function () {
      if (!cannotDraw) show(texts.ended);
    },
    onAbort: function (what) { show(texts.failed + what); },
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); }
  };
  Module.page.startedMs = started;

  // Where the browser cannot draw every pixel of the screen in time, the canvas gets
  // fewer pixels and the browser stretches the picture over the screen, as phone games
  // keep their frame rate. It never steps back up, so the picture does not keep changing
  // while the player looks at it.
  var pacing = new FramePacing();
  var gameFramed = false;  // the game's frames have begun
  var fewestRows = 360;  // the interface stays readable, stretched, from this many pixel rows
  Module.drawingScale = 1;
  // Draws the canvas at scale (of the screen's own pixels), kept to what stays readable;
  // returns the scale taken. The window reads the new pixel ratio on a resize, and input
  // follows the canvas' size.
  Module.drawAt = function (scale) {
    var rows = $('canvas').clientHeight * (window.devicePixelRatio || 1);
    var floor = rows > fewestRows ? fewestRows / rows : 1;
    scale = Math.min(1, Math.max(floor, scale));
    if (scale === Module.drawingScale) return scale;
    Module.drawingScale = scale;
    window.dispatchEvent(new Event('resize'));
    return scale;
  };
  // A smaller screen raises the floor of what stays readable.
  window.addEventListener('resize', function () { Module.drawAt(Module.drawingScale); });
  // While the game loads, the page's own frames cost nothing and show the display's beat.
  requestAnimationFrame(function listen() {
    if (gameFramed) return;
    pacing.frame(performance.now(), false);
    requestAnimationFrame(listen);
  });

  // Browsers keep sound shut until the player first touches the page.
  function unlockSound() {
    var context = Module.SDL2 && Module.SDL2.audioContext;
    if (context && context.state !== 'running') context.resume();
  }
  ['pointerdown', 'touchend', 'keydown'].forEach(function (name) {
    window.addEventListener(name, unlockSound, { capture: true });
  });

  // The phone's back button steps back in the page's history: an extra entry stands in
  // front, each step back into it is the game's back key, and the entry is put back.
  // Browsers skip entries made before the player has touched the page, so it is made then.
  var guarded = false;
  function guardBack() {
    if (guarded) return;
    guarded = true;
    history.pushState({ blocktower: true }, '');
  }
  ['pointerdown', 'touchend', 'keydown'].forEach(function (name) {
    window.addEventListener(name, guardBack, { capture: true });
  });
  window.addEventListener('popstate', function () {
    if (!Module._bt_back_button) return;
    // Held through two of the game's frames, however slow they are, so the game sees it.
    Module._bt_back_button(1);
    requestAnimationFrame(function () {
      requestAnimationFrame(function () {
        requestAnimationFrame(function () { Module._bt_back_button(0); });
      });
    });
    history.pushState({ blocktower: true }, '');
  });

  // The screen's covered edges (a notch, rounded corners, a gesture bar) as the browser
  // sees them, handed to the game as fractions of the canvas, whenever they may change.
  function handSafeArea() {
    if (!Module._bt_set_safe_area) return;
    var probe = $('safe-area-probe');
    if (!probe) {
      probe = document.createElement('div');
      probe.id = 'safe-area-probe';
      probe.style.cssText = 'position:fixed;left:0;top:0;width:0;height:0;visibility:hidden;pointer-events:none;' +
        'padding:env(safe-area-inset-top) env(safe-area-inset-right) env(safe-area-inset-bottom) env(safe-area-inset-left)';
      document.body.appendChild(probe);
    }
    var style = getComputedStyle(probe), canvas = $('canvas');
    var w = canvas.clientWidth || window.innerWidth, h = canvas.clientHeight || window.innerHeight;
    var px = function (side) { return parseFloat(style['padding' + side]) || 0; };
    Module._bt_set_safe_area(px('Left') / w, px('Top') / h, px('Right') / w, px('Bottom') / h);
  }
  var runtimeReady = Module.onRuntimeInitialized;
  Module.onRuntimeInitialized = function () {
    runtimeReady();
    handSafeArea();
  };
  window.addEventListener('resize', handSafeArea);
  window.addEventListener('orientationchange', handSafeArea);

  var script = document.createElement('script');
  script.src = 'blocktower.js';
  script.onerror = function () { show(texts.failed + 'blocktower.js'); };
  document.body.appendChild(script);
})();
