// The page around the game: loading bar, WebGL2 check, back button, sound, the closed
// screen, quiet in the background, one game per browser, full screen and the offline copy;
// and what the page's address asks for (?lang=tr|en, ?trace=1 keeps a trace in memory,
// ?scene=NAME starts there, ?antialias=auto|on|off).
(function () {
  'use strict';
  var query = new URLSearchParams(location.search);
  var asked = query.get('lang');
  // The game takes its language from the system's, or from ?lang, and so does the page.
  var turkish = asked === 'tr' || (asked !== 'en' && (navigator.language || '').toLowerCase().indexOf('tr') === 0);
  var texts = turkish ? {
    loading: 'Yükleniyor…',
    noWebgl: 'Bu tarayıcı WebGL2 ile çizemiyor, oyun açılamadı.\nGüncel bir tarayıcı deneyin ya da donanım hızlandırmayı açın.',
    failed: 'Oyun yüklenemedi: ',
    ended: 'Oyun kapandı.\nYeniden oynamak için dokunun.',
    elsewhere: 'Oyun başka bir sekmede ya da pencerede açık.',
    playHere: 'Burada oyna',
    visitOnly: 'Bu tarayıcı ayarları saklamıyor: sayfa kapanana dek geçerliler.',
    turn: 'Telefonunuzu yan çevirin'
  } : {
    loading: 'Loading…',
    noWebgl: 'This browser cannot draw with WebGL2, so the game cannot start.\nTry an up-to-date browser or turn on hardware acceleration.',
    failed: 'The game could not be loaded: ',
    ended: 'The game has closed.\nTap to play again.',
    elsewhere: 'The game is open in another tab or window.',
    playHere: 'Play here',
    visitOnly: 'This browser does not keep the settings: they last until the page is closed.',
    turn: 'Turn your phone sideways'
  };
  var $ = function (id) { return document.getElementById(id); };
  $('loading-text').textContent = texts.loading;
  $('turn-text').textContent = texts.turn;
  $('closed-text').textContent = texts.ended;
  $('elsewhere-text').textContent = texts.elsewhere;
  $('play-here').textContent = texts.playHere;

  // One cover at a time over the canvas (none: the game itself).
  function cover(id, text) {
    ['loading', 'message', 'closed', 'elsewhere'].forEach(function (other) {
      $(other).classList.toggle('hidden', other !== id);
    });
    if (text) $('message-text').textContent = text;
  }
  function show(text) { cover('message', text); }

  // A test context would hold the page up while the browser starts its GPU side, so only
  // the game's own context is made; whether it got one is asked at its first frame.
  if (!window.WebAssembly || !window.WebGL2RenderingContext) {
    show(texts.noWebgl);
    return;
  }
  var cannotDraw = false;

  var args = [];
  if (asked === 'tr' || asked === 'en') args.push('--lang', asked);
  if (query.get('trace') === '1') args.push('--trace', '/trace.jsonl');
  if (/^[a-z0-9]+$/.test(query.get('scene') || '')) args.push('--scene', query.get('scene'));
  if (/^(auto|on|off)$/.test(query.get('antialias') || '')) args.push('--antialias', query.get('antialias'));

  // The game's files, by the names the build gave them and their unpacked sizes (the build
  // writes this line).
  var files = { script: { name: 'blocktower.js', size: 0 }, code: { name: 'blocktower.wasm', size: 0 }, data: { name: 'blocktower.data', size: 0 } };

  // What the page knows of the game in play; tests wait on frame and clock.
  var page = { startedMs: performance.now(), firstFrameMs: null, frame: 0, clock: 0, scene: null,
               running: false, runs: 0, awake: false, fullScreen: null, landscape: null, keptForVisit: null };

  // Progress counts the game's code and its packed data together, by bytes.
  var loaded = { code: 0, data: 0 };
  function progress() {
    var all = files.code.size + files.data.size;
    $('progress').style.width = (all ? Math.min(100, 100 * (loaded.code + loaded.data) / all) : 0) + '%';
  }

  // The code is compiled while it streams in, once for every game this page starts; a
  // second copy of the stream counts its bytes.
  function countBytes(response) {
    if (!response.body) return;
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
  var compiled = fetch(files.code.name, { credentials: 'same-origin' }).then(function (response) {
    if (!response.ok) throw new Error(files.code.name + ': ' + response.status);
    countBytes(response);
    // Streaming needs the code sent as application/wasm; a server that labels it otherwise
    // still gets the game, compiled once it is all in.
    var labelled = /^application\/wasm\b/.test(response.headers.get('Content-Type') || '');
    if (WebAssembly.compileStreaming && labelled) return WebAssembly.compileStreaming(response);
    return response.arrayBuffer().then(function (bytes) { return WebAssembly.compile(bytes); });
  });
  compiled.catch(function (e) { show(texts.failed + e); });

  // --- one game, from its start to its end ---

  // Every game gets a fresh module and a fresh canvas: a closed game is gone as a closed
  // app is, and starting again is starting anew, with nothing of the last one kept.
  function startGame() {
    var canvas = document.createElement('canvas');
    canvas.id = 'canvas';
    canvas.tabIndex = -1;
    canvas.addEventListener('contextmenu', function (e) { e.preventDefault(); });
    $('canvas').replaceWith(canvas);
    page.firstFrameMs = null;
    page.scene = null;
    page.running = true;
    page.runs += 1;
    left = false;
    loaded = { code: 0, data: 0 };
    cover('loading');
    var module = window.Module = {
      canvas: canvas,
      arguments: args.slice(),
      page: page,
      drawingScale: drawingScale,
      drawAt: drawAt,
      // The packed data is the one file the game's script asks for by name.
      locateFile: function (name) { return /\.data$/.test(name) ? files.data.name : name; },
      instantiateWasm: function (imports, done) {
        compiled
          .then(function (code) {
            return WebAssembly.instantiate(code, imports).then(function (instance) { done(instance, code); });
          })
          .catch(function (e) { show(texts.failed + e); });
        return {};
      },
      setStatus: function (status) {
        var m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(status || '');
        if (m) {
          loaded.data = Number(m[1]);
          progress();
        }
      },
      onRuntimeInitialized: function () {
        page.startMs = performance.now();
        // The game's sound plays in the context it finds here (see firstSound).
        if (firstSound) {
          module.SDL2 = module.SDL2 || {};
          module.SDL2.audioContext = firstSound;
          firstSound = null;
        }
        handSafeArea();
      },
      firstFrame: function () {
        page.firstFrameMs = performance.now();
        // The canvas hands back the game's own context; a game without one cannot be seen.
        if (!canvas.getContext('webgl2')) {
          cannotDraw = true;
          show(texts.noWebgl);
          return;
        }
        cover(null);
        canvas.focus();
        beQuiet();
        if (page.keptForVisit) note(texts.visitOnly);
        keepOffline();
      },
      frameDone: function (frame, clock, drew) {
        page.frame = frame;
        page.clock = clock;
        gameFramed = true;
        var step = pacing.frame(performance.now(), drew);
        if (step) drawAt(drawingScale * step);
        var due = frameWaiters.filter(function (w) { return frame >= w.frame; });
        frameWaiters = frameWaiters.filter(function (w) { return frame < w.frame; });
        due.forEach(function (w) { w.then(); });
      },
      sceneEntered: function (index, name) {
        page.scene = name;
        keepAwake();
      },
      gameEnded: function (status) { endGame(module, page.firstFrameMs ? 'closed' : 'failed', status); },
      keptForVisit: function (reason) { page.keptForVisit = reason; },
      onAbort: function (what) { show(texts.failed + what); },
      print: function (text) { console.log(text); },
      printErr: function (text) { console.warn(text); }
    };
    var script = document.createElement('script');
    script.src = files.script.name;
    // A game started again after the site was updated may find its files gone: the page
    // then starts anew from the new version.
    script.onerror = function () { page.runs > 1 ? location.reload() : show(texts.failed + files.script.name); };
    if (startGame.script) startGame.script.remove();
    document.body.appendChild(startGame.script = script);
  }

  // The game in module has stopped, by its own quit ('closed'), before it could start
  // ('failed', with its exit status) or for another tab ('elsewhere'): the rest of it is
  // let go once the frame it stopped in has returned.
  function endGame(module, why, status) {
    if (module !== window.Module || !page.running) return;
    page.running = false;
    frameWaiters = [];
    if (module.pauseMainLoop) module.pauseMainLoop();
    Promise.resolve().then(function () { if (module.endRuntime) module.endRuntime(); });
    keepAwake();
    module.filesSettled().then(releaseGame);
    if (cannotDraw) return;
    if (why === 'failed') {
      show(texts.failed + 'exit status ' + status);
    } else if (why === 'elsewhere') {
      cover('elsewhere');
    } else {
      cover('closed');
      leaveHistory();
    }
  }

  $('closed').addEventListener('click', claimGame);

  var frameWaiters = [];
  function afterFrames(count, then) { frameWaiters.push({ frame: page.frame + count, then: then }); }

  // --- the phone's back button ---

  // Back steps back in the page's history: an extra entry stands in front of the page's
  // own, each step back into it is the game's back key, and the entry is put back while
  // the game plays on. Browsers skip entries made before the player has touched the page,
  // so it is made then. Once the game has closed, the page steps back out of all of its
  // entries, so back goes to the page before it as it does from a closed phone app.
  var guarded = false, left = false;
  function guardBack() {
    if (guarded || !page.running) return;
    guarded = true;
    history.pushState({ blocktower: true }, '');
  }
  ['pointerdown', 'touchend', 'keydown'].forEach(function (name) {
    window.addEventListener(name, guardBack, { capture: true });
  });
  window.addEventListener('popstate', function () {
    guarded = false;
    if (!page.running) {
      leaveHistory();
      return;
    }
    var module = window.Module;
    if (!module._bt_back_button) return;
    // Held through one of the game's frames, however slow, as a quick press: the scene it
    // was pressed in sees it, and the scene it leads to does not.
    module._bt_back_button(1);
    afterFrames(1, function () {
      module._bt_back_button(0);
      afterFrames(1, guardBack);  // the game went on: back stays the game's
    });
  });
  function leaveHistory() {
    if (history.state && history.state.blocktower) {
      history.back();  // out of the page's own entry first; popstate brings it here again
    } else if (!left) {
      left = true;
      history.back();  // opened directly, there is nothing before and the closed screen stays
    }
  }

  // --- quiet while nobody looks ---

  // Hidden (another tab, the home screen, a call) or upright behind the picture asking to
  // turn the phone, the game holds its clock and frames and its sound stops at once; both
  // go on where they were. The query is page.css's for the turn picture.
  var upright = matchMedia('(orientation: portrait) and (max-width: 900px)');
  var soundAllowed = false;  // the player has touched the page, so the browser lets sound play
  var leaving = false;
  function quiet() { return leaving || document.hidden || upright.matches; }
  function beQuiet() {
    var module = window.Module, still = quiet();
    if (page.running && module._bt_hold) module._bt_hold(still ? 1 : 0);
    var sound = module.SDL2 && module.SDL2.audioContext;
    if (sound && !sound.btWatched) {
      // Whoever else wakes the sound (the library's own unlock) is put back to quiet.
      sound.btWatched = true;
      sound.addEventListener('statechange', function () {
        if (quiet() && sound.state === 'running') sound.suspend();
      });
    }
    if (sound && still && sound.state === 'running') sound.suspend();
    if (sound && !still && soundAllowed && sound.state === 'suspended') sound.resume();
    keepAwake();
  }
  document.addEventListener('visibilitychange', beQuiet);
  upright.addEventListener('change', beQuiet);
  window.addEventListener('pagehide', function () { leaving = true; beQuiet(); });
  window.addEventListener('pageshow', function () { leaving = false; beQuiet(); });

  // Browsers keep sound shut until the player first touches the page.
  function allowSound() {
    soundAllowed = true;
    beQuiet();
  }
  ['pointerdown', 'touchend', 'keydown'].forEach(function (name) {
    window.addEventListener(name, allowSound, { capture: true });
  });

  // --- a phone game's screen ---

  // The first touch takes the whole screen and holds it sideways, where the browser lets
  // it (a touch's end is what lets a page go full screen).
  function takeScreen() {
    window.removeEventListener('touchend', takeScreen, true);
    var lockSideways = function () {
      if (!screen.orientation || !screen.orientation.lock) return;
      page.landscape = 'asked';
      screen.orientation.lock('landscape').then(function () { page.landscape = 'locked'; },
                                               function (e) { page.landscape = e.name; });
    };
    var root = document.documentElement;
    if (!root.requestFullscreen || document.fullscreenElement) return lockSideways();
    page.fullScreen = 'asked';
    root.requestFullscreen({ navigationUI: 'hide' }).then(function () {
      page.fullScreen = 'on';
      lockSideways();
    }, function (e) { page.fullScreen = e.name; });
  }
  window.addEventListener('touchend', takeScreen, { capture: true });

  // The screen stays lit through a match, not in the menus nor in the background.
  var matchScenes = ['bombaoyunu', '2kisioyunekrani', 'freeoyunekrani'];
  var wakeLock = null, askingWake = false;
  function keepAwake() {
    var want = page.running && !quiet() && matchScenes.indexOf(page.scene) >= 0;
    if (want && !wakeLock && !askingWake && navigator.wakeLock) {
      askingWake = true;
      navigator.wakeLock.request('screen').then(function (lock) {
        askingWake = false;
        wakeLock = lock;
        page.awake = true;
        lock.addEventListener('release', function () {
          if (wakeLock === lock) wakeLock = null;
          page.awake = false;
        });
        keepAwake();
      }, function () { askingWake = false; });
    } else if (!want && wakeLock) {
      var lock = wakeLock;
      wakeLock = null;
      page.awake = false;
      lock.release();
    }
  }

  // --- one game per browser ---

  // Two tabs of the game would each keep their own settings and the last to write would
  // wipe the other's: one plays, the other says so and offers to play here. Taking over
  // asks the playing tab to stop and store what it has; only then does this tab read the
  // settings and start. A tab that does not answer (frozen in the background) loses its
  // hold after a while.
  var gameLock = 'blocktower-game';
  var tabs = window.BroadcastChannel ? new BroadcastChannel('blocktower') : null;
  var letGo = null;  // ends this tab's hold on the game
  // Asks for the game with the lock's options; once it is held, the game starts. A hold
  // taken away (stolen) stops the game here; a wait given up calls waitedInVain.
  function requestGame(options, waitedInVain, onHeld) {
    var held = false;
    navigator.locks.request(gameLock, options, function () {
      held = true;
      (onHeld || startGame)();
      return new Promise(function (done) { letGo = done; });
    }).catch(function (e) {
      if (held) lost();
      else if (e.name === 'AbortError' && waitedInVain) waitedInVain();
    });
  }
  function waitForGame(ms, options, waitedInVain, onHeld) {
    var waiting = new AbortController();
    setTimeout(function () { waiting.abort(); }, ms);  // once the lock is held, this does nothing
    options.signal = waiting.signal;
    requestGame(options, waitedInVain, onHeld);
  }
  function lost() {
    letGo = null;
    endGame(window.Module, 'elsewhere');
  }
  // A page being left (a reload, a step back and forth) lets go of the game a moment
  // after the next one starts, so a game held elsewhere is waited for that long.
  function claimGame() {
    if (!navigator.locks) return startGame();
    waitForGame(1000, {}, function () { cover('elsewhere'); });
  }
  function releaseGame() {
    if (!letGo) return;
    var done = letGo;
    letGo = null;
    done();
  }
  // A page kept by the browser for a step back lets go of the game while it is away, and
  // takes it back on its return, unless another tab plays it by then.
  window.addEventListener('pagehide', releaseGame);
  window.addEventListener('pageshow', function (event) {
    if (!event.persisted || !page.running || !navigator.locks) return;
    waitForGame(1000, {}, lost, function () {});
  });
  $('play-here').addEventListener('click', function () {
    cover('loading');
    if (tabs) tabs.postMessage('hand over');
    waitForGame(3000, {}, function () { requestGame({ steal: true }); });
  });
  if (tabs) {
    tabs.onmessage = function (event) {
      if (event.data === 'hand over' && letGo && page.running) lost();
    };
  }

  // --- once the game has shown itself ---

  // A note for the player over the game, gone at the next touch.
  function note(text) {
    $('note').textContent = text;
    $('note').classList.remove('hidden');
    window.addEventListener('pointerdown', function () { $('note').classList.add('hidden'); }, { once: true });
  }

  // The site is kept for playing offline, once the game is up so it does not compete for
  // the start.
  function keepOffline() {
    if (!navigator.serviceWorker || keepOffline.done) return;
    keepOffline.done = true;
    navigator.serviceWorker.register('sw.js', { updateViaCache: 'none' }).catch(function (e) {
      console.warn('blocktower: the game cannot be kept for offline play (' + e + ')');
    });
  }

  // --- the picture's pixels ---

  // Where the browser cannot draw every pixel of the screen in time, the canvas gets
  // fewer pixels and the browser stretches the picture over the screen, as phone games
  // keep their frame rate. It never steps back up, so the picture does not keep changing
  // while the player looks at it.
  var pacing = new FramePacing();
  var gameFramed = false;  // the game's frames have begun
  var fewestRows = 360;  // the interface stays readable, stretched, from this many pixel rows
  var drawingScale = 1;
  // Draws the canvas at scale (of the screen's own pixels), kept to what stays readable;
  // returns the scale taken. The window reads the new pixel ratio on a resize, and input
  // follows the canvas' size.
  function drawAt(scale) {
    var rows = $('canvas').clientHeight * (window.devicePixelRatio || 1);
    var floor = rows > fewestRows ? fewestRows / rows : 1;
    scale = Math.min(1, Math.max(floor, scale));
    if (scale === drawingScale) return scale;
    drawingScale = window.Module.drawingScale = scale;
    window.dispatchEvent(new Event('resize'));
    return scale;
  }
  // A smaller screen raises the floor of what stays readable.
  window.addEventListener('resize', function () { drawAt(drawingScale); });
  // While the game loads, the page's own frames cost nothing and show the display's beat.
  requestAnimationFrame(function listen() {
    if (gameFramed) return;
    pacing.frame(performance.now(), false);
    requestAnimationFrame(listen);
  });

  // The screen's covered edges (a notch, rounded corners, a gesture bar) as the browser
  // sees them, handed to the game as fractions of the canvas, whenever they may change.
  function handSafeArea() {
    if (!window.Module || !Module._bt_set_safe_area) return;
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
  window.addEventListener('resize', handSafeArea);
  window.addEventListener('orientationchange', handSafeArea);

  window.Module = { page: page };
  claimGame();

  // Making a sound context takes the browser tens of ms on the page's one thread. The first
  // game's is made here, while the lock is asked for and the game's files come in, rather
  // than inside the game's start; later games make their own. Like the one the game would
  // make, it waits for the player's first touch to be let play (allowSound).
  var firstSound = null;
  try {
    var Sound = window.AudioContext || window.webkitAudioContext;
    if (Sound) firstSound = new Sound();
  } catch (e) {
    console.warn('blocktower: no sound context yet (' + e + '); the game asks for one itself');
  }
})();
