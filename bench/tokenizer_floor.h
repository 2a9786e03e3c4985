/*
 * Packs one line of term notation into a 32-bit word per cell and turns the words back into text.
 * Read fills a flat cell vector and the running column ends, and interns annotation and label
 * together as one string; Write walks the columns and unpacks each word. A new Read replaces the
 * cells but keeps the interned texts, so a repeated text adds no entry. Read and WriteCell share
 * the bit layout, which must change in both together.
 */
#pragma once

// The floor for reading and writing terms: a tight single-pass tokenizer of
// the notation into one flat vector of cell words, texts interned by open
// addressing, and the cells written back as the very bytes they came from.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

class TTokenizerFloor {
 public:
  TTokenizerFloor() : slots_(1u << 14, 0) {}

  void Read(std::string_view text) {
    cells_.clear();
    columnEnds_.clear();
    std::size_t at = 0;
    // Past the end this yields a null character, so the digit and quote tests need no bounds
    // check, even when an unclosed label has left the position one beyond the text.
    const auto peek = [&] { return at < text.size() ? text[at] : '\0'; };
    const auto digit = [&] { return peek() >= '0' && peek() <= '9'; };
    while (at < text.size() && text[at] != '\n' && text[at] != '\r') {
      const char glyph = text[at++];
      if (glyph == '.') {
        columnEnds_.push_back(static_cast<std::uint32_t>(cells_.size()));
        continue;
      }
      std::uint32_t word = GlyphIndex(glyph), digits = 0, counts = 0;
      std::string_view label;
      const auto readDigits = [&] {
        // The first digit goes into the lowest four bits: 12 gives digits 2 and counts 0x21. The
        // digit count is kept as well, so that 0 and 00 are written back differently.
        for (; digits < 3 && digit(); ++digits) counts |= static_cast<std::uint32_t>(text[at++] - '0') << (4 * digits);
      };
      if (glyph == '[' || glyph == ':') {
        if (glyph == ':') readDigits();
        const std::size_t start = at;
        while (at < text.size() && text[at] != (glyph == '[' ? ']' : ':')) ++at;
        label = text.substr(start, at - start);
        ++at;
        if (glyph == '[') readDigits();
      } else {
        readDigits();
      }
      scratch_.clear();
      bool annotated = false;
      if (peek() == '\'') {
        const std::size_t start = ++at;
        while (at < text.size() && text[at] != '\'') ++at;
        scratch_.append(text.substr(start, at - start));
        ++at;
        annotated = true;
      }
      scratch_ += '\n';
      scratch_.append(label);
      scratch_ += '\n';
      const bool hasText = annotated || glyph == '[' || glyph == ':';
      // Bits 0-3 hold the glyph, 4-5 the digit count, 6 the annotation flag, 7-18 the digits and
      // 19-31 the text index. Read first, x2'a' gives 1 + 16 + 64 + 256 + 524288 = 524625.
      word |= digits << 4 | (annotated ? 1u : 0u) << 6 | counts << 7 | (hasText ? Intern(scratch_) : 0u) << 19;
      cells_.push_back(word);
    }
    columnEnds_.push_back(static_cast<std::uint32_t>(cells_.size()));
  }

  std::string Write() const {
    std::string out;
    out.reserve(cells_.size() * 4);
    std::size_t cell = 0;
    for (std::size_t c = 0; c < columnEnds_.size(); ++c) {
      if (c > 0) out += '.';
      for (; cell < columnEnds_[c]; ++cell) WriteCell(out, cells_[cell]);
    }
    return out;
  }

  std::size_t CellCount() const { return cells_.size(); }

 private:
  static constexpr std::string_view kGlyphs = "-x<>!n)Kkl[_:wL_";

  static std::uint32_t GlyphIndex(char glyph) {
    static const std::array<std::uint8_t, 256> kIndex = [] {
      std::array<std::uint8_t, 256> index{};
      // Index 15 stands for every byte outside the first fifteen glyphs and is written as an
      // underscore.
      index.fill(15);
      for (std::size_t i = 0; i < kGlyphs.size() - 1; ++i) index[static_cast<unsigned char>(kGlyphs[i])] = static_cast<std::uint8_t>(i);
      return index;
    }();
    return kIndex[static_cast<unsigned char>(glyph)];
  }

  void WriteCell(std::string& out, std::uint32_t word) const {
    const char glyph = kGlyphs[word & 0xF];
    const std::uint32_t digits = (word >> 4) & 3;
    const auto writeDigits = [&] {
      for (std::uint32_t d = 0; d < digits; ++d) out += static_cast<char>('0' + ((word >> (7 + 4 * d)) & 0xF));
    };
    std::string_view annotation, label;
    if (const std::uint32_t index = word >> 19) {
      const std::string_view text = texts_[index - 1];
      const std::size_t lf = text.find('\n');
      annotation = text.substr(0, lf);
      // The interned form is annotation, line feed, label, line feed, so two characters beyond the
      // annotation are not label.
      label = text.substr(lf + 1, text.size() - lf - 2);
    }
    out += glyph;
    if (glyph == ':') {
      writeDigits();
      out.append(label);
      out += ':';
    } else if (glyph == '[') {
      out.append(label);
      out += ']';
      writeDigits();
    } else {
      writeDigits();
    }
    if ((word >> 6) & 1) {
      out += '\'';
      out.append(annotation);
      out += '\'';
    }
  }

  // Linear probing over a power-of-two table. Slots hold the text's position plus one, since 0
  // marks a free slot and, in a cell, no text. The search ends at a match or a free slot, so one
  // must remain.
  std::uint32_t Intern(std::string_view text) {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = std::hash<std::string_view>{}(text) & mask;; slot = (slot + 1) & mask) {
      const std::uint32_t index = slots_[slot];
      if (index == 0) {
        texts_.emplace_back(text);
        slots_[slot] = static_cast<std::uint32_t>(texts_.size());
        return slots_[slot];
      }
      if (texts_[index - 1] == text) return index;
    }
  }

  std::vector<std::uint32_t> cells_;
  std::vector<std::uint32_t> columnEnds_;
  std::vector<std::string> texts_;
  std::vector<std::uint32_t> slots_;
  std::string scratch_;
};
