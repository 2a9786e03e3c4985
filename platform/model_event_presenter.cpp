/*
 * Installs a hook that turns model events into beeps and message boxes, and puts the former hook
 * back on destruction. Since a presenter restores the hook it found, nested ones must go in the
 * reverse order of their making.
 */
#include "platform/model_event_presenter.h"

#include <QApplication>

#include "platform/dialogs.h"

// The hook keeps this, dialogs and owner by address, so the two arguments must outlive the
// presenter.
TModelEventPresenter::TModelEventPresenter(TDialogs& dialogs, QWidget* owner)
    : previous_(SetModelEventHook([this, &dialogs, owner](ModelEvent event) {
        switch (event) {
          case ModelEvent::kBeep: QApplication::beep(); break;
          case ModelEvent::kNullColumn:
            dialogs.Ask(owner, {QStringLiteral("About to crash"), QStringLiteral("Null column"), TButtons::kOk,
                                TMessageIcon::kError});
            break;
          case ModelEvent::kTextTableFull:
            // Once the table is full every new text is refused; one message
            // says so, a beep marks each later refusal.
            if (textTableFullShown_) {
              QApplication::beep();
              break;
            }
            // Set before the box opens, so a refusal during its modal loop only beeps.
            textTableFullShown_ = true;
            dialogs.Ask(owner, {QStringLiteral("Too many labels"),
                                QStringLiteral("At most 65535 different labels and annotations can be held; "
                                               "a new one was not kept."),
                                TButtons::kOk, TMessageIcon::kWarning});
            break;
        }
      })) {}

TModelEventPresenter::~TModelEventPresenter() { SetModelEventHook(std::move(previous_)); }
