#include "platform/file_watch.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

namespace {
// Writes that come closer together than this are heard of as one change.
constexpr int kQuietMilliseconds = 300;

class TQtFileWatch : public TFileWatch {
 public:
  explicit TQtFileWatch(std::function<void()> changed) : changed_(std::move(changed)) {
    quiet_.setSingleShot(true);
    quiet_.setInterval(kQuietMilliseconds);
    QObject::connect(&quiet_, &QTimer::timeout, &quiet_, [this] { changed_(); });
    const auto heard = [this] {
      FollowPath();
      quiet_.start();
    };
    QObject::connect(&watcher_, &QFileSystemWatcher::fileChanged, &quiet_, heard);
    QObject::connect(&watcher_, &QFileSystemWatcher::directoryChanged, &quiet_, heard);
  }

  void Watch(const QString& path) override {
    const QStringList watched = watcher_.files() + watcher_.directories();
    if (!watched.isEmpty()) watcher_.removePaths(watched);
    quiet_.stop();
    path_ = path;
    FollowPath();
  }

 private:
  // The file's own watch ends when it is removed or renamed over; its
  // folder's watch tells when a file of that name is there again.
  void FollowPath() {
    if (path_.isEmpty()) return;
    if (!watcher_.files().contains(path_) && QFileInfo::exists(path_)) watcher_.addPath(path_);
    const QString folder = QFileInfo(path_).absolutePath();
    if (!watcher_.directories().contains(folder)) watcher_.addPath(folder);
  }

  std::function<void()> changed_;
  QString path_;
  QFileSystemWatcher watcher_;
  QTimer quiet_;
};
}  // namespace

std::unique_ptr<TFileWatch> MakeFileWatch(std::function<void()> changed) {
  return std::make_unique<TQtFileWatch>(std::move(changed));
}
