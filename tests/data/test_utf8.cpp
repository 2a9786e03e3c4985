/*
 * Checks UTF-8 encoding against decoding, and that malformed bytes give no result.
 */
#include <gtest/gtest.h>

#include <string>

#include "model/utf8.h"

namespace {

TEST(Utf8, EveryLengthRoundTrips) {
  // The values sit on both sides of each change in length, such as U+07FF and U+0800, and of the
  // surrogate gap.
  for (const char32_t c : {U'\0', U'A', U'\x7F', U'\x80', U'\u00E9', U'\u07FF', U'\u0800', U'\u03BB',
                           U'\uD7FF', U'\uE000', U'\uFFFD', U'\uFFFF', U'\U00010000', U'\U0001F642',
                           U'\U0010FFFF'}) {
    // The leading byte makes decoding start at offset 1, so the length must exclude what precedes
    // it.
    std::string bytes = "x";
    AppendUtf8(bytes, c);
    const auto decoded = DecodeUtf8At(bytes, 1);
    ASSERT_TRUE(decoded) << static_cast<unsigned>(c);
    EXPECT_EQ(decoded->codePoint, c);
    EXPECT_EQ(decoded->length, bytes.size() - 1);
  }
}

TEST(Utf8, IllFormedSequencesDecodeAsNothing) {
  // In order: stray continuation bytes, overlong forms, a surrogate, values above U+10FFFF, a byte
  // UTF-8 never uses, cut-off sequences and a wrong second byte.
  for (const char* bytes : {"\x80", "\xBF", "\xC0\x80", "\xC1\xBF", "\xE0\x80\x80", "\xED\xA0\x80",
                            "\xF0\x80\x80\x80", "\xF4\x90\x80\x80", "\xF5\x80\x80\x80", "\xFF",
                            "\xC3", "\xE2\x82", "\xC3\x28"})
    EXPECT_FALSE(DecodeUtf8At(bytes, 0)) << bytes;
  EXPECT_FALSE(DecodeUtf8At("a", 1));
}

}  // namespace
