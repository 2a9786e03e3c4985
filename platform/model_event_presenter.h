#pragma once

#include "model/model_events.h"

class TDialogs;
class QWidget;

// Shows what the model reports: a beep for a region that leaves the grid,
// a message box for a missing column, one message when the text table is
// first full. Restores the previous hook when it goes.
class TModelEventPresenter {
 public:
  TModelEventPresenter(TDialogs& dialogs, QWidget* owner);
  ~TModelEventPresenter();
  TModelEventPresenter(const TModelEventPresenter&) = delete;
  TModelEventPresenter& operator=(const TModelEventPresenter&) = delete;

 private:
  ModelEventHook previous_;
  bool textTableFullShown_ = false;
};
