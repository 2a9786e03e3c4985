/*
 * Adapts the collection form to the interface through which the editor drives it: each override
 * forwards to one owned TMultipleForm, and the factory makes that pairing for whichever editor
 * calls it.
 */
#include "FMULT/collection_window_link.h"

#include "FMAIN/single_form.h"

namespace {

class TCollectionWindowLink : public TCollectionWindow {
 public:
  TCollectionWindowLink(TSingleForm& editor, TCollectionServices services)
      : form_(&editor, services, [&editor](const QString& name) { return editor.LoadFile(name); }) {}

  QWidget* Window() override { return &form_; }
  int EntryCount() const override { return static_cast<int>(form_.Entries().size()); }
  void AddFile(const QString& path) override { form_.AddFile(path); }
  void AddDialogFiles(const QStringList& paths) override { form_.AddDialogFiles(paths); }
  void FileOpenClick() override { form_.FileOpenClick(); }

 private:
  TMultipleForm form_;
};

}  // namespace

TCollectionWindowFactory MakeCollectionWindowFactory(TCollectionServices services) {
  // The struct is copied into the lambda, but it holds references, so the dialogs, shell and print
  // dialogs must outlive every window made here.
  return [services](TSingleForm& editor) -> std::unique_ptr<TCollectionWindow> {
    return std::make_unique<TCollectionWindowLink>(editor, services);
  };
}
