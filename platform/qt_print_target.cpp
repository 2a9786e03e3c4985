#include "platform/qt_print_target.h"

#include <QFile>
#include <QPrinter>
#include <algorithm>

#include "platform/qt_canvas.h"

TQtPrintTarget::TQtPrintTarget(QPrinter& printer)
    : printer_(printer), copiesAsked_(printer.copyCount()), canvas_(std::make_unique<TQtCanvas>(&printer)) {}

TQtPrintTarget::~TQtPrintTarget() {
  if (painter_.isActive()) painter_.end();
  printer_.setCopyCount(copiesAsked_);
}

TCanvas& TQtPrintTarget::Canvas() { return *canvas_; }

std::int32_t TQtPrintTarget::PageWidth() const {
  return printer_.pageLayout().paintRectPixels(printer_.resolution()).width();
}

std::int32_t TQtPrintTarget::PageHeight() const {
  return printer_.pageLayout().paintRectPixels(printer_.resolution()).height();
}

bool TQtPrintTarget::BeginDoc(const std::string& title) {
  printer_.setDocName(QString::fromStdString(title));
  printer_.setCreator(QStringLiteral("Vantik2"));
  // The job repeats pages or documents itself, as the dialog asked.
  printer_.setCopyCount(1);
  if (!painter_.begin(&printer_)) return false;
  canvas_->SetPainter(&painter_);
  // A line one pixel of a 300-dpi printer wide, so that wires stay visible
  // on fine printers and in PDF.
  canvas_->SetLineWidth(std::max(1.0, printer_.resolution() / 300.0));
  return true;
}

void TQtPrintTarget::NewPage() { printer_.newPage(); }

void TQtPrintTarget::EndDoc() {
  canvas_->SetPainter(nullptr);
  painter_.end();
}

void TQtPrintTarget::Abort() {
  canvas_->SetPainter(nullptr);
  const bool toFile = printer_.outputFormat() == QPrinter::PdfFormat && !printer_.outputFileName().isEmpty();
  printer_.abort();
  if (painter_.isActive()) painter_.end();
  if (toFile) QFile::remove(printer_.outputFileName());
}
