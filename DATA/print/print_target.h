#pragma once

#include <cstdint>
#include <string>

class TCanvas;

// The printer as a print job sees it: a canvas in printer pixels, the page
// size, and the document's begin, new page, end and abort.
class TPrintTarget {
 public:
  virtual ~TPrintTarget() = default;
  virtual TCanvas& Canvas() = 0;
  virtual std::int32_t PageWidth() const = 0;
  virtual std::int32_t PageHeight() const = 0;
  // False when the document cannot be started (no printer, file not writable).
  virtual bool BeginDoc(const std::string& title) = 0;
  virtual void NewPage() = 0;
  virtual void EndDoc() = 0;
  virtual void Abort() = 0;
};
