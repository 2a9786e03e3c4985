// File > New Proof from Selection: the selected block starts a new unnamed
// proof, after the question about unsaved changes.
#include <QDir>
#include <QFile>
#include <QStatusBar>

#include "tests/windows/editor_fixture.h"

class NewFromSelectionTest : public EditorTest {
 protected:
  // The File menu as the user opens it: its entries' states are brought up to date.
  void OpenFileMenu() {
    for (QObject* holder : Action("FileNewFromSelection")->associatedObjects())
      if (auto* menu = qobject_cast<QMenu*>(holder)) emit menu->aboutToShow();
  }

  // The starting term with its box selected on a hand-made step after it,
  // so that the proof has changed.
  TSingleForm& StartModifiedWithBoxSelected() {
    TSingleForm& editor = Start();
    Press(Qt::LeftButton, CellPoint(1, 1));
    RightClick(CellPoint(1, 1));
    ChooseRule("Manual");
    EXPECT_TRUE(editor.Modified());
    EXPECT_NE(editor.CurrentSelection(), nullptr);
    return editor;
  }
};

TEST_F(NewFromSelectionTest, TheSelectedBlockIsTheFirstTermOfANewUnnamedProof) {
  TSingleForm& editor = Start({WriteFile("proof.eq", "1\r\n1,(0,0),-1,0,0\r\n\r\n<-.-[t].>-\r\n")});
  Drag(CellPoint(0, 0), CellPoint(1, 1));
  ASSERT_EQ(EdSel()->text(), "(0,2),0,2");
  OpenFileMenu();
  EXPECT_TRUE(Action("FileNewFromSelection")->isEnabled());

  Action("FileNewFromSelection")->trigger();
  EXPECT_TRUE(dialogs.asked.empty()) << "nothing had changed";
  ASSERT_EQ(editor.Proof().StepCount(), 1);
  EXPECT_EQ(Term(0), "<-.-[t]");
  EXPECT_EQ(editor.CurrentIndex(), 0);
  EXPECT_EQ(editor.CurrentSelection(), nullptr);
  EXPECT_TRUE(editor.FileName().isEmpty());
  EXPECT_EQ(CaptionWithoutMark(editor), "Vantik - [Unnamed]");
  EXPECT_FALSE(editor.Modified());
  EXPECT_FALSE(Action("EditUndo")->isEnabled());
  // Saving it starts beside the proof it came from.
  const QString elsewhere = PathOf("elsewhere/");
  ASSERT_TRUE(QDir().mkpath(elsewhere));
  dialogs.saveReplies.push_back(elsewhere + "other.eq");
  ASSERT_TRUE(editor.SaveDocumentAs());
  Drag(CellPoint(0, 0), CellPoint(1, 1));
  Action("FileNewFromSelection")->trigger();
  dialogs.saveReplies.push_back(QString());
  EXPECT_FALSE(editor.SaveDocumentAs());
  ASSERT_EQ(dialogs.saveRequests.size(), 2u);
  EXPECT_EQ(dialogs.saveRequests[1].folder, elsewhere);
  // The new proof goes on as any other: rules apply to its term.
  Press(Qt::LeftButton, CellPoint(1, 1));
  RightClick(CellPoint(1, 1));
  ChooseRule("A1.  col = col.id");
  EXPECT_EQ(editor.Proof().StepCount(), 2);
}

TEST_F(NewFromSelectionTest, UnsavedChangesAreAskedAboutFirst) {
  struct Case {
    TAnswer answer;
    bool saveChosen;
    bool goesOn;
  };
  const Case cases[] = {
      {TAnswer::kCancel, false, false},
      {TAnswer::kNo, false, true},
      {TAnswer::kYes, true, true},
      {TAnswer::kYes, false, false},  // the Save As dialog cancelled
  };
  for (const Case& c : cases) {
    TSingleForm& editor = StartModifiedWithBoxSelected();
    dialogs.asked.clear();
    dialogs.answers.push_back(c.answer);
    const QString saveAs = PathOf("saved.eq");
    QFile::remove(saveAs);
    if (c.answer == TAnswer::kYes) dialogs.saveReplies.push_back(c.saveChosen ? saveAs : QString());

    Action("FileNewFromSelection")->trigger();
    ASSERT_EQ(dialogs.asked.size(), 1u);
    EXPECT_EQ(dialogs.asked[0].caption, "Close file");
    EXPECT_EQ(dialogs.asked[0].text, "Proof has changed. Do you want to save changes?");
    EXPECT_EQ(QFile::exists(saveAs), c.saveChosen);
    EXPECT_EQ(editor.Modified(), !c.goesOn);
    if (c.goesOn) {
      ASSERT_EQ(editor.Proof().StepCount(), 1);
      EXPECT_EQ(Term(0), "[t]");
      EXPECT_TRUE(editor.FileName().isEmpty());
    } else {
      EXPECT_EQ(editor.Proof().StepCount(), 2) << "the proof stays as it was";
      EXPECT_NE(editor.CurrentSelection(), nullptr);
    }
  }
}

TEST_F(NewFromSelectionTest, WithoutASelectionTheEntryIsDisabledAndDoesNothing) {
  TSingleForm& editor = Start({WriteFile("proof.eq", "1\r\n1,(0,0),-1,0,0\r\n\r\n-.-\r\n")});
  ASSERT_EQ(editor.CurrentSelection(), nullptr);
  OpenFileMenu();
  EXPECT_FALSE(Action("FileNewFromSelection")->isEnabled());

  // Reached by another way than the menu, it says why it did nothing.
  Action("FileNewFromSelection")->setEnabled(true);
  Action("FileNewFromSelection")->trigger();
  EXPECT_EQ(editor.FileName(), PathOf("proof.eq"));
  EXPECT_EQ(Term(0), "-.-");
  EXPECT_FALSE(editor.statusBar()->currentMessage().isEmpty());
}
