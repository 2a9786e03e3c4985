#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Runs vantik2-cli with the arguments and collects its exit code and output.
struct CliRun {
  int code;
  std::string out;
  std::string err;
};

inline std::string ShellQuote(const std::string& arg) {
  std::string quoted = "'";
  for (char c : arg) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

inline CliRun RunCli(const std::vector<std::string>& args, const std::string& environment = "") {
  static int serial = 0;
  const std::string errFile = std::filesystem::temp_directory_path() /
                              ("vantik-cli-run-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
  std::string command = environment + " " VANTIK_CLI;
  for (const std::string& a : args) command += " " + ShellQuote(a);
  command += " 2>" + errFile;
  CliRun run{};
  FILE* pipe = ::popen(command.c_str(), "r");
  std::array<char, 4096> buffer;
  for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) run.out.append(buffer.data(), n);
  const int status = ::pclose(pipe);
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream err(errFile);
  run.err.assign(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>());
  std::filesystem::remove(errFile);
  return run;
}
