#!/usr/bin/python3
"""Measures the web build in headless Chromium with software WebGL: the download (gzip),
the time from navigation to the first frame on a fresh browser profile and on a repeat
visit, where that time goes (the files, main(), and the page's waits on the browser for
the WebGL context, the sound context and the shaders' status), frames per second in the
menu and in a match, the heap, and the scale the page settled on to draw the canvas at.
Each run starts a browser of its own; medians come with the lowest and highest value.
Several builds given are measured in turns, run by run, so a busy machine weighs on each alike.

tests/web/measure.py SITE_DIR [SITE_DIR...] [--runs N] [--size WxH] [--scale S]
A SITE_DIR may carry more of the page's address after a '?' (build-web/site?antialias=on),
so one build can be measured in turns with itself under another choice.
"""
import argparse
import os
import signal
import statistics
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser_test import LEFT_ARROW, MIDDLE_BLOCK, PROMOTION_CLOSE, ROOT, START_BUTTON, WAIT, Game, download_sizes  # noqa: E402
from devtools import Browser  # noqa: E402

# Where the page's own milestones fall, in ms after navigation.
PHASES = r"""(function () {
  var p = Module.page, r = function (ending) {
    var e = performance.getEntriesByType('resource').filter(function (e) {
      return new RegExp('/blocktower(\\.[0-9a-f]+)?\\.' + ending + '$').test(e.name);
    })[0];
    return e ? [e.startTime, e.responseEnd] : [null, null];
  };
  return {script: r('js'), wasm: r('wasm'), data: r('data'), main: p.startMs, first: p.firstFrameMs};
})()"""

# The page's one thread waits on the browser for these before the first frame: the WebGL
# context, the sound context, and the shaders' compile and link status; each call's start
# and length is kept, in ms after navigation.
WAITS = r"""(function () {
  var waits = window.btWaits = [];
  function timed(kind, call) {
    return function () {
      var start = performance.now(), result = call.apply(this, arguments);
      waits.push([kind, start, performance.now() - start]);
      return result;
    };
  }
  var getContext = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (type) {
    return (type === 'webgl2' ? timed('webgl context', getContext) : getContext).apply(this, arguments);
  };
  ['getShaderParameter', 'getProgramParameter'].forEach(function (name) {
    WebGL2RenderingContext.prototype[name] = timed('shader status', WebGL2RenderingContext.prototype[name]);
  });
  if (window.AudioContext) {
    var Made = window.AudioContext;
    window.AudioContext = class extends Made {
      constructor(options) { var start = performance.now(); super(options); waits.push(['sound context', start, performance.now() - start]); }
    };
  }
})()"""
WAITED = r"""(function () {
  var sums = {};
  (window.btWaits || []).forEach(function (w) {
    if (w[1] < Module.page.firstFrameMs) sums[w[0]] = (sums[w[0]] || 0) + w[2];
  });
  return sums;
})()"""
WAIT_KINDS = ("webgl context", "sound context", "shader status")


def spread(values):
    values = [v for v in values if v is not None]
    if not values:
        return "n/a"
    return f"{statistics.median(values):7.1f}  ({min(values):.1f} .. {max(values):.1f})"


def visit(game, query):
    game.open("lang=en&trace=1" + (f"&{query}" if query else ""))
    phases = game.browser.evaluate(PHASES)
    phases["waits"] = game.browser.evaluate(WAITED)
    phases["offline copy"] = game.browser.evaluate("!!(navigator.serviceWorker && navigator.serviceWorker.controller)")
    return phases


def one_run(url, query, width, height, scale):
    browser = Browser(width, height)
    try:
        browser.screen(width, height, scale=scale, mobile=scale != 1)
        browser.send("Page.addScriptToEvaluateOnNewDocument", source=WAITS)
        game = Game(browser, url)
        fresh = visit(game, query)
        # A build with an offline copy serves the repeat visit from it, once it is in place.
        browser.evaluate("!document.querySelector('meta[name=blocktower-build]') || "
                         "navigator.serviceWorker.ready.then(function () { return true; })")
        browser.navigate("about:blank")  # the game closed, as a player leaving comes back later
        repeat = visit(game, query)
        menu = game.wait_event(WAIT, "menu", "scene", index=0)
        game.play(1.5, since=menu[-1]["t"] if menu else None)  # the menu fades in
        at = lambda point: (point[0] * width // 1280, point[1] * height // 720)  # the widgets follow the screen
        shown = game.events("active", object="Reklam")
        if shown and shown[-1]["on"]:  # our other games' panel would take the tap on the start button
            game.tap(*at(PROMOTION_CLOSE))
            game.wait_event(WAIT, "the panel to close", "active", more_than=len(shown), object="Reklam")
        menu_fps = game.fps()
        game.tap(*at(START_BUTTON))
        match = game.wait_event(WAIT, "match", "scene", index=1)
        game.play(1.5, since=match[-1]["t"] if match else None)
        match_fps = game.fps() if match else None
        # A block pushed out by a held arrow: every frame differs, none can be skipped.
        push_fps = None
        if match:
            game.tap(*at(MIDDLE_BLOCK))
            browser.touch("touchStart", [(2, *at(LEFT_ARROW))])
            push_fps = game.fps(2)
            browser.touch("touchEnd", [])
        heap = browser.evaluate("Module.HEAPU8.length") / 1048576
        scale = browser.evaluate("Module.drawingScale || 1")
        return fresh, repeat, menu_fps, match_fps, push_fps, heap, scale
    finally:
        browser.close()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("sites", nargs="+")
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--size", default="1280x720")
    parser.add_argument("--scale", type=float, default=1)
    args = parser.parse_args()
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(1))  # browsers and servers are closed on the way out
    width, height = (int(n) for n in args.size.split("x"))
    servers, urls = [], []
    for site in args.sites:
        folder = site.partition("?")[0]
        servers.append(subprocess.Popen([sys.executable, os.path.join(ROOT, "scripts", "web-serve"), folder, "0"],
                                        stdout=subprocess.PIPE, text=True))
        urls.append(servers[-1].stdout.readline().split()[-1])
    runs = {site: [] for site in args.sites}
    try:
        for _ in range(args.runs):
            for site, url in zip(args.sites, urls):
                runs[site].append(one_run(url, site.partition("?")[2], width, height, args.scale))
    finally:
        for server in servers:
            server.terminate()
            server.wait()
    for site in args.sites:
        report(site, runs[site], width, height, args.scale)


def report(address, runs, width, height, scale):
    site = address.partition("?")[0]
    sizes = download_sizes(site)
    print(f"web build {address} at {width}x{height}, pixel ratio {scale:g}, {len(runs)} runs: "
          "median (lowest .. highest)")
    for name, (raw, packed) in sizes.items():
        print(f"  {name:18} {raw / 1024:7.0f} KiB, {packed / 1024:6.0f} KiB gzip")
    print(f"  download in all    {sum(p for _, p in sizes.values()) / 1024:7.0f} KiB gzip")
    packed = [os.path.getsize(os.path.join(site, name + ".br")) if os.path.exists(os.path.join(site, name + ".br"))
              else raw for name, (raw, _) in sizes.items()]
    print(f"  as sent packed     {sum(packed) / 1024:7.0f} KiB (brotli where the build packed it)")
    for label, index in (("fresh profile", 0), ("repeat visit", 1)):
        visits = [r[index] for r in runs]
        print(f"  {label}: first frame {spread([v['first'] for v in visits])} ms after navigation")
        for name in ("script", "wasm", "data"):
            print(f"      {name + ' asked':12} {spread([v[name][0] for v in visits])}, "
                  f"loaded {spread([v[name][1] for v in visits])}")
        print(f"      main()       {spread([v['main'] for v in visits])}")
        print(f"      served by the offline copy in {sum(v['offline copy'] for v in visits)} of {len(visits)}")
        print(f"      the game's start (main() to the first frame) "
              f"{spread([v['first'] - v['main'] for v in visits if v['main']])} ms")
        for kind in WAIT_KINDS:
            print(f"      waited on the {kind:14} {spread([v['waits'].get(kind, 0) for v in visits])} ms")
    print(f"  fps in the menu    {spread([r[2] for r in runs])}")
    print(f"  fps in a match     {spread([r[3] for r in runs])}")
    print(f"  fps while pushing  {spread([r[4] for r in runs])}")
    print(f"  wasm heap          {spread([r[5] for r in runs])} MiB")
    print(f"  drawing scale      {spread([r[6] for r in runs])} (of the screen's pixels, per side, after pushing)")


if __name__ == "__main__":
    main()
