// How the window side shows what the model reports.
#include <gtest/gtest.h>

#include "model/grid.h"
#include "platform/model_event_presenter.h"
#include "tests/doubles/scripted_dialogs.h"
#include "model/text_table.h"

TEST(ModelEventPresenter, AMissingColumnIsShownAndTheHookRestoredAfterwards) {
  TScriptedDialogs dialogs;
  int before = 0;
  // Set before the presenter is made, so that the presenter has a hook to put back.
  const ModelEventHook previous = SetModelEventHook([&before](ModelEvent) { ++before; });
  {
    const TModelEventPresenter presenter(dialogs, nullptr);
    dialogs.answers.push_back(TAnswer::kOk);
    ReportModelEvent(ModelEvent::kNullColumn);
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].caption, "About to crash");
    EXPECT_EQ(dialogs.asked[0].text, "Null column");
    EXPECT_EQ(dialogs.asked[0].buttons, TButtons::kOk);
    {
      // While this lives, the same report must not reach the dialogs.
      const TQuietModelEvents quiet;
      ReportModelEvent(ModelEvent::kNullColumn);
    }
    EXPECT_EQ(dialogs.asked.size(), 1u);
  }
  ReportModelEvent(ModelEvent::kBeep);
  // Exactly one: the beep after the presenter's end arrived, and none of the reports during its
  // life did.
  EXPECT_EQ(before, 1);
  // The counting hook refers to a local variable and must not outlive this test.
  SetModelEventHook(previous);
}

TEST(ModelEventPresenter, AFullTextTableIsToldOnceNotPerLabel) {
  // The table is shared by all grids, so the test starts from an empty one and leaves an empty one
  // behind. The grids end with the inner block, before the table is freed.
  FreeTextTable();
  CreateTextTable();
  TScriptedDialogs dialogs;
  {
    const TModelEventPresenter presenter(dialogs, nullptr);
    dialogs.answers.push_back(TAnswer::kOk);
    std::string atoms;
    // 70,000 different labels are more than the table holds; many fail, and so does the one in the
    // second grid, yet only one message may come.
    for (int i = 0; i < 70000; ++i) atoms += ":L" + std::to_string(i) + ":";
    TGrid first;
    first.Parse(atoms);
    TGrid second;
    second.Parse(":one more:");
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].caption, "Too many labels");
    EXPECT_EQ(dialogs.asked[0].icon, TMessageIcon::kWarning);
  }
  FreeTextTable();
  CreateTextTable();
}
