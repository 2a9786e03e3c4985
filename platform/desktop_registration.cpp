#include "platform/desktop_registration.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <fcntl.h>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/file_names.h"
#include "files/file_replace.h"

namespace {

// One argument of an Exec key, quoted by the Desktop Entry rules: inside
// double quotes, with ", `, $ and \ escaped by a backslash, and a literal %
// doubled.
QString QuotedExecArgument(const QString& text) {
  QString quoted;
  for (const QChar c : text) {
    if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') quoted += u'\\';
    quoted += c;
    if (c == u'%') quoted += u'%';
  }
  return u'"' + quoted + u'"';
}

// The command of the Exec key, before its file argument. GLib looks the program up under the
// key's text before it undoes the doubled %, so it finds no program at a
// path holding a % and refuses the whole entry; a shell handed the path as
// its $0 starts the program instead.
QString ExecCommand(const QString& programPath) {
  if (!programPath.contains(u'%')) return QuotedExecArgument(programPath);
  return QStringLiteral("/bin/sh -c ") + QuotedExecArgument(QStringLiteral("exec \"$0\" \"$@\"")) + u' ' +
         QuotedExecArgument(programPath);
}

// The key's value is a string, whose own escaping doubles every backslash.
QString EscapedString(QString value) { return value.replace(u'\\', QStringLiteral("\\\\")); }

// True when a regular file of the user's own, not a link, already holds
// exactly these bytes; anything else standing there is replaced.
bool HoldsAlready(const std::string& path, const QByteArray& bytes) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return false;
  struct stat info {};
  bool same = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_uid == ::geteuid() &&
              info.st_size == bytes.size();
  std::string held;
  if (same) {
    held.resize(static_cast<std::size_t>(info.st_size) + 1);  // one more: a file that grew meanwhile
    const ssize_t got = ::read(fd, held.data(), held.size());
    same = got == bytes.size() && std::string_view(held.data(), static_cast<std::size_t>(got)) ==
                                      std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
  }
  ::close(fd);
  return same;
}

// Written without waiting for the disk: a lost write is made again at the
// next start.
bool WriteFile(const QString& path, const QByteArray& bytes, bool& changed) {
  const std::string name = FileNameToBytes(path);
  if (HoldsAlready(name, bytes)) return true;
  changed = true;
  return QDir().mkpath(QFileInfo(path).absolutePath()) &&
         ReplaceFileItself(name, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())),
                           TFlush::kNone)
             .Ok();
}

}  // namespace

QString UserDataHome() {
  const QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
  if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg)) return xdg;
  const QString home = qEnvironmentVariable("HOME");
  if (home.isEmpty()) return {};
  return home + QStringLiteral("/.local/share");
}

bool CanRegisterProgramPath(const QString& programPath) {
  if (programPath.isEmpty()) return false;
  for (const QChar c : programPath)
    if (c.category() == QChar::Other_Control) return false;
  return true;
}

QString DesktopEntryText(const QString& programPath) {
  return QStringLiteral(
             "[Desktop Entry]\n"
             "Type=Application\n"
             "Name=Vantik2\n"
             "GenericName=Proof editor\n"
             "Comment=Computer-assisted proofs in the Closed Symmetric Action Calculus\n"
             "Exec=%1 %f\n"
             "Icon=vantik2\n"
             "Terminal=false\n"
             "Categories=Education;Science;Math;\n"
             "MimeType=%2;\n")
      .arg(EscapedString(ExecCommand(programPath)), QString::fromLatin1(kProofMimeType));
}

QString MimeTypeText() {
  return QStringLiteral(
             "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
             "<mime-info xmlns=\"http://www.freedesktop.org/standards/shared-mime-info\">\n"
             "  <mime-type type=\"%1\">\n"
             "    <sub-class-of type=\"text/plain\"/>\n"
             "    <comment>Closed proof</comment>\n"
             "    <icon name=\"vantik2\"/>\n"
             "    <glob pattern=\"*.eq\"/>\n"
             "  </mime-type>\n"
             "</mime-info>\n")
      .arg(QString::fromLatin1(kProofMimeType));
}

TRegistrationResult WriteDesktopRegistration(const TDesktopRegistration& r) {
  TRegistrationResult result;
  if (r.dataHome.isEmpty() || !CanRegisterProgramPath(r.programPath)) return result;
  bool& changed = result.changed;
  bool ok = WriteFile(r.dataHome + QStringLiteral("/mime/packages/vantik2.xml"), MimeTypeText().toUtf8(), changed);
  ok = WriteFile(r.dataHome + QStringLiteral("/applications/") + QString::fromLatin1(kDesktopEntryName),
                 DesktopEntryText(r.programPath).toUtf8(), changed) && ok;
  if (!r.icon.isEmpty())
    ok = WriteFile(r.dataHome + QStringLiteral("/icons/hicolor/scalable/apps/vantik2.svg"), r.icon, changed) && ok;
  result.written = ok;
  return result;
}

void RefreshDesktopCaches(const QString& dataHome) {
  const QString mime = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
  if (!mime.isEmpty()) QProcess::startDetached(mime, {dataHome + QStringLiteral("/mime")});
  const QString desktop = QStandardPaths::findExecutable(QStringLiteral("update-desktop-database"));
  if (!desktop.isEmpty()) QProcess::startDetached(desktop, {dataHome + QStringLiteral("/applications")});
}
