#pragma once

#include "model/text_table.h"

// A text table of the test's own, fresh when the test starts and again when
// it ends, so that the texts of other tests neither count nor get reclaimed.
class TFreshTextTable {
 public:
  TFreshTextTable() { Renew(); }
  ~TFreshTextTable() { Renew(); }
  TFreshTextTable(const TFreshTextTable&) = delete;
  TFreshTextTable& operator=(const TFreshTextTable&) = delete;

 private:
  static void Renew() {
    FreeTextTable();
    CreateTextTable();
  }
};
