#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

// pdflatex on a TikZ picture inside the smallest document the README
// gives for it: \usepackage{tikz} and \usepackage[T1]{fontenc}. Debian
// ships what it needs in texlive-latex-base and texlive-pictures (and the
// Times and Helvetica of the pictures in texlive-fonts-recommended).

// Why pictures cannot be compiled here, or nothing when they can.
inline std::optional<std::string> MissingLatex() {
  if (std::system("command -v pdflatex >/dev/null 2>&1") != 0)
    return "pdflatex is not installed (Debian: texlive-latex-base)";
  if (std::system("kpsewhich tikz.sty >/dev/null 2>&1") != 0)
    return "tikz.sty is not installed (Debian: texlive-pictures)";
  return std::nullopt;
}

// Why a document for LuaLaTeX cannot be compiled here, or nothing when it
// can: LuaLaTeX with fontspec (Debian: texlive-luatex) and the Noto fonts
// it falls back on (fonts-noto-core, fonts-noto-cjk).
inline std::optional<std::string> MissingLuaLatex() {
  if (std::system("command -v lualatex >/dev/null 2>&1") != 0 ||
      std::system("kpsewhich luaotfload.sty fontspec.sty >/dev/null 2>&1") != 0)
    return "lualatex with fontspec is not installed (Debian: texlive-luatex)";
  if (std::system("fc-list 'Noto Serif CJK SC' | grep -q . && fc-list 'Noto Serif' | grep -q .") != 0)
    return "the Noto fonts are not installed (Debian: fonts-noto-core, fonts-noto-cjk)";
  return std::nullopt;
}

// Compiles the picture file `picture` of the folder; nothing when pdflatex
// made a PDF of it, otherwise the errors of its log.
inline std::optional<std::string> CompilePicture(const std::filesystem::path& folder, const std::string& picture) {
  std::ofstream(folder / "document.tex") << "\\documentclass{article}\n\\usepackage{tikz}\n\\usepackage[T1]{fontenc}\n"
                                            "\\begin{document}\n\\input{" << picture << "}\n\\end{document}\n";
  const std::string command = "cd '" + folder.string() +
                              "' && pdflatex -interaction=nonstopmode -halt-on-error -no-shell-escape document.tex"
                              " >/dev/null 2>&1";
  if (std::system(command.c_str()) == 0 && std::filesystem::exists(folder / "document.pdf")) return std::nullopt;
  std::ifstream log(folder / "document.log");
  std::string errors, line;
  int context = 0;
  while (std::getline(log, line)) {
    if (!line.empty() && line[0] == '!') context = 3;
    if (context > 0) {
      errors += line + "\n";
      --context;
    }
  }
  return errors.empty() ? "pdflatex failed without an error in its log" : errors;
}
