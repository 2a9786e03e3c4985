// View > Rules: the dock of every rule with both sides drawn, filtered by
// typing, and an equation with a file opened by choosing it.
#include <QLineEdit>
#include <algorithm>
#include <QListView>
#include <QTest>

#include "FMAIN/equation_list_model.h"
#include "FMAIN/filter_list.h"
#include "FMAIN/rules_dock.h"
#include "rules/rule_catalogue.h"
#include "tests/windows/editor_fixture.h"

// Works the rules dock through its filter box and its list, with the catalogue's rules or with
// entries put in by the test. What the list shows is read as row numbers, which are then looked up
// in the dock's entries. A window has to be started before the dock can be found, and the dock
// shown before it takes typing. Opening an entry is checked by the file and the proof that the
// window holds afterwards.
class RulesDockTest : public EditorTest {
 protected:
  TRulesDock& Dock() { return *Editor().findChild<TRulesDock*>(QStringLiteral("RulesDock")); }
  QLineEdit& Box() { return *Dock().List().FilterBox(); }
  // The row numbers count in the full list of entries, not among the rows shown, so each is looked
  // up in the entries.
  QStringList ShownNames() {
    QStringList names;
    for (const int row : Dock().List().ShownRows()) names << Dock().Entries().EntryAt(row)->name;
    return names;
  }
  // Typed key by key into the cleared box, so the filter is reached the way a user reaches it.
  void Filter(const QString& text) {
    Box().clear();
    QTest::keyClicks(&Box(), text);
  }
  // The action is a switch: triggering it again hides the dock. The events are handled here so
  // that showing and focus are done before the test goes on.
  void ShowDock() {
    Action("ViewRules")->trigger();
    QApplication::processEvents();
  }
};

namespace {
QString Name(TRuleNumber rule) { return QString::fromStdString(RuleName(rule)); }

// Whether any pixel of the rectangle is darker than the background.
bool HasInk(const QImage& image, const QRect& area) {
  // bottom() and right() of a QRect are its last pixels, not one past them, hence the <=. The area
  // has to lie within the image.
  for (int y = area.top(); y <= area.bottom(); ++y)
    for (int x = area.left(); x <= area.right(); ++x)
      if (qGray(image.pixel(x, y)) < 100) return true;
  return false;
}
}  // namespace

TEST_F(RulesDockTest, ViewRulesShowsADockOfEveryRuleOfTheCatalogue) {
  Start();
  EXPECT_FALSE(Dock().isVisible()) << "hidden until asked for";
  ShowDock();
  EXPECT_TRUE(Dock().isVisible());
  EXPECT_TRUE(Action("ViewRules")->isChecked());
  EXPECT_TRUE(Box().hasFocus()) << "ready for typing";

  QStringList catalogue;
  // The comparison takes in the order too: the rows stand as the catalogue has them.
  for (const TRuleNumber rule : CatalogueRules()) catalogue << Name(rule);
  EXPECT_EQ(ShownNames(), catalogue);

  Action("ViewRules")->trigger();
  EXPECT_FALSE(Dock().isVisible());
}

TEST_F(RulesDockTest, TypingFiltersTheListByEveryWordTyped) {
  struct Case {
    const char* typed;
    QStringList names;
  };
  // "LINE = <" is three words that all have to be found, in either case of letters. Expected names
  // are taken by rule number, so rewording a rule changes the typed text here at most.
  const Case cases[] = {
      {"B5", {Name(10), Name(11), Name(12), Name(13)}},
      {"line", {Name(49), Name(50)}},
      {"LINE = <", {Name(49), Name(50)}},  // any case, every word
      {"r0 less", {Name(42)}},
      {"x-.-x.x-", {Name(14), Name(15)}},  // the terms drawn are matched too
      {"no such rule", {}},
  };
  Start();
  ShowDock();
  for (const Case& c : cases) {
    Filter(QString::fromLatin1(c.typed));
    EXPECT_EQ(ShownNames(), c.names) << c.typed;
    // first() needs a row, and the last case leaves none.
    if (!c.names.isEmpty()) {
      EXPECT_EQ(Dock().List().CurrentRow(), Dock().List().ShownRows().first()) << c.typed;
    }
  }
  // The last case left the list empty, so Esc has to bring back the whole catalogue.
  QTest::keyClick(&Box(), Qt::Key_Escape);
  EXPECT_TRUE(Box().text().isEmpty()) << "Esc clears the filter";
  EXPECT_EQ(ShownNames().size(), static_cast<qsizetype>(CatalogueRules().size()));
}

TEST_F(RulesDockTest, EachRowDrawsBothSidesOfItsOwnRule) {
  Start();
  ShowDock();
  QListView& list = *Dock().List().List();
  // Rows as wide whether the filter leaves few or many.
  list.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  // The current row is scrolled into view first, because visualRect() is in viewport coordinates
  // and the picture is taken from the viewport.
  const auto currentRowPicture = [&] {
    list.scrollTo(list.currentIndex());
    QApplication::processEvents();
    return list.viewport()->grab(list.visualRect(list.currentIndex())).toImage();
  };
  Filter(QStringLiteral("B4."));
  // value(0) gives an empty string when nothing is shown, so the check fails cleanly instead of
  // reading past the list.
  ASSERT_EQ(ShownNames().value(0), Name(16));
  const QImage filtered = currentRowPicture();

  // Cuts off the name line and 4 pixels at the bottom. With a line of 16 and a row of 100, the
  // area starts at 24 and is 72 high, ending at 96.
  const int line = list.fontMetrics().height();
  // Below the line of the name: a picture left of the middle, and one right of it.
  const QRect pictures(0, line + 8, filtered.width(), filtered.height() - line - 12);
  const int middle = pictures.center().x();
  // Half the width of the equals sign and one pixel more are kept clear on both sides of the
  // middle, so that the sign itself does not pass for a picture.
  const int equalsHalf = list.fontMetrics().horizontalAdvance(QStringLiteral(" = ")) / 2 + 1;
  EXPECT_TRUE(HasInk(filtered, QRect(QPoint(pictures.left(), pictures.top()),
                                     QPoint(middle - equalsHalf, pictures.bottom()))));
  EXPECT_TRUE(HasInk(filtered, QRect(QPoint(middle + equalsHalf, pictures.top()), pictures.bottomRight())));

  // The row of rule 16 reads the same, filtered or not.
  Box().clear();
  // The row is the rule's position in the catalogue, which need not be its number. Subtracting the
  // iterators requires that CatalogueRules() gives the same container at each call.
  const int row16 = static_cast<int>(std::find(CatalogueRules().begin(), CatalogueRules().end(), 16) -
                                     CatalogueRules().begin());
  list.setCurrentIndex(list.model()->index(row16, 0));
  const QImage unfiltered = currentRowPicture();
  // Both pictures are of the current row, so its highlight is the same in each and the drawing
  // decides.
  EXPECT_EQ(filtered, unfiltered);
  list.setCurrentIndex(list.model()->index(row16 + 1, 0));
  EXPECT_NE(currentRowPicture(), unfiltered) << "rule 17 draws otherwise";
}

TEST_F(RulesDockTest, ChoosingAnEquationWithAFileOpensItsProof) {
  TSingleForm& editor = Start();
  const QString lemma = WriteFile("swap.eq", "2\r\n1,(0,1),0,1,0\r\n\r\nx.x\r\n1,(0,0),-1,0,16\r\nB4.  x.x = --.--\r\n--.--\r\n");
  TEquationEntry entry;
  entry.name = QStringLiteral("swap");
  entry.title = QStringLiteral("two crossings undone");
  entry.file = lemma;
  // Added after the catalogue's rules, so one list holds entries with and without a file.
  std::vector<TEquationEntry> entries = CatalogueEquations();
  entries.push_back(std::move(entry));
  Dock().SetEntries(std::move(entries));
  ShowDock();

  // A rule has no file: choosing it opens nothing.
  Filter(QStringLiteral("rule 3"));
  QTest::keyClick(&Box(), Qt::Key_Return);
  EXPECT_TRUE(editor.FileName().isEmpty());

  // Words of the title, which are not in the name "swap", find the entry.
  Filter(QStringLiteral("crossings undone"));
  ASSERT_EQ(ShownNames(), QStringList{"swap"});
  QTest::keyClick(&Box(), Qt::Key_Return);
  EXPECT_EQ(editor.FileName(), lemma);
  EXPECT_EQ(editor.Proof().StepCount(), 2);
  EXPECT_TRUE(dialogs.asked.empty());
}

TEST_F(RulesDockTest, OpeningAnEquationsProofAsksAboutUnsavedChangesFirst) {
  TSingleForm& editor = Start();
  // Makes an unsaved step, so that opening another proof has something to ask about.
  Press(Qt::LeftButton, CellPoint(1, 1));
  RightClick(CellPoint(1, 1));
  ChooseRule("Manual");
  ASSERT_TRUE(editor.Modified());
  TEquationEntry entry;
  entry.name = QStringLiteral("wires");
  entry.file = WriteFile("wires.eq", "1\r\n1,(0,0),-1,0,0\r\n\r\n-.-\r\n");
  // The list holds this entry alone, so Return in the unfiltered box chooses it and it is row 0
  // below.
  std::vector<TEquationEntry> entries;
  entries.push_back(std::move(entry));
  Dock().SetEntries(std::move(entries));
  ShowDock();

  dialogs.answers.push_back(TAnswer::kCancel);
  QTest::keyClick(&Box(), Qt::Key_Return);
  ASSERT_EQ(dialogs.asked.size(), 1u);
  EXPECT_EQ(dialogs.asked[0].caption, "Close file");
  // After Cancel the start and the hand-made step are both still there.
  EXPECT_EQ(editor.Proof().StepCount(), 2);
  EXPECT_TRUE(editor.FileName().isEmpty());

  dialogs.answers.push_back(TAnswer::kNo);
  QListView& list = *Dock().List().List();
  // The point is in viewport coordinates, so the mouse events go to the viewport and not to the
  // list.
  const QPoint row = list.visualRect(list.model()->index(0, 0)).center();
  QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, row);
  QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, row);
  // One question more for the click and the double click together, so the pair opens the proof
  // once.
  EXPECT_EQ(dialogs.asked.size(), 2u);
  EXPECT_EQ(editor.FileName(), PathOf("wires.eq"));
}
