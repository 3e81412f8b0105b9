// A name, value or option the user wrote that cannot be used: one line that
// names the problem. The command prints it and exits with 2; a filter keeps
// the values it had.
#pragma once

#include <stdexcept>
#include <string>

class UsageError : public std::runtime_error {
public:
    explicit UsageError(const std::string& message) : std::runtime_error(message) {}
};
