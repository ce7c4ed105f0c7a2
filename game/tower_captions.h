#pragma once
// The captions the tower scenes lay out in the first language (Turkish), written over in
// another: "tekrarbaslat", "bloklarihareketettir", "kamerayiyonlendir", "aciklama",
// "anladimbutonuText".
namespace bt {

void showTowerCaptions(int language);

}  // namespace bt
