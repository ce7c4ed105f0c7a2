/*
 * Switches the ten parts of the instructions overlay on or off together, finding each by its tag
 * on every call, so no references are kept between calls.
 */
#include "game/classic/anladimbutonu.h"

#include "platform/objects.h"
#include "platform/rendering.h"
#include "platform/widgets.h"

namespace bt {

namespace {
void showOverlay(bool shown) {
    setTextEnabled(findWithTag("AnladimText"), shown);
    setTextEnabled(findWithTag("AnladimText2"), shown);
    setTextEnabled(findWithTag("AnladimText3"), shown);
    setTextEnabled(findWithTag("AnladimText4"), shown);
    setImageEnabled(findWithTag("AnladimImage"), shown);
    setImageEnabled(findWithTag("AnladimButonu"), shown);
    setTextEnabled(findWithTag("ButonText"), shown);
    setSpriteVisible(findWithTag("ok1"), shown);
    setSpriteVisible(findWithTag("ok2"), shown);
    setSpriteVisible(findWithTag("ok3"), shown);
}
}  // namespace

void Anladımbutonu::oyuntarifikapat() { showOverlay(false); }

void Anladımbutonu::oyuntarifiac() { showOverlay(true); }

void Anladımbutonu::onPress() {
    oyuntarifikapat();
    // Only a press sets this; hiding the overlay through oyuntarifikapat alone does not count as
    // having read it.
    tamam = 1;
}

}  // namespace bt
