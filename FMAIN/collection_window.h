#pragma once

#include <QStringList>
#include <functional>
#include <memory>

class QWidget;
class TSingleForm;

// What the editor needs of the collection window, with which it takes
// turns on screen.
class TCollectionWindow {
 public:
  virtual ~TCollectionWindow() = default;
  virtual QWidget* Window() = 0;
  virtual int EntryCount() const = 0;
  // Adds a file unless it is listed already.
  virtual void AddFile(const QString& path) = 0;
  virtual void AddDialogFiles(const QStringList& paths) = 0;
  virtual void FileOpenClick() = 0;
};

// Makes the collection window the first time the editor switches to it.
using TCollectionWindowFactory = std::function<std::unique_ptr<TCollectionWindow>(TSingleForm& editor)>;
