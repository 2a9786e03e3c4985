// Opening a target through an opener program, and hearing when it fails
// after it started.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

#include "platform/shell.h"

namespace {

class ShellTest : public ::testing::Test {
 protected:
  // An opener that writes down its arguments, then runs `then`.
  QString Opener(const char* then) {
    const QString path = folder_.filePath("opener");
    QFile script(path);
    EXPECT_TRUE(script.open(QIODevice::WriteOnly));
    script.write("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$0.args\"\n");
    script.write(then);
    script.write("\n");
    script.close();
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
  }
  QString Arguments() const {
    QFile file(folder_.filePath("opener.args"));
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
  }
  // Opens the target and waits until the opener has ended.
  bool OpenAndWait(TShell& shell, const QString& target, QString& reason) {
    const bool handedOn = shell.Open(target, reason, [this](const QString& why) { late = why; });
    if (handedOn) {
      EXPECT_TRUE(QTest::qWaitFor([&] { return late || ended(); }, 10000));
    }
    return handedOn;
  }
  bool ended() const { return QFileInfo::exists(folder_.filePath("ended")); }

  std::optional<QString> late;
  QTemporaryDir folder_;
};

TEST_F(ShellTest, AFailingOpenerIsReportedWithItsReason) {
  struct Case {
    const char* then;
    const char* reason;
  };
  const Case cases[] = {
      {"exit 3", "No application is available to open it."},
      {"exit 2", "The file does not exist."},
      {"exit 4", "opener could not open it (exit code 4)."},
      {"kill -9 $$", "opener stopped before it could open it."},
  };
  for (const Case& c : cases) {
    late.reset();
    const std::unique_ptr<TShell> shell = MakeDesktopShell(Opener(c.then));
    QString reason;
    EXPECT_TRUE(OpenAndWait(*shell, "https://example.org/a b", reason)) << c.then;
    EXPECT_EQ(late.value_or("(nothing reported)"), c.reason) << c.then;
    EXPECT_EQ(Arguments(), "1\nhttps://example.org/a%20b\n") << c.then;
  }
}

TEST_F(ShellTest, AnOpenerThatSucceedsReportsNothing) {
  const std::unique_ptr<TShell> shell = MakeDesktopShell(Opener("touch \"$(dirname \"$0\")/ended\""));
  QString reason;
  EXPECT_TRUE(OpenAndWait(*shell, "https://example.org/", reason));
  QTest::qWait(100);  // the exit is heard a moment after the opener's last step
  EXPECT_FALSE(late) << late->toStdString();
}

TEST_F(ShellTest, AnOpenerThatCannotStartIsRefusedAtOnce) {
  const std::unique_ptr<TShell> shell = MakeDesktopShell(folder_.filePath("no-such-opener"));
  QString reason;
  EXPECT_FALSE(shell->Open("https://example.org/", reason, [this](const QString& why) { late = why; }));
  EXPECT_TRUE(reason.startsWith("no-such-opener could not be started")) << reason.toStdString();
  QTest::qWait(50);
  EXPECT_FALSE(late);
}

TEST_F(ShellTest, AShellGoneBeforeItsOpenerEndsReportsNothing) {
  {
    const std::unique_ptr<TShell> shell = MakeDesktopShell(Opener("sleep 30; exit 3"));
    QString reason;
    EXPECT_TRUE(shell->Open("https://example.org/", reason, [this](const QString& why) { late = why; }));
  }
  QTest::qWait(50);
  EXPECT_FALSE(late);
}

}  // namespace

// The About box's link goes through the desktop shell, which has nothing
// to hand on for a blank target.
TEST(AboutTest, TheDesktopShellRefusesToOpenNothing) {
  const std::unique_ptr<TShell> desktop = MakeDesktopShell();
  QString reason;
  EXPECT_FALSE(desktop->Open("  ", reason, {}));
  EXPECT_FALSE(reason.isEmpty());
}
