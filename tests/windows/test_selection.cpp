// Mouse selection: presses, drags, Shift and the right button.
#include <QTest>

#include "tests/windows/editor_fixture.h"
#include "model/model_events.h"

// Opens one-step proofs, sends mouse events to the drawing, and compares what the selection box
// says with the region kept in the step. StartWith writes such a proof to a file and opens it with
// nothing selected, so a test that needs a selection makes one first. The box writes the wires
// first and then the column edges in rising order, while the region puts the edge where the drag
// began in front. The last test opens files whose stored region lies outside the term.
class SelectionTest : public EditorTest {
 protected:
  // A proof whose only step holds the term, with nothing selected.
  TSingleForm& StartWith(const QByteArray& term) {
    // The anchor edge -1 stands for no selection, the last 0 is the step's rule, and the empty
    // line is its comment.
    const QString path = WriteFile("term.eq", "1\r\n1,(0,0),-1,0,0\r\n\r\n" + term + "\r\n");
    return Start({path});
  }
};

TEST_F(SelectionTest, APressOnACellSelectsItAndStoresTheRegionInTheStep) {
  TSingleForm& editor = StartWith("<-.-[t].>-");
  Press(Qt::LeftButton, CellPoint(1, 1));
  EXPECT_EQ(EdSel()->text(), "(1,2),1,2");
  EXPECT_EQ(editor.Proof().Step(0)->region, (TRegion{1, 2, 1, 2}));
  EXPECT_FALSE(editor.Modified());  // a selection on the last step is no change
  EXPECT_EQ(QApplication::focusWidget(), Panel());
}

TEST_F(SelectionTest, ADragSelectsAcrossColumns) {
  TSingleForm& editor = StartWith("-.-");
  Drag(CellPoint(0, 0), CellPoint(1, 0));
  EXPECT_EQ(EdSel()->text(), "(0,1),0,2");
  EXPECT_EQ(editor.Proof().Step(0)->region, (TRegion{0, 2, 0, 1}));
}

TEST_F(SelectionTest, ADragLeftwardsAnchorsAtTheRightEdge) {
  TSingleForm& editor = StartWith("-.-");
  Drag(CellPoint(1, 0), CellPoint(0, 0));
  EXPECT_EQ(EdSel()->text(), "(0,1),0,2");
  // The anchor comes first, so a drag from column 1 back to column 0 stores 2 before 0, though the
  // box still reads 0,2.
  EXPECT_EQ(editor.Proof().Step(0)->region, (TRegion{2, 0, 0, 1}));
}

TEST_F(SelectionTest, ADragThatWouldCutACellKeepsTheLastTraceableSelection) {
  TSingleForm& editor = StartWith("<.--");
  // The upper wire after the fork, dragged onto the fork: the region's
  // edge would run through the fork's right side.
  Drag(CellPoint(1, 0), CellPoint(0, 0));
  // The press alone selected edges 1 to 2 of wire 0, and the refused move leaves exactly that.
  EXPECT_EQ(EdSel()->text(), "(0,1),1,2");
  EXPECT_EQ(editor.Proof().Step(0)->region, (TRegion{1, 2, 0, 1}));
}

TEST_F(SelectionTest, ADragDownTheAnchorColumnTakesTheCellsBetween) {
  StartWith("--.--");
  Drag(CellPoint(0, 0), CellPoint(0, 1));
  EXPECT_EQ(EdSel()->text(), "(0,2),0,1");
}

TEST_F(SelectionTest, APressOutsideEveryCellClearsTheSelection) {
  TSingleForm& editor = StartWith("-.-");
  Press(Qt::LeftButton, CellPoint(0, 0));
  Press(Qt::LeftButton, QPoint(1, 1));
  EXPECT_EQ(editor.CurrentSelection(), nullptr);
  EXPECT_EQ(EdSel()->text(), "");
  EXPECT_EQ(editor.Proof().Step(0)->region.anchorEdge, -1);
}

TEST_F(SelectionTest, ShiftExtendsFromTheAnchorWithoutStartingADrag) {
  StartWith("-.-.-");
  Press(Qt::LeftButton, CellPoint(0, 0));
  Press(Qt::LeftButton, CellPoint(2, 0), Qt::ShiftModifier);
  // The anchor stays at edge 0 and the far edge moves to the right side of column 2, which is edge
  // 3.
  EXPECT_EQ(EdSel()->text(), "(0,1),0,3");
  // No drag is going on: a move changes nothing.
  QTest::mouseMove(PaintBox(), CellPoint(1, 0));
  EXPECT_EQ(EdSel()->text(), "(0,1),0,3");
}

TEST_F(SelectionTest, ShiftWithoutASelectionSelectsOneCell) {
  StartWith("-.-.-");
  Press(Qt::LeftButton, CellPoint(1, 0), Qt::ShiftModifier);
  EXPECT_EQ(EdSel()->text(), "(0,1),1,2");
}

TEST_F(SelectionTest, ARightPressInsideTheSelectionKeepsIt) {
  StartWith("-.-.-");
  Drag(CellPoint(0, 0), CellPoint(2, 0));
  RightClick(CellPoint(1, 0));
  EXPECT_EQ(EdSel()->text(), "(0,1),0,3");
  EXPECT_TRUE(PopMen()->isVisible());
  PopMen()->hide();
}

TEST_F(SelectionTest, ARightPressOutsideTheSelectionSelectsThatCellAlone) {
  StartWith("-.-.-");
  Drag(CellPoint(0, 0), CellPoint(1, 0));
  RightClick(CellPoint(2, 0));
  EXPECT_EQ(EdSel()->text(), "(0,1),2,3");
  PopMen()->hide();
}

TEST_F(SelectionTest, ARightPressOutsideEveryCellShowsNoMenu) {
  TSingleForm& editor = StartWith("-.-");
  RightClick(QPoint(1, 1));
  EXPECT_EQ(editor.CurrentSelection(), nullptr);
  EXPECT_FALSE(PopMen()->isVisible());
}

TEST_F(SelectionTest, ARegionStoredInTheFileThatDoesNotFitShowsAsNothing) {
  int events = 0;
  // The hook counts model events through a reference to a local, so the earlier hook has to be put
  // back before the test returns.
  const ModelEventHook previous = SetModelEventHook([&events](ModelEvent) { ++events; });
  // Leftwards from an edge the term does not have, and cells it does not have.
  for (const char* region : {"(0,1),5,0", "(7,9),1,0", "(0,1),0,9"}) {
    // The term has two columns, so its edges run from 0 to 2, and its single wire gives the range
    // (0,1); each region breaks one of these limits.
    const QString path =
        WriteFile("stale.eq", QByteArray("1\r\n1,") + region + ",0\r\n\r\n-.-\r\n");
    TSingleForm& editor = Start({path});
    EXPECT_EQ(editor.CurrentSelection(), nullptr) << region;
    EXPECT_EQ(EdSel()->text(), "") << region;
  }
  SetModelEventHook(previous);
  EXPECT_EQ(events, 0);
  EXPECT_TRUE(dialogs.asked.empty());
}
