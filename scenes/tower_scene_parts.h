#pragma once
// The parts that both tower scenes (the classic match and free play) carry: the orbiting
// camera and its buttons, the push buttons' places, the replay button, the turn sign,
// the instructions overlay and the balance check with its result dialog. Texts are laid
// out in the first language (Turkish); the blocks' creation steps write the named
// captions over in another.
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
// from the given yaw, at the given height; the camera sits ahead of it by `ahead`, so
// that at the narrowest view the zoom buttons allow a floor of the tower reads large.
OrbitCamera buildOrbitCamera(Vec3 centre, float yawDegrees, float height, float pitchDegrees, float fieldOfView,
                             float ahead);

// "butonsol", "butonsag", "zoomarti", "zoomeksi" at the bottom right with their caption
// "kamerayiyonlendir", and "ParmakKamera": fingers on the tower turn, raise and zoom the
// view within the buttons' limits, the camera going as far below and above its start as
// given.
void buildCameraButtons(const OrbitCamera& view, float lowest, float highest);

// "GeriTusu", the back key on the screen, in the top left corner.
void buildBackKey();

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
