// A problem with what the user asked for: one line to stderr, exit code 2.
#pragma once

#include <stdexcept>
#include <string>

class CliError : public std::runtime_error {
public:
    explicit CliError(const std::string& message) : std::runtime_error(message) {}
};

// Data that did not reach an output file the tool could open (a full disk,
// an I/O error): the system failed, not the request. One line, exit code 1.
class OutputError : public std::runtime_error {
public:
    explicit OutputError(const std::string& message) : std::runtime_error(message) {}
};
