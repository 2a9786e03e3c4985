// Layout, drawing and hit-testing of a wide term, against a 16 ms frame.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include <algorithm>

#include <string>
#include <vector>

#include "drawing/term_layout.h"
#include "model/grid.h"
#include "platform/qt_canvas.h"
#include "bench/qt_bench_main.h"
#include "bench/wide_term.h"

namespace {

// Times the stages of showing one wide term on a 1600 by 900 picture, each with the earlier stages
// done beforehand. Layout is built anew in each pass, while drawing and hit-testing reuse a
// finished one. For the floor, a recording canvas takes the place of the real one for a single
// Draw, and its primitives are then painted in a loop with neither grid nor layout involved.
constexpr int kWidth = 1600, kHeight = 900;
const TRect kRect{0, 0, kWidth, kHeight};

QImage Screen() {
  QImage image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied);
  // 3780 dots per metre is 3780 x 0.0254, about 96 dots per inch, so point sizes on the image do
  // not depend on the machine's screen.
  image.setDotsPerMeterX(3780);
  image.setDotsPerMeterY(3780);
  image.fill(Qt::white);
  return image;
}

void BM_Layout(benchmark::State& state) {
  TGrid grid;
  grid.Parse(WideTerm());
  TQtCanvas canvas;
  for (auto _ : state) {
    const TTermLayout layout(grid, canvas);
    // Reading a value out of the layout keeps the compiler from dropping the work that made it.
    benchmark::DoNotOptimize(layout.Row(100));
  }
}
BENCHMARK(BM_Layout)->Unit(benchmark::kMillisecond);

void BM_Draw(benchmark::State& state) {
  TGrid grid;
  grid.Parse(WideTerm());
  QImage image = Screen();
  QPainter painter(&image);
  TQtCanvas canvas;
  canvas.SetPainter(&painter);
  const TTermLayout layout(grid, canvas);
  for (auto _ : state) layout.Draw(canvas, kRect, nullptr, false);
  // Detaches the canvas while the painter is still alive, so it is not left holding a dangling
  // pointer.
  canvas.SetPainter(nullptr);
}
BENCHMARK(BM_Draw)->Unit(benchmark::kMillisecond);

// What one Draw asks of the painter, kept to be replayed without the model.
class TPrimitiveRecorder final : public TCanvas {
 public:
  // The kind decides which fields count: a line has two points, a polygon all of its own, and a
  // text one, its baseline start. Only ellipses use bounds, only texts use text and font, and all
  // use colour.
  struct Primitive {
    enum Kind { kLine, kPolygon, kEllipse, kText } kind;
    QPolygonF points;
    QRectF bounds;
    QString text;
    QColor colour;
    QFont font;
  };
  std::vector<Primitive> primitives;

  void SetFontName(std::string_view name) override { metrics_.SetFontName(name); }
  void SetFontSize(std::int32_t points) override { metrics_.SetFontSize(points); }
  void SetFontHeight(std::int32_t pixels) override { metrics_.SetFontHeight(pixels); }
  void SetFontColor(TColor) override {}
  std::int32_t TextWidth(std::string_view text) override { return metrics_.TextWidth(text); }
  std::int32_t TextHeight(std::string_view text) override { return metrics_.TextHeight(text); }
  void SetPenColor(TColor c) override { pen_ = QColor(c.red, c.green, c.blue); }
  void SetBrushColor(TColor c) override { brush_ = c; }
  TColor BrushColor() const override { return brush_; }
  // Half a pixel moves the point to the pixel's centre, so x 10 becomes 10.5 and an antialiased
  // line one pixel wide covers one pixel column instead of half of two.
  void MoveTo(std::int32_t x, std::int32_t y) override { at_ = QPointF(x + 0.5, y + 0.5); }
  void LineTo(std::int32_t x, std::int32_t y) override {
    const QPointF to(x + 0.5, y + 0.5);
    primitives.push_back({Primitive::kLine, QPolygonF({at_, to}), {}, {}, pen_, {}});
    at_ = to;
  }
  void Polygon(std::span<const TPoint> points) override {
    QPolygonF polygon;
    for (const TPoint& p : points) polygon << QPointF(p.x + 0.5, p.y + 0.5);
    primitives.push_back({Primitive::kPolygon, polygon, {}, {}, pen_, {}});
  }
  void Ellipse(const TRect& b) override {
    primitives.push_back({Primitive::kEllipse, {}, QRectF(b.left, b.top, b.right - b.left, b.bottom - b.top), {}, pen_, {}});
  }
  // Fills are dropped, so the floor's time and its primitive count leave them out.
  void FillRect(const TRect&) override {}
  void BrushText(const TRect&, std::int32_t x, std::int32_t y, std::string_view text) override {
    const QPointF at(x, y + metrics_.CurrentMetrics().ascent());
    primitives.push_back({Primitive::kText, QPolygonF({at}), {}, QString::fromUtf8(text.data(), text.size()),
                          QColor(brush_.red, brush_.green, brush_.blue), metrics_.CurrentFont()});
  }
  // Kept as plain text: the box is not recorded, and BrushText ignores the rectangle.
  void BoxedText(const TRect& r, std::int32_t x, std::int32_t y, std::string_view text) override { BrushText(r, x, y, text); }

 private:
  TQtCanvas metrics_;
  QColor pen_;
  TColor brush_;
  QPointF at_;
};

// The floor: the same primitives straight onto a QPainter.
void BM_DrawFloor(benchmark::State& state) {
  TGrid grid;
  grid.Parse(WideTerm());
  TPrimitiveRecorder recorder;
  // Layout and recording happen once, before the loop; the recorder also measures the text,
  // through a canvas that has no painter.
  TTermLayout(grid, recorder).Draw(recorder, kRect, nullptr, false);
  QImage image = Screen();
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  for (auto _ : state) {
    for (const auto& p : recorder.primitives) {
      painter.setPen(p.colour);
      // The brush takes the same colour as the pen, so polygons and ellipses come out filled.
      painter.setBrush(p.colour);
      switch (p.kind) {
        case TPrimitiveRecorder::Primitive::kLine: painter.drawLine(p.points[0], p.points[1]); break;
        case TPrimitiveRecorder::Primitive::kPolygon: painter.drawPolygon(p.points); break;
        case TPrimitiveRecorder::Primitive::kEllipse: painter.drawEllipse(p.bounds); break;
        case TPrimitiveRecorder::Primitive::kText:
          painter.setFont(p.font);
          painter.drawText(p.points[0], p.text);
          break;
      }
    }
  }
  state.counters["primitives"] = static_cast<double>(recorder.primitives.size());
}
BENCHMARK(BM_DrawFloor)->Unit(benchmark::kMillisecond);

// One point per iteration, spread over the whole picture; the argument is
// the number of columns.
void BM_HitTest(benchmark::State& state) {
  TGrid grid;
  grid.Parse(WideTerm(static_cast<int>(state.range(0))));
  TQtCanvas canvas;
  const TTermLayout layout(grid, canvas);
  std::int64_t i = 0, hits = 0;
  for (auto _ : state) {
    TCellPoint point;
    // 997 shares no factor with 1600, nor 619 with 900, so x and y each run through their whole
    // range before repeating: (0, 0), (997, 619), (394, 338). The 64-bit counter keeps the
    // products from overflowing in long runs.
    hits += layout.HitTest(canvas, static_cast<std::int32_t>((i * 997) % kWidth),
                         static_cast<std::int32_t>((i * 619) % kHeight), kRect, point);
    ++i;
  }
  benchmark::DoNotOptimize(hits);
  // The lower bound of 1 avoids a division by zero if the loop made no pass.
  state.counters["hit share"] = static_cast<double>(hits) / static_cast<double>(std::max<std::int64_t>(i, 1));
}
BENCHMARK(BM_HitTest)->Arg(200)->Arg(1600)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) { return RunQtBenchmarks<QGuiApplication>(argc, argv); }
