#include "game/free/parmakkamera.h"

#include "platform/input.h"
#include "platform/rendering.h"
#include "platform/transforms.h"

#include <algorithm>
#include <cmath>

namespace bt {

namespace {
constexpr float pi = 3.14159265f;
constexpr float referenceHeight = 720;  // the interface's reference pixels down the screen
}  // namespace

void ParmakKamera::onCreate() {
    yukseklik_ = 0;
    uzaklik_ = mesafe;
}

void ParmakKamera::onFrame() {
    ViewGesture g = viewGesture();
    if ((g.drag == Vec2{} && g.pinch == 1) || (izinli && !izinli())) return;
    // Dragged to the right, the tower turns with the finger: the rig turns the other way,
    // carried round its circle as the left turn button carries it.
    if (g.drag.x != 0) {
        float degrees = g.drag.x * dereceBasinaPiksel;
        turnAboutOwnAxes(kamera, {0, degrees, 0});
        if (yorunge > 0) moveAlongOwnAxes(kamera, {-yorunge * degrees * pi / 180, 0, 0});
    }
    float fov = fieldOfView(goz);
    // Up or down, the tower follows the finger at the distance the camera looks.
    if (g.drag.y != 0 && enYuksek > enAlcak) {
        float unitsPerPixel = 2 * uzaklik_ * std::tan(fov * pi / 360) / referenceHeight;
        float to = std::clamp(yukseklik_ + g.drag.y * unitsPerPixel, enAlcak, enYuksek);
        setLocalPosition(goz, localPosition(goz) + Vec3{0, to - yukseklik_, 0});
        yukseklik_ = to;
    }
    if (g.pinch == 1 || g.pinch <= 0) return;
    if (enGenisAci > enDarAci) {
        float to = 2 * std::atan(std::tan(fov * pi / 360) / g.pinch) * 180 / pi;
        setFieldOfView(goz, std::clamp(to, enDarAci, enGenisAci));
    } else if (enUzak > enYakin) {
        float to = std::clamp(uzaklik_ / g.pinch, enYakin, enUzak);
        moveAlongOwnAxes(goz, {0, 0, uzaklik_ - to});
        uzaklik_ = to;
    }
}

}  // namespace bt
