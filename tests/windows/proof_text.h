#pragma once

#include <QByteArray>

// The file text of a proof of n steps over the term "-.-": step 0 made by
// no rule, then steps made by the given rule, each with its number as the
// comment and the wire of column 0 selected.
inline QByteArray ProofText(int n, int rule = 1) {
  QByteArray text = QByteArray::number(n) + "\r\n";
  for (int i = 0; i < n; ++i)
    text += "1,(0,1),0,1," + QByteArray::number(i == 0 ? 0 : rule) + "\r\nstep " + QByteArray::number(i) +
            "\r\n-.-\r\n";
  return text;
}
