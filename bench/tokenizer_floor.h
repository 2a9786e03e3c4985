/*
 * Reads one line of term notation into 32-bit words and writes it back from them. Read fills
 * cells_, with columnEnds_ marking where each column stops; Write walks both into a buffer of the
 * size Read added up, so the two must agree on the length of every cell. Labels and annotations go
 * to a pool that is kept from one Read to the next, so a repeated text costs only a lookup.
 */
#pragma once

// The floor for reading and writing terms: a tight single-pass tokenizer of
// the notation into one flat vector of cell words, texts hashed where they
// lie and interned by open addressing (a cell with no text builds nothing),
// and the cells written back into a buffer sized once, as the very bytes
// they came from.
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

class TTokenizerFloor {
 public:
  TTokenizerFloor() : slots_(1u << 14, 0) {}

  // Drops the cells of the previous Read but not its texts. Reading ends at the first line break
  // that is met where a cell would start; an empty text gives one column with no cells.
  void Read(std::string_view text) {
    cells_.clear();
    columnEnds_.clear();
    writtenSize_ = 0;
    const char* at = text.data();
    const char* const end = at + text.size();
    const auto digit = [&] { return at < end && *at >= '0' && *at <= '9'; };
    while (at < end && *at != '\n' && *at != '\r') {
      const char glyph = *at++;
      if (glyph == '.') {
        columnEnds_.push_back(static_cast<std::uint32_t>(cells_.size()));
        continue;
      }
      std::uint32_t word = GlyphIndex(glyph), digits = 0, counts = 0;
      const auto readDigits = [&] {
        // The first digit takes the lowest four bits: "12" gives 1 | 2 << 4 = 0x21. Three digits
        // fill the twelve bits the word has for them, and their number is kept as well, since a
        // digit 0 leaves no trace in counts.
        for (; digits < 3 && digit(); ++digits) counts |= static_cast<std::uint32_t>(*at++ - '0') << (4 * digits);
      };
      std::string_view label, annotation;
      const bool labelled = glyph == '[' || glyph == ':';
      if (labelled) {
        // A ':' cell has its digits before the label, as in ":2a:", and a '[' cell after the
        // bracket, as in "[a]2". WriteCell must keep the same order.
        if (glyph == ':') readDigits();
        const char close = glyph == '[' ? ']' : ':';
        const char* start = at;
        while (at < end && *at != close) ++at;
        label = std::string_view(start, static_cast<std::size_t>(at - start));
        ++at;
        if (glyph == '[') readDigits();
      } else {
        readDigits();
      }
      const bool annotated = at < end && *at == '\'';
      if (annotated) {
        const char* start = ++at;
        while (at < end && *at != '\'') ++at;
        annotation = std::string_view(start, static_cast<std::size_t>(at - start));
        ++at;
      }
      const std::uint32_t index = annotated || labelled ? Intern(annotation, label) : 0;
      // From the lowest bit: four bits of glyph, two of digit count, one for the annotation,
      // twelve of digits, thirteen of text number. "x12'a'" as text 1 is 1 | 2 << 4 | 1 << 6 |
      // 0x21 << 7 | 1 << 19. WriteCell repeats these shifts.
      word |= digits << 4 | (annotated ? 1u : 0u) << 6 | counts << 7 | index << 19;
      // The marks count too: "[f]2" is 1 + 1 + 2 = 4 bytes and "x12'a'" is 1 + 2 + 3 = 6.
      writtenSize_ += 1 + digits + (labelled ? label.size() + 1 : 0) + (annotated ? annotation.size() + 2 : 0);
      cells_.push_back(word);
    }
    // No dot follows the last column, so it is closed here, and the dots are one fewer than the
    // columns.
    columnEnds_.push_back(static_cast<std::uint32_t>(cells_.size()));
    writtenSize_ += columnEnds_.size() - 1;
  }

  std::string Write() const {
    std::string out(writtenSize_, '\0');
    char* to = out.data();
    std::size_t cell = 0;
    for (std::size_t c = 0; c < columnEnds_.size(); ++c) {
      if (c > 0) *to++ = '.';
      for (; cell < columnEnds_[c]; ++cell) to = WriteCell(to, cells_[cell]);
    }
    return out;
  }

  std::size_t CellCount() const { return cells_.size(); }

 private:
  static constexpr std::string_view kGlyphs = "-x<>!n)Kkl[_:wL_";

  // Where a text lies in the pool: the annotation, then the label.
  struct TStored {
    // An offset and not a pointer, because a later append may move the pool.
    std::uint32_t start;
    std::uint32_t annotationSize;
    std::uint32_t labelSize;
  };

  static std::uint32_t GlyphIndex(char glyph) {
    static const std::array<std::uint8_t, 256> kIndex = [] {
      std::array<std::uint8_t, 256> index{};
      index.fill(15);
      // '_' stands in kGlyphs at 11 and at 15. Stopping before the last entry keeps a real '_' at
      // 11, while 15 is left for characters not in the list, which are written as '_'.
      for (std::size_t i = 0; i < kGlyphs.size() - 1; ++i) index[static_cast<unsigned char>(kGlyphs[i])] = static_cast<std::uint8_t>(i);
      return index;
    }();
    return kIndex[static_cast<unsigned char>(glyph)];
  }

  static char* Append(char* to, std::string_view text) {
    std::memcpy(to, text.data(), text.size());
    return to + text.size();
  }

  char* WriteCell(char* to, std::uint32_t word) const {
    const char glyph = kGlyphs[word & 0xF];
    const std::uint32_t digits = (word >> 4) & 3;
    const auto writeDigits = [&] {
      for (std::uint32_t d = 0; d < digits; ++d) *to++ = static_cast<char>('0' + ((word >> (7 + 4 * d)) & 0xF));
    };
    std::string_view annotation, label;
    // Text numbers start at 1, so that 0 can mean a cell without text.
    if (const std::uint32_t index = word >> 19) {
      const TStored& text = texts_[index - 1];
      annotation = std::string_view(pool_.data() + text.start, text.annotationSize);
      label = std::string_view(pool_.data() + text.start + text.annotationSize, text.labelSize);
    }
    *to++ = glyph;
    if (glyph == ':') {
      writeDigits();
      to = Append(to, label);
      *to++ = ':';
    } else if (glyph == '[') {
      to = Append(to, label);
      *to++ = ']';
      writeDigits();
    } else {
      writeDigits();
    }
    if ((word >> 6) & 1) {
      *to++ = '\'';
      to = Append(to, annotation);
      *to++ = '\'';
    }
    return to;
  }

  // FNV-1a over both parts, with the part boundary mixed in.
  static std::uint64_t Hash(std::string_view annotation, std::string_view label) {
    std::uint64_t hash = 14695981039346656037u;
    const auto mix = [&](std::string_view part) {
      for (const char c : part) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211u;
      // Without the boundary, "ab" with no label and "a" with label "b" would hash alike.
      hash = (hash ^ '\n') * 1099511628211u;
    };
    mix(annotation);
    mix(label);
    return hash;
  }

  // Returns the number of the text pair, storing it when it is new. Probing goes on from slot to
  // slot until it meets the pair or a zero, so the table must keep a free slot; the mask needs its
  // size to be a power of two.
  std::uint32_t Intern(std::string_view annotation, std::string_view label) {
    const std::size_t mask = slots_.size() - 1;
    for (std::size_t slot = Hash(annotation, label) & mask;; slot = (slot + 1) & mask) {
      const std::uint32_t index = slots_[slot];
      if (index == 0) {
        texts_.push_back({static_cast<std::uint32_t>(pool_.size()), static_cast<std::uint32_t>(annotation.size()),
                          static_cast<std::uint32_t>(label.size())});
        pool_.append(annotation);
        pool_.append(label);
        slots_[slot] = static_cast<std::uint32_t>(texts_.size());
        return slots_[slot];
      }
      const TStored& text = texts_[index - 1];
      if (text.annotationSize == annotation.size() && text.labelSize == label.size() &&
          std::string_view(pool_.data() + text.start, annotation.size()) == annotation &&
          std::string_view(pool_.data() + text.start + annotation.size(), label.size()) == label)
        return index;
    }
  }

  std::vector<std::uint32_t> cells_;
  std::vector<std::uint32_t> columnEnds_;
  std::size_t writtenSize_ = 0;
  std::vector<TStored> texts_;
  std::string pool_;
  std::vector<std::uint32_t> slots_;
};
