// The desktop entry and MIME type written at every start.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include "desktop_registration.h"

namespace {
// A file that cannot be opened reads as empty text, so a missing file shows up as a failed
// comparison in the caller.
QString Read(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

// Gives the first line that starts with "Exec=", prefix included, or empty text if there is none.
QString ExecLine(const QString& entry) {
  for (const QString& line : entry.split(u'\n'))
    if (line.startsWith("Exec=")) return line;
  return {};
}

// The source tree, two folders above this file.
QString SourceFile(const char* relative) {
  // __FILE__ is the path given to the compiler, so the source tree must still be in place when the
  // test runs.
  QDir root = QFileInfo(QString::fromUtf8(__FILE__)).dir();
  root.cd("../..");
  return Read(root.filePath(QString::fromLatin1(relative)));
}
}  // namespace

TEST(DesktopRegistration, WritesTheEntryTheMimeTypeAndTheIcon) {
  QTemporaryDir home;
  ASSERT_TRUE(WriteDesktopRegistration({"/opt/vantik/vantik2", home.path(), "<svg/>"}));
  const QString entry = Read(home.filePath("applications/vantik2.desktop"));
  EXPECT_EQ(ExecLine(entry), "Exec=\"/opt/vantik/vantik2\" %f");
  EXPECT_TRUE(entry.contains("MimeType=application/x-vantik-proof;"));
  const QString mime = Read(home.filePath("mime/packages/vantik2.xml"));
  EXPECT_TRUE(mime.contains("<glob pattern=\"*.eq\"/>"));
  EXPECT_TRUE(mime.contains("type=\"application/x-vantik-proof\""));
  EXPECT_EQ(Read(home.filePath("icons/hicolor/scalable/apps/vantik2.svg")), "<svg/>");
}

TEST(DesktopRegistration, QuotesProgramPathsSoThatTheyStayOneArgument) {
  // The path is escaped twice, once inside the quotes and once as a value of the entry file. A
  // dollar sign or a quote thus gets two backslashes in front, and one backslash becomes four. A
  // percent sign is doubled, since a single one would begin a field code such as %f.
  const std::pair<const char*, const char*> cases[] = {
      {"/home/a b/vantik2", "Exec=\"/home/a b/vantik2\" %f"},
      {"/x/100%/v", "Exec=\"/x/100%%/v\" %f"},
      {"/x/$HOME/v", "Exec=\"/x/\\\\$HOME/v\" %f"},
      {"/x/\"q\"/v", "Exec=\"/x/\\\\\"q\\\\\"/v\" %f"},
      {"/x/back\\slash", "Exec=\"/x/back\\\\\\\\slash\" %f"},
  };
  for (const auto& [path, exec] : cases) EXPECT_EQ(ExecLine(DesktopEntryText(path)), exec) << path;
}

TEST(DesktopRegistration, TheLastStartWins) {
  QTemporaryDir home;
  WriteDesktopRegistration({"/first/vantik2", home.path(), {}});
  // The second call must replace the existing entry, so that a moved program is started from its
  // new place.
  WriteDesktopRegistration({"/second/vantik2", home.path(), {}});
  EXPECT_EQ(ExecLine(Read(home.filePath("applications/vantik2.desktop"))), "Exec=\"/second/vantik2\" %f");
}

TEST(DesktopRegistration, AFolderThatCannotBeWrittenFailsQuietly) {
  QTemporaryDir home;
  // A plain file stands where the data folder should be, so no folder can be made beneath it,
  // whatever the user's rights.
  QFile blocker(home.filePath("data"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  EXPECT_FALSE(WriteDesktopRegistration({"/opt/vantik2", home.filePath("data"), {}}));
  // An empty data folder is refused too.
  EXPECT_FALSE(WriteDesktopRegistration({"/opt/vantik2", QString(), {}}));
}

TEST(DesktopRegistration, UsesXdgDataHomeOrTheHomeFolder) {
  const QByteArray saved = qgetenv("XDG_DATA_HOME");
  qputenv("XDG_DATA_HOME", "/somewhere/data");
  EXPECT_EQ(UserDataHome(), "/somewhere/data");
  // The variable counts only when it holds an absolute path; otherwise the default below the home
  // folder is used.
  qputenv("XDG_DATA_HOME", "relative/is/ignored");
  EXPECT_EQ(UserDataHome(), QDir::homePath() + "/.local/share");
  qputenv("XDG_DATA_HOME", saved);
}

TEST(DesktopRegistration, TheInstalledFilesSayWhatStartUpWrites) {
  EXPECT_EQ(SourceFile("app/vantik2-mime.xml"), MimeTypeText());
  QString installed = SourceFile("app/vantik2.desktop.in");
  // The template names the program without quotes, while the written entry always has them. This
  // is the one difference allowed; the rest must match character for character.
  installed.replace("Exec=vantik2 %f", "Exec=\"vantik2\" %f");
  EXPECT_EQ(installed, DesktopEntryText("vantik2"));
}
