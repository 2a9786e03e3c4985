// Moving between steps with the step keys and the navigator, and what a
// shown step puts into the panel.
#include <QTest>

#include "tests/windows/editor_fixture.h"
#include "tests/windows/proof_text.h"

TEST_F(EditorTest, TheStepKeysMoveWhileTheDrawingHasTheFocus) {
  TSingleForm& editor = Start({WriteFile("p.eq", ProofText(5))});
  ASSERT_EQ(QApplication::focusWidget(), Panel());
  // The pairs form one run, so each index is the result of every key before it: from step 0 to 1,
  // 2, 3, then back to 2, 1, 0. The second Up at step 0 must stay there.
  const std::pair<Qt::Key, int> keys[] = {{Qt::Key_Down, 1}, {Qt::Key_PageDown, 2}, {Qt::Key_Down, 3},
                                          {Qt::Key_Up, 2},   {Qt::Key_PageUp, 1},   {Qt::Key_Up, 0},
                                          {Qt::Key_Up, 0}};
  for (const auto& [key, index] : keys) {
    QTest::keyClick(Panel(), key);
    EXPECT_EQ(editor.CurrentIndex(), index);
  }
  // The number label and the navigator have to follow the keys too, not just the index.
  EXPECT_EQ(StepNum()->text(), "0.");
  EXPECT_EQ(Navigator()->value(), 0);
}

TEST_F(EditorTest, TheStepKeysAreTheEditorsWhileItHasTheFocus) {
  TSingleForm& editor = Start({WriteFile("p.eq", ProofText(3))});
  // Step 2 is the last of three, so an Up that reached the step keys would show as index 1. A Down
  // would prove nothing here, since there is no step after it.
  editor.GoToStep(2);
  Ed()->setFocus();
  QTest::keyClick(Ed(), Qt::Key_Up);
  EXPECT_EQ(editor.CurrentIndex(), 2);
}

// One navigator command: a proof of so many steps, shown at index from, must be at index to
// afterwards. Indices count from 0, so the last one is steps - 1.
struct ScrollCase {
  int steps;
  int from;
  QAbstractSlider::SliderAction action;
  int to;
};

TEST_F(EditorTest, TheNavigatorsCommandsMoveToTheirSteps) {
  const ScrollCase cases[] = {
      {12, 0, QAbstractSlider::SliderToMaximum, 11},  // the last step, also past step 10
      {5, 0, QAbstractSlider::SliderToMaximum, 4},
      {5, 3, QAbstractSlider::SliderToMinimum, 0},
      {5, 3, QAbstractSlider::SliderSingleStepAdd, 4},
      {5, 4, QAbstractSlider::SliderSingleStepAdd, 4},
      {5, 3, QAbstractSlider::SliderPageStepSub, 2},
      {5, 3, QAbstractSlider::SliderPageStepAdd, 4},
      {5, 3, QAbstractSlider::SliderNoAction, 3},
  };
  for (const ScrollCase& c : cases) {
    // Each row gets a newly started editor on a rewritten p.eq, so no row depends on where the row
    // before it stopped.
    TSingleForm& editor = Start({WriteFile("p.eq", ProofText(c.steps))});
    editor.GoToStep(c.from);
    Navigator()->triggerAction(c.action);
    EXPECT_EQ(editor.CurrentIndex(), c.to) << c.steps << " " << c.from << " " << c.action;
    EXPECT_EQ(Navigator()->value(), c.to);
  }
}

TEST_F(EditorTest, TheEndOfAScrollActionNeverMoves) {
  TSingleForm& editor = Start({WriteFile("p.eq", ProofText(5))});
  editor.GoToStep(2);
  editor.Scroll(scEndScroll, 4);
  EXPECT_EQ(editor.CurrentIndex(), 2);
  // The same position 4 does move under this code, which shows that it was the end code, not the
  // position, that kept step 2 above.
  editor.Scroll(scThumbTrack, 4);
  EXPECT_EQ(editor.CurrentIndex(), 4);
  // 9 lies past the last index, 4, and must not take the proof beyond its end.
  editor.Scroll(scThumbPosition, 9);
  EXPECT_EQ(editor.CurrentIndex(), 4);
}

TEST_F(EditorTest, AProofOfOneStepHasADisabledNavigator) {
  TSingleForm& editor = Start({WriteFile("p.eq", ProofText(1))});
  EXPECT_TRUE(Navigator()->isVisible());
  EXPECT_FALSE(Navigator()->isEnabled());
  QTest::keyClick(Panel(), Qt::Key_Down);
  EXPECT_EQ(editor.CurrentIndex(), 0);
}

TEST_F(EditorTest, ShowingAStepSetsItsKeyWithoutAChange) {
  QByteArray text = ProofText(3);
  // The first field of a step's line is its key flag. Naming "step 1" in the pattern confines the
  // change to that step. QByteArray::replace does nothing without a match, so this pattern has to
  // follow the layout ProofText writes.
  text.replace("1,(0,1),0,1,1\r\nstep 1", "0,(0,1),0,1,1\r\nstep 1");
  TSingleForm& editor = Start({WriteFile("p.eq", text)});
  EXPECT_TRUE(Key()->isChecked());
  editor.GoToStep(1);
  EXPECT_FALSE(Key()->isChecked());
  // Moving to step 1 unchecked the box from code; that must not count as the user's change. The
  // click below does, and it has to reach the step itself.
  EXPECT_FALSE(editor.Modified());
  Key()->click();
  EXPECT_TRUE(editor.Proof().Step(1)->key);
  EXPECT_TRUE(editor.Modified());
}

TEST_F(EditorTest, TheEditorShowsTermAndCommentAndIsEditableByTheTable) {
  // Steps: 0 (start), 1 by hand, 2 by rule 3, 3 by hand, 4 by rule 3.
  QByteArray text = "5\r\n";
  // These numbers become the last field of each step's line. In this proof the step after a term
  // decides: terms 0 and 2 are followed by a step made by hand and can be typed in, 1 and 3 are
  // followed by a rule and are fixed. Term 4 has no successor and is fixed because a rule made it.
  const int rules[] = {0, 1, 3, 1, 3};
  for (int i = 0; i < 5; ++i)
    text += "1,(0,1),0,1," + QByteArray::number(rules[i]) + "\r\nc" + QByteArray::number(i) + "\r\n-.-\r\n";
  TSingleForm& editor = Start({WriteFile("p.eq", text)});
  const bool editable[] = {true, false, true, false, false};
  for (int i = 0; i < 5; ++i) {
    editor.GoToStep(i);
    // The file holds the comment before the term; the editor shows the term first and the comment
    // below it.
    EXPECT_EQ(Ed()->toPlainText(), "-.-\nc" + QString::number(i)) << i;
    EXPECT_EQ(Ed()->isReadOnly(), !editable[i]) << i;
  }
  // The last step, made by hand, and step 0 alone are editable too.
  Start({WriteFile("q.eq", ProofText(1))});
  EXPECT_FALSE(Ed()->isReadOnly());
  Start({WriteFile("r.eq", ProofText(2, 1))});
  Editor().GoToStep(1);
  EXPECT_FALSE(Ed()->isReadOnly());
}

// Beside the drawing's pan bar, the navigator must say that it moves between steps.
TEST_F(EditorTest, TheNavigatorIsCaptionedStepsAndSetApartFromThePanBar) {
  TSingleForm& editor = Start({WriteFile("p.eq", ProofText(5))});
  editor.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
  QScrollBar* navigator = Navigator();
  ASSERT_NE(navigator, nullptr);
  // Both rectangles are mapped into the window's coordinates, because positions relative to
  // different parents could not be compared.
  const QRect bar(navigator->mapTo(&editor, QPoint(0, 0)), navigator->size());

  const auto* caption = editor.findChild<QLabel*>(QStringLiteral("StepNavigatorCaption"));
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(caption->text(), "Steps");
  ASSERT_TRUE(caption->isVisible());
  const QRect label(caption->mapTo(&editor, QPoint(0, 0)), caption->size());
  // QRect::bottom() is top + height - 1: a caption 16 high at 0 ends at 15, and a bar starting at
  // 16 passes.
  EXPECT_LE(label.bottom(), bar.top()) << "the caption stands above the navigator";
  EXPECT_TRUE(label.left() <= bar.center().x() && bar.center().x() <= label.right())
      << "the caption is over the navigator";

  EXPECT_TRUE(navigator->toolTip().contains("previous or next step")) << navigator->toolTip().toStdString();
  EXPECT_EQ(caption->toolTip(), navigator->toolTip());

  // Zoomed in, the drawing shows its own vertical pan bar; it must not touch the navigator.
  const auto* panY = editor.findChild<QScrollBar*>(QStringLiteral("PanY"));
  ASSERT_NE(panY, nullptr);
  // The limit of 30 makes a pan bar that never appears fail the assertion below instead of looping
  // for ever.
  for (int i = 0; i < 30 && !panY->isVisible(); ++i) Action("ViewZoomIn")->trigger();
  ASSERT_TRUE(panY->isVisible());
  int panBars = 0;
  for (const QScrollBar* other : editor.findChildren<QScrollBar*>()) {
    if (other == navigator || other->orientation() != Qt::Vertical || !other->isVisible()) continue;
    const QRect pan(other->mapTo(&editor, QPoint(0, 0)), other->size());
    // Bars that share no row with the navigator cannot touch it from the side, so they are left
    // out.
    if (pan.bottom() < bar.top() || pan.top() > bar.bottom()) continue;
    ++panBars;
    // QRect::right() is the last column inside, so a difference of 3 leaves two free columns: 100
    // and 103 have 101 and 102 between them. A pan bar to the right of the navigator fails as
    // well.
    EXPECT_GE(bar.left() - pan.right(), 3) << other->objectName().toStdString();
  }
  // Without this the test would pass even if the loop had skipped every bar.
  EXPECT_GE(panBars, 1);
}
