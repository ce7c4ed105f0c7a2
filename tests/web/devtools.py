"""A headless Chromium driven over its DevTools protocol, and the few things the web test
asks of it: pages, touches, keys, screenshots and reading the game's state."""
import base64
import json
import os
import shutil
import subprocess
import tempfile
import time
import urllib.parse
import urllib.request

import websocket  # Debian's python3-websocket


class Browser:
    """The browser, and its first tab."""

    def __init__(self, width, height):
        self.profile = tempfile.mkdtemp(prefix="bt-web-browser-")
        binary = shutil.which("chromium")
        if not binary:
            raise RuntimeError("Debian's chromium is not installed")
        # WebGL in software: Chromium's own SwiftShader by default; BT_WEB_ANGLE=gl-egl draws
        # through the system's Mesa (llvmpipe) as the desktop build does without a GPU.
        angle = os.environ.get("BT_WEB_ANGLE", "swiftshader")
        flags = ["--headless=new", "--remote-debugging-port=0", f"--user-data-dir={self.profile}",
                 f"--use-angle={angle}", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist",
                 f"--window-size={width},{height}", "--no-first-run", "--no-default-browser-check",
                 "--disable-background-timer-throttling", "--disable-renderer-backgrounding"]
        if os.geteuid() == 0:
            flags.append("--no-sandbox")
        self.process = subprocess.Popen([binary, *flags, "about:blank"], stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)
        port_file = os.path.join(self.profile, "DevToolsActivePort")
        deadline = time.time() + 30
        while not os.path.exists(port_file) or os.path.getsize(port_file) == 0:
            if time.time() > deadline or self.process.poll() is not None:
                self.close()
                raise RuntimeError("chromium did not open its DevTools port")
            time.sleep(0.05)
        self.port = open(port_file).read().split()[0]
        pages = json.load(urllib.request.urlopen(f"http://127.0.0.1:{self.port}/json/list"))
        self.tabs = []
        self.connect(next(p for p in pages if p["type"] == "page"))

    def connect(self, target):
        self.socket = websocket.create_connection(target["webSocketDebuggerUrl"], suppress_origin=True, timeout=60)
        self.next_id = 0
        self.send("Page.enable")
        self.send("Runtime.enable")

    def new_tab(self, url="about:blank"):
        """Another tab of the same browser (same profile), in front, opened on url with no
        history before it; it has every method of a Browser, and close() closes the tab."""
        address = urllib.parse.quote(url, safe=":/")
        request = urllib.request.Request(f"http://127.0.0.1:{self.port}/json/new?{address}", method="PUT")
        target = json.load(urllib.request.urlopen(request))
        tab = Tab()
        tab.connect(target)
        tab.close = lambda: self.close_tab(tab, target["id"])
        self.tabs.append(tab)
        return tab

    def close_tab(self, tab, target_id):
        tab.socket.close()
        self.tabs.remove(tab)
        urllib.request.urlopen(f"http://127.0.0.1:{self.port}/json/close/{target_id}").read()
        self.send("Page.bringToFront")

    def send(self, method, **params):
        self.next_id += 1
        self.socket.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            reply = json.loads(self.socket.recv())
            if reply.get("id") == self.next_id:
                if "error" in reply:
                    raise RuntimeError(f"{method}: {reply['error']}")
                return reply.get("result", {})

    def evaluate(self, expression):
        result = self.send("Runtime.evaluate", expression=expression, returnByValue=True, awaitPromise=True)
        if "exceptionDetails" in result:
            raise RuntimeError(f"{expression}: {result['exceptionDetails']}")
        return result["result"].get("value")

    def navigate(self, url):
        """Opens url and returns once its document has replaced the one before, so nothing
        read afterwards comes from the page being left."""
        self.evaluate("window.btLeaving = true")
        self.send("Page.navigate", url=url)
        deadline = time.time() + 60
        while time.time() < deadline:
            try:
                if self.evaluate("!window.btLeaving"):
                    return
            except RuntimeError:
                pass  # asked while the old document was being torn down
            time.sleep(0.05)
        raise AssertionError(f"timed out after 60 s waiting for {url} to replace the page before it")

    def wait_for(self, expression, timeout, what):
        deadline = time.time() + timeout
        while time.time() < deadline:
            try:
                value = self.evaluate(expression)
            except RuntimeError as e:
                if "navigated" not in str(e) and "context" not in str(e):
                    raise
                value = None  # asked while the page was being replaced
            if value:
                return value
            time.sleep(0.05)
        raise AssertionError(f"timed out after {timeout} s waiting for {what}")

    def screen(self, width, height, scale=1, mobile=False):
        self.send("Emulation.setDeviceMetricsOverride", width=width, height=height, deviceScaleFactor=scale,
                  mobile=mobile)
        self.send("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)

    def touch(self, kind, points):
        """kind: touchStart, touchMove, touchEnd; points: (id, x, y) of the fingers still down."""
        self.send("Input.dispatchTouchEvent", type=kind,
                  touchPoints=[{"id": i, "x": x, "y": y, "radiusX": 4, "radiusY": 4, "force": 1} for i, x, y in points])

    def tap(self, x, y, hold, finger=1):
        """hold() returns when the finger may lift."""
        self.touch("touchStart", [(finger, x, y)])
        hold()
        self.touch("touchEnd", [])

    def key(self, name, code, key_code, hold):
        """hold() returns when the key may be let go."""
        for kind in ("rawKeyDown", "keyUp"):
            self.send("Input.dispatchKeyEvent", type=kind, key=name, code=code, windowsVirtualKeyCode=key_code,
                      nativeVirtualKeyCode=key_code)
            if kind == "rawKeyDown":
                hold()

    def screenshot(self, path):
        """Saves what the screen shows; returns (width, height, colours, bright) where colours
        counts the distinct colours and bright(x, y, w, h) is the share of light pixels there."""
        shot = self.send("Page.captureScreenshot", format="png")["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(shot))
        # The page's own 2D canvas reads the picture back far faster than Python would.
        width, height, colours, pixels = self.evaluate("""new Promise(function (done) {
            var img = new Image();
            img.onload = function () {
              var c = document.createElement('canvas');
              c.width = img.width; c.height = img.height;
              var g = c.getContext('2d');
              g.drawImage(img, 0, 0);
              var d = g.getImageData(0, 0, img.width, img.height).data, seen = new Set(), light = [];
              for (var i = 0; i < d.length; i += 4) {
                seen.add((d[i] << 16) | (d[i + 1] << 8) | d[i + 2]);
                light.push(d[i] + d[i + 1] + d[i + 2] > 600 ? 1 : 0);
              }
              done([img.width, img.height, seen.size, light.join('')]);
            };
            img.src = 'data:image/png;base64,%s';
          })""" % shot)

        def bright(x, y, w, h):
            hits = sum(pixels[row * width + x:row * width + x + w].count("1") for row in range(y, y + h))
            return hits / float(w * h)
        return width, height, colours, bright

    def close(self):
        for tab in [self, *self.tabs]:
            try:
                tab.socket.close()
            except Exception:
                pass
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
        shutil.rmtree(self.profile, ignore_errors=True)


class Tab(Browser):
    """A further tab of a running browser."""

    def __init__(self):  # connected by Browser.new_tab
        pass
