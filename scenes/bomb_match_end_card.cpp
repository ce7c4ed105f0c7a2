/*
 * Builds the bomb match's result card and leaves it hidden, with a MacSonuKarti behaviour holding
 * what it needs to show it later. The card's widgets come first, in a one-player or a two-player
 * layout; then the behaviour gets the match's own objects, a closing sound, the camera and the
 * tower's foot. Objects looked up by name and the fields read from match must be in place before
 * the call.
 */
#include "scenes/bomb_match_end_card.h"

#include "game/bomb/mac_sonu_karti.h"
#include "game/bomb/yeni_oyun_pc_scripti.h"
#include "game/two_player_seats.h"
#include "platform/scenes.h"
#include "platform/texts.h"
#include "platform/transforms.h"
#include "scenes/assets/library.h"
#include "scenes/widget_kit.h"
#include "shared/two_players.h"

namespace bt::scenes {

using namespace content;

namespace {

constexpr int menuScene = 0;  // where the back key goes

// Returns only the number on the right, which starts at "0"; the caller hands it to the behaviour,
// while the label keeps the text given here.
ObjectRef scoreRow(std::string_view name, ObjectRef card, float top, std::string label, Colour colour = palette::gold) {
    textWidget(std::string(name) + "Etiketi", card, placed({0, 0}, {0, 0.5f}, {48, top}, {330, 56}), std::move(label), 34,
               palette::lightText, TextAlign::Left);
    return textWidget(name, card, placed({1, 0}, {1, 0.5f}, {-48, top}, {200, 56}), "0", 44, colour, TextAlign::Right);
}

}  // namespace

void buildBombMatchEndCard(YeniOyunPcScripti& match, ObjectRef camera, Vec3 towerFoot, int language) {
    const auto& lib = assets::library();
    auto& end = addBehaviour<MacSonuKarti>(createObject("MacSonu"));
    for (const char* name : {"SolRotate", "SagRotate", "SolYon", "SagYon", "TekrarOyna", "SesAcKapatButon"})
        end.kontroller.push_back(findObject(name));

    // The dimmed screen takes every press that misses the card; below the banner, which
    // keeps the winner's text the match wrote.
    ObjectRef scrim = imageWidget("MacSonuPerde", {}, {{}, {}, {}, {}, true}, {}, palette::scrim);
    // Two players' card is a line taller, for their wins so far.
    const float height = IkiOyuncuModu::bomba ? 460 : 400;
    ObjectRef card = imageWidget("MacSonuKarti", scrim, placed({0.5f, 0.5f}, {0, 62}, {640, height}), lib.panel,
                                 palette::cardSlate);
    end.kazanan = textWidget("MacSonuKazanan", card, placed({0.5f, 0}, {0, 28}, {600, 72}), "", 52, palette::lightText);
    end.dil = language;
    // The same two fields serve both layouts: seat 0 and seat 1 here, match and total points
    // below. galibiyetler is set only for two players.
    if (IkiOyuncuModu::bomba) {
        // Two players: each seat's points, in its colour.
        end.macPuani = scoreRow("MacPuani", card, 150, text(language, koltukYazisi("name", 0)), koltukRengi[0]);
        end.toplamPuan = scoreRow("ToplamPuan", card, 212, text(language, koltukYazisi("name", 1)), koltukRengi[1]);
        end.galibiyetler = textWidget("MacSonuGalibiyetler", card, placed({0.5f, 0}, {0, 278}, {560, 48}), "", 30,
                                      palette::cream);
    } else {
        end.macPuani = scoreRow("MacPuani", card, 150, text(language, "bomb.card.match"));
        end.toplamPuan = scoreRow("ToplamPuan", card, 212, text(language, "bomb.card.total"));
    }

    // The button keeps this pointer after the function has returned, so match must outlive the
    // card.
    YeniOyunPcScripti* m = &match;
    captionButton("MacSonuTekrar", card, placed({0.5f, 1}, {1, 1}, {-12, -28}, {268, 96}), palette::replay,
                  "MacSonuTekrarText", text(language, "bomb.card.again"), 34, [m] { m->TekrarOynaButon(0); },
                  palette::darkText);
    captionButton("MacSonuMenu", card, placed({0.5f, 1}, {0, 1}, {12, -28}, {268, 96}), palette::cream,
                  "MacSonuMenuText", text(language, "bomb.card.menu"), 34, [] { loadScene(menuScene); }, palette::darkText);
    // The card is a child of the scrim, so this one switch, also reachable through end.kart, hides
    // or shows both.
    setActive(scrim, false);
    end.kart = scrim;

    end.BildirimText = match.BildirimText;
    end.dinamit = match.dinamit1;
    end.bomba = match.silindir;
    end.bombaGovdesi = {findObject("Fitil")};
    // The sound sits on an object outside the scrim, so hiding the card does not switch it off.
    end.kapanisSes = createObject("kapanisSes");
    addSoundSource(end.kapanisSes, lib.matchEnd, 0.8f);

    end.kamera = camera;
    end.kuleAyagi = towerFoot;
}

}  // namespace bt::scenes
