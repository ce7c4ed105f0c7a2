#pragma once
// The end of a classic match between two players on one phone: the player in whose turn
// the tower falls loses.
namespace bt {

// The seat (0 or 1) that pushed last. A recorded fall passes the turn at once, so until
// the turn sign has sunk with the next player's name the turn is still the pusher's.
int klasikOynayanKoltuk();

// The other seat has won: its name, in its colour, on the turn sign, its win counted, and
// both seats' wins so far on the result card.
void klasikKazananiYaz(int kazanan);

}  // namespace bt
