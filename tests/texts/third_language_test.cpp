// A third language added as a table and a flag, and nothing else: the menus build its
// flag, the system language and the flags choose it, and the scenes play in it.
#include "game/classic/tekraroyna.h"
#include "platform/settings.h"
#include "scenes/scene_list.h"
#include "ui/menu2_scripti.h"
#include "tests/support/engine_test.h"
#include "tests/texts/german_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace bt::testing {
namespace {

// Runs the shipped game with German added as language 2, behind Turkish (0) and English (1). The
// helpers read what a scene shows by object name and return a telling value when something is
// absent, so a missing object ends in a readable mismatch.
class ThirdLanguage : public EngineTest {
protected:
    // Set in the constructor because it runs before SetUp, where the engine is brought up; "de"
    // then becomes the system language.
    ThirdLanguage() : EngineTest(shippedConfig()) { language_ = "de"; }

    void SetUp() override {
        EngineTest::SetUp();
        auto languages = scenes::shippedLanguages();
        // Appending keeps the shipped numbers as they are, so German's number is the old list
        // size, 2.
        languages.push_back(german());
        scenes::registerWithLanguages(languages);
        // The number is static and outlives a test, so a choice made by an earlier one is cleared
        // here.
        tekraroyna::dil = 0;
    }

    // The first object of that name, active or not (the result cards wait hidden).
    const engine::Object* named(const std::string& name) {
        for (ObjectRef r : engine().world().order())
            if (const engine::Object* o = engine().world().get(r); o && o->name == name) return o;
        return nullptr;
    }
    std::string textOf(const std::string& name) {
        const engine::Object* o = named(name);
        return o && o->text ? o->text->text : "(no text \"" + name + "\")";
    }
    std::string hintOf(const std::string& name) {
        const engine::Object* o = named(name);
        return o && o->holdKey ? o->holdKey->hint : "(no key \"" + name + "\")";
    }
    // An image is preferred over a sprite; an object with neither gives the name of an empty
    // Sprite.
    std::string spriteOf(const std::string& name) {
        const engine::Object* o = named(name);
        if (!o) return "(no object \"" + name + "\")";
        return engine().assets().spriteName(o->image ? o->image->sprite : o->sprite ? o->sprite->sprite : Sprite{});
    }
    float opacityOf(const std::string& name) {
        const engine::Object* o = named(name);
        // −1 lies outside the opacity range, so a missing image cannot pass for a dimmed or a full
        // button.
        return o && o->image ? o->image->colour.a : -1.f;
    }
    // Each named text or key hint (a name ending in "~") reads as given.
    void expectTexts(const std::vector<std::pair<std::string, std::string>>& expected) {
        for (const auto& [name, text] : expected) {
            // "SolRotate~" loses its last character and is compared with the hold-key hint of
            // "SolRotate".
            if (name.ends_with("~")) EXPECT_EQ(hintOf(name.substr(0, name.size() - 1)), text) << name;
            else EXPECT_EQ(textOf(name), text) << name;
        }
    }
    // Press and release each get a frame of their own, so the effects of the click are in place
    // when this returns.
    void click(const std::string& widget) {
        send(engine::InputEvent::Type::PressWidget, widget);
        frames(1);
        send(engine::InputEvent::Type::ReleaseWidget, widget);
        frames(1);
    }
};

TEST_F(ThirdLanguage, TheBombMenuOpensInTheSystemsLanguageAndTheFlagsChooseAmongAllThree) {
    ASSERT_TRUE(load("anamenu"));
    frames(1);
    // Nobody has clicked yet: Menu2Scripti::onCreate stored the system language's number.
    EXPECT_EQ(getSetting("Dil"), 2);
    // "2 Minuten" joins the length from the opening scroll position (0.25 * 3 + 1 = 1.75, rounded
    // to 2) to the table's " Minuten", whose leading space parts the two.
    expectTexts({{"OyunaBaslaYazi", "Spiel starten"},
                 {"KlasikOyunYazi", "Klassisch"},
                 {"ScrollText", "2 Minuten"},
                 {"SkorText", "Punkte: 0"}});
    EXPECT_EQ(spriteOf("Logo"), "LogoDe");
    EXPECT_EQ(spriteOf("DeObje"), "flagDe");
    EXPECT_EQ(opacityOf("DeObje"), 1.f);
    EXPECT_FLOAT_EQ(opacityOf("TrObje"), 0.4f);
    EXPECT_FLOAT_EQ(opacityOf("EnObje"), 0.4f);

    // Going to English and back shows that the German flag is dimmed as well as lit, and that the
    // captions follow both ways.
    click("EnObje");
    EXPECT_EQ(getSetting("Dil"), 1);
    EXPECT_EQ(textOf("OyunaBaslaYazi"), "Start Game");
    EXPECT_FLOAT_EQ(opacityOf("DeObje"), 0.4f);
    click("DeObje");
    EXPECT_EQ(getSetting("Dil"), 2);
    EXPECT_EQ(textOf("ScrollText"), "2 Minuten");
    EXPECT_EQ(spriteOf("Logo"), "LogoDe");
    EXPECT_EQ(opacityOf("DeObje"), 1.f);
    EXPECT_FLOAT_EQ(opacityOf("EnObje"), 0.4f);
}

TEST_F(ThirdLanguage, TheBombMatchPlaysInIt) {
    // The bomb menu, which writes "Dil", is not loaded in this test, so the choice is stored by
    // hand before the scene is made.
    setSetting("Dil", 2);
    Menu2Scripti::IntScroll = 1;  // as the menu leaves it: a minute's match
    ASSERT_TRUE(load("bombaoyunu"));
    frames(2);
    expectTexts({{"BildirimText", "Du bist dran"},
                 {"MacPuaniEtiketi", "Dieses Spiel"},
                 {"MacSonuMenuText", "Menü"},
                 {"SolRotate~", "A/D Ansicht drehen"},
                 {"SolYon~", "←/→ Block schieben"}});
    // The player's turn runs out: the hurry-up warnings come in the language too.
    bool hurried = false;
    // Waits at most 1200 frames and stops at the first warning. The prefix "Schnell!" fits all
    // four hurry captions, so it does not matter which one comes first; if none does, the last
    // text read goes into the failure message.
    for (int i = 0; i < 60 * 20 && !hurried; ++i) {
        frames(1);
        hurried = textOf("AceleEtText").starts_with("Schnell!");
    }
    EXPECT_TRUE(hurried) << textOf("AceleEtText");
}

TEST_F(ThirdLanguage, TheClassicMenuKeepsItAndFreePlayShowsIt) {
    ASSERT_TRUE(load("klasikmenu"));
    frames(1);
    EXPECT_EQ(spriteOf("de"), "flagDe");
    // The classic menu ignores the system language: it reads "dilsayisi", and with no choice
    // stored it opens in language 0, Turkish.
    EXPECT_EQ(textOf("BilgisayaraKarsiText"), "Siz VS PC");
    click("de");
    EXPECT_EQ(getSetting("dilsayisi"), 2);
    EXPECT_EQ(tekraroyna::dil, 2);
    EXPECT_EQ(textOf("BilgisayaraKarsiText"), "Du gegen PC");
    EXPECT_EQ(textOf("SerbestOyunText"), "Freies Spiel");
    EXPECT_EQ(spriteOf("logoyazi1"), "LogoDe");
    EXPECT_FLOAT_EQ(opacityOf("tr"), 0.5f);
    EXPECT_FLOAT_EQ(opacityOf("en"), 0.5f);
    EXPECT_EQ(opacityOf("de"), 1.f);

    // Made again, the menu restores the language from "dilsayisi".
    tekraroyna::dil = 0;
    ASSERT_TRUE(load("klasikmenu"));
    frames(1);
    // The shared number was cleared just before the load, so this 2 can only have come from the
    // stored setting, by way of tr::onCreate.
    EXPECT_EQ(tekraroyna::dil, 2);
    EXPECT_EQ(textOf("SerbestOyunText"), "Freies Spiel");
    EXPECT_EQ(spriteOf("logoyazi1"), "LogoDe");
    EXPECT_FLOAT_EQ(opacityOf("tr"), 0.5f);
    EXPECT_EQ(opacityOf("de"), 1.f);

    ASSERT_TRUE(load("freeoyunekrani"));
    frames(1);
    // The result title can be checked before any tower falls because named() also finds inactive
    // objects.
    expectTexts({{"tekrarbaslat", "Neu starten"},
                 {"aciklama", "Tippe die Blöcke an,\ndie du bewegen willst,\nund schiebe sie mit den Pfeilen."},
                 {"anladimbutonuText", "Verstanden!"},
                 {"AnladimText2", "Tippe einen Block an"},
                 {"SonucBaslik", "Der Turm ist gefallen"},
                 {"ilerihareket~", "←/→ Block schieben"}});
}

}  // namespace
}  // namespace bt::testing
