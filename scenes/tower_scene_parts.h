#pragma once
// The parts that both tower scenes (the classic match and free play) carry: the orbiting
// camera and its buttons, the push buttons' places, the replay button, the turn sign,
// the instructions overlay and the balance check with its result dialog. Texts are laid
// out in Turkish; the blocks' creation steps turn the named captions into English.
#include "platform/content.h"

#include <string_view>

namespace bt {
class Anladımbutonu;
class dengekontrolu;
class tekraroyna;
}  // namespace bt

namespace bt::scenes {

struct OrbitCamera {
    ObjectRef kamera;  // "kamera": the level rig that the camera buttons turn and move
    ObjectRef camera;  // "Main Camera", its child, pitched down at the tower
};

// The rig stands 4.58 units from centre (the point its buttons circle), looking at it
// from the given yaw, at the given height.
OrbitCamera buildOrbitCamera(Vec3 centre, float yawDegrees, float height, float pitchDegrees, float fieldOfView);

// "butonsol", "butonsag", "zoomarti", "zoomeksi" at the bottom right with their caption
// "kamerayiyonlendir".
void buildCameraButtons(ObjectRef kamera);

// A push button at the bottom left (an arrow, held by the left or right key); the scene
// attaches its push behaviour to it.
ObjectRef buildPushButton(std::string_view name, bool forward);
// "bloklarihareketettir", the caption over the push buttons.
void buildPushCaption();

// "tekraroyna", the replay button at the top right, with its caption "tekrarbaslat".
tekraroyna& buildReplayButton();

// The turn sign "scoreboard" standing at foot (its parent's place), facing yawDegrees,
// with its world text "scoretext". The sign starts 0.23 below its resting height 4.23
// when foot.y is 2, and ends a match at 2.3 above foot.
void buildTurnSign(Vec3 foot, float yawDegrees);

// The instructions overlay: the panel "AnladimImage" with "aciklama", the button
// "Anladımbutonu" with "anladimbutonuText", three labels and three arrows "ok1".."ok3"
// held in front of camera, pointing at the tower, the push buttons and the camera buttons.
Anladımbutonu& buildInstructions(ObjectRef camera);

// "dengekontrolu", a trigger box of the given size, its sounds "kazandiniz" and
// "kaybettiniz", and the result dialog "SonucDialog", inactive until the tower falls: a
// card over the dimmed screen with the result as its headline (a text widget named
// headlineName) and "SonucTekrar". Build it after the scene's controls, which it hides.
dengekontrolu& buildBalanceCheck(Vec3 centre, Vec3 size, std::string_view headlineName);

}  // namespace bt::scenes
