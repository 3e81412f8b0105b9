// Data that did not reach an output file the tool could open (a full disk,
// an I/O error): the system failed, not the request. One line, exit code 1.
#pragma once

#include <stdexcept>
#include <string>

class OutputError : public std::runtime_error {
public:
    explicit OutputError(const std::string& message) : std::runtime_error(message) {}
};
