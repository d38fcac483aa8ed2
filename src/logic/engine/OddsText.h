#pragma once

#include "state/Games.h"

#include <QString>
#include <QStringList>

// The fixed odds texts of the fixed games. Nothing is computed: every figure is
// a text of the program, chosen for Pick 5 and Pick 6 by the variant code and
// for Keno by the number of spots.

struct OddsText {
    QString caption;  // the window's caption (the design caption when none is set)
    int widthTwips;   // inner size of the window
    int heightTwips;
    QStringList lines; // printed one under the other from the top-left corner;
                       // an empty string is an empty line
};

// The odds of a game. `selector` is the Pick5Game code (17..26) for Pick 5, the
// Pick6Game code (1..16) for Pick 6 and the spot count (1..10) for Keno; the
// other games ignore it. A code or count outside its range keeps the design
// caption (and Keno's design height) and leaves out the figure lines.
OddsText oddsText(Game game, int selector = 0);
