// The command palette: every menu command and every rule offered for the
// selection, filtered by typing, run by Return, closed by Esc.
#include <QLineEdit>
#include <QListView>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>

#include "FMAIN/command_palette.h"
#include "FMAIN/filter_list.h"
#include "tests/windows/editor_fixture.h"

// Drives the palette by keys as a user would: Open() brings it up, Type() fills its filter box and
// Choose() also presses Return. What it offers is read back from the list's model, so the tests
// compare the text of the rows that are left after filtering.
class CommandPaletteTest : public EditorTest {
 protected:
  // The palette is a child of the editor, so a test has to call Start() before it uses this or the
  // helpers built on it.
  TCommandPalette& Palette() { return *Editor().findChild<TCommandPalette*>(QStringLiteral("CommandPalette")); }
  QLineEdit& Box() { return *Palette().List().FilterBox(); }
  void Open() {
    Panel()->setFocus();
    QTest::keyClick(Panel(), Qt::Key_P, Qt::ControlModifier | Qt::ShiftModifier);
    ASSERT_TRUE(Palette().isVisible());
  }
  // The rows as the list shows them, "path > caption".
  QStringList ShownRows() {
    QStringList rows;
    const QAbstractItemModel& model = *Palette().List().List()->model();
    for (int row = 0; row < model.rowCount(); ++row) rows << model.index(row, 0).data().toString();
    return rows;
  }
  QStringList RulesShown() { return ShownRows().filter(QRegularExpression(QStringLiteral("^Rule > "))); }
  void Type(const char* text) {
    // Cleared first, so that a second call replaces the filter instead of adding to it.
    Box().clear();
    QTest::keyClicks(&Box(), QString::fromLatin1(text));
  }
  void Choose(const char* text) {
    Type(text);
    QTest::keyClick(&Box(), Qt::Key_Return);
  }
};

namespace {
// Every entry of the menus that runs a command, as "path > caption", walked here on its own.
void CollectEntries(const QMenu& menu, const QString& path, QStringList& entries) {
  for (QAction* action : menu.actions()) {
    if (action->isSeparator()) continue;
    // Removes an ampersand unless another follows it: the mnemonic "&File" becomes "File", and the
    // escaped "A && B" becomes "A & B", as the menu shows it.
    const QString caption = path + " > " + action->text().remove(QRegularExpression(QStringLiteral("&(?!&)")));
    if (action->menu())
      CollectEntries(*action->menu(), caption, entries);
    else
      entries << caption;
  }
}
}  // namespace

TEST_F(CommandPaletteTest, ListsEveryCommandOfTheMenusWithItsShortcut) {
  TSingleForm& editor = Start({WriteFile("proof.eq", "1\r\n1,(0,0),-1,0,0\r\n\r\n-.-\r\n")});
  Open();
  EXPECT_TRUE(Box().hasFocus());
  QStringList expected;
  for (QAction* top : editor.menuBar()->actions())
    CollectEntries(*top->menu(), top->text().remove(u'&'), expected);
  // The palette does not list the command that opens it.
  expected.removeAll(QStringLiteral("View > Command Palette..."));
  EXPECT_EQ(ShownRows(), expected);
  // A row from a submenu carries the whole path, here three levels deep, which shows that the walk
  // went down into it.
  EXPECT_TRUE(expected.contains("File > Open Recent > 1 proof.eq")) << expected.join(u'\n').toStdString();

  const std::vector<TMenuCommand>& commands = Palette().Commands();
  const auto shortcutOf = [&](const QString& caption) {
    for (const TMenuCommand& command : commands)
      if (command.caption == caption) return command.shortcut;
    // Differs from the empty string, which stands for a command that is there but has no shortcut,
    // as "Rules" below.
    return QStringLiteral("(none)");
  };
  EXPECT_EQ(shortcutOf("Undo"), QKeySequence(Qt::CTRL | Qt::Key_Z).toString(QKeySequence::NativeText));
  EXPECT_EQ(shortcutOf("Copy picture for paper"),
            QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C).toString(QKeySequence::NativeText));
  EXPECT_EQ(shortcutOf("Rules"), "");

  QTest::keyClick(&Box(), Qt::Key_Escape);
  EXPECT_FALSE(Palette().isVisible());
  EXPECT_EQ(editor.Proof().StepCount(), 1);
}

TEST_F(CommandPaletteTest, ListsTheRulesOfferedForTheSelectionAndRunsOne) {
  TSingleForm& editor = Start({WriteFile("proof.eq", "1\r\n1,(0,0),-1,0,0\r\n\r\n-.-\r\n")});
  Open();
  EXPECT_TRUE(RulesShown().isEmpty()) << "nothing is selected";
  QTest::keyClick(&Box(), Qt::Key_Escape);

  Press(Qt::LeftButton, CellPoint(0, 0));
  RightClick(CellPoint(0, 0));
  // The rule menu serves as the reference: its entries, without separators and with the palette's
  // prefix, must be the palette's rules in the same order.
  QStringList offered = RuleMenuEntries();
  PopMen()->hide();
  offered.removeAll(QStringLiteral("-"));
  for (QString& rule : offered) rule.prepend(QStringLiteral("Rule > "));
  Open();
  EXPECT_EQ(RulesShown(), offered);

  // The typed words match the row "Rule > ..." regardless of case, and Return runs the first row
  // left.
  Choose("rule col = col.id");
  EXPECT_FALSE(Palette().isVisible());
  ASSERT_EQ(editor.Proof().StepCount(), 2);
  EXPECT_EQ(editor.Proof().Step(1)->rule, 4);
  EXPECT_EQ(Term(1), "-.-.-");

  // Away from the last step no rule applies, and none is listed.
  editor.GoToStep(0);
  // Ctrl+K opens the palette as well as the Ctrl+Shift+P that Open() sends.
  QTest::keyClick(Panel(), Qt::Key_K, Qt::ControlModifier);
  ASSERT_TRUE(Palette().isVisible());
  EXPECT_TRUE(RulesShown().isEmpty());
}

TEST_F(CommandPaletteTest, TypingFiltersAndReturnRunsTheFirstCommandLeft) {
  TSingleForm& editor = Start({WriteFile("proof.eq", "1\r\n1,(0,0),-1,0,0\r\n\r\n-.-\r\n")});
  Press(Qt::LeftButton, CellPoint(0, 0));
  RightClick(CellPoint(0, 0));
  ChooseRule("A1.  col = id.col");
  ASSERT_EQ(editor.Proof().StepCount(), 2);

  Open();
  Type("edit undo");
  // The words are found on both sides of " > ", and the Undo caption names the rule it would take
  // back.
  EXPECT_EQ(ShownRows(), QStringList{"Edit > Undo A1.  col = id.col"});
  QTest::keyClick(&Box(), Qt::Key_Return);
  EXPECT_EQ(editor.Proof().StepCount(), 1);
  EXPECT_FALSE(Palette().isVisible());

  // Down moves from the first row left to the next.
  Open();
  Type("zoom");
  ASSERT_EQ(ShownRows(), (QStringList{"View > Zoom In", "View > Zoom Out"}));
  QTest::keyClick(&Box(), Qt::Key_Down);
  // Compared with the second entry of ShownRows() rather than with 1, because the current row is
  // given in the list's own numbering and not as a position among the filtered rows.
  EXPECT_EQ(Palette().List().CurrentRow(), Palette().List().ShownRows().value(1));
}

TEST_F(CommandPaletteTest, ADisabledCommandIsShownButNotRun) {
  TSingleForm& editor = Start({WriteFile("proof.eq", "1\r\n1,(0,0),-1,0,0\r\n\r\n-.-\r\n")});
  ASSERT_EQ(editor.CurrentSelection(), nullptr);
  Open();
  Type("new proof from selection");
  ASSERT_EQ(ShownRows(), QStringList{"File > New Proof from Selection"});
  const QModelIndex row = Palette().List().List()->model()->index(0, 0);
  // The model withholds the enabled flag, so the row can be seen but Return must leave it alone
  // and keep the palette open.
  EXPECT_FALSE(row.flags() & Qt::ItemIsEnabled);
  QTest::keyClick(&Box(), Qt::Key_Return);
  EXPECT_TRUE(editor.statusBar()->currentMessage().isEmpty()) << "the command did not run";
  EXPECT_EQ(editor.FileName(), PathOf("proof.eq"));
  EXPECT_TRUE(Palette().isVisible());
}
