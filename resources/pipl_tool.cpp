// Writes the property lists and the macOS bundle's files for the build:
// pipl_tool WINDOWS_PIPL_BIN MAC_RSRC MAC_INFO_PLIST MAC_PKGINFO.
#include <cstdio>
#include <fstream>
#include <string>

#include "resources/pipl.h"
#include "resources/resource_file.h"

namespace {

// The id under which the macOS resource file carries the big-endian property list.
constexpr std::int16_t kPiplResourceId = 16000;

// Closes the file before testing the stream, so a failure while flushing also makes this return
// false. It also returns false when the file cannot be opened.
bool writeFile(const char* path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    file.close();
    return static_cast<bool>(file);
}

std::string text(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: pipl_tool WINDOWS_PIPL_BIN MAC_RSRC MAC_INFO_PLIST MAC_PKGINFO\n");
        return 2;
    }
    const auto piplType = static_cast<std::uint32_t>(fourCharCode('P', 'i', 'P', 'L'));
    // The && chain stops at the first failed write and leaves the later files unwritten. Exit code
    // 2 means bad usage and 1 means a failed write.
    const bool written =
        writeFile(argv[1], text(windowsPiplBytes(kEffectIdentity))) &&
        writeFile(argv[2], text(resourceFile(piplType, kPiplResourceId, macPiplBytes(kEffectIdentity)))) &&
        writeFile(argv[3], macInfoPlist(kEffectIdentity)) && writeFile(argv[4], macPkgInfo(kEffectIdentity));
    if (!written) {
        std::fprintf(stderr, "pipl_tool: cannot write the property lists\n");
        return 1;
    }
    return 0;
}
