// The step list beside the drawing: every step with its rule and mark, the
// failing step's reason, choosing a step, and following the window.
#include <QApplication>
#include <QDockWidget>
#include <QListView>
#include <QStyledItemDelegate>
#include <QTest>

#include "tests/windows/crosses_and_bangs_proof.h"
#include "FMAIN/step_list_model.h"
#include "tests/windows/editor_fixture.h"
#include "platform/settings.h"

namespace {

using Kind = TStepMark::Kind;


// Reads the step list through its model and view while steps are chosen, typed, added and undone.
// It goes both ways: a click on a row moves the window, and the navigator, the keys and edits move
// the list. Marks are worked out on a worker, so a test waits with MarksKnown before it reads
// them. Two tests use proofs of over a thousand steps, to see that marking neither reads the terms
// that are not shown nor lays the rows out again.
class StepListTest : public EditorTest {
 protected:
  void TearDown() override {
    EditorTest::TearDown();
    // The choice is remembered between starts, so a test that hides the list would otherwise leave
    // it hidden for the next one.
    Settings::SetStepListShown(true);
  }

  QListView* List() { return Editor().findChild<QListView*>(QStringLiteral("StepList")); }
  QDockWidget* Dock() { return Editor().findChild<QDockWidget*>(QStringLiteral("StepListDock")); }
  QAbstractItemModel* Model() { return List()->model(); }
  int Rows() { return Model()->rowCount(); }
  QVariant Data(int row, int role) { return Model()->data(Model()->index(row, 0), role); }
  QString Caption(int row) { return Data(row, Qt::DisplayRole).toString(); }
  Kind MarkOf(int row) { return static_cast<Kind>(Data(row, TStepListModel::kMarkRole).toInt()); }
  int ListRow() { return List()->currentIndex().row(); }

  // Lets the worker's results reach the list.
  bool MarksKnown() {
    // Each try goes over all rows again, and an edit calls for new marks, so this is waited for
    // after every change. An empty list passes at once.
    return QTest::qWaitFor([this] {
      for (int row = 0; row < Rows(); ++row)
        if (MarkOf(row) == Kind::kUnknown) return false;
      return true;
    }, 20000);
  }

  std::vector<Kind> Marks() {
    std::vector<Kind> marks;
    for (int row = 0; row < Rows(); ++row) marks.push_back(MarkOf(row));
    return marks;
  }

  void ClickRow(int row) {
    // visualRect is in the viewport's coordinates, so the click goes to the viewport and not to
    // the list; the row has to be scrolled into view.
    const QRect rect = List()->visualRect(Model()->index(row, 0));
    QTest::mouseClick(List()->viewport(), Qt::LeftButton, {}, rect.center());
  }

  QImage RowPicture(int row) { return List()->viewport()->grab(List()->visualRect(Model()->index(row, 0))).toImage(); }
};

}  // namespace

TEST_F(StepListTest, ListsEveryStepWithItsRuleOrCommentAndMark) {
  Start({WriteFile("proof.eq", kCrossesAndBangs)});
  ASSERT_TRUE(Dock()->isVisible());
  ASSERT_EQ(Rows(), 5);
  EXPECT_EQ(Data(3, TStepListModel::kNumberRole).toString(), QStringLiteral("3."));
  EXPECT_EQ(Caption(1), QStringLiteral("B4.  x.x = --.--"));
  EXPECT_EQ(Caption(2), QStringLiteral("A1.  col.id.col = col.col"));
  EXPECT_EQ(Caption(3), QStringLiteral("r0.  T = !-T"));
  EXPECT_EQ(Caption(4), QStringLiteral("the bang box of a plain wire is a wire (by hand)"));
  ASSERT_TRUE(MarksKnown());
  // The first step has nothing before it to derive from and gets a mark of its own; the hand-made
  // one is told apart from the steps a rule gives.
  EXPECT_EQ(Marks(), (std::vector<Kind>{Kind::kStart, Kind::kDerives, Kind::kDerives, Kind::kDerives, Kind::kHandMade}));
  EXPECT_EQ(ListRow(), 0);
}

TEST_F(StepListTest, AFailingStepIsCrossedWithTheReasonAsItsTooltip) {
  QByteArray broken = kCrossesAndBangs;
  broken.replace("col.col\n--\n", "col.col\n-\n");
  Start({WriteFile("broken.eq", broken)});
  ASSERT_TRUE(MarksKnown());
  // Step 3 fails although its own lines are unchanged, because its rule now starts from the
  // shortened step 2. Step 4 is hand-made and its outer wires still match step 3's, so it keeps
  // its mark.
  EXPECT_EQ(Marks(), (std::vector<Kind>{Kind::kStart, Kind::kDerives, Kind::kFails, Kind::kFails, Kind::kHandMade}));
  EXPECT_EQ(Data(2, Qt::ToolTipRole).toString(), QStringLiteral("rule 5 \"A1.  col.id.col = col.col\" gives --, not -"));
  EXPECT_EQ(Data(4, Qt::ToolTipRole).toString(),
            QStringLiteral("Made by hand: the bang box of a plain wire is a wire (by hand)"));
}

TEST_F(StepListTest, ClickingAStepGoesThereAndTheNavigatorAgrees) {
  Start({WriteFile("proof.eq", kCrossesAndBangs)});
  ClickRow(3);
  EXPECT_EQ(Editor().CurrentIndex(), 3);
  EXPECT_EQ(StepNum()->text(), QStringLiteral("3."));
  EXPECT_EQ(Navigator()->value(), 3);
  EXPECT_EQ(Ed()->toPlainText(), QStringLiteral("-!-.-_--.-)-\nr0.  T = !-T"));
  ClickRow(1);
  EXPECT_EQ(Editor().CurrentIndex(), 1);
  EXPECT_EQ(Navigator()->value(), 1);
}

TEST_F(StepListTest, TheSelectedRowFollowsTheNavigatorAndTheStepKeys) {
  Start({WriteFile("proof.eq", kCrossesAndBangs)});
  Navigator()->triggerAction(QAbstractSlider::SliderToMaximum);
  EXPECT_EQ(Editor().CurrentIndex(), 4);
  EXPECT_EQ(ListRow(), 4);
  Panel()->setFocus();
  QTest::keyClick(Panel(), Qt::Key_Up);
  QTest::keyClick(Panel(), Qt::Key_Up);
  EXPECT_EQ(Editor().CurrentIndex(), 2);
  EXPECT_EQ(ListRow(), 2);
  EXPECT_EQ(List()->selectionModel()->selectedRows().size(), 1);
}

TEST_F(StepListTest, ARuleStepAndItsUndoComeAndGoInTheList) {
  Start();
  Press(Qt::LeftButton, CellPoint(0, 0));
  RightClick(CellPoint(0, 0));
  QString rule;
  // Takes the first real rule: the dash is a separator, and Manual makes a hand-made step, which
  // would not be marked kDerives.
  for (const QString& entry : RuleMenuEntries())
    if (entry != QStringLiteral("-") && entry != QStringLiteral("Manual")) {
      rule = entry;
      break;
    }
  ASSERT_FALSE(rule.isEmpty());
  ChooseRule(rule);
  ASSERT_EQ(Rows(), 2);
  EXPECT_EQ(Caption(1), rule);
  EXPECT_EQ(ListRow(), 1);
  ASSERT_TRUE(MarksKnown());
  EXPECT_EQ(MarkOf(1), Kind::kDerives);

  Action("EditUndo")->trigger();
  EXPECT_EQ(Rows(), 1);
  EXPECT_EQ(ListRow(), 0);
  EXPECT_EQ(Editor().CurrentIndex(), 0);
}

TEST_F(StepListTest, AHandMadeStepThatChangesTheWiresIsCrossedWithWhy) {
  Start({WriteFile("proof.eq", kCrossesAndBangs)});
  ASSERT_TRUE(MarksKnown());
  ClickRow(4);
  // The text is put in by program below, so whether a user could type here is checked on its own.
  ASSERT_FALSE(Ed()->isReadOnly());
  Ed()->selectAll();
  Ed()->insertPlainText(QStringLiteral("-\nby hand"));
  ASSERT_TRUE(MarksKnown());
  EXPECT_EQ(MarkOf(4), Kind::kFails);
  EXPECT_EQ(Data(4, Qt::ToolTipRole).toString(),
            QStringLiteral("the hand-made step's outer arity is 1 in, 1 out, the step before's 2 in, 2 out"));

  Ed()->selectAll();
  Ed()->insertPlainText(QStringLiteral("--.--.-\nby hand"));
  ASSERT_TRUE(MarksKnown());
  EXPECT_EQ(MarkOf(4), Kind::kFails);
  // Columns are counted from 1 here: the second, --, gives two wires and the third, -, takes one.
  // This reason is given although the outer wires differ from step 3's too.
  EXPECT_EQ(Data(4, Qt::ToolTipRole).toString(),
            QStringLiteral("the columns do not connect: column 2 gives 2 wires, column 3 takes 1"));

  Ed()->selectAll();
  Ed()->insertPlainText(QStringLiteral("x\nby hand"));
  ASSERT_TRUE(MarksKnown());
  // A crossing takes two wires and gives two, so the ends match and the step passes, though no
  // rule leads to it.
  EXPECT_EQ(MarkOf(4), Kind::kHandMade);
}

TEST_F(StepListTest, TypingATermOrCommentIsFollowedByItsRowAndTheMarksAfterIt) {
  Start({WriteFile("proof.eq", kCrossesAndBangs)});
  ASSERT_TRUE(MarksKnown());
  // Step 3 comes before a hand-made step, so its term can be typed.
  ClickRow(3);
  ASSERT_FALSE(Ed()->isReadOnly());
  // Taken after the click, so that the row is selected in both pictures and the highlight cannot
  // make them differ.
  const QImage before = RowPicture(3);
  Ed()->selectAll();
  Ed()->insertPlainText(QStringLiteral("x\nr0.  T = !-T"));
  ASSERT_TRUE(MarksKnown());
  EXPECT_EQ(MarkOf(3), Kind::kFails);
  EXPECT_EQ(MarkOf(2), Kind::kDerives);
  // Repainting comes later than the edit, so the picture is compared until it changes or 5 seconds
  // pass.
  EXPECT_TRUE(QTest::qWaitFor([&] { return RowPicture(3) != before; }, 5000)) << "the row still shows the old term";

  ClickRow(4);
  Ed()->selectAll();
  Ed()->insertPlainText(QStringLiteral("--\nby hand, again"));
  // The caption is right at once, while the tooltip below waits for the worker's new result.
  EXPECT_EQ(Caption(4), QStringLiteral("by hand, again"));
  ASSERT_TRUE(MarksKnown());
  EXPECT_EQ(Data(4, Qt::ToolTipRole).toString(), QStringLiteral("Made by hand: by hand, again"));
}

TEST_F(StepListTest, TheViewEntryHidesTheListAndIsRemembered) {
  Start();
  QAction* entry = Action("ViewStepList");
  ASSERT_TRUE(entry->isCheckable());
  EXPECT_EQ(entry->text(), QStringLiteral("Step &List"));
  EXPECT_TRUE(entry->isChecked());
  EXPECT_TRUE(Dock()->isVisible());
  entry->trigger();
  EXPECT_FALSE(entry->isChecked());
  EXPECT_FALSE(Dock()->isVisible());

  Start();
  EXPECT_FALSE(Action("ViewStepList")->isChecked());
  EXPECT_FALSE(Dock()->isVisible());
  Action("ViewStepList")->trigger();
  EXPECT_TRUE(Dock()->isVisible());
  Start();
  EXPECT_TRUE(Dock()->isVisible());
}

// Opening a long proof reads only the terms it shows: the marks of every
// step are made from the file's lines on the worker.
TEST_F(StepListTest, MarkingAnOpenedProofLeavesTheTermsNotShownInTheFile) {
  constexpr int kSteps = 2000;
  QByteArray text = QByteArray::number(kSteps) + "\r\n1,(0,1),0,2,0\r\n\r\n<.>.:f:\r\n";
  // Odd steps turn <.> into -.- by rule 49 and even ones turn it back by rule 50, so each step
  // derives from the one before, up to the last, 1999.
  for (int i = 1; i < kSteps; ++i)
    text += i % 2 ? "0,(0,1),0,2,49\r\nline.  <.> = -.-\r\n-.-.:f:\r\n" : "0,(0,1),0,2,50\r\nline.  -.- = <.>\r\n<.>.:f:\r\n";
  Start({WriteFile("long.eq", text)});
  ASSERT_EQ(Rows(), kSteps);
  ASSERT_TRUE(MarksKnown());
  EXPECT_EQ(MarkOf(kSteps - 1), Kind::kDerives);
  const TProof& proof = Editor().Proof();
  int read = 0;
  // Adds 1 for each step whose term is no longer pending. The count comes after the marks are
  // known, so terms read for their sake would show in it.
  for (int i = 0; i < kSteps; ++i) read += !proof.StoredStep(i).TermPending();
  EXPECT_LT(read, 100) << "only the steps on screen are read on the window's thread";
}

namespace {

// Paints nothing and says how often the list asked it for a row's size,
// which a list of rows of one height does only when it lays them out.
class TSizeCountingDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QSize sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const override {
    ++asked;
    return {100, 40};
  }
  void paint(QPainter*, const QStyleOptionViewItem&, const QModelIndex&) const override {}
  // Mutable because sizeHint is const and still has to count.
  mutable int asked = 0;
};

}  // namespace

// Marks that become known repaint their rows and leave the rows where they
// are: a long proof is not laid out again row by row for each batch.
TEST_F(StepListTest, MarksComingInLayNoRowOutAgain) {
  QByteArray text = "1200\r\n1,(0,1),0,2,0\r\n\r\n<.>\r\n";
  // Step 0 and the hand-made last step leave 1198 rule steps between them; step 1198 is even and
  // ends on <.>, which the last step repeats.
  for (int i = 1; i < 1199; ++i)
    text += i % 2 ? "0,(0,1),0,2,49\r\nline.  <.> = -.-\r\n-.-\r\n" : "0,(0,1),0,2,50\r\nline.  -.- = <.>\r\n<.>\r\n";
  text += "0,(0,1),0,2,1\r\nby hand\r\n<.>\r\n";
  Start({WriteFile("long.eq", text)});
  // A view does not own the delegate it is given, so the list is made its parent and deletes it.
  auto* counting = new TSizeCountingDelegate(List());
  List()->setItemDelegate(counting);
  QApplication::processEvents();
  ASSERT_TRUE(MarksKnown());
  QApplication::processEvents();
  // Shows that the counter works, without which the 0 at the end would prove nothing.
  ASSERT_GT(counting->asked, 0) << "a new delegate lays the rows out";

  // The last, hand-made step typed again: its row and mark change.
  Editor().GoToStep(1199);
  QApplication::processEvents();
  // Reset only after the move to the last step has been handled, so that what follows counts the
  // edit alone.
  counting->asked = 0;
  Ed()->selectAll();
  Ed()->insertPlainText(QStringLiteral("x\nby hand, again"));
  EXPECT_EQ(Caption(1199), QStringLiteral("by hand, again"));
  ASSERT_TRUE(MarksKnown());
  EXPECT_EQ(MarkOf(1199), Kind::kFails) << "its wires no longer meet those of the step before";
  // Gives a layout that was put off its chance to run before the count is read.
  QApplication::processEvents();
  EXPECT_EQ(counting->asked, 0);
}
