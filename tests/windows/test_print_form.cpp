/*
 * Tests the print progress window by itself, without a job: it shows the status and position it is
 * given, and a wish to stop is only recorded for the job to ask about through Cancelled.
 */
#include <gtest/gtest.h>

#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include "FPRINT/print_form.h"

namespace {

TEST(PrintForm, StartsAtPrintingAndShowsEachStatus) {
  TPrintForm form(nullptr);
  EXPECT_EQ(form.windowTitle(), "Printing");
  EXPECT_EQ(form.StatusText(), "Printing...");
  EXPECT_FALSE(form.isModal());
  EXPECT_FALSE(form.Cancelled());
  form.SetRange(40000);  // beyond 16 bits: a long proof printed twice
  form.SetStatus("Equation 35000 of 40000...", 35000);
  EXPECT_EQ(form.StatusText(), "Equation 35000 of 40000...");
  EXPECT_EQ(form.Position(), 35000);
}

TEST(PrintForm, CancelEscapeAndClosingOnlyAskToStop) {
  const auto pressCancel = [](TPrintForm& form) { form.CancelButton()->click(); };
  const auto pressEscape = [](TPrintForm& form) { QTest::keyClick(&form, Qt::Key_Escape); };
  const auto close = [](TPrintForm& form) { form.close(); };
  // The unary plus turns each lambda into a plain function pointer. Each lambda has a type of its
  // own, and a braced list needs a single type.
  for (const auto& ask : {+pressCancel, +pressEscape, +close}) {
    TPrintForm form(nullptr);
    form.show();
    ask(form);
    EXPECT_TRUE(form.Cancelled());
  }
  TPrintForm form(nullptr);
  form.show();
  form.CancelButton()->click();
  EXPECT_TRUE(form.isVisible());  // it stays up while the job winds down
}

}  // namespace
