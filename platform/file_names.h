#pragma once

#include <QString>
#include <QStringList>
#include <string>
#include <string_view>

// A file name on Linux is bytes, not text. Qt decodes it as UTF-8 and turns
// every byte that is not UTF-8 into U+FFFD, after which the file cannot be
// found. These keep every byte: one that is not part of valid UTF-8 travels
// as the lone surrogate U+DC00 + byte, the escape desktop programs use for
// such names, and goes back to that byte on the way out.
QString FileNameFromBytes(std::string_view bytes);
std::string FileNameToBytes(const QString& name);

// The program's arguments after its own name, decoded as file names; the
// arguments Qt took for itself are already gone from argv.
QStringList FileNameArguments(int argc, char** argv);
