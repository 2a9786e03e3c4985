// Lemmas in the editor: the rule menu's lemma group, applying one both
// ways, the step list's marks, and Edit > Lemma Folders...
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QTest>

#include "FMAIN/step_list_model.h"
#include "files/proof_file.h"
#include "lemma/lemma_check.h"
#include "platform/settings.h"
#include "tests/cli/cli_run.h"
#include "tests/lemma_fixtures.h"
#include "tests/windows/editor_fixture.h"
#include "tests/windows/lemma_editor_fixture.h"

using namespace lemma_fixtures;

namespace {

using Kind = TStepMark::Kind;

class LemmaMenuTest : public LemmaEditorTest {
 protected:
  // Selects the cross and the two boxes, and opens the rule menu there.
  void SelectCrossAndBoxes() {
    // Needs a term with the cross in column 1 and the boxes in column 2, such as
    // "----.x22.[a][b].----". The drag covers columns 1 and 2, and the selection text gives 3 as
    // the end, one past the last.
    Drag(CellPoint(1, 0), CellPoint(2, 0));
    ASSERT_EQ(EdSel()->text(), "(0,1),1,3");
    RightClick(CellPoint(1, 0));
  }
  // Looked up anew at each call, because a test may start another editor, which has a list of its
  // own.
  QAbstractItemModel* StepList() { return Editor().findChild<QListView*>(QStringLiteral("StepList"))->model(); }
  QVariant Row(int row, int role) { return StepList()->data(StepList()->index(row, 0), role); }
  // The marks are not all there when a proof opens. This reads the rows again until none is
  // unknown, for at most 20 seconds. If the time runs out, the failure is recorded and the marks
  // as they stand are returned, so the caller's comparison shows which are missing.
  std::vector<Kind> KnownMarks() {
    std::vector<Kind> marks;
    // Events are handled between the tries, which is what lets results still on their way reach
    // the list.
    const bool known = QTest::qWaitFor([&] {
      marks.clear();
      for (int row = 0; row < StepList()->rowCount(); ++row)
        marks.push_back(static_cast<Kind>(Row(row, TStepListModel::kMarkRole).toInt()));
      return std::find(marks.begin(), marks.end(), Kind::kUnknown) == marks.end();
    }, 20000);
    EXPECT_TRUE(known);
    return marks;
  }
};

}  // namespace

TEST_F(LemmaMenuTest, TheLemmaGroupStandsAfterTheRulesAndBeforeManual) {
  StartBesideSlide();
  SelectCrossAndBoxes();
  const QStringList entries = RuleMenuEntries();
  const int lemma = static_cast<int>(entries.indexOf("Cross slides (slide.eq)"));
  // A missing entry gives -1. Stopping here keeps the start of the slice below from being negative
  // and prints the menu as it was.
  ASSERT_GE(lemma, 2) << entries.join(" | ").toStdString();
  // The slice runs to the end of the menu, so this also shows that nothing follows Manual.
  EXPECT_EQ(entries.mid(lemma - 2), (QStringList{"-", "-", "Cross slides (slide.eq)", "-", "Manual"}));
  EXPECT_EQ(entries.mid(0, lemma - 2).indexOf("Manual"), -1);
  PopMen()->hide();
}

TEST_F(LemmaMenuTest, ALemmaAppliedBothWaysSavesAndReopensWithTheSameMarks) {
  TSingleForm& editor = StartBesideSlide();
  SelectCrossAndBoxes();
  ChooseRule("Cross slides (slide.eq)");
  ASSERT_EQ(editor.Proof().StepCount(), 2);
  EXPECT_EQ(Term(1), "----.[b][a].x22.----");
  // Worked out from a freshly built lemma and not read from the editor, so the comparison below is
  // a real one.
  const std::string hash = LemmaNamed(*SlideProof(), "slide.eq").hash;
  EXPECT_EQ(editor.Proof().Step(1)->comment, "lemma slide.eq #" + hash);
  // Applying a lemma is stored as a manual step. What ties it to the lemma is the comment, with
  // the file's name and the hash.
  EXPECT_EQ(editor.Proof().Step(1)->rule, kManualRule);
  EXPECT_EQ(EdSel()->text(), "(0,2),1,3");  // the region it left, as a rule's
  // The caption leaves out the hash that the stored comment carries.
  EXPECT_EQ(Action("EditUndo")->text(), "Undo lemma slide.eq");
  // The region left is the lemma's last term: offered reversed.
  RightClick(CellPoint(1, 0));
  ChooseRule("Cross slides (slide.eq), reversed");
  ASSERT_EQ(editor.Proof().StepCount(), 3);
  // Going there and back gives the starting term again.
  EXPECT_EQ(Term(2), "----.x22.[a][b].----");
  EXPECT_EQ(KnownMarks(), (std::vector<Kind>{Kind::kStart, Kind::kLemma, Kind::kLemma}));
  EXPECT_EQ(Row(2, Qt::ToolTipRole).toString(), "Made by lemma slide.eq reversed, which holds");

  Action("FileSave")->trigger();
  // Reads the saved file with a checker of its own, so the verdict does not rest on anything the
  // editor remembers.
  TLemmaChecker checker({});
  const TCheckedFile checked = checker.CheckFile(PathOf("proof.eq").toStdString());
  EXPECT_TRUE(checked.check.Holds());
  // Steps count from 0. The start refers to no lemma, so only the two steps after it are listed.
  EXPECT_EQ(checked.check.referencedSteps, (std::vector<std::int32_t>{1, 2}));

  // Nothing is carried over from the first editor: the marks must come out the same from the file
  // alone.
  Start({PathOf("proof.eq")});
  EXPECT_EQ(KnownMarks(), (std::vector<Kind>{Kind::kStart, Kind::kLemma, Kind::kLemma}));
}

TEST_F(LemmaMenuTest, AStepWhoseLemmaChangedGetsACrossWithTheReason) {
  StartBesideSlide();
  SelectCrossAndBoxes();
  ChooseRule("Cross slides (slide.eq)");
  // The proof has to be on disk with the old lemma's hash before slide.eq is replaced.
  Action("FileSave")->trigger();
  auto edited = SlideProof();
  TRegion region{0, 1, 0, 1};
  // A lemma states that its first term equals its last, so one more step changes the statement
  // even though the steps before it are untouched.
  AppendRuleStep(*edited, kManualRule, region);
  // Puts the new last term in place of the one the appended step got.
  edited->LastStep()->grid->Parse("[f][g].x22");
  WriteFile("slide.eq", FileBytes(*edited));
  // Opens the saved proof again, now beside the changed lemma.
  Start({PathOf("proof.eq")});
  EXPECT_EQ(KnownMarks(), (std::vector<Kind>{Kind::kStart, Kind::kFails}));
  EXPECT_EQ(Row(1, Qt::ToolTipRole).toString(),
            "lemma slide.eq has changed since this step was made: it now states x22.[f][g] = [f][g].x22");
}

TEST_F(LemmaMenuTest, ManyLemmasMakeASubmenuThatFiltersAsTheUserTypes) {
  // Writes slide00.eq to slide13.eq. File names are padded to two digits and titles are not, so
  // number 1 is "Slide 1 (slide01.eq)".
  for (int i = 0; i < 14; ++i)
    WriteFile(QStringLiteral("slide%1.eq").arg(i, 2, 10, QLatin1Char('0')),
              FileBytes(*SlideProof(QStringLiteral("Slide %1 | parameters: f g").arg(i).toStdString())));
  TProof proof;
  proof.Step(0)->grid->Parse("----.x22.[a][b].----");
  TSingleForm& editor = Start({WriteFile("proof.eq", FileBytes(proof))});
  SelectCrossAndBoxes();
  QMenu* lemmas = PopMen()->findChild<QMenu*>(QStringLiteral("LemmaMenu"));
  ASSERT_TRUE(lemmas);
  QLineEdit* filter = lemmas->findChild<QLineEdit*>(QStringLiteral("LemmaFilter"));
  ASSERT_TRUE(filter);
  // Collects only entries that are visible and have a text, which leaves out those that are not
  // lemmas.
  const auto shown = [&] {
    QStringList captions;
    for (const QAction* entry : lemmas->actions())
      if (entry->isVisible() && !entry->text().isEmpty()) captions << entry->text();
    return captions;
  };
  EXPECT_EQ(shown().size(), 14);
  // Matching ignores case and goes by part of the caption: 1 and 10 to 13 remain. The blank
  // matters, since it is found in the titles but not in file names such as slide10.eq.
  QTest::keyClicks(filter, "slide 1");
  EXPECT_EQ(shown(), (QStringList{"Slide 1 (slide01.eq)", "Slide 10 (slide10.eq)", "Slide 11 (slide11.eq)",
                                  "Slide 12 (slide12.eq)", "Slide 13 (slide13.eq)"}));
  PopMen()->hide();
  for (QAction* entry : lemmas->actions())
    if (entry->text() == "Slide 12 (slide12.eq)") entry->trigger();
  ASSERT_EQ(editor.Proof().StepCount(), 2);
  // Looks only at position 0, so it tests how the comment begins and leaves the hash open.
  EXPECT_EQ(editor.Proof().Step(1)->comment.rfind("lemma slide12.eq #", 0), 0u);
}

TEST_F(LemmaMenuTest, LemmaFoldersAreASettingAndTheirLemmasAreOffered) {
  QDir(Folder()).mkpath("library");
  WriteFile("library/slide.eq", FileBytes(*SlideProof("In the library | parameters: f g")));
  TProof proof;
  proof.Step(0)->grid->Parse("----.x22.[a][b].----");
  // No lemma folder is set yet, and lemmas in a folder below the proof's are not picked up by
  // themselves.
  Start({WriteFile("proof.eq", FileBytes(proof))});
  SelectCrossAndBoxes();
  EXPECT_EQ(RuleMenuEntries().indexOf("In the library (slide.eq)"), -1);
  PopMen()->hide();
  // The reply has to be queued before the command opens the dialog that takes it.
  dialogs.folderReplies.push_back({PathOf("library")});
  Action("EditLemmaFolders")->trigger();
  // The dialog came up once and began with an empty list.
  EXPECT_EQ(dialogs.foldersShown, std::vector<QStringList>{QStringList{}});
  EXPECT_EQ(Settings::LemmaFolders(), QStringList{PathOf("library")});
  // The same editor offers the lemma now, without being started again.
  SelectCrossAndBoxes();
  EXPECT_NE(RuleMenuEntries().indexOf("In the library (slide.eq)"), -1);
  PopMen()->hide();
  // The next editor starts with the setting.
  Start({PathOf("proof.eq")});
  SelectCrossAndBoxes();
  EXPECT_NE(RuleMenuEntries().indexOf("In the library (slide.eq)"), -1);
  PopMen()->hide();
}

TEST_F(LemmaMenuTest, AProofMadeHereChecksInTheBatchFrontEndAndFailsWhenItsLemmaDoes) {
  StartBesideSlide();
  SelectCrossAndBoxes();
  ChooseRule("Cross slides (slide.eq)");
  RightClick(CellPoint(1, 0));
  ChooseRule("Cross slides (slide.eq), reversed");
  Action("FileSave")->trigger();
  const std::string proof = PathOf("proof.eq").toStdString();

  const CliRun clean = RunCli({"check", proof});
  EXPECT_EQ(clean.code, 0) << clean.out << clean.err;
  // The start is counted among the three steps but has no line of its own; the two lines are for
  // the steps that use the lemma.
  EXPECT_EQ(clean.out, proof + ":1: lemma slide.eq\n" + proof + ":2: lemma slide.eq reversed\n" + proof +
                           ": 3 steps, 2 rule steps, 0 hand-made, 0 failing\n");
  const CliRun axioms = RunCli({"axioms", proof});
  EXPECT_EQ(axioms.code, 0) << axioms.err;
  // Both steps here were made by the lemma, so B3 comes from the lemma's own proof: the listing
  // goes through a lemma to the rules under it.
  EXPECT_EQ(axioms.out, "(Lemmas)\nslide.eq\n\nB3.  x.ST = TS.x\n");

  // The lemma edited, removed, using itself, and in a cycle with another.
  auto edited = SlideProof();
  TRegion region{0, 1, 0, 1};
  AppendRuleStep(*edited, kManualRule, region);
  edited->LastStep()->grid->Parse("[f][g].x22");
  // A proof with a step made by slide.eq. Written to disk under that same name, it becomes a lemma
  // that rests on itself.
  auto itself = ProofUsing(LemmaNamed(*SlideProof(), "slide.eq"), kSlideFirst, kWholeSlideFirst);
  // Given the title and parameters of the real lemma, so that it can stand in for it.
  itself->Step(0)->comment = "Cross slides | parameters: f g";
  auto other = ProofUsing(LemmaNamed(*SlideProof(), "slide.eq"), kSlideFirst, kWholeSlideFirst);
  other->Step(0)->comment = "The other | parameters: f g";
  // Uses other.eq, which in turn uses slide.eq. Saved as slide.eq, it closes a circle of two
  // files.
  auto throughOther = ProofUsing(LemmaNamed(*other, "other.eq"), kSlideFirst, kWholeSlideFirst);
  throughOther->Step(0)->comment = "Cross slides | parameters: f g";
  struct Case {
    const char* what;
    const TProof* slide;  // none: removed
    // In the cases below, a lemma that now states something else gives 1, and one that is missing
    // or part of a cycle gives 2.
    int code;
    std::string reason;
  };
  const Case cases[] = {
      {"edited", edited.get(), 1,
       "lemma slide.eq has changed since this step was made: it now states x22.[f][g] = [f][g].x22"},
      {"removed", nullptr, 2, "lemma slide.eq is not in the proof's folder or the lemma folders"},
      {"using itself", itself.get(), 2, "is part of a cycle: slide.eq -> slide.eq"},
      {"in a cycle of two", throughOther.get(), 2, "is part of a cycle: slide.eq -> other.eq -> slide.eq"},
  };
  // Present in every case, but only the last one refers to it.
  WriteFile("other.eq", FileBytes(*other));
  for (const Case& c : cases) {
    // Starts each case without the lemma, so the removed case finds none and the others find just
    // the one written next.
    QFile::remove(PathOf("slide.eq"));
    if (c.slide) WriteFile("slide.eq", FileBytes(*c.slide));
    const CliRun run = RunCli({"check", proof});
    EXPECT_EQ(run.code, c.code) << c.what << "\n" << run.out << run.err;
    // Searched for as a part of the output, because the report puts the file and the step before
    // the reason.
    EXPECT_NE(run.out.find(c.reason), std::string::npos) << c.what << "\n" << run.out;
    // The step list says the same.
    Start({PathOf("proof.eq")});
    // Both steps rest on the same lemma, so the forward and the reversed one fail together.
    EXPECT_EQ(KnownMarks(), (std::vector<Kind>{Kind::kStart, Kind::kFails, Kind::kFails})) << c.what;
    EXPECT_NE(Row(1, Qt::ToolTipRole).toString().indexOf(QString::fromStdString(c.reason)), -1)
        << c.what << ": " << Row(1, Qt::ToolTipRole).toString().toStdString();
  }
}

TEST_F(LemmaMenuTest, ExportWritesTheTitleOfALemmaFoundInTheLemmaFolders) {
  QDir(Folder()).mkpath("library");
  const auto slide = SlideProof("In the library | parameters: f g");
  WriteFile("library/slide.eq", FileBytes(*slide));
  // Stored directly, without the dialog, and before the editor starts, which reads it then.
  Settings::SetLemmaFolders({PathOf("library")});
  // The same cells the menu tests select as (0,1),1,3. Here the columns come first and the edges
  // after them.
  const auto use = ProofUsing(LemmaNamed(*slide, "slide.eq"), "----.x22.[a][b].----", {1, 3, 0, 1});
  // Checked because the proof is dereferenced in the next line.
  ASSERT_TRUE(use);
  Start({WriteFile("proof.eq", FileBytes(*use))});
  // Export asks for a file name and for its choices, so both replies are queued before the command
  // runs.
  dialogs.saveReplies.push_back(PathOf("proof.tex"));
  // Changes one choice and leaves the others as the dialog offered them.
  dialogs.exportReplies.push_back([](TExportRequest& choices) { choices.fragment = true; });
  Action("FileExport")->trigger();
  QFile file(PathOf("proof.tex"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray tex = file.readAll();
  // The word comes from the lemma's title, "In the library", and so shows that the title was
  // looked up in the lemma folder.
  EXPECT_TRUE(tex.contains("library")) << tex.toStdString();
  EXPECT_FALSE(tex.contains("slide.eq")) << "the stored comment stands where the title should";
}
