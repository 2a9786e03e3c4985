#pragma once

#include <QPainter>
#include <memory>

#include "print/print_target.h"

class QPrinter;
class TQtCanvas;

// A print job on a QPrinter: paper or a PDF file. The page is the
// printable area in device pixels; copies are made by the job itself.
class TQtPrintTarget : public TPrintTarget {
 public:
  explicit TQtPrintTarget(QPrinter& printer);
  ~TQtPrintTarget() override;

  TCanvas& Canvas() override;
  std::int32_t PageWidth() const override;
  std::int32_t PageHeight() const override;
  bool BeginDoc(const std::string& title) override;
  void NewPage() override;
  void EndDoc() override;
  // Paper jobs are withdrawn from the spooler; a PDF file is removed.
  void Abort() override;

 private:
  QPrinter& printer_;
  int copiesAsked_;
  QPainter painter_;
  std::unique_ptr<TQtCanvas> canvas_;
};
