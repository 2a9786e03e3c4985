/*
 * Runs command lines through the shell for the tests and hands back the exit code and both output
 * streams apart. RunCli quotes its arguments into one line and RunCommand executes it; standard
 * output comes through the pipe and standard error through a temporary file, since popen reads a
 * single stream.
 */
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

// The exit code and the output of a command.
struct CliRun {
  int code;
  std::string out;
  std::string err;
};

// A quote inside closes the string, adds an escaped quote and opens it again: it's becomes
// 'it'\''s'.
inline std::string ShellQuote(const std::string& arg) {
  std::string quoted = "'";
  for (char c : arg) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// Runs a shell command line and collects what it writes to each stream.
inline CliRun RunCommand(const std::string& command) {
  static int serial = 0;
  const std::string errFile = std::filesystem::temp_directory_path() /
                              ("vantik-cli-run-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
  CliRun run{};
  FILE* pipe = ::popen((command + " 2>" + errFile).c_str(), "r");
  std::array<char, 4096> buffer;
  for (std::size_t n; (n = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;) run.out.append(buffer.data(), n);
  // Waits for the command to end, so its error file is complete when read below.
  const int status = ::pclose(pipe);
  // -1 when the shell itself did not exit normally.
  run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  std::ifstream err(errFile);
  run.err.assign(std::istreambuf_iterator<char>(err), std::istreambuf_iterator<char>());
  std::filesystem::remove(errFile);
  return run;
}

// Runs vantik2-cli with the arguments.
inline CliRun RunCli(const std::vector<std::string>& args) {
  std::string command = VANTIK_CLI;
  for (const std::string& a : args) command += " " + ShellQuote(a);
  return RunCommand(command);
}
