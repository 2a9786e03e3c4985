/*
 * Turns UTF-8 text into LaTeX source, one code point at a time. Control characters are reported
 * and left out, and ASCII is escaped. Beyond ASCII, LuaLaTeX gets the character itself; for
 * another engine it is copied if the range table holds it, else replaced from the symbol table,
 * else reported and set as "?". The result does not tell what was lost: that goes only to
 * TDroppedCharacters and TUnsetCharacters, and undecodable bytes go to neither.
 */
#include "print/tex_escape.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <optional>

#include "print/dropped_characters.h"
#include "print/unset_characters.h"
#include "model/utf8.h"

namespace {

// Both ends belong to the range, so a single character has first equal to last.
struct TRange {
  char32_t first, last;
};

// Every character LaTeX declares for UTF-8 input in the T1 and TS1
// encodings (t1enc.dfu, ts1enc.dfu); Times and Helvetica have them all.
constexpr TRange kTextCharacters[] = {
    {0x00A0, 0x00B7}, {0x00B9, 0x0125}, {0x0128, 0x0137}, {0x0139, 0x013E}, {0x0141, 0x0148}, {0x014A, 0x0165},
    {0x0168, 0x017E}, {0x0192, 0x0192}, {0x01C4, 0x01D4}, {0x01E2, 0x01E3}, {0x01E6, 0x01EB}, {0x01F0, 0x01F0},
    {0x01F4, 0x01F5}, {0x0218, 0x021B}, {0x0232, 0x0233}, {0x0237, 0x0237}, {0x02C7, 0x02C7}, {0x02D8, 0x02D9},
    {0x02DB, 0x02DB}, {0x02DD, 0x02DD}, {0x0E3F, 0x0E3F}, {0x1E02, 0x1E03}, {0x1E0D, 0x1E0D}, {0x1E1E, 0x1E21},
    {0x1E25, 0x1E25}, {0x1E30, 0x1E31}, {0x1E37, 0x1E37}, {0x1E43, 0x1E43}, {0x1E45, 0x1E45}, {0x1E47, 0x1E47},
    {0x1E5B, 0x1E5B}, {0x1E63, 0x1E63}, {0x1E6D, 0x1E6D}, {0x1E8E, 0x1E91}, {0x1E9E, 0x1E9E}, {0x1EF2, 0x1EF3},
    {0x200C, 0x200C}, {0x2010, 0x2016}, {0x2018, 0x201A}, {0x201C, 0x201E}, {0x2020, 0x2022}, {0x2030, 0x2031},
    {0x2039, 0x203B}, {0x203D, 0x203D}, {0x2044, 0x2044}, {0x204E, 0x204E}, {0x2052, 0x2052}, {0x20A1, 0x20A1},
    {0x20A4, 0x20A4}, {0x20A6, 0x20A6}, {0x20A9, 0x20A9}, {0x20AB, 0x20AC}, {0x20B1, 0x20B1}, {0x2103, 0x2103},
    {0x2116, 0x2117}, {0x211E, 0x211E}, {0x2120, 0x2120}, {0x2122, 0x2122}, {0x2126, 0x2127}, {0x212E, 0x212E},
    {0x2190, 0x2193}, {0x2329, 0x232A}, {0x2422, 0x2423}, {0x25E6, 0x25E6}, {0x25EF, 0x25EF}, {0x266A, 0x266A},
    {0x27E8, 0x27E9}, {0x3008, 0x3009}, {0xFB00, 0xFB06}, {0xFEFF, 0xFEFF},
};

// The TeX text goes out as it stands, past AsciiEscaped, which would turn its dollar signs and
// backslashes into printed ones. Each math entry therefore brings its own pair of dollar signs.
struct TSymbol {
  char32_t character;
  const char* tex;  // a math symbol of plain LaTeX, or a Latin letter of the same shape
};

// Sorted by character.
constexpr TSymbol kSymbols[] = {
    {0x0391, "A"},           {0x0392, "B"},          {0x0393, "$\\Gamma$"},   {0x0394, "$\\Delta$"},
    {0x0395, "E"},           {0x0396, "Z"},          {0x0397, "H"},           {0x0398, "$\\Theta$"},
    {0x0399, "I"},           {0x039A, "K"},          {0x039B, "$\\Lambda$"},  {0x039C, "M"},
    {0x039D, "N"},           {0x039E, "$\\Xi$"},     {0x039F, "O"},           {0x03A0, "$\\Pi$"},
    {0x03A1, "P"},           {0x03A3, "$\\Sigma$"},  {0x03A4, "T"},           {0x03A5, "$\\Upsilon$"},
    {0x03A6, "$\\Phi$"},     {0x03A7, "X"},          {0x03A8, "$\\Psi$"},     {0x03A9, "$\\Omega$"},
    {0x03B1, "$\\alpha$"},   {0x03B2, "$\\beta$"},   {0x03B3, "$\\gamma$"},   {0x03B4, "$\\delta$"},
    {0x03B5, "$\\varepsilon$"}, {0x03B6, "$\\zeta$"}, {0x03B7, "$\\eta$"},    {0x03B8, "$\\theta$"},
    {0x03B9, "$\\iota$"},    {0x03BA, "$\\kappa$"},  {0x03BB, "$\\lambda$"},  {0x03BC, "$\\mu$"},
    {0x03BD, "$\\nu$"},      {0x03BE, "$\\xi$"},     {0x03BF, "o"},           {0x03C0, "$\\pi$"},
    {0x03C1, "$\\rho$"},     {0x03C2, "$\\varsigma$"}, {0x03C3, "$\\sigma$"}, {0x03C4, "$\\tau$"},
    {0x03C5, "$\\upsilon$"}, {0x03C6, "$\\varphi$"}, {0x03C7, "$\\chi$"},     {0x03C8, "$\\psi$"},
    {0x03C9, "$\\omega$"},   {0x03D1, "$\\vartheta$"}, {0x03D5, "$\\phi$"},   {0x03D6, "$\\varpi$"},
    {0x03F1, "$\\varrho$"},  {0x03F5, "$\\epsilon$"}, {0x2194, "$\\leftrightarrow$"}, {0x21A6, "$\\mapsto$"},
    {0x21D0, "$\\Leftarrow$"}, {0x21D2, "$\\Rightarrow$"}, {0x21D4, "$\\Leftrightarrow$"}, {0x2200, "$\\forall$"},
    {0x2202, "$\\partial$"}, {0x2203, "$\\exists$"}, {0x2205, "$\\emptyset$"}, {0x2207, "$\\nabla$"},
    {0x2208, "$\\in$"},      {0x2209, "$\\notin$"},  {0x220F, "$\\prod$"},    {0x2211, "$\\sum$"},
    {0x2212, "$-$"},         {0x2217, "$\\ast$"},    {0x2218, "$\\circ$"},    {0x2219, "$\\bullet$"},
    {0x221A, "$\\surd$"},    {0x221E, "$\\infty$"},  {0x2223, "$\\mid$"},     {0x2225, "$\\parallel$"},
    {0x2227, "$\\wedge$"},   {0x2228, "$\\vee$"},    {0x2229, "$\\cap$"},     {0x222A, "$\\cup$"},
    {0x223C, "$\\sim$"},     {0x2243, "$\\simeq$"},  {0x2245, "$\\cong$"},    {0x2248, "$\\approx$"},
    {0x2260, "$\\neq$"},     {0x2261, "$\\equiv$"},  {0x2264, "$\\leq$"},     {0x2265, "$\\geq$"},
    {0x2282, "$\\subset$"},  {0x2283, "$\\supset$"}, {0x2286, "$\\subseteq$"}, {0x2287, "$\\supseteq$"},
    {0x2295, "$\\oplus$"},   {0x2297, "$\\otimes$"}, {0x22A2, "$\\vdash$"},   {0x22A4, "$\\top$"},
    {0x22A5, "$\\bot$"},     {0x22C5, "$\\cdot$"},   {0x22C6, "$\\star$"},
};

// The order must rise strictly: a character entered twice fails as well as one out of place.
constexpr bool SortedByCharacter() {
  for (std::size_t i = 1; i < std::size(kSymbols); ++i)
    if (kSymbols[i - 1].character >= kSymbols[i].character) return false;
  return true;
}
// A row added in the wrong place stops the build here; at run time the search could pass over
// entries without a sign.
static_assert(SortedByCharacter(), "symbols are looked up by binary search");

// The empty braces end a command's name, so that a letter after it is not read as part of the name
// and a space after it is not swallowed: a backslash followed by "a" becomes \textbackslash{}a.
// Commands of one symbol, such as \{, need no braces.
std::string AsciiEscaped(char c) {
  switch (c) {
    case '\\': return "\\textbackslash{}";
    case '{': return "\\{";
    case '}': return "\\}";
    case '$': return "\\$";
    case '&': return "\\&";
    case '#': return "\\#";
    case '%': return "\\%";
    case '_': return "\\_";
    // \^ and \~ are accents that would land on the next character, so these two go by name.
    case '^': return "\\textasciicircum{}";
    case '~': return "\\textasciitilde{}";
    case '<': return "\\textless{}";
    case '>': return "\\textgreater{}";
    case '|': return "\\textbar{}";
    case '"': return "\\textquotedbl{}";
    // A bare ' is set as a curly quote, and two in a row join into a closing double quote; the
    // named command keeps it straight.
    case '\'': return "\\textquotesingle{}";
    case '`': return "\\textasciigrave{}";
    case '-': return "-{}";  // no dashes made of hyphens
    default: return std::string(1, c);
  }
}

// A plain scan, so the ranges need no order among themselves; it is reached only for characters
// beyond ASCII when the engine is not LuaLaTeX.
bool IsTextCharacter(char32_t c) {
  return std::any_of(std::begin(kTextCharacters), std::end(kTextCharacters),
                     [c](const TRange& range) { return range.first <= c && c <= range.last; });
}

// Gives nullptr for a character without an entry, which the caller tests for.
const char* SymbolFor(char32_t c) {
  // The search stops at the first entry not below c, which may be a later character, so equality
  // is tested afterwards: 0x03A2 has no entry and stops at 0x03A3.
  const auto found = std::lower_bound(std::begin(kSymbols), std::end(kSymbols), c,
                                      [](const TSymbol& symbol, char32_t key) { return symbol.character < key; });
  return found != std::end(kSymbols) && found->character == c ? found->tex : nullptr;
}

}  // namespace

std::string TexEscape(std::string_view text, TTexEngine engine) {
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    const std::optional<TUtf8Char> decoded = DecodeUtf8At(text, i);
    if (!decoded) {
      // Each undecodable byte gives one "?", and stepping a single byte lets the scan pick up at
      // the next valid character.
      out += '?';
      ++i;
      continue;
    }
    // The control test comes first because AsciiEscaped would pass a control character through its
    // default case. For an engine other than LuaLaTeX, U+00E9 lies in the range 0x00B9 to 0x0125
    // and is copied, while U+03B1 lies in none and becomes $\alpha$.
    if (IsControlCharacter(decoded->codePoint))
      TDroppedCharacters::Report(decoded->codePoint);
    else if (decoded->codePoint < 0x80)
      out += AsciiEscaped(text[i]);
    else if (engine == TTexEngine::kLuaLatex)
      out += text.substr(i, decoded->length);
    else if (IsTextCharacter(decoded->codePoint))
      out += text.substr(i, decoded->length);
    else if (const char* symbol = SymbolFor(decoded->codePoint))
      out += symbol;
    else {
      // The "?" marks the place of a character that cannot be set, whereas a dropped control
      // character leaves no trace in the text.
      TUnsetCharacters::Report(decoded->codePoint);
      out += '?';
    }
    // Every decoded character moves the scan by its full length, dropped ones too; a smaller step
    // would land inside a multi-byte sequence.
    i += decoded->length;
  }
  return out;
}
