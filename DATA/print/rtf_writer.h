#pragma once

#include <string>
#include <vector>

// A Rich Text Format document holding each line as one paragraph, in one
// font. Texts are UTF-8; a byte that is not part of valid UTF-8 is taken as
// a Windows-1252 character, as older proof files were written.
struct TRtfFont {
  std::string name = "MS Sans Serif";
  int halfPoints = 17;  // 11 pixels at 96 dots per inch
};

std::string RtfDocument(const std::vector<std::string>& lines, const TRtfFont& font = {});

// The text of one line as RTF: control characters and non-ASCII characters
// escaped so that any text reads back unchanged.
std::string RtfEscape(const std::string& text);
