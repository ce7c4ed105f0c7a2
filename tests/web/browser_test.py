#!/usr/bin/python3
"""The web build played in a real headless Chromium with software WebGL, as a phone player
would: the page loads, the menu shows, a tap starts a match, a touched block pushed out by
a held arrow scores, the phone's back button and Escape return to the menu, a setting
survives a reload, and the canvas follows the screen's size and pixel density.

tests/web/browser_test.py SITE_DIR [--shots DIR] [--measure]
Prints what it measured (download size, time to the first frame, frames per second, heap).
"""
import argparse
import gzip
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from devtools import Browser  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
# Where the game puts its widgets on a 1280 x 720 screen.
START_BUTTON = (384, 425)
MIDDLE_BLOCK = (640, 465)
LEFT_ARROW = (1054, 632)
EMPTY_SKY = (300, 300)
PROMOTION_CLOSE = (1238, 223)
# The canvas' pixels and the page's drawing scale, once they match the screen's size and
# pixel density times that scale.
CANVAS_PIXELS = ("(function () { var c = document.getElementById('canvas'), s = devicePixelRatio * Module.drawingScale;"
                 " return Math.abs(c.width - c.clientWidth * s) <= 1 && Math.abs(c.height - c.clientHeight * s) <= 1 &&"
                 " [c.width, c.height, Module.drawingScale]; })()")
# Every wait is for something the game or the page does, never for a stretch of wall time,
# and gives it long enough for a loaded machine: software WebGL beside a busy build can
# draw a few frames a second.
WAIT = 60

passed = []
failures = []


def check(ok, what):
    print(("ok    " if ok else "FAIL  ") + what, flush=True)
    (passed if ok else failures).append(what)
    return ok


class Game:
    """One page of the game in the browser, and its trace read back from the page's memory."""

    def __init__(self, browser, url):
        self.browser, self.url = browser, url

    def open(self, query="trace=1"):
        self.browser.navigate(f"{self.url}?{query}")
        return self.browser.wait_for("window.Module && Module.page.firstFrameMs", WAIT, "the first frame")

    def play(self, seconds, since=None):
        """Returns once the game's clock has gone seconds past since (a clock reading; now
        when None): the game's own time, which a slow frame stretches but never skips."""
        start = self.browser.evaluate("Module.page.clock") if since is None else since
        self.browser.wait_for(f"Module.page.clock >= {start + seconds}", WAIT + 20 * seconds,
                              f"{seconds} s of the game's time")

    def frames(self, count=2):
        """Returns once the game has run count more frames: long enough for a press to be seen."""
        start = self.browser.evaluate("Module.page.frame")
        self.browser.wait_for(f"Module.page.frame >= {start + count}", WAIT, f"{count} of the game's frames")

    def tap(self, x, y, finger=1):
        self.browser.tap(x, y, self.frames, finger)

    def events(self, ev=None, **fields):
        text = self.browser.evaluate(
            "(function(){try{return Module.FS.readFile('/trace.jsonl',{encoding:'utf8'})}catch(e){return ''}})()")
        lines = [json.loads(line) for line in text.splitlines() if line.strip()]
        return [e for e in lines if (ev is None or e["ev"] == ev) and all(e.get(k) == v for k, v in fields.items())]

    def wait_event(self, timeout, what, ev, more_than=0, **fields):
        """The matching events once there are more than more_than of them; [] on time out."""
        deadline = time.time() + timeout
        while time.time() < deadline:
            found = self.events(ev, **fields)
            if len(found) > more_than:
                return found
            time.sleep(0.1)
        return []

    def close_promotion(self):
        """The menu shows our other games' panel on some visits; a tap would open the store."""
        shown = self.events("active", object="Reklam")
        if shown and shown[-1]["on"]:
            self.tap(*PROMOTION_CLOSE)
            after = self.wait_event(WAIT, "the panel to close", "active", more_than=len(shown), object="Reklam")
            check(bool(after) and not after[-1]["on"], "the promotion panel closes")

    def fps(self, seconds=3):
        return self.browser.evaluate("""new Promise(function (done) {
            var n = 0, start = performance.now();
            function step(now) { n++; if (now - start < %d) requestAnimationFrame(step); else done(n * 1000 / (now - start)); }
            requestAnimationFrame(step);
          })""" % (seconds * 1000))


def shipped(site):
    """The site's files as built, without the packed copies the server sends in their stead."""
    return [name for name in sorted(os.listdir(site)) if not name.endswith((".br", ".gz"))]


def download_sizes(site):
    sizes = {}
    for name in shipped(site):
        data = open(os.path.join(site, name), "rb").read()
        sizes[name] = (len(data), len(gzip.compress(data, 9)))
    return sizes


# The compiler the game is built with; the shipped files must not carry its names.
COMPILER_NAMES = re.compile(rb"emscripten|emcc", re.IGNORECASE)


def compiler_names(site):
    """No shipped file, the code and its data included, carries the compiler's names."""
    found = {}
    for name in shipped(site):
        with open(os.path.join(site, name), "rb") as f:
            hits = len(COMPILER_NAMES.findall(f.read()))
        if hits:
            found[name] = hits
    check(not found, f"no shipped file carries the compiler's names ({found or 'none'})")


def headless_page(site, served):
    """The page that runs the game headless, naming the game's files as the build named them."""
    page = open(os.path.join(site, "index.html"), encoding="utf-8").read()
    text = open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "headless.html"), encoding="utf-8").read()
    for ending in ("js", "data", "wasm"):
        text = text.replace(f"blocktower.{ending}", re.search(rf"blocktower\.[0-9a-f]+\.{ending}", page).group(0))
    with open(os.path.join(served, "headless.html"), "w", encoding="utf-8") as f:
        f.write(text)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("site")
    parser.add_argument("--shots", default=None)
    parser.add_argument("--measure", action="store_true", help="also measure frame rates and phone-sized shots")
    args = parser.parse_args()
    shots = args.shots or os.path.join(os.path.dirname(os.path.abspath(args.site)), "shots")
    os.makedirs(shots, exist_ok=True)

    compiler_names(args.site)
    # The site as built, with the page that runs the game headless beside it.
    served = tempfile.mkdtemp(prefix="bt-web-site-")
    shutil.copytree(args.site, served, dirs_exist_ok=True)
    headless_page(args.site, served)
    server = subprocess.Popen([sys.executable, os.path.join(ROOT, "scripts", "web-serve"), served, "0"],
                              stdout=subprocess.PIPE, text=True)
    url = server.stdout.readline().split()[-1]
    browser = Browser(1280, 720)
    try:
        same_trace(browser, url)
        bad_script(browser, url)
        sound_made_early(browser, url)
        run(browser, url, shots, args.measure, args.site)
        phone_touch(browser, url, shots)
        two_players(browser, url, shots)
        no_webgl(browser, url)
        import phone_test  # it reports through this module's check()
        phone_test.run(browser, url, served)
    finally:
        browser.close()
        server.terminate()
        server.wait()
        shutil.rmtree(served, ignore_errors=True)
    if failures:
        print("failed: " + "; ".join(failures))
    print(f"browser: {len(passed)} passed, {len(failures)} failed")
    return 1 if failures else 0


# A match in which a block is pushed out and the tower is looked at block by block.
SAME_RUN = "".join([
    "at 0.05 scrollbar \"OyunSureScrollBar\" 1\n",
    "at 0.1 press widget \"OyunaBasla\"\nat 0.15 release widget \"OyunaBasla\"\n",
    "at 1.0 press object \"16\"\nat 1.05 release object \"16\"\n",
    "at 1.2 press widget \"SolYon\"\nat 3.5 release widget \"SolYon\"\n",
    *[f"at 5.0 dump object \"{n}\"\n" for n in range(0, 54, 5)],
    "at 5.1 quit\n"])
SAME_ARGS = ["--headless", "--seed", "7", "--lang", "en", "--data-dir", "/data", "--script", "/script.txt"]


def same_trace(browser, url):
    """The web build and the desktop build write the same trace, byte for byte, for the same run."""
    desktop = os.path.join(os.environ.get("BT_BUILD_DIR", os.path.join(ROOT, "build")), "blocktower")
    if not os.path.exists(desktop):
        print(f"skip  the same trace as the desktop build: no {desktop}")
        return
    scratch = tempfile.mkdtemp(prefix="bt-web-trace-")
    try:
        with open(os.path.join(scratch, "script.txt"), "w") as f:
            f.write(SAME_RUN)
        args = [a.replace("/data", os.path.join(scratch, "data")).replace("/script.txt", os.path.join(scratch, "script.txt"))
                for a in SAME_ARGS]
        subprocess.run([desktop, *args, "--trace", os.path.join(scratch, "trace.jsonl")], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        expected = open(os.path.join(scratch, "trace.jsonl"), encoding="utf-8").read()
    finally:
        shutil.rmtree(scratch, ignore_errors=True)
    query = urllib.parse.urlencode({"args": json.dumps(SAME_ARGS + ["--trace", "/trace.jsonl"]), "script": SAME_RUN})
    browser.navigate(f"{url}headless.html?{query}")
    browser.wait_for("window.gameStatus !== undefined", WAIT, "the headless run to end")
    got = browser.evaluate("Module.FS.readFile('/trace.jsonl', {encoding: 'utf8'})")
    first = next((i for i, (a, b) in enumerate(zip(expected.splitlines(), got.splitlines())) if a != b), None)
    detail = "" if first is None else f": line {first + 1} reads {got.splitlines()[first]!r}, " \
                                      f"the desktop's {expected.splitlines()[first]!r}"
    check(got == expected, f"the web build's trace of a scripted match is the desktop's, byte for byte "
                           f"({len(expected.splitlines())} lines{detail})")


def bad_script(browser, url):
    """A script line that cannot be read stops the web build's run with its line number, as on the desktop."""
    script = "at 0.1 press widget \"OyunaBasla\"\nat two quit\n"
    query = urllib.parse.urlencode({"args": json.dumps(SAME_ARGS), "script": script})
    browser.navigate(f"{url}headless.html?{query}")
    status = browser.wait_for("window.gameStatus !== undefined && String(window.gameStatus)", WAIT, "the run to stop")
    errors = browser.evaluate("(window.errors || []).join('\\n')")
    check(status == "2" and "line 2" in errors, f"a bad script line stops the web build's run with status 2 "
                                                f"({status}: {errors.strip()[:90]})")


def sound_made_early(browser, url):
    """The game plays in the one sound context the page made while the game was still loading."""
    counting = """(function () {
        var Made = window.AudioContext;
        window.soundsMade = [];
        window.AudioContext = class extends Made {
          constructor(options) { super(options); window.soundsMade.push({context: this, at: performance.now()}); }
        };
      })();"""
    added = browser.send("Page.addScriptToEvaluateOnNewDocument", source=counting)
    try:
        Game(browser, url).open("lang=en")
        made = browser.evaluate("""[soundsMade.length, soundsMade.length > 0 && Module.SDL2.audioContext === soundsMade[0].context,
                                    soundsMade.length > 0 && soundsMade[0].at < Module.page.startMs]""")
    finally:
        browser.send("Page.removeScriptToEvaluateOnNewDocument", identifier=added["identifier"])
    check(made == [1, True, True], "the game's sound plays in the one context the page made before the game started "
                                   f"(contexts made, the game's is it, made before: {made})")


def no_webgl(browser, url):
    """A browser whose WebGL2 gives no context is told so plainly, not shown a black page."""
    stub = browser.send("Page.addScriptToEvaluateOnNewDocument",
                        source="HTMLCanvasElement.prototype.getContext = function () { return null; };")
    try:
        browser.navigate(f"{url}?lang=en")
        text = browser.wait_for("!document.getElementById('message').classList.contains('hidden') && "
                                "document.getElementById('message-text').textContent", WAIT, "a message")
    finally:
        browser.send("Page.removeScriptToEvaluateOnNewDocument", identifier=stub["identifier"])
    check("WebGL2" in text, f"a browser without WebGL2 is told so ({text[:60]!r})")


def phone_touch(browser, url, shots):
    """Played as a phone with a notch, at 800 x 360 and pixel ratio 3: the widgets at the
    edges keep inside the safe area the browser reports; in the match a tap just off the
    tower's edge chooses a block and a drag over the tower chooses none."""
    game = Game(browser, url)
    browser.screen(800, 360, scale=3, mobile=True)
    insets = {"top": 0, "left": 47, "bottom": 21, "right": 47}
    browser.send("Emulation.setSafeAreaInsetsOverride", insets=insets)
    try:
        game.open("trace=1&lang=en")
        menu = game.wait_event(WAIT, "menu", "scene", index=0)
        game.play(1.5, since=menu[-1]["t"] if menu else None)
        shown = game.events("active", object="Reklam")
        if shown and shown[-1]["on"]:  # its close button, 20 in from its top right corner
            game.tap(800 - 47 - 14 - 10, 115)
            game.wait_event(WAIT, "the panel to close", "active", more_than=len(shown), object="Reklam")
        _, _, _, bright = browser.screenshot(os.path.join(shots, "phone-insets-menu-2400x1080.png"))
        # Along the rows of the music switch's white note (top left) and the English flag's
        # white cross (top right), where the sky is darker than either: white only inside.
        side = 47 * 3
        edges = [bright(0, 40, side, 100), bright(2400 - side, 40, side, 100)]
        inside = [bright(side, 40, 200, 100), bright(2400 - side - 300, 40, 300, 100)]
        check(max(edges) == 0 and min(inside) > 0.01,
              f"with a notch's insets nothing is drawn in the covered edges, the music switch and the flags just "
              f"inside them (white {edges} at the edges, {inside} inside)")
    finally:
        browser.send("Emulation.setSafeAreaInsetsOverride", insets={})
    game.tap(240, 212)  # the start button on an 800 x 360 screen
    match = game.wait_event(WAIT, "match", "scene", index=1)
    game.play(1, since=match[-1]["t"] if match else None)

    def chosen():
        return [e for e in game.events("colour") if e["rgba"][:3] == [0.5, 0.5, 0.5] and e["object"].isdigit()]
    before = len(chosen())
    # The tower's front face ends about 448 px across the screen: 15 px to its right, at half height.
    game.tap(463, 200)
    game.frames(2)
    picked = chosen()[before:]
    check(bool(picked), f"a tap 15 px beside the tower chooses a block ({picked[-1]['object'] if picked else None})")
    before = len(chosen())
    browser.touch("touchStart", [(2, 400, 200)])
    for k in range(1, 9):
        browser.touch("touchMove", [(2, 400 + 25 * k, 200)])
        game.frames(1)
    browser.touch("touchEnd", [])
    game.frames(3)
    check(len(chosen()) == before, "a drag over the tower chooses no block")

    # Two fingers spreading apart over free play's tower zoom in, closing together zoom out.
    # A first tap on the sky takes full screen, so the view's size stands while they move.
    game.open("trace=1&lang=en&scene=freeoyunekrani")
    free = game.wait_event(WAIT, "free play", "scene", name="freeoyunekrani")
    game.play(1, since=free[-1]["t"] if free else None)
    game.tap(600, 150)
    game.play(0.5)

    def pinch(start, step):
        views = len(game.events("fov"))
        browser.touch("touchStart", [(4, 400 - start, 180), (5, 400 + start, 180)])
        for k in range(1, 9):
            browser.touch("touchMove", [(4, 400 - start - step * k, 180), (5, 400 + start + step * k, 180)])
            game.frames(1)
        browser.touch("touchEnd", [])
        game.frames(3)
        return [e["value"] for e in game.events("fov")][views:]
    spread = pinch(40, 12)
    closed = pinch(136, -12)
    check(bool(spread) and all(b <= a for a, b in zip(spread, spread[1:])) and bool(closed) and
          all(b >= a for a, b in zip(closed, closed[1:])) and closed[-1] > spread[-1],
          f"fingers spreading over the tower narrow the view step by step, closing widen it "
          f"(field of view {spread}, then {closed})")


def two_players(browser, url, shots):
    """Two players pass a phone (800 x 360, pixel ratio 3) in a bomb match: each touches a
    block beside the tower and holds the arrow, each scores, and the banner names whose
    turn it is after every landing."""
    game = Game(browser, url)
    browser.screen(800, 360, scale=3, mobile=True)
    game.open("trace=1&lang=en")
    menu = game.wait_event(WAIT, "menu", "scene", index=0)
    game.play(1.5, since=menu[-1]["t"] if menu else None)
    shown = game.events("active", object="Reklam")
    if shown and shown[-1]["on"]:  # its close button, 20 in from its top right corner
        game.tap(800 - 14 - 10, 115)
        game.wait_event(WAIT, "the panel to close", "active", more_than=len(shown), object="Reklam")
    game.tap(393, 215)  # "Two Players", right of the start button
    match = game.wait_event(WAIT, "match", "scene", index=1)
    check(bool(match), "a tap on Two Players loads the match")
    game.play(1, since=match[-1]["t"] if match else None)
    banner = game.events("text", object="BildirimText")
    check(bool(banner) and banner[-1]["text"] == "Player 1's Turn",
          f"the banner names player 1 first ({banner[-1]['text'] if banner else None})")
    for seat, next_turn in ((1, "Player 2's Turn"), (2, "Player 1's Turn")):
        score = f"Oyuncu{seat}Skor"
        turns = len(game.events("text", object="BildirimText", text=next_turn))
        game.tap(463, 200)  # just right of the tower's front face: its nearest block
        game.frames(2)
        browser.touch("touchStart", [(2, 687, 317)])  # the left arrow, held
        scored = game.wait_event(WAIT, f"player {seat} to score", "text", object=score)
        browser.touch("touchEnd", [])
        check(bool(scored), f"player {seat}'s block pushed out scores for them ({scored[-1]['text'] if scored else None})")
        turn = game.wait_event(WAIT, "the hand-over", "text", more_than=turns, object="BildirimText", text=next_turn)
        check(bool(turn), f"the landing hands the turn over: {next_turn}")
        game.play(0.5)
    browser.screenshot(os.path.join(shots, "two-players-2400x1080.png"))

    # The classic match between two: the third mode button, then player 1's push hands the
    # sign to player 2.
    game.open("trace=1&scene=klasikmenu")
    menu = game.wait_event(WAIT, "classic menu", "scene", name="klasikmenu")
    game.play(1, since=menu[-1]["t"] if menu else None)
    game.tap(400, 232)  # "İki Oyuncu", between the other two modes
    match = game.wait_event(WAIT, "classic match", "scene", name="2kisioyunekrani")
    check(bool(match), "a tap on İki Oyuncu in the classic menu loads the classic match")
    game.play(1, since=match[-1]["t"] if match else None)
    game.tap(127, 139)  # "Anladım!"
    game.play(0.5)
    turns = len(game.events("text", object="scoretext", text="Sıra 2. Oyuncuda"))
    game.tap(455, 200)  # just right of the tower: its nearest block
    game.frames(2)
    browser.touch("touchStart", [(2, 110, 316)])  # the push to the right, held
    turn = game.wait_event(WAIT, "the classic hand-over", "text", more_than=turns, object="scoretext",
                           text="Sıra 2. Oyuncuda")
    browser.touch("touchEnd", [])
    check(bool(turn), "in the classic match for two, player 1's block on the ground hands the sign to player 2")
    browser.screenshot(os.path.join(shots, "two-players-classic-2400x1080.png"))


def run(browser, url, shots, measure, site):
    game = Game(browser, url)
    browser.screen(1280, 720)
    first = game.open("trace=1&lang=en")
    browser.evaluate("Module.onFilesStored = function () { Module.storedAt = performance.now(); }")
    check(bool(first), f"the page loads and draws its first frame ({first:.0f} ms after navigation)")
    # Read before the first touch, which may come as soon as the promotion panel is closed.
    audio = "Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'"
    before = browser.evaluate(audio)
    menu = game.wait_event(WAIT, "menu", "scene", index=0)
    check(bool(menu), "the menu is the first scene")
    game.play(1.5, since=menu[-1]["t"] if menu else None)  # the menu fades in
    game.close_promotion()
    width, height, colours, bright = browser.screenshot(os.path.join(shots, "menu-1280x720.png"))
    check((width, height) == (1280, 720), f"the screenshot is 1280 x 720 ({width} x {height})")
    check(colours > 2000, f"the menu is drawn in many colours ({colours})")
    check(bright(START_BUTTON[0] - 110, START_BUTTON[1] - 20, 220, 40) > 0.08,
          "the start button's text is drawn on it")
    check(game.events("text", object="OyunaBaslaYazi")[-1]["text"] == "Start Game", "the start button reads Start Game")
    if measure:
        started = browser.evaluate("Module.page.startMs")
        print(f"measure  navigation to first frame: {first:.0f} ms, of which the game's start (main() to the "
              f"first frame) {first - started:.0f} ms")
        print(f"measure  fps in the menu: {game.fps():.1f}")

    game.tap(*START_BUTTON)
    match = game.wait_event(WAIT, "match", "scene", index=1)
    check(bool(match), "a tap on the start button loads the match")
    after = browser.wait_for(f"({audio}) === 'running' && 'running'", WAIT, "sound") if before != "none" else "none"
    check(before != "running" and after == "running", f"sound starts on the first touch ({before} -> {after})")

    game.play(1.2, since=match[-1]["t"] if match else None)
    before = game.events("text", object="SkorText")
    score = before[-1]["text"]
    game.tap(*MIDDLE_BLOCK, finger=1)
    # One finger holds the arrow while another touches and leaves the sky: each its own pointer.
    browser.touch("touchStart", [(2, *LEFT_ARROW)])
    game.play(0.5)
    browser.touch("touchStart", [(2, *LEFT_ARROW), (3, *EMPTY_SKY)])
    game.frames()
    browser.touch("touchMove", [(2, *LEFT_ARROW)])  # finger 3 lifts
    game.play(2.5)
    browser.touch("touchEnd", [])
    scored = game.wait_event(WAIT, "score", "text", more_than=len(before), object="SkorText")
    check(bool(scored) and scored[-1]["text"] != score,
          f"a touched block pushed out by a held arrow scores ({score} -> {scored[-1]['text'] if scored else '?'})")
    _, _, colours, _ = browser.screenshot(os.path.join(shots, "match-1280x720.png"))
    check(colours > 2000, f"the match is drawn in many colours ({colours})")
    if measure:
        print(f"measure  fps in a match: {game.fps():.1f}")
        heap = browser.evaluate("Module.HEAPU8.length")
        print(f"measure  wasm heap: {heap / 1048576:.0f} MiB")

    menus = len(game.events("scene", index=0))
    # As the phone's back button does: one step back in the page's history.
    entries = browser.send("Page.getNavigationHistory")
    browser.send("Page.navigateToHistoryEntry", entryId=entries["entries"][entries["currentIndex"] - 1]["id"])
    menu = game.wait_event(WAIT, "back", "scene", more_than=menus, index=0)
    check(bool(menu), "the phone's back button returns to the menu")

    # The second visit to the menu brings the promotion panel; it is closed before the tap.
    game.play(1.0, since=menu[-1]["t"] if menu else None)
    game.close_promotion()
    matches = len(game.events("scene", index=1))
    game.tap(*START_BUTTON)
    match = game.wait_event(WAIT, "match again", "scene", more_than=matches, index=1)
    check(bool(match), "the match starts again")
    game.play(1.0, since=match[-1]["t"] if match else None)
    menus = len(game.events("scene", index=0))
    written = browser.evaluate("performance.now()")
    # The first touch took the full screen, which the browser leaves on Escape.
    browser.evaluate("document.fullscreenElement && document.exitFullscreen()")
    browser.key("Escape", "Escape", 27, game.frames)
    check(bool(game.wait_event(WAIT, "escape", "scene", more_than=menus, index=0)), "Escape returns to the menu")

    # A setting written in one visit is there in the next: the menu counts its visits.
    visits = game.events("setting", key="Reklam")
    browser.wait_for(f"Module.storedAt > {written}", WAIT, "the settings to reach the browser's database")
    game.open("trace=1&lang=en")
    game.wait_event(WAIT, "menu", "scene", index=0)
    last = visits[-1]["value"]
    again = game.wait_event(WAIT, "visit count", "setting", key="Reklam")
    check(bool(again) and again[0]["value"] == (0 if last == 11 else last + 1),
          f"a setting survives a reload (visit count {last} -> {again[0]['value'] if again else '?'})")

    # Drawn with fewer pixels, as the page does when the browser cannot keep up, the canvas
    # is stretched over the screen and a touch still lands where the finger is.
    game.wait_event(WAIT, "menu", "scene", more_than=0, index=0)
    game.play(1.5)
    game.close_promotion()
    scale = browser.evaluate("Module.drawAt(0.25)")
    size = browser.wait_for(f"{CANVAS_PIXELS} && document.getElementById('canvas').width < 1280 && {CANVAS_PIXELS}",
                            WAIT, "the canvas to take fewer pixels")
    check(scale == 0.5 and size[:2] == [640, 360],
          f"a lower drawing scale keeps 360 pixel rows at 1280 x 720 (scale {scale}, canvas {size})")
    matches = len(game.events("scene", index=1))
    game.tap(*START_BUTTON)
    check(bool(game.wait_event(WAIT, "match", "scene", more_than=matches, index=1)),
          "a tap on the start button of a canvas drawn with fewer pixels starts the match")

    # The canvas follows the screen: a resize, and a phone's pixel density.
    browser.screen(1000, 600)
    size = browser.wait_for(f"document.getElementById('canvas').clientWidth == 1000 && {CANVAS_PIXELS}", WAIT,
                            "the canvas to follow a resize")
    check(bool(size) and size[2] == 0.6, f"the canvas follows a resize, keeping 360 pixel rows ({size})")
    browser.screen(800, 360, scale=3, mobile=True)
    game.open("trace=1&lang=en")
    size = browser.wait_for(f"document.getElementById('canvas').width > 0 && {CANVAS_PIXELS}", WAIT, "a canvas")
    check(abs(size[0] - 2400 * size[2]) <= 1 and abs(size[1] - 1080 * size[2]) <= 1 and size[2] >= 1 / 3,
          f"at 800 x 360 with pixel ratio 3 the canvas has 2400 x 1080 pixels times its drawing scale ({size})")
    if measure:
        menu = game.wait_event(WAIT, "menu", "scene", index=0)
        game.play(1.5, since=menu[-1]["t"] if menu else None)
        browser.screenshot(os.path.join(shots, "menu-2400x1080.png"))
        game.close_promotion()
        game.tap(240, 212)  # the start button on an 800 x 360 screen
        match = game.wait_event(WAIT, "match", "scene", index=1)
        game.play(3, since=match[-1]["t"] if match else None)
        browser.screenshot(os.path.join(shots, "match-2400x1080.png"))
    browser.screen(360, 800, scale=3, mobile=True)
    shown = browser.wait_for("getComputedStyle(document.getElementById('turn')).display != 'none'", WAIT,
                             "the picture asking to turn the phone")
    check(shown, "an upright phone is asked to turn sideways")
    browser.screenshot(os.path.join(shots, "upright-360x800.png"))
    if measure:
        for name, (raw, packed) in download_sizes(site).items():
            print(f"measure  {name}: {raw / 1024:.0f} KiB, {packed / 1024:.0f} KiB gzip")
        print(f"measure  download in all: {sum(p for _, p in download_sizes(site).values()) / 1024:.0f} KiB gzip")


if __name__ == "__main__":
    import browser_test  # one module, so the phone tests' checks count with these
    sys.exit(browser_test.main())
