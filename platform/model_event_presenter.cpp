#include "model_event_presenter.h"

#include <QApplication>

#include "dialogs.h"

TModelEventPresenter::TModelEventPresenter(TDialogs& dialogs, QWidget* owner)
    : previous_(SetModelEventHook([&dialogs, owner](ModelEvent event) {
        switch (event) {
          case ModelEvent::kBeep: QApplication::beep(); break;
          case ModelEvent::kNullColumn:
            dialogs.Ask(owner, {QStringLiteral("About to crash"), QStringLiteral("Null column"), TButtons::kOk,
                                TMessageIcon::kError});
            break;
          case ModelEvent::kTextTableFull: QApplication::beep(); break;
        }
      })) {}

TModelEventPresenter::~TModelEventPresenter() { SetModelEventHook(std::move(previous_)); }
