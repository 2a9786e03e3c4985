#pragma once

#include <memory>
#include <utility>
#include <vector>

// What finished searches still hold: every term they met. Freeing those
// one by one takes seconds after a long search, so a caller that wants its
// answer out first keeps them here and drops them afterwards, or lets the
// process end without freeing them.
class TSearchRemains {
 public:
  class THeld {
   public:
    virtual ~THeld() = default;
  };

  void Keep(std::unique_ptr<THeld> held) { held_.push_back(std::move(held)); }
  bool Empty() const { return held_.empty(); }
  void Free() { held_.clear(); }

 private:
  std::vector<std::unique_ptr<THeld>> held_;
};
