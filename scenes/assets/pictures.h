#pragma once
// The game's sprites, drawn in code. Each call draws its picture afresh: build them once
// when a scene is made. Icons are transparent around their outline; lettering needs the
// system font (TextRaster) and is left out when no font can be opened.
#include "engine/render/bitmap.h"

namespace bt::assets {

render::Bitmap logoPicture(bool english);  // 512x256: stacked wooden blocks and the title

render::Bitmap musicOnPicture();   // 128x128 round: a note
render::Bitmap musicOffPicture();  // 128x128 round: the note greyed and struck through

render::Bitmap turkishFlagPicture();                  // 192x128, rounded corners
render::Bitmap englishFlagPicture();                  // 192x128, rounded corners
render::Bitmap languageLettersPicture(bool english);  // 128x128 round: "TR" or "EN"

// 128x128 round hold buttons.
render::Bitmap leftArrowPicture();
render::Bitmap rightArrowPicture();
render::Bitmap turnLeftPicture();   // counter-clockwise
render::Bitmap turnRightPicture();  // clockwise
render::Bitmap zoomInPicture();     // magnifier with +
render::Bitmap zoomOutPicture();    // magnifier with -
render::Bitmap hintArrowPicture();  // 128x128: a yellow arrow pointing right, outlined, no disc

render::Bitmap buttonPicture();             // 256x96 white rounded button with a lip, to be tinted
render::Bitmap panelPicture();              // 512x384 white rounded panel, to be tinted
render::Bitmap notificationPanelPicture();  // 512x192 white rounded panel on a soft shadow
render::Bitmap closeButtonPicture();        // 96x96 round: a white X on red

render::Bitmap handPicture();  // 128x128 "el": a hand pointing down with its index finger

// 512x256 pictures of the studio's two other games for the promotion panel.
render::Bitmap cupsGamePicture();     // "Bardak Kulesi", stacking cups
render::Bitmap marblesGamePicture();  // "Bilye Yolu", a marble run

render::Bitmap fadePicture();       // 64x64 opaque black
render::Bitmap bombClockPicture();  // 256x256 round clock face with a fuse cap

}  // namespace bt::assets
