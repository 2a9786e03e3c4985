#include "desktop_registration.h"

#include <QDir>
#include <QProcess>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// A program path as one argument of an Exec key: inside double quotes,
// with ", `, $ and \ escaped by a backslash, and % doubled. The key's value
// is a string, whose own escaping doubles every backslash again.
QString QuotedExecArgument(const QString& path) {
  QString quoted;
  for (const QChar c : path) {
    if (c == u'"' || c == u'`' || c == u'$' || c == u'\\') quoted += u'\\';
    quoted += c;
  }
  quoted.replace(u'%', QStringLiteral("%%"));
  quoted.replace(u'\\', QStringLiteral("\\\\"));
  return u'"' + quoted + u'"';
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
  if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  file.write(bytes);
  return file.commit();
}

}  // namespace

QString UserDataHome() {
  const QString xdg = qEnvironmentVariable("XDG_DATA_HOME");
  if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg)) return xdg;
  return QDir::homePath() + QStringLiteral("/.local/share");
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
      .arg(QuotedExecArgument(programPath), QString::fromLatin1(kProofMimeType));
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

bool WriteDesktopRegistration(const TDesktopRegistration& r) {
  if (r.dataHome.isEmpty()) return false;
  bool ok = WriteFile(r.dataHome + QStringLiteral("/mime/packages/vantik2.xml"), MimeTypeText().toUtf8());
  ok = WriteFile(r.dataHome + QStringLiteral("/applications/") + QString::fromLatin1(kDesktopEntryName),
                 DesktopEntryText(r.programPath).toUtf8()) && ok;
  if (!r.icon.isEmpty())
    ok = WriteFile(r.dataHome + QStringLiteral("/icons/hicolor/scalable/apps/vantik2.svg"), r.icon) && ok;
  return ok;
}

void RefreshDesktopCaches(const QString& dataHome) {
  const QString mime = QStandardPaths::findExecutable(QStringLiteral("update-mime-database"));
  if (!mime.isEmpty()) QProcess::startDetached(mime, {dataHome + QStringLiteral("/mime")});
  const QString desktop = QStandardPaths::findExecutable(QStringLiteral("update-desktop-database"));
  if (!desktop.isEmpty()) QProcess::startDetached(desktop, {dataHome + QStringLiteral("/applications")});
}
