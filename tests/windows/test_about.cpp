// The About box and opening its link through the desktop.
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "platform/execute.h"
#include "fabout/about_form.h"
#include "tests/windows/editor_fixture.h"

// Each test gets fresh dialogs and a fresh shell. The shell reports success unless the test clears
// succeed, and warnings show up in dialogs.asked.
class AboutTest : public ::testing::Test {
 protected:
  TScriptedDialogs dialogs;
  TFakeShell shell;
};

TEST_F(AboutTest, TheBoxTellsWhatTheProgramIsFor) {
  TAboutForm about(dialogs, shell, nullptr);
  EXPECT_EQ(about.windowTitle(), "About Vantik2");
  const std::pair<const char*, const char*> lines[] = {
      {"Label1", "Vantik2: computer-assisted proofs"},
      {"Label2", "in the Closed Symmetric Action Calculus"},
      {"Label5", "This program graphically displays proofs."},
      {"Label6", "Select a region of the proof with the"},
      {"Label7", "mouse. Then right-click, and it will list (and"},
      {"Label8", "apply) only those transformations that can"},
      {"Label9", "be applied to the selection. It does not"},
      {"Label10", "do induction hypotheses or control axioms:"},
      {"Label11", "these you must do manually."},
  };
  for (const auto& [name, text] : lines) {
    auto* label = about.findChild<QLabel*>(QString::fromLatin1(name));
    ASSERT_NE(label, nullptr) << name;
    EXPECT_EQ(label->text(), text) << name;
  }
  auto* ok = about.findChild<QPushButton*>("btnOk");
  ASSERT_NE(ok, nullptr);
  // The ampersand is dropped because the button's text may carry a mnemonic mark, so both "&OK"
  // and "OK" pass.
  EXPECT_EQ(ok->text().remove(u'&'), "OK");
  EXPECT_TRUE(ok->isDefault());
}

TEST_F(AboutTest, ClickingTheLinkOpensItsText) {
  TAboutForm about(dialogs, shell, nullptr);
  about.show();
  auto* link = about.findChild<QLabel*>("Label4");
  ASSERT_NE(link, nullptr);
  // With no position given, the click lands in the middle of the label.
  QTest::mouseClick(link, Qt::LeftButton);
  ASSERT_EQ(shell.opened.size(), 1u);
  EXPECT_EQ(shell.opened[0], link->text());
  EXPECT_TRUE(dialogs.asked.empty());
  EXPECT_TRUE(about.isVisible());
}

TEST_F(AboutTest, ALinkTheDesktopCannotOpenGivesTheWarning) {
  shell.succeed = false;
  TAboutForm about(dialogs, shell, nullptr);
  // Changing the label before the click shows that the address is taken from its current text, not
  // from a constant.
  about.findChild<QLabel*>("Label4")->setText(QString());
  about.Label4Click();
  ASSERT_EQ(dialogs.asked.size(), 1u);
  EXPECT_EQ(dialogs.asked[0].caption, "Error opening URL");
  EXPECT_EQ(dialogs.asked[0].icon, TMessageIcon::kWarning);
  // The first line of the message quotes the address, and everything after the first line break is
  // the reason the shell gave.
  EXPECT_EQ(dialogs.asked[0].text.section(u'\n', 0, 0), "Trying to open \"\"");
  EXPECT_EQ(dialogs.asked[0].text.section(u'\n', 1), "no program for it");
}

TEST_F(AboutTest, AnOpenerThatFailsAfterStartingGivesTheWarningToo) {
  TAboutForm about(dialogs, shell, nullptr);
  about.show();
  about.Label4Click();
  EXPECT_TRUE(dialogs.asked.empty());
  // Open has returned true by now, so no warning was due. Calling the stored callback plays an
  // opener that starts and then fails, and its message takes the place of the shell's reason.
  ASSERT_TRUE(shell.lateFailure);
  shell.lateFailure("No application is available to open it.");
  ASSERT_EQ(dialogs.asked.size(), 1u);
  EXPECT_EQ(dialogs.asked[0].caption, "Error opening URL");
  EXPECT_EQ(dialogs.asked[0].icon, TMessageIcon::kWarning);
  EXPECT_EQ(dialogs.asked[0].text,
            "Trying to open \"" + QString::fromLatin1(TAboutForm::kHomePage) + "\"\nNo application is available to open it.");
}

TEST_F(AboutTest, OpenUrlReportsFailureWithTheQuotedUrl) {
  shell.succeed = false;
  EXPECT_FALSE(OpenUrl(shell, dialogs, nullptr, "https://example.org/x"));
  ASSERT_EQ(dialogs.asked.size(), 1u);
  EXPECT_TRUE(dialogs.asked[0].text.startsWith("Trying to open \"https://example.org/x\"\n"));
  shell.succeed = true;
  EXPECT_TRUE(OpenUrl(shell, dialogs, nullptr, "https://example.org/x"));
  // The count is still one from the failed call: a successful open asks nothing.
  EXPECT_EQ(dialogs.asked.size(), 1u);
}
