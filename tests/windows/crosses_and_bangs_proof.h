#pragma once

#include <QByteArray>

// Step 0 the start, steps 1-3 made by rules, step 4 typed by hand.
inline const QByteArray kCrossesAndBangs =
    "5\n"
    "1,(0,1),0,2,0\n\nx.x\n"
    "0,(0,2),1,2,16\nB4.  x.x = --.--\n--.--\n"
    "1,(1,2),0,1,5\nA1.  col.id.col = col.col\n--\n"
    "1,(0,0),-1,0,40\nr0.  T = !-T\n-!-.-_--.-)-\n"
    "1,(0,0),-1,0,1\nthe bang box of a plain wire is a wire (by hand)\n--\n";
