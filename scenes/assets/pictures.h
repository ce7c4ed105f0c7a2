#pragma once
// The game's sprites, drawn in code. Each call draws its picture afresh: build them once
// when a scene is made. Icons are transparent around their outline; lettering needs the
// system font and is left out when no font can be opened.
#include "platform/content.h"

#include <string>

namespace bt::assets {

// 512x256: stacked wooden blocks and the title in two lines, in the language's words.
content::Picture logoPicture(const std::string& top, const std::string& bottom);

content::Picture musicOnPicture();   // 128x128 round: a note
content::Picture musicOffPicture();  // 128x128 round: the note greyed and struck through

// 128x128 round hold buttons.
content::Picture leftArrowPicture();
content::Picture rightArrowPicture();
content::Picture turnLeftPicture();   // counter-clockwise
content::Picture turnRightPicture();  // clockwise
content::Picture zoomInPicture();     // magnifier with +
content::Picture zoomOutPicture();    // magnifier with -
content::Picture backPicture();       // a hooked arrow on slate: the back key on the screen
content::Picture hintArrowPicture();  // 128x128: a yellow arrow pointing right, outlined, no disc

content::Picture buttonPicture();             // 256x96 white rounded button with a lip, to be tinted
content::Picture panelPicture();              // 512x384 white rounded panel, to be tinted
content::Picture notificationPanelPicture();  // 512x192 white rounded panel on a soft shadow
content::Picture signFacePicture();           // 512x86 the turn sign's painted cream face with a thin inner line
content::Picture closeButtonPicture();        // 96x96 round: a white X on red

content::Picture handPicture();  // 128x128 "el": a hand pointing down with its index finger

// 512x256 pictures of the studio's two other games for the promotion panel.
content::Picture cupsGamePicture();     // "Bardak Kulesi", stacking cups
content::Picture marblesGamePicture();  // "Bilye Yolu", a marble run

content::Picture fadePicture();       // 64x64 opaque black
content::Picture bombClockPicture();  // 256x256 round clock face with a fuse cap

}  // namespace bt::assets
