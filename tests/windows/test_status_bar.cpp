// The status bar, the tool bar and the window's remembered layout: what the
// editor tells of the shown step, its zoom and the check of the proof, why
// a click or a key did nothing, and where the window stood when it closed.
#include <QApplication>
#include <QDockWidget>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "tests/windows/crosses_and_bangs_proof.h"
#include "tests/windows/editor_fixture.h"
#include "tests/windows/proof_text.h"
#include "platform/settings.h"

namespace {


// Drives the editor through keys, clicks and step changes and reads back the status bar's message,
// step, zoom and check result, then the tool bar and the layout kept in the settings. The proof is
// checked on a worker, so a test waits with Checked before it reads CheckStatus. Tests about a
// later start use PlainWindow, which has no sizing from the fixture and so shows what the settings
// lead to. The settings outlive a window, so TearDown puts back what these tests change.
class StatusBarTest : public EditorTest {
 protected:
  void TearDown() override {
    // The base goes first, because a window stores its layout as it closes and would overwrite the
    // reset if it closed afterwards.
    EditorTest::TearDown();
    Settings::SetToolBarShown(true);
    Settings::SetWindowLayout({}, {});
  }

  QString Message() { return Editor().statusBar()->currentMessage(); }
  QString StatusText(const char* name) {
    auto* label = Editor().findChild<QLabel*>(QString::fromLatin1(name));
    // A missing label gives a text that no test expects, so the comparison fails with a readable
    // value and no null pointer is followed.
    return label ? label->text() : QStringLiteral("(none)");
  }
  QPushButton* CheckStatus() { return Editor().findChild<QPushButton*>(QStringLiteral("CheckStatus")); }
  QToolBar* ToolBar() { return Editor().findChild<QToolBar*>(QStringLiteral("ToolBar")); }
  // Lets the worker's check reach the window.
  bool Checked() {
    // Waiting runs the event loop, which the worker's result needs to arrive; after 20 seconds the
    // answer is false.
    return QTest::qWaitFor([this] { return !CheckStatus()->text().endsWith(QStringLiteral("checking...")); }, 20000);
  }
  // A window of its own, shown as the program shows it, without the
  // fixture's sizing.
  std::unique_ptr<TSingleForm> PlainWindow() {
    auto window = std::make_unique<TSingleForm>(TEditorServices{dialogs, shell, {}}, QStringList{});
    window->show();
    // An EXPECT, since a gtest ASSERT returns without a value and cannot stand in a function that
    // returns one.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    return window;
  }
};

}  // namespace

TEST_F(StatusBarTest, TypingIntoAStepThatTakesNoTypingSaysWhy) {
  struct Case {
    int step;
    QString message;  // none where the step takes typing
  };
  // Step 2 is itself made by a rule, step 0 has a rule step built on it, and step 4 is hand-made
  // and last, so only there does the Backspace change the term.
  const Case cases[] = {
      {2, QStringLiteral("This step's term is made by its rule; only hand-made steps can be typed")},
      {0, QStringLiteral("A rule was applied to this term in the next step; it can no longer be typed")},
      {4, QString()},
  };
  Start({WriteFile("proof.eq", kCrossesAndBangs)});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    Editor().GoToStep(c.step);
    // Cleared so that a message can only come from this round's keys.
    Editor().statusBar()->clearMessage();
    const QString before = Term(c.step);
    Ed()->setFocus();
    QTest::keyClick(Ed(), Qt::Key_End);
    QTest::keyClick(Ed(), Qt::Key_Backspace);
    EXPECT_EQ(Message(), c.message);
    if (c.message.isEmpty())
      EXPECT_NE(Term(c.step), before);
    else
      EXPECT_EQ(Term(c.step), before);
  }
}

TEST_F(StatusBarTest, KeysThatChangeNoTextSayNothing) {
  Start({WriteFile("proof.eq", kCrossesAndBangs)});
  Editor().GoToStep(2);
  Ed()->setFocus();
  QTest::keyClick(Ed(), Qt::Key_Right);
  // Moving and selecting change no text, so they stay silent even at step 2, where Backspace gives
  // a message.
  QTest::keyClick(Ed(), Qt::Key_Home, Qt::ShiftModifier);
  EXPECT_EQ(Message(), QString());
}

TEST_F(StatusBarTest, ARightClickAtAnEarlierStepSaysRulesApplyAtTheLastStep) {
  Start({WriteFile("proof.eq", kCrossesAndBangs)});
  Editor().GoToStep(1);
  RightClick(CellPoint(0, 0));
  EXPECT_EQ(Message(), QStringLiteral("Rules apply at the last step"));
  EXPECT_FALSE(PopMen()->isVisible());

  Editor().statusBar()->clearMessage();
  Editor().GoToStep(4);
  Press(Qt::LeftButton, CellPoint(0, 0));
  RightClick(CellPoint(0, 0));
  EXPECT_EQ(Message(), QString());
}

TEST_F(StatusBarTest, ShowsTheShownStepAndTheLastOne) {
  Start({WriteFile("proof.eq", kCrossesAndBangs)});
  // Steps count from 0, so five steps have 4 as their last.
  EXPECT_EQ(StatusText("StepStatus"), QStringLiteral("Step 0, last 4"));
  Editor().GoToStep(3);
  EXPECT_EQ(StatusText("StepStatus"), QStringLiteral("Step 3, last 4"));
  Editor().NewDocument();
  EXPECT_EQ(StatusText("StepStatus"), QStringLiteral("Step 0, last 0"));
}

TEST_F(StatusBarTest, ShowsTheZoomInPercentAsItChanges) {
  Start({WriteFile("proof.eq", kCrossesAndBangs)});
  QApplication::processEvents();
  const QString fitted = StatusText("ZoomStatus");
  EXPECT_TRUE(fitted.endsWith(u'%')) << fitted.toStdString();
  Action("ViewZoomIn")->trigger();
  QTest::qWait(50);
  const QString larger = StatusText("ZoomStatus");
  // Eight pixels a unit are 100%, so 10 pixels show as 125%.
  EXPECT_EQ(larger, QStringLiteral("%1%").arg(Editor().View().PixelsPerUnit() * 100 / 8));
  // The percent sign is cut off first, as toInt gives 0 for a text that is not all number.
  EXPECT_GT(larger.chopped(1).toInt(), fitted.chopped(1).toInt());
}

TEST_F(StatusBarTest, AWideTermFittedShowsTheFractionOfItsZoom) {
  const struct {
    int columns;
    QString zoom;
  } cases[] = {{1000, QStringLiteral("%")}, {10000, QStringLiteral("<1%")}};
  for (const auto& c : cases) {
    // One wire, and then columns - 1 times another, gives exactly the wanted number of columns.
    QByteArray term = "-";
    for (int i = 1; i < c.columns; ++i) term += ".-";
    Start({WriteFile("wide.eq", "1\r\n1,(0,0),-1,0,0\r\n\r\n" + term + "\r\n")});
    QApplication::processEvents();
    ASSERT_GT(Editor().View().DrawnPixelsPerUnit(), 0) << c.columns;
    // Below one pixel a unit the zoom is under 12.5%, and below 0.08 pixels it is under 1%, which
    // is shown as <1% and not as 0%.
    ASSERT_LT(Editor().View().DrawnPixelsPerUnit(), 1) << c.columns;
    const QString shown = StatusText("ZoomStatus");
    EXPECT_TRUE(shown.endsWith(c.zoom)) << c.columns << ": " << shown.toStdString();
    EXPECT_NE(shown, QStringLiteral("0%")) << c.columns;
  }
}

TEST_F(StatusBarTest, SaysAllHoldWhenEveryStepHolds) {
  Start({WriteFile("proof.eq", kCrossesAndBangs)});
  ASSERT_TRUE(Checked());
  EXPECT_EQ(CheckStatus()->text(), QStringLiteral("5 steps, all hold"));
  // The button leads to a failing step, and here there is none to go to.
  EXPECT_FALSE(CheckStatus()->isEnabled());
}

TEST_F(StatusBarTest, CountsOneStepInTheSingular) {
  struct Case {
    QByteArray text;
    QString status;
  };
  const Case cases[] = {
      {ProofText(1), QStringLiteral("1 step, all hold")},
      {ProofText(2), QStringLiteral("2 steps, all hold")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status.toStdString());
    Start({WriteFile("proof.eq", c.text)});
    ASSERT_TRUE(Checked());
    EXPECT_EQ(CheckStatus()->text(), c.status);
  }
}

TEST_F(StatusBarTest, NamesTheFirstFailingStepAndAClickGoesThere) {
  QByteArray broken = kCrossesAndBangs;
  // Step 2's term loses one of its two wires, so its rule no longer gives it, and step 3 no longer
  // follows from it; the status names only the earlier one.
  broken.replace("col.col\n--\n", "col.col\n-\n");  // steps 2 and 3 fail
  Start({WriteFile("broken.eq", broken)});
  ASSERT_TRUE(Checked());
  EXPECT_EQ(CheckStatus()->text(), QStringLiteral("step 2 fails"));
  ASSERT_TRUE(CheckStatus()->isEnabled());
  QTest::mouseClick(CheckStatus(), Qt::LeftButton);
  EXPECT_EQ(Editor().CurrentIndex(), 2);
  EXPECT_EQ(StepNum()->text(), QStringLiteral("2."));
}

TEST_F(StatusBarTest, TheToolBarRunsTheMenusOwnActions) {
  Start();
  ASSERT_NE(ToolBar(), nullptr);
  EXPECT_TRUE(ToolBar()->isVisible());
  QStringList names;
  for (QAction* action : ToolBar()->actions())
    if (!action->isSeparator()) names << action->objectName();
  EXPECT_EQ(names, (QStringList{"FileNew", "FileOpen", "FileSave", "EditUndo", "EditRedo", "ViewZoomIn", "ViewZoomOut",
                                "ViewFitWidth", "EditFindSteps", "FileExport"}));
  for (QAction* action : ToolBar()->actions()) {
    if (action->isSeparator()) continue;
    // It is the same action object, not a second one of that name, so enabling or triggering it in
    // one place holds for both.
    EXPECT_EQ(Action(action->objectName().toLatin1().constData()), action);
  }
}

TEST_F(StatusBarTest, TheUndoButtonKeepsItsWordWhileTheMenuNamesTheStep) {
  Start({WriteFile("p.eq", ProofText(1))});
  Press(Qt::LeftButton, CellPoint(0, 0));
  RightClick(CellPoint(0, 0));
  ChooseRule("Manual");
  ASSERT_EQ(Action("EditUndo")->text(), QStringLiteral("Undo Manual"));
  QWidget* button = ToolBar()->widgetForAction(Action("EditUndo"));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(qobject_cast<QToolButton*>(button)->text(), QStringLiteral("Undo"));
  // The tooltip does carry the step's name, without the menu's ampersand.
  EXPECT_EQ(button->toolTip(), Action("EditUndo")->text().remove(QLatin1Char('&')));
}

TEST_F(StatusBarTest, FindStepsOnTheToolBarIsOfferedOnlyAtTheLastStep) {
  Start({WriteFile("proof.eq", kCrossesAndBangs)});
  Editor().GoToStep(2);
  // No menu is opened here, so the change of step itself has to update the action.
  EXPECT_FALSE(Action("EditFindSteps")->isEnabled());
  Editor().GoToStep(4);
  EXPECT_TRUE(Action("EditFindSteps")->isEnabled());
}

TEST_F(StatusBarTest, TheToolBarIsHiddenFromTheViewMenuAndStaysHidden) {
  Start();
  Action("ViewToolBar")->trigger();
  EXPECT_FALSE(ToolBar()->isVisible());
  EXPECT_FALSE(Settings::ToolBarShown());
  // The second window can know of the hiding only from the settings.
  const auto again = PlainWindow();
  EXPECT_FALSE(again->findChild<QToolBar*>(QStringLiteral("ToolBar"))->isVisible());
  EXPECT_FALSE(again->findChild<QAction*>(QStringLiteral("ViewToolBar"))->isChecked());
}

TEST_F(StatusBarTest, AFirstStartFitsTheScreenAndTheStepList) {
  const auto window = PlainWindow();
  const QRect screen = window->screen()->availableGeometry();
  // The frame is measured, so that title bar and borders fit the screen too.
  EXPECT_LE(window->frameGeometry().width(), screen.width());
  EXPECT_LE(window->frameGeometry().height(), screen.height());
  const auto* list = window->findChild<QDockWidget*>(QStringLiteral("StepListDock"));
  ASSERT_TRUE(list->isVisible());
  EXPECT_GE(window->width(), list->width() + 345);  // the contents' narrowest, beside the list
}

TEST_F(StatusBarTest, TheWindowsSizeAndDocksAreRememberedAtClose) {
  {
    const auto window = PlainWindow();
    window->resize(700, 520);
    auto* list = window->findChild<QDockWidget*>(QStringLiteral("StepListDock"));
    window->addDockWidget(Qt::RightDockWidgetArea, list);
    QApplication::processEvents();
    // Closing is what stores the layout, so it has to happen inside this scope, before the next
    // window is built.
    ASSERT_TRUE(window->close());
  }
  const auto again = PlainWindow();
  EXPECT_EQ(again->size(), QSize(700, 520));
  auto* list = again->findChild<QDockWidget*>(QStringLiteral("StepListDock"));
  EXPECT_EQ(again->dockWidgetArea(list), Qt::RightDockWidgetArea);
}
