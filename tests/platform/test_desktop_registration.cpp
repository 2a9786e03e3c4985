// The desktop entry and MIME type written at every start.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

#include "platform/desktop_registration.h"

namespace {
// A file that is missing or cannot be opened reads as an empty string, which then fails the
// comparison with the expected text.
QString Read(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

// Returns the whole first line that begins with "Exec=", key included, or an empty string if there
// is none.
QString ExecLine(const QString& entry) {
  for (const QString& line : entry.split(u'\n'))
    if (line.startsWith("Exec=")) return line;
  return {};
}

// An environment variable put back as it was when the test ends.
class TSavedVariable {
 public:
  // Whether the variable was set is kept apart from its value, because qgetenv gives an empty
  // value both for an unset variable and for one set to nothing.
  explicit TSavedVariable(const char* name) : name_(name), set_(qEnvironmentVariableIsSet(name)), value_(qgetenv(name)) {}
  ~TSavedVariable() {
    if (set_) qputenv(name_, value_);
    else qunsetenv(name_);
  }
  // A copy would put the variable back a second time, perhaps over a value set in between.
  TSavedVariable(const TSavedVariable&) = delete;
  TSavedVariable& operator=(const TSavedVariable&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive this object, as a string literal does.
  const char* name_;
  bool set_;
  QByteArray value_;
};

// A file of the source tree. Not found from __FILE__: a compiler cache
// may hand the compiler a relative path, which names nothing from where
// the tests run.
QString SourceFile(const char* relative) {
  // The build supplies the folder as VANTIK_SOURCE_DIR. A file that is not there gives an empty
  // string.
  return Read(QDir(QString::fromUtf8(VANTIK_SOURCE_DIR)).filePath(QString::fromLatin1(relative)));
}
}  // namespace

TEST(DesktopRegistration, WritesTheEntryTheMimeTypeAndTheIcon) {
  QTemporaryDir home;
  // The three values are the program's path, the data folder to write under and the icon's
  // contents. Tests that do not look at the icon pass it empty.
  ASSERT_TRUE(WriteDesktopRegistration({"/opt/vantik/vantik2", home.path(), "<svg/>"}));
  const QString entry = Read(home.filePath("applications/vantik2.desktop"));
  // %f stands for the one file to open. It stays outside the quotes, since the desktop entry
  // standard does not allow field codes inside a quoted argument.
  EXPECT_EQ(ExecLine(entry), "Exec=\"/opt/vantik/vantik2\" %f");
  EXPECT_TRUE(entry.contains("MimeType=application/x-vantik-proof;"));
  const QString mime = Read(home.filePath("mime/packages/vantik2.xml"));
  EXPECT_TRUE(mime.contains("<glob pattern=\"*.eq\"/>"));
  EXPECT_TRUE(mime.contains("type=\"application/x-vantik-proof\""));
  EXPECT_EQ(Read(home.filePath("icons/hicolor/scalable/apps/vantik2.svg")), "<svg/>");
}

TEST(DesktopRegistration, QuotesProgramPathsSoThatTheyStayOneArgument) {
  // Two layers of escaping meet here. Inside the quotes a backslash goes before each double quote,
  // dollar sign, backtick and backslash; then, as in any string value of a desktop entry, each
  // backslash is doubled. So $HOME becomes \$HOME and stands in the file as \\$HOME, and a single
  // backslash ends up as four; the C++ literals double them once more. A path with a percent sign
  // is written with %% and handed to /bin/sh as $0, which then runs it with the remaining
  // arguments.
  const std::pair<const char*, const char*> cases[] = {
      {"/home/a b/vantik2", "Exec=\"/home/a b/vantik2\" %f"},
      {"/x/100%/v", "Exec=/bin/sh -c \"exec \\\\\"\\\\$0\\\\\" \\\\\"\\\\$@\\\\\"\" \"/x/100%%/v\" %f"},
      {"/x/$HOME/v", "Exec=\"/x/\\\\$HOME/v\" %f"},
      {"/x/\"q\"/v", "Exec=\"/x/\\\\\"q\\\\\"/v\" %f"},
      {"/x/back\\slash", "Exec=\"/x/back\\\\\\\\slash\" %f"},
  };
  for (const auto& [path, exec] : cases) EXPECT_EQ(ExecLine(DesktopEntryText(path)), exec) << path;
}

TEST(DesktopRegistration, TheLastStartWins) {
  QTemporaryDir home;
  // Both programs register in the same data folder, so the second must replace the entry rather
  // than keep the first or add to it.
  WriteDesktopRegistration({"/first/vantik2", home.path(), {}});
  WriteDesktopRegistration({"/second/vantik2", home.path(), {}});
  EXPECT_EQ(ExecLine(Read(home.filePath("applications/vantik2.desktop"))), "Exec=\"/second/vantik2\" %f");
}

TEST(DesktopRegistration, FilesThatHoldWhatTheyShouldAreLeftAlone) {
  QTemporaryDir home;
  const char* places[] = {"applications/vantik2.desktop", "mime/packages/vantik2.xml",
                          "icons/hicolor/scalable/apps/vantik2.svg"};
  // Inode numbers show whether a file was replaced, even by one with the same bytes. lstat looks
  // at the place itself and not at what a link there points to; a missing file counts as 0.
  auto inodes = [&] {
    std::vector<ino_t> numbers;
    for (const char* place : places) {
      struct stat info {};
      numbers.push_back(::lstat(QFile::encodeName(home.filePath(place)).constData(), &info) == 0 ? info.st_ino : 0);
    }
    return numbers;
  };
  const TRegistrationResult first = WriteDesktopRegistration({"/opt/vantik2", home.path(), "<svg/>"});
  EXPECT_TRUE(first.written);
  EXPECT_TRUE(first.changed);
  const std::vector<ino_t> before = inodes();
  const TRegistrationResult again = WriteDesktopRegistration({"/opt/vantik2", home.path(), "<svg/>"});
  EXPECT_TRUE(again.written);
  EXPECT_FALSE(again.changed) << "nothing to refresh the caches for";
  EXPECT_EQ(inodes(), before) << "no file written again";
  // Only the program's path differs, and only the desktop entry names it. The checks below depend
  // on the order of places: 0 is the entry, 1 the MIME type, 2 the icon.
  const TRegistrationResult moved = WriteDesktopRegistration({"/usr/bin/vantik2", home.path(), "<svg/>"});
  EXPECT_TRUE(moved.written);
  EXPECT_TRUE(moved.changed);
  const std::vector<ino_t> after = inodes();
  EXPECT_NE(after[0], before[0]) << "the entry names the new program";
  EXPECT_EQ(after[1], before[1]);
  EXPECT_EQ(after[2], before[2]);
  EXPECT_EQ(ExecLine(Read(home.filePath("applications/vantik2.desktop"))), "Exec=\"/usr/bin/vantik2\" %f");
}

TEST(DesktopRegistration, ALinkToTheRightBytesIsStillReplaced) {
  QTemporaryDir home, outside;
  const QString entry = outside.filePath("entry");
  QFile file(entry);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  // The very bytes that registration would write, so reading through the link finds nothing to
  // change. Comparing contents alone would leave the link in place.
  file.write(DesktopEntryText("/opt/vantik2").toUtf8());
  file.close();
  const QString place = home.filePath("applications/vantik2.desktop");
  // The link's folder has to be made first, because QFile::link does not create it.
  ASSERT_TRUE(QDir().mkpath(QFileInfo(place).absolutePath()));
  ASSERT_TRUE(QFile::link(entry, place));
  const TRegistrationResult result = WriteDesktopRegistration({"/opt/vantik2", home.path(), {}});
  EXPECT_TRUE(result.written);
  EXPECT_TRUE(result.changed);
  EXPECT_FALSE(QFileInfo(place).isSymLink());
  EXPECT_EQ(Read(place), DesktopEntryText("/opt/vantik2"));
}

TEST(DesktopRegistration, AFolderThatCannotBeWrittenFailsQuietly) {
  QTemporaryDir home;
  // A plain file stands where the data folder should be, so no folder can be made beneath it.
  // Unlike permission bits, this stops a test run as root too.
  QFile blocker(home.filePath("data"));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  EXPECT_FALSE(WriteDesktopRegistration({"/opt/vantik2", home.filePath("data"), {}}));
  // An empty folder is what UserDataHome gives when neither variable is set, and it must fail
  // rather than write relative to the current folder.
  EXPECT_FALSE(WriteDesktopRegistration({"/opt/vantik2", QString(), {}}));
}

TEST(DesktopRegistration, UsesXdgDataHomeOrTheHomeFolder) {
  // Both are put back when the test ends, since the environment is shared by every test in the
  // process.
  const TSavedVariable xdg("XDG_DATA_HOME"), home("HOME");
  qputenv("XDG_DATA_HOME", "/somewhere/data");
  EXPECT_EQ(UserDataHome(), "/somewhere/data");
  // The XDG base directory standard has relative paths ignored, so the answer must come from HOME.
  qputenv("XDG_DATA_HOME", "relative/is/ignored");
  qputenv("HOME", "/home/someone");
  EXPECT_EQ(UserDataHome(), "/home/someone/.local/share");
  qunsetenv("XDG_DATA_HOME");
  qunsetenv("HOME");
  EXPECT_EQ(UserDataHome(), "") << "no folder to fall back on: nothing is registered";
}

TEST(DesktopRegistration, APathWithAControlCharacterIsNotRegistered) {
  // A line break in the path would end the Exec line early, and the rest would be read as a line
  // of its own. The other cases are a tab, the lowest control character and delete.
  for (const char* path : {"/x/a\nExec=touch /tmp/owned\n/v", "/x/tab\there/v", "/x/\x01/v", "/x/\x7f/v"}) {
    QTemporaryDir home;
    EXPECT_FALSE(WriteDesktopRegistration({QString::fromLatin1(path), home.path(), "<svg/>"})) << path;
    // Not even an empty folder is left, so the path has to be checked before anything is created.
    EXPECT_TRUE(QDir(home.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty()) << path;
  }
  // U+0085 is a control character beyond ASCII, so a test for codes below 32 and 127 alone would
  // miss it. The letter in the next case is also beyond ASCII but is printable, and is accepted.
  EXPECT_FALSE(CanRegisterProgramPath(QString::fromUtf8("/x/\u0085/v")));
  EXPECT_TRUE(CanRegisterProgramPath(QString::fromUtf8("/opt/v\u00e4ntik/v")));
}

TEST(DesktopRegistration, ALinkPlantedInPlaceOfAFileIsReplacedNotFollowed) {
  QTemporaryDir home, outside;
  const QString victim = outside.filePath("victim");
  QFile file(victim);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("keep me\n");
  file.close();
  const char* places[] = {"applications/vantik2.desktop", "mime/packages/vantik2.xml",
                          "icons/hicolor/scalable/apps/vantik2.svg"};
  // All three places link to the same outside file, so writing through any one of them would
  // change its bytes.
  for (const char* place : places) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(home.filePath(place)).absolutePath()));
    ASSERT_TRUE(QFile::link(victim, home.filePath(place))) << place;
  }
  ASSERT_TRUE(WriteDesktopRegistration({"/opt/vantik2", home.path(), "<svg/>"}));
  EXPECT_EQ(Read(victim), "keep me\n");
  for (const char* place : places) {
    const QFileInfo written(home.filePath(place));
    // Both checks are needed, because isFile follows links and would also be true for a link to a
    // plain file.
    EXPECT_FALSE(written.isSymLink()) << place;
    EXPECT_TRUE(written.isFile()) << place;
  }
  EXPECT_EQ(ExecLine(Read(home.filePath("applications/vantik2.desktop"))), "Exec=\"/opt/vantik2\" %f");
}

// For program paths that need quoting, the written entry passes the
// freedesktop validator, and GLib, which opens files for most desktops,
// starts the program at that very path with the proof as one argument.
TEST(DesktopRegistration, TheEntryValidatesAndStartsTheProgramForAwkwardPaths) {
  const QString validator = QStandardPaths::findExecutable("desktop-file-validate");
  const QString gio = QStandardPaths::findExecutable("gio");
  ASSERT_FALSE(validator.isEmpty()) << "desktop-file-validate is missing: make test installs desktop-file-utils";
  ASSERT_FALSE(gio.isEmpty()) << "gio is missing: make test installs libglib2.0-bin";
  // These names hold characters with a meaning in a shell, in a quoted Exec argument or as a field
  // code; the last one mixes several.
  const char* folders[] = {"a b", "say \"hi\"", "it's", "100%", "$HOME", "`id`", "back\\slash", "all %% $x `y` \"z\""};
  for (const char* folder : folders) {
    QTemporaryDir root;
    const QString program = root.filePath(QString::fromUtf8(folder) + "/vantik2");
    ASSERT_TRUE(QDir().mkpath(QFileInfo(program).absolutePath()));
    QFile script(program);
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    // The script stands in for the program. It writes its own path and then each argument on a
    // line of its own, into a temporary file that it renames at the end, so the record never
    // appears half written.
    script.write("#!/bin/sh\nprintf '%s\\n' \"$0\" \"$@\" > \"$VANTIK_RECORD.tmp\" && mv \"$VANTIK_RECORD.tmp\" \"$VANTIK_RECORD\"\n");
    script.close();
    // Without the execute permission the script could not be started.
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_TRUE(WriteDesktopRegistration({program, root.filePath("data"), {}})) << folder;
    const QString entry = root.filePath("data/applications/vantik2.desktop");

    QProcess validate;
    validate.setProcessChannelMode(QProcess::MergedChannels);
    validate.start(validator, {entry});
    ASSERT_TRUE(validate.waitForFinished(10000)) << folder;
    const QString report = QString::fromUtf8(validate.readAll());
    EXPECT_EQ(validate.exitCode(), 0) << folder << "\n" << report.toStdString();
    // Hints and warnings may appear in the report; only errors fail the test.
    EXPECT_FALSE(report.contains("error")) << folder << "\n" << report.toStdString();

    // The space shows whether the name stays whole: if it were split, the record would have one
    // more line.
    const QString proof = root.filePath("my proof.eq");
    const QString record = root.filePath("record");
    QProcess launch;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Set for gio, from which the started script inherits it.
    environment.insert("VANTIK_RECORD", record);
    launch.setProcessEnvironment(environment);
    launch.setProcessChannelMode(QProcess::MergedChannels);
    launch.start(gio, {"launch", entry, proof});
    ASSERT_TRUE(launch.waitForFinished(10000)) << folder;
    if (launch.exitCode() != 0) {
      ADD_FAILURE() << folder << ": gio refused the entry\n" << launch.readAll().toStdString();
      // Goes on to the next folder, so that one run reports every name that is refused.
      continue;
    }
    // gio can finish before the program it started has written anything, so its exit alone does
    // not mean that the record is there.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFileInfo::exists(record); }, 10000)) << folder;
    EXPECT_EQ(Read(record), program + "\n" + proof + "\n") << folder;
  }
}

TEST(DesktopRegistration, TheInstalledFilesSayWhatStartUpWrites) {
  EXPECT_EQ(SourceFile("app/vantik2-mime.xml"), MimeTypeText());
  QString installed = SourceFile("app/vantik2.desktop.in");
  // The installed entry names the program without quotes, while the text written at start-up
  // quotes it. This evens out the one difference allowed; if the template's line reads otherwise,
  // nothing is replaced and the comparison fails.
  installed.replace("Exec=vantik2 %f", "Exec=\"vantik2\" %f");
  EXPECT_EQ(installed, DesktopEntryText("vantik2"));
}
