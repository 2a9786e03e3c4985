// The program's entry: desktop registration, the text table's lifetime and
// the editor as the main window.
#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QMessageBox>
#include <QTimer>
#include <exception>

#include "platform/desktop_registration.h"
#include "platform/dialogs.h"
#include "platform/file_names.h"
#include "files/file_size_signal.h"
#include "platform/file_watch.h"
#include "platform/guarded_application.h"
#include "platform/model_event_presenter.h"
#include "platform/shell.h"
#include "FMAIN/single_form.h"
#include "FMULT/collection_window_link.h"
#include "platform/print_dialogs.h"
#include "model/text_table.h"

namespace {

QByteArray IconSvg() {
  QFile icon(QStringLiteral(":/vantik2/icon.svg"));
  return icon.open(QIODevice::ReadOnly) ? icon.readAll() : QByteArray();
}

// Checked at every start, so that it names the program that ran last.
void RegisterWithDesktop() {
  const TDesktopRegistration registration{QCoreApplication::applicationFilePath(), UserDataHome(), IconSvg()};
  const TRegistrationResult result = WriteDesktopRegistration(registration);
  if (result && result.changed) RefreshDesktopCaches(registration.dataHome);
}

// Sets the window icon (its SVG loads image plugins) and registers with the
// desktop once the first window has been painted, so that neither holds up
// the window's first appearance.
class TAfterFirstPaint : public QObject {
 public:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (!done_ && event->type() == QEvent::Paint) {
      done_ = true;
      QTimer::singleShot(0, this, [this] {
        qApp->removeEventFilter(this);
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/vantik2/icon.svg")));
        RegisterWithDesktop();
      });
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  bool done_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  IgnoreFileSizeSignal();
  TGuardedApplication app(argc, argv);
  // "Vantik2" names the program until the editor sets its own caption; no
  // display name is set, since Qt would append it to every window's title.
  QApplication::setApplicationName(QStringLiteral("Vantik2"));
  QApplication::setDesktopFileName(QStringLiteral("vantik2"));

  TAfterFirstPaint afterFirstPaint;
  app.installEventFilter(&afterFirstPaint);
  CreateTextTable();
  {
    const std::unique_ptr<TDialogs> dialogs = MakeQtDialogs();
    const std::unique_ptr<TShell> shell = MakeDesktopShell();
    const std::unique_ptr<TPrintDialogs> printDialogs = MakeQtPrintDialogs();
    const TModelEventPresenter presenter(*dialogs, nullptr);
    app.ReportFailuresThrough(dialogs.get());
    try {
      TEditorServices services{*dialogs, *shell, MakeCollectionWindowFactory({*dialogs, *shell, *printDialogs}),
                               printDialogs.get(), MakeFileWatch};
      services.lemmaFolderWatch = MakeFileWatch;
      TSingleForm editor(std::move(services), FileNameArguments(argc, argv));
      if (!editor.CollectionWindowShown()) editor.show();
      app.exec();
    } catch (const std::exception& error) {
      QMessageBox::critical(nullptr, QStringLiteral("Vantik2"), QString::fromLocal8Bit(error.what()));
    }
    app.ReportFailuresThrough(nullptr);
  }
  FreeTextTable();
  return 0;
}
