// The Rules dock lists the lemmas of the library after the catalogue's
// rules, follows the library when it is read again, and opens a lemma's
// proof; lemma files that do not read are named in the status bar.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QFileInfo>
#include <QListView>
#include <QStatusBar>
#include <QTest>

#include "FMAIN/equation_list_model.h"
#include "FMAIN/filter_list.h"
#include "FMAIN/rules_dock.h"
#include "files/proof_file.h"
#include "platform/settings.h"
#include "rules/rule_catalogue.h"
#include "tests/lemma_fixtures.h"
#include "tests/windows/editor_fixture.h"
#include "tests/windows/lemma_editor_fixture.h"

using namespace lemma_fixtures;

namespace {

// Looks at the dock in a window whose proof lies beside a lemma file. The library is read while
// the window runs, so the tests ask for the lemmas through Lemmas(), which waits for the expected
// number. Rows up to the size of the catalogue are rules, and the lemmas come after them.
class RulesDockLemmasTest : public LemmaEditorTest {
 protected:
  TRulesDock& Dock() { return *Editor().findChild<TRulesDock*>(QStringLiteral("RulesDock")); }
  QLineEdit& Box() { return *Dock().List().FilterBox(); }
  // The entries after the catalogue's, once the library is read with that many.
  std::vector<const TEquationEntry*> Lemmas(int expected) {
    const int rules = static_cast<int>(CatalogueRules().size());
    // Waits up to 20 seconds while events are handled. If the number is not reached, the failure
    // is noted and the rows there are returned, so callers assert the size before they index.
    EXPECT_TRUE(QTest::qWaitFor([&] { return Dock().Entries().rowCount() == rules + expected; }, 20000))
        << Dock().Entries().rowCount() - rules;
    std::vector<const TEquationEntry*> lemmas;
    // These point at the dock's own entries, so a test asks anew after the library has changed.
    for (int row = rules; row < Dock().Entries().rowCount(); ++row) lemmas.push_back(Dock().Entries().EntryAt(row));
    return lemmas;
  }
  QStringList ShownNames() {
    QStringList names;
    for (const int row : Dock().List().ShownRows()) names << Dock().Entries().EntryAt(row)->name;
    return names;
  }
  void ShowDock() {
    Action("ViewRules")->trigger();
    QApplication::processEvents();
  }
};

// Lets two spellings of one path compare equal, as when the temporary folder is reached through a
// link. The file has to exist, since canonicalFilePath() gives an empty string otherwise.
QString Canonical(const QString& path) { return QFileInfo(path).canonicalFilePath(); }

}  // namespace

TEST_F(RulesDockLemmasTest, EveryLemmaFollowsTheRulesWithItsTitleNameAndSides) {
  StartBesideSlide();
  const std::vector<const TEquationEntry*> lemmas = Lemmas(1);
  ASSERT_EQ(lemmas.size(), 1u);
  const TEquationEntry& slide = *lemmas[0];
  EXPECT_EQ(slide.name, "slide.eq");
  EXPECT_EQ(slide.title, "Cross slides");
  // The sides are optional and have to be there before the next lines read them.
  ASSERT_TRUE(slide.sides);
  EXPECT_EQ(slide.sides->left.ToText(), kSlideFirst);
  EXPECT_EQ(slide.sides->right.ToText(), kSlideLast);
  EXPECT_EQ(Canonical(slide.file), Canonical(PathOf("slide.eq")));
  // The rules stand first, as they are.
  EXPECT_EQ(Dock().Entries().EntryAt(0)->name, QString::fromStdString(RuleName(CatalogueRules().front())));

  ShowDock();
  struct Case {
    const char* typed;
    QStringList names;
  };
  // In the last case "cross" comes from the title and "[g][f].x22" from a side, so the words may
  // match in different parts of one entry.
  const Case cases[] = {
      {"cross slides", {"slide.eq"}},  // the title
      {"slide.eq", {"slide.eq"}},      // the name
      {"cross [g][f].x22", {"slide.eq"}},  // a side with a word of the title
  };
  for (const Case& c : cases) {
    Box().clear();
    QTest::keyClicks(&Box(), QString::fromLatin1(c.typed));
    EXPECT_EQ(ShownNames(), c.names) << c.typed;
  }
}

TEST_F(RulesDockLemmasTest, TheListFollowsTheLibraryWhenItIsReadAgain) {
  StartBesideSlide();
  ASSERT_EQ(Lemmas(1).size(), 1u);
  ShowDock();
  // Matches nothing yet. The text stays in the box while the library grows, which is what shows
  // later that the filter is applied to the new rows.
  QTest::keyClicks(&Box(), QStringLiteral("library"));
  EXPECT_EQ(ShownNames(), QStringList{});

  // A folder of lemmas apart from the proof's (which holds its subfolders).
  const QTemporaryDir library;
  const QString other = library.filePath(QStringLiteral("other.eq"));
  QFile file(other);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // The part before the bar becomes the title, "In the library", and holds the word typed above.
  file.write(FileBytes(*SlideProof("In the library | parameters: f g")));
  // Closed before the folder is added, so that the whole file is on disk when the library is read.
  file.close();
  // The reply has to be waiting before the action asks for folders.
  dialogs.folderReplies.push_back({library.path()});
  Action("EditLemmaFolders")->trigger();
  const std::vector<const TEquationEntry*> lemmas = Lemmas(2);
  ASSERT_EQ(lemmas.size(), 2u);
  EXPECT_EQ(lemmas[0]->name, "slide.eq") << "the proof's own folder first";
  EXPECT_EQ(lemmas[1]->name, "other.eq");
  EXPECT_EQ(lemmas[1]->title, "In the library");
  EXPECT_EQ(ShownNames(), QStringList{"other.eq"}) << "what was typed still filters";

  // A proof in another folder has no slide.eq beside it.
  const QTemporaryDir elsewhere;
  const QString alone = elsewhere.filePath(QStringLiteral("alone.eq"));
  QFile aloneFile(alone);
  ASSERT_TRUE(aloneFile.open(QIODevice::WriteOnly));
  aloneFile.write(FileBytes(TProof()));
  aloneFile.close();
  // The new window still knows the added folder but has no slide.eq beside its proof, so one lemma
  // is left. Both temporary folders live until the end of the test, as their destructors delete
  // them.
  Start({alone});
  const std::vector<const TEquationEntry*> apart = Lemmas(1);
  ASSERT_EQ(apart.size(), 1u);
  EXPECT_EQ(apart[0]->name, "other.eq");
}

TEST_F(RulesDockLemmasTest, ChoosingALemmaOpensItsProofAfterAskingAboutUnsavedChanges) {
  TSingleForm& editor = StartBesideSlide();
  ASSERT_EQ(Lemmas(1).size(), 1u);
  // A hand-made step on the second and third column leaves an unsaved change for the question
  // below.
  Drag(CellPoint(1, 0), CellPoint(2, 0));
  RightClick(CellPoint(1, 0));
  ChooseRule("Manual");
  ASSERT_TRUE(editor.Modified());
  ShowDock();
  QTest::keyClicks(&Box(), QStringLiteral("cross slides"));
  ASSERT_EQ(ShownNames(), QStringList{"slide.eq"});

  dialogs.answers.push_back(TAnswer::kCancel);
  QTest::keyClick(&Box(), Qt::Key_Return);
  ASSERT_EQ(dialogs.asked.size(), 1u);
  EXPECT_EQ(dialogs.asked[0].caption, "Close file");
  // Cancel leaves the window on the proof it was started with.
  EXPECT_EQ(Canonical(editor.FileName()), Canonical(PathOf("proof.eq")));

  dialogs.answers.push_back(TAnswer::kNo);
  QListView& list = *Dock().List().List();
  // The filter left one row, the current one, and its middle is where the click goes.
  const QPoint row = list.visualRect(list.currentIndex()).center();
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, row);
  QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, row);
  EXPECT_EQ(dialogs.asked.size(), 2u);
  EXPECT_EQ(Canonical(editor.FileName()), Canonical(PathOf("slide.eq")));
  // The lemma's own two steps, its first and last term, replace the changed proof.
  EXPECT_EQ(editor.Proof().StepCount(), 2);
}

TEST_F(RulesDockLemmasTest, LemmaFilesThatDoNotReadAreNamedOnceInTheStatusBar) {
  struct Case {
    QStringList unreadable;
    QString message;
  };
  const Case cases[] = {
      {{"damaged.eq"}, "Lemma damaged.eq left out: "},
      {{"damaged.eq", "worse.eq"}, "Lemma damaged.eq left out: "},
  };
  for (const Case& c : cases) {
    // Written before the window starts, so the first reading of the library meets them. The second
    // case finds damaged.eq from the first one and writes it again.
    for (const QString& name : c.unreadable) WriteFile(name, "not a proof\r\n");
    TSingleForm& editor = StartBesideSlide();
    ASSERT_EQ(Lemmas(1).size(), 1u) << "the rest are listed";
    QString shown;
    // The condition also stores the message it tests, so the text seen at that moment is the one
    // checked, even if the bar is cleared afterwards.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !(shown = editor.statusBar()->currentMessage()).isEmpty(); }, 20000));
    EXPECT_TRUE(shown.startsWith(c.message)) << shown.toStdString();
    EXPECT_GT(shown.size(), c.message.size()) << "and why";
    // Compares two truth values: the ending has to be there with two unreadable files and missing
    // with one. The message names damaged.eq in both cases and counts the other.
    EXPECT_EQ(shown.endsWith(" (and 1 more)"), c.unreadable.size() == 2) << shown.toStdString();
    // Once: the rule menu reads the same library and says nothing more.
    editor.statusBar()->clearMessage();
    RightClick(CellPoint(1, 0));
    PopMen()->hide();
    QApplication::processEvents();
    EXPECT_TRUE(editor.statusBar()->currentMessage().isEmpty()) << editor.statusBar()->currentMessage().toStdString();
  }
}
