"""The page as a phone app, on an 800 x 360 screen at pixel ratio 3 with touch: the back
button in every scene (never a dead end; a closed game starts again with one tap), quiet
in the background and upright, installable, playable offline, full screen on the first
touch, playable without the browser's database, and two tabs that lose no stored value.
Every wait is on the game's frames, clock or trace, or on the browser's own frames."""
import json
import os
import re

from browser_test import WAIT, Game, check

PHONE = (800, 360, 3)
SKY = (120, 90)  # a touch here meets no widget and no block in any scene
SETTINGS = "/home/web_user/.local/share/blocktower/settings"
# Scene names and the scene the back button leads to from each.
BACK = [("bombaoyunu", "anamenu"), ("2kisioyunekrani", "klasikmenu"), ("freeoyunekrani", "klasikmenu")]


def phone(tab):
    tab.screen(*PHONE[:2], scale=PHONE[2], mobile=True)


def back(tab):
    """The phone's back button: one step back in the tab's history; False with none before."""
    entries = tab.send("Page.getNavigationHistory")
    if entries["currentIndex"] == 0:
        return False
    tab.send("Page.navigateToHistoryEntry", entryId=entries["entries"][entries["currentIndex"] - 1]["id"])
    return True


def browser_frames(tab, count):
    """Returns once the browser has shown count frames of the page (the game's own may stand still)."""
    tab.evaluate("new Promise(function (done) { var n = 0; (function step() { if (++n > %d) done(); "
                 "else requestAnimationFrame(step); })(); })" % count)


def opened(game, query):
    """Opens the page and returns once its first scene is in the trace."""
    game.open(query)
    return game.wait_event(WAIT, "the first scene", "scene")


def running_scene(game):
    found = game.events("scene")
    return found[-1]["name"] if found else None


def back_in_every_scene(browser, url):
    """Back in a match goes to its menu; back in a menu closes the game and leaves for the
    page before; opened with nothing before, the closed screen stays, pushes no history
    entry, and one tap starts the game anew in the same page."""
    game = Game(browser, url)
    phone(browser)
    for scene, menu in BACK:
        browser.navigate("about:blank")
        opened(game, f"lang=en&trace=1&scene={scene}")
        game.play(0.5)
        game.tap(*SKY)  # the page's history entry for back is made on the first touch
        awake = browser.wait_for("Module.page.awake", WAIT, "the screen kept lit in the match")
        check(back(browser) and bool(game.wait_event(WAIT, menu, "scene", name=menu)),
              f"back in {scene} goes to {menu}")
        lit = browser.wait_for("Module.page.scene && !Module.page.awake && 'dims'", WAIT, "the menu to let the screen dim")
        check(awake and lit, f"the screen is kept lit in {scene}, and may dim in {menu}")
        game.play(0.5)
        game.tap(*SKY)
        back(browser)
        left = browser.wait_for("location.href === 'about:blank'", WAIT, "the page before")
        check(left, f"back in {menu} closes the game and the browser shows the page before")

    tab = browser.new_tab(f"{url}?lang=en&trace=1")
    phone(tab)
    direct = Game(tab, url)
    tab.wait_for("window.Module && Module.page && Module.page.firstFrameMs", WAIT, "the first frame")
    first = direct.wait_event(WAIT, "the first scene", "scene")
    game_clock = tab.evaluate("Module.page.clock")
    direct.play(0.5, since=game_clock)
    direct.tap(*SKY)
    stepped = back(tab)
    closed = tab.wait_for("!document.getElementById('closed').classList.contains('hidden') && "
                          "!Module.page.running", WAIT, "the closed screen")
    browser_frames(tab, 10)
    history = tab.send("Page.getNavigationHistory")
    # Stepped out to the page's first entry, a further back leaves the browser, as from a closed app.
    check(bool(first) and stepped and closed and history["currentIndex"] == 0,
          f"opened directly, back in the menu shows the closed screen and traps nothing "
          f"({bool(first)}, {stepped}, {closed}; at entry {history['currentIndex']} of {len(history['entries'])})")
    tab.evaluate("window.btSamePage = true")
    tab.tap(400, 180, lambda: browser_frames(tab, 2))
    again = tab.wait_for("Module.page.runs === 2 && Module.page.firstFrameMs && Module.page.scene", WAIT,
                         "the game to start again")
    check(again == "anamenu" and tab.evaluate("window.btSamePage === true"),
          f"one tap on the closed screen starts the game again without a reload ({again})")
    direct.play(0.5)
    direct.tap(*SKY)
    check(back(tab) and bool(tab.wait_for("!Module.page.running", WAIT, "the game to close again")),
          "the game started again closes again on back")
    tab.close()


def start_refused(browser, url):
    """A game that cannot start (a scene the address names that is none) says so and leaves no step in the history."""
    browser.navigate(f"{url}?lang=en&scene=nosuch")
    text = browser.wait_for("!document.getElementById('message').classList.contains('hidden') && "
                            "document.getElementById('message-text').textContent", WAIT, "a message")
    browser_frames(browser, 5)
    check("could not be loaded" in text and "scene=nosuch" in browser.evaluate("location.href"),
          f"a game that cannot start says so and stays on the page ({text!r})")


def quiet_when_unseen(browser, url):
    """Hidden or upright, the game's clock stands and its sound is suspended; both go on after."""
    game = Game(browser, url)
    phone(browser)
    opened(game, "lang=en&trace=1&scene=bombaoyunu")
    game.tap(*SKY)  # lets the sound play
    sound = "Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'"
    browser.wait_for(f"({sound}) === 'running'", WAIT, "the sound")
    game.play(0.5)
    hide = """(function (hidden) {
        Object.defineProperty(document, 'hidden', {value: hidden, configurable: true});
        Object.defineProperty(document, 'visibilityState', {value: hidden ? 'hidden' : 'visible', configurable: true});
        document.dispatchEvent(new Event('visibilitychange'));
      })(%s)"""
    for what, away, back_again in (
            ("hidden", lambda: browser.evaluate(hide % "true"), lambda: browser.evaluate(hide % "false")),
            ("upright", lambda: browser.screen(360, 800, scale=3, mobile=True), lambda: phone(browser))):
        away()
        browser.wait_for(f"({sound}) === 'suspended'", WAIT, "the sound to stop")
        before = browser.evaluate("[Module.page.clock, Module.page.frame]")
        browser_frames(browser, 30)
        during = browser.evaluate(f"[Module.page.clock, Module.page.frame, {sound}, Module.page.awake]")
        check(during[:2] == before and during[2] == "suspended" and during[3] is False,
              f"{what}: the clock, the frames and the sound stand, the screen may dim ({before} -> {during})")
        back_again()
        game.play(0.3, since=during[0])
        state = browser.wait_for(f"({sound}) === 'running' && Module.page.awake && 'running'", WAIT,
                                 "the sound to go on")
        check(state == "running", f"{what}, then seen again: the clock, the sound and the wake lock go on")


def installable_and_offline(browser, url):
    """The page is installable with no errors, and a reload with the network off plays."""
    game = Game(browser, url)
    phone(browser)
    opened(game, "lang=en&trace=1")
    browser.evaluate("navigator.serviceWorker.ready.then(function () { return true; })")
    manifest = browser.send("Page.getAppManifest")
    errors = browser.send("Page.getInstallabilityErrors")["installabilityErrors"]
    parsed = json.loads(manifest.get("data") or "{}")
    sizes = sorted((i["sizes"], i.get("purpose", "any")) for i in parsed.get("icons", []))
    check(not errors and not manifest.get("errors") and parsed.get("orientation") == "landscape" and
          parsed.get("display") == "fullscreen" and ("192x192", "any") in sizes and ("512x512", "maskable") in sizes,
          f"installable with no errors ({errors or 'none'}; icons {sizes})")
    icon = browser.evaluate("""fetch(%s).then(function (r) { return r.blob(); }).then(createImageBitmap)
                               .then(function (b) { return [b.width, b.height]; })""" % json.dumps(parsed["icons"][-1]["src"]))
    check(icon == [512, 512], f"the maskable icon is a 512 x 512 picture ({icon})")
    browser.send("Network.enable")
    browser.send("Network.emulateNetworkConditions", offline=True, latency=0, downloadThroughput=-1,
                 uploadThroughput=-1)
    try:
        scene = opened(game, "lang=en&trace=1")
        game.play(0.5)
        check(bool(scene) and browser.evaluate("!!navigator.serviceWorker.controller"),
              "with the network off a reload plays, from the offline copy")
    finally:
        browser.send("Network.emulateNetworkConditions", offline=False, latency=0, downloadThroughput=-1,
                     uploadThroughput=-1)
        browser.send("Network.disable")


def full_screen_on_first_touch(browser, url):
    game = Game(browser, url)
    phone(browser)
    opened(game, "lang=en&trace=1")
    before = browser.evaluate("[!!document.fullscreenElement, Module.page.landscape]")
    game.tap(*SKY)
    after = browser.wait_for("document.fullscreenElement && Module.page.landscape && "
                             "[!!document.fullscreenElement, Module.page.landscape]", WAIT, "full screen")
    check(before == [False, None] and after[0] and after[1],
          f"the first touch takes the full screen and asks to hold it sideways ({before} -> {after})")
    browser.evaluate("document.exitFullscreen()")


def without_database(browser, url):
    """With no database, or one that refuses, the game plays with settings kept for the visit and says so."""
    for what, stub in (("no database", "Object.defineProperty(window, 'indexedDB', {value: undefined});"),
                       ("a database that refuses",
                        "IDBFactory.prototype.open = function () { throw new DOMException('refused', 'SecurityError'); };")):
        added = browser.send("Page.addScriptToEvaluateOnNewDocument", source=stub)
        try:
            game = Game(browser, url)
            phone(browser)
            scene = opened(game, "lang=en&trace=1")
            note = browser.evaluate("!document.getElementById('note').classList.contains('hidden') && "
                                    "document.getElementById('note').textContent")
            game.play(0.5)
            visits = game.events("setting", key="Reklam")
            check(bool(scene) and bool(note) and bool(visits) and "settings" in note,
                  f"{what}: the game plays, its settings kept for the visit, and says so ({note!r})")
        finally:
            browser.send("Page.removeScriptToEvaluateOnNewDocument", identifier=added["identifier"])


def stored(tab, key):
    text = tab.evaluate("(function () { try { return Module.FS.readFile(%s, {encoding: 'utf8'}); } "
                        "catch (e) { return ''; } })()" % json.dumps(SETTINGS))
    for line in text.splitlines()[1:]:
        if line.rsplit(" ", 1)[0] == key:
            return int(line.rsplit(" ", 1)[1])
    return None


def two_tabs(browser, url):
    """One game plays at a time; taking it over in another tab loses no stored value: the
    menu's visit count goes on from tab to tab."""
    first, second = browser, browser.new_tab()
    games = [Game(tab, url) for tab in (first, second)]
    for tab in (first, second):
        phone(tab)
    first.send("Page.bringToFront")  # a tab behind another is hidden, and holds its game
    opened(games[0], "lang=en&trace=1")
    games[0].play(0.3)
    second.send("Page.bringToFront")
    second.navigate(f"{url}?lang=en&trace=1")
    elsewhere = second.wait_for("!document.getElementById('elsewhere').classList.contains('hidden') && "
                                "document.getElementById('elsewhere-text').textContent", WAIT, "the other tab's note")
    check("another tab" in elsewhere and second.evaluate("!Module.page.running"),
          f"a second tab says the game is open elsewhere ({elsewhere!r})")
    counts = [stored(first, "Reklam")]
    for to, away in ((second, first), (first, second), (second, first)):
        game = games[0] if to is first else games[1]
        to.send("Page.bringToFront")
        to.evaluate("document.getElementById('play-here').click()")
        to.wait_for("Module.page.running && Module.page.firstFrameMs", WAIT, "the game to start here")
        game.wait_event(WAIT, "the menu", "setting", key="Reklam")
        game.play(0.3)
        counts.append(stored(to, "Reklam"))
        gone = away.wait_for("!Module.page.running && "
                             "!document.getElementById('elsewhere').classList.contains('hidden')", WAIT, "the hand-over")
        check(bool(gone), "taking the game over stops it in the other tab, which offers it back")
    check(all(b == (a + 1) % 12 for a, b in zip(counts, counts[1:])),
          f"every tab goes on from the value the last one stored (visit counts {counts})")
    second.close()


def build_of(tab):
    return tab.evaluate("document.querySelector('meta[name=blocktower-build]').content")


def updates_cleanly(browser, url, served):
    """A new build put up while the old one is kept offline: the page opened next is still
    wholly the old build's (its files gone from the server), the new build takes over at
    the start after, wholly, and the old build's copy is let go."""
    game = Game(browser, url)
    phone(browser)
    opened(game, "lang=en")
    browser.evaluate("navigator.serviceWorker.ready.then(function () { return true; })")
    old = build_of(browser)
    read = lambda name: open(os.path.join(served, name), encoding="utf-8").read()
    page, worker = read("index.html"), read("sw.js")
    style = re.search(r'page\.[0-9a-f]{10}\.css', page).group(0)
    new_style, new = "page.0123456789.css", "9876543210"
    files = {"index.html": page.replace(style, new_style).replace(old, new),
             "sw.js": worker.replace(style, new_style).replace(old, new),
             new_style: read(style) + "\n/* the next build */\n"}
    kept = {name: open(os.path.join(served, name), "rb").read()
            for name in (style, style + ".br", style + ".gz") if os.path.exists(os.path.join(served, name))}
    try:
        for name in kept:
            os.remove(os.path.join(served, name))
        for name in (name for name in os.listdir(served) if name.startswith(("index.html.", "sw.js."))):
            os.remove(os.path.join(served, name))  # the packed copies are of the old build
        for name, text in files.items():
            with open(os.path.join(served, name), "w", encoding="utf-8") as f:
                f.write(text)
        opened(game, "lang=en")
        kept_page = build_of(browser)
        browser.evaluate("navigator.serviceWorker.ready.then(function () { return true; })")
        browser.wait_for(f"caches.keys().then(function (k) {{ return k.join() === 'blocktower-{new}'; }})", WAIT,
                         "the new build's copy to take over")
        opened(game, "lang=en")
        sheets = browser.evaluate("[].map.call(document.styleSheets, function (s) { return s.href.split('/').pop(); })")
        check(kept_page == old and build_of(browser) == new and sheets == [new_style],
              f"a new build takes over at the next start, whole ({old} -> {kept_page} -> {build_of(browser)}, {sheets})")
    finally:
        for name, data in kept.items():
            with open(os.path.join(served, name), "wb") as f:
                f.write(data)
        with open(os.path.join(served, "index.html"), "w", encoding="utf-8") as f:
            f.write(page)
        with open(os.path.join(served, "sw.js"), "w", encoding="utf-8") as f:
            f.write(worker)
        os.remove(os.path.join(served, new_style))


def run(browser, url, served):
    back_in_every_scene(browser, url)
    start_refused(browser, url)
    quiet_when_unseen(browser, url)
    full_screen_on_first_touch(browser, url)
    installable_and_offline(browser, url)
    without_database(browser, url)
    two_tabs(browser, url)
    updates_cleanly(browser, url, served)
