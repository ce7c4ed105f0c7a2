// The pixel ratio the game's canvas is drawn at: the screen's own, times the page's
// drawing scale (Module.drawingScale, below 1 where the browser cannot draw every pixel
// of the screen in time). The window reads it for the canvas' size, and input follows
// that size, so a touch still lands where the finger is.
mergeInto(LibraryManager.library, {
  emscripten_get_device_pixel_ratio__sig: 'd',
  emscripten_get_device_pixel_ratio: function () {
    return (devicePixelRatio || 1) * (Module.drawingScale || 1);
  }
});
