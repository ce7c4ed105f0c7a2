#pragma once
// Fingers on the tower move the view, beside the camera buttons: one finger dragged
// sideways turns the rig as the turn buttons do (and carries it round its circle where it
// rides one), dragged up or down it raises or lowers the viewing camera, and two fingers
// pinch the view nearer or further, by its field of view within the zoom buttons' limits
// or, where none are given, by the camera's distance along its view.
#include "platform/behaviour.h"

#include <functional>

namespace bt {

class ParmakKamera : public Behaviour {
public:
    ObjectRef kamera;         // the rig the turn buttons turn
    ObjectRef goz;            // the viewing camera inside it
    float yorunge = 0;        // radius of the circle the rig rides; 0: it turns in place
    float mesafe = 8;         // how far ahead the camera's view meets what it looks at
    float enAlcak = 0, enYuksek = 0;  // how far below and above its start the camera may go
    float enDarAci = 0, enGenisAci = 0;  // field-of-view limits; both 0: zoom by distance
    float enYakin = 0, enUzak = 0;    // distance limits of that zoom
    std::function<bool()> izinli;     // the view moves only while this holds; none: always

    static constexpr float dereceBasinaPiksel = 0.16f;  // a drag across the screen: about 200 degrees

    void onCreate() override;
    void onFrame() override;

private:
    float yukseklik_ = 0;  // the camera's height above its start
    float uzaklik_ = 0;    // how far ahead its view now meets what it looks at
};

}  // namespace bt
