// A shared library loaded by file for as long as the object lives: a module
// or a plug-in binary, as a host loads it (dlopen, or LoadLibrary on
// Windows).
#pragma once

#include <memory>
#include <string>

class LoadedLibrary {
public:
    // Loads the file at path; outside Windows a name without a '/' is the
    // file in the current folder, not one on the library path. Throws
    // std::runtime_error naming the file and the system's reason.
    explicit LoadedLibrary(const std::string& path);

    // The address of the exported name, or null when the library has none.
    void* symbol(const char* name) const;

private:
    struct Closer {
        void operator()(void* handle) const;
    };
    std::unique_ptr<void, Closer> handle_;
};
