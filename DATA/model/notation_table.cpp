/*
 * Keeps one constant table behind two ways out: NotationTable gives a span over the static
 * storage, and NotationTableMarkdown walks the same entries in order and formats each with Row.
 * The entries hold string views, so their texts must outlive the table, as the literals here do.
 */
#include "model/notation_table.h"

namespace {
// A bang box around one wire, between two plain wires.
constexpr std::string_view kBangBox = "-!-.-_--.-)-";

// The last field picks one cell of the sample by column edges and a cell run: {1, 2, 1, 2} on
// kBangBox is column 1, `-_--`, and its cell 1, the `_`. Changing a sample means checking its
// region too.
const std::vector<TNotationEntry> kNotation = {
    {{"-", "-N"}, "N, N", "N straight wires", "-2", {}},
    {{"x", "xAB"}, "A+B, A+B", "a crossing: the top A wires change places with the B wires below them", "x12", {}},
    {{"<", "<N"}, "N, 2N", "a fork: a filled wedge that copies a bundle of N wires into two", "<", {}},
    {{">", ">N"}, "2N, N", "a join: the fork's mirror, two bundles merged into one", ">", {}},
    {{"n", "nN"}, "0, N", "nu: a wire that starts at a dot", "n", {}},
    {{"w", "wN"}, "N, 0", "omega: a wire that ends at a dot", "w", {}},
    {{"!", "!N"}, "0, N+1", "opens a bang box: lines fanning out from a point to the wires on its right", kBangBox,
     {0, 1, 1, 2}},
    {{"_", "_N"}, "1, 1", "the edge of a bang box: N lines across the whole column", kBangBox, {1, 2, 1, 2}},
    {{")", ")N"}, "N+1, 0", "closes a bang box: lines from the wires on its left meeting in a point", kBangBox,
     {2, 3, 1, 2}},
    {{"K", "KAB"}, "A, B+2", "a filled square bracket opening to the right", "K", {}},
    {{"L", "LAB"}, "B+2, A", "a filled square bracket opening to the left", "L", {}},
    {{"k", "l"}, "1, 1", "a thick bar across the column", "-.k.l.-", {}},
    {{"[label]", "[label]ABC"}, "A+B, A+C", "a box: the label between double brackets; the counts follow the `]`", "[f]",
     {}},
    {{":label:", ":ABlabel:"}, "A, B", "an atom: the label alone; the counts follow the first `:`", ":a:", {}},
    {{"'annotation'"}, "", "after a cell: a small note written on it", "-'note'", {}},
    {{"."}, "", "ends a column and starts the next", "<.>", {}},
};

// An empty cell gets one space instead of two, so the entry for `.` begins "| `.` | | ends". Texts
// go in unescaped: a `|` in one would start another cell.
std::string Row(const std::string& glyphs, std::string_view arities, std::string_view drawing) {
  std::string row = "|";
  for (const std::string_view cell : {std::string_view(glyphs), arities, drawing}) {
    row += ' ';
    if (!cell.empty()) row.append(cell).append(" ");
    row += '|';
  }
  return row + "\n";
}
}  // namespace

std::span<const TNotationEntry> NotationTable() { return kNotation; }

std::string NotationTableMarkdown() {
  std::string table = "| glyph | in, out | draws |\n|---|---|---|\n";
  for (const TNotationEntry& entry : kNotation) {
    std::string glyphs;
    // The first form opens without a comma, giving "`-`, `-N`" for the wires.
    for (const std::string_view form : entry.forms) glyphs += (glyphs.empty() ? "`" : ", `") + std::string(form) + "`";
    table += Row(glyphs, entry.arities, entry.drawing);
  }
  return table;
}
