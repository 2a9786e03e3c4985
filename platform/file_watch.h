#pragma once

#include <QString>
#include <functional>
#include <memory>

// Tells a window that the file it shows may have changed on disk: written,
// replaced by a rename over it, removed or made again. Only a hint: the
// window compares what it knows of the file to learn whether it did.
class TFileWatch {
 public:
  virtual ~TFileWatch() = default;
  // Watches `path` afresh, even when it is the path watched already (a save
  // that renames a new file into place ends the watch on the old one). An
  // empty path watches nothing.
  virtual void Watch(const QString& path) = 0;
};

// Makes a watch that calls `changed` on the calling thread.
using TFileWatchFactory = std::function<std::unique_ptr<TFileWatch>(std::function<void()> changed)>;

// The desktop's file notifications. `changed` is called once the file has
// been quiet for a moment, so that a program writing it in several pieces
// is heard of once.
std::unique_ptr<TFileWatch> MakeFileWatch(std::function<void()> changed);
