#pragma once

#include <functional>
#include <string>
#include <string_view>

// How a write ended: `error` is the errno of the failure (0 when none),
// `reason` a short text for the user, empty when the file was written.
struct TWriteResult {
  int error = 0;
  std::string reason;
  bool Ok() const { return reason.empty(); }
};

// Replaces the bytes of the file at `path`, or creates it. A symlink is
// followed, a dangling one too (its target is created). A file the user
// may not write, or that is not a regular file, is refused.
//
// Normally the bytes go to a temporary file beside the target, which takes
// on the target's mode, ACL and other extended attributes, is flushed and
// is renamed over it, so the old file stays whole until the new one is
// complete. A new file gets the mode and ACL that the umask or the
// folder's default ACL give any new file. Where a rename would lose
// something (the file has other hard links, or its owner and group or its
// extended attributes cannot be given to the new file) or no temporary can
// be made beside it (the folder is not writable), the file is written in
// place instead; a failed write then puts the old bytes back, and a write
// whose old bytes would not fit the file size limit is not begun.
// After a successful write, temporaries that an interrupted save left for
// the same target are removed.
TWriteResult ReplaceFile(const std::string& path, std::string_view bytes);

// Where the bytes of a streamed write go, as they are made. False once a
// write failed; the write then fails with that error.
class TByteSink {
 public:
  virtual ~TByteSink() = default;
  virtual bool Write(std::string_view bytes) = 0;
};

// ReplaceFile for an output made piece by piece: `make` writes it to the
// sink, which takes it to the temporary as it comes, so that it is never
// held whole. Where the file must be written in place, the bytes are
// gathered first. `make` returns false when it cannot make the output:
// nothing is written, and the result gives `cannotMake` as the reason.
TWriteResult ReplaceFileStreamed(const std::string& path, const std::function<bool(TByteSink& sink)>& make,
                                 const std::string& cannotMake = "the output could not be made");

// Whether a write waits for the disk before it reports success. Files the
// program can write again at the next start need not: the rename alone
// keeps them whole, old or new.
enum class TFlush { kToDisk, kNone };

// For the files the program keeps for itself (its desktop registration):
// whatever stands at `path`, a planted symlink included, is replaced by a
// new file through a temporary and a rename, never written through.
TWriteResult ReplaceFileItself(const std::string& path, std::string_view bytes, TFlush flush = TFlush::kToDisk);

// True when the file exists and the user may not open it for writing.
bool IsReadOnlyFile(const std::string& path);

// An output that a library writes by path (a printer's PDF): it writes to
// TemporaryPath(), a fresh file beside the target, and Commit() puts that
// into place the way ReplaceFile does. Uncommitted, the temporary goes
// with the object.
class TStagedFile {
 public:
  explicit TStagedFile(const std::string& path);
  ~TStagedFile();
  TStagedFile(const TStagedFile&) = delete;
  TStagedFile& operator=(const TStagedFile&) = delete;

  // Why no temporary could be made; Ok() when there is one.
  const TWriteResult& Staging() const { return staging_; }
  const std::string& TemporaryPath() const { return temporary_; }

  // `complete` judges the bytes the library left; an empty or incomplete
  // output is not put into place.
  TWriteResult Commit(const std::function<bool(std::string_view bytes)>& complete);

 private:
  std::string target_;
  std::string temporary_;
  TWriteResult staging_;
};
