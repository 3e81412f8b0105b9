#include "modulehost/loaded_library.h"

#if defined(_WIN32)
#include <windows.h>
#else
#include <dlfcn.h>
#endif

#include <stdexcept>

namespace {

#if defined(_WIN32)
void* load(const std::string& path) { return reinterpret_cast<void*>(LoadLibraryA(path.c_str())); }
std::string loadError() { return "error " + std::to_string(GetLastError()); }
#else
// dlopen looks a name without a '/' up on the library path; a library is
// named here as a file, so such a name is the file in the current folder.
void* load(const std::string& path) {
    const std::string file = path.find('/') == std::string::npos ? "./" + path : path;
    return dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
}
std::string loadError() { return dlerror(); }
#endif

}  // namespace

LoadedLibrary::LoadedLibrary(const std::string& path) : handle_(load(path)) {
    if (!handle_) throw std::runtime_error("cannot load " + path + ": " + loadError());
}

void* LoadedLibrary::symbol(const char* name) const {
#if defined(_WIN32)
    return reinterpret_cast<void*>(GetProcAddress(static_cast<HMODULE>(handle_.get()), name));
#else
    return dlsym(handle_.get(), name);
#endif
}

void LoadedLibrary::Closer::operator()(void* handle) const {
#if defined(_WIN32)
    FreeLibrary(static_cast<HMODULE>(handle));
#else
    dlclose(handle);
#endif
}
