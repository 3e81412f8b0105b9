/*
 * Serialises the effect identity into the plug-in property list and into the text files of the
 * macOS bundle. PiplWriter holds a byte order and an output buffer. piplBytes writes a header and
 * then twelve properties, in a fixed order, through that writer. The two exported byte functions
 * differ only in byte order and in the key of the code-entry property. macInfoPlist and macPkgInfo
 * read the same identity, so names, codes and version agree across every output.
 */
#include "resources/pipl.h"

#include <cstring>
#include <sstream>

namespace {

// Chosen per platform: kLittle for the Windows list, kBig for the macOS one.
enum class ByteOrder { kLittle, kBig };

class PiplWriter {
public:
    explicit PiplWriter(ByteOrder order) : order_(order) {}

    // An integer of `size` bytes in the list's byte order.
    std::vector<std::uint8_t> integer(std::uint32_t v, int size) const {
        std::vector<std::uint8_t> out;
        for (int i = 0; i < size; ++i) {
            // Takes the low `size` bytes of v, least significant first for kLittle and most
            // significant first for kBig. For example, v = 0x01020304 with size 4 gives 04 03 02
            // 01 or 01 02 03 04, and with size 2 the bits above 16 are dropped.
            const int shift = order_ == ByteOrder::kLittle ? 8 * i : 8 * (size - 1 - i);
            out.push_back(static_cast<std::uint8_t>(v >> shift));
        }
        return out;
    }
    // Two 2-byte integers back to back, the form the version pairs ePVR and eSVR take: (2, 0) in
    // big-endian is 00 02 00 00.
    std::vector<std::uint8_t> twoShorts(std::uint32_t a, std::uint32_t b) const {
        auto out = integer(a, 2);
        const auto second = integer(b, 2);
        out.insert(out.end(), second.begin(), second.end());
        return out;
    }
    // Appends raw bytes with no padding; property adds its own padding.
    void append(const std::vector<std::uint8_t>& data) { bytes_.insert(bytes_.end(), data.begin(), data.end()); }

    // One property: vendor '8BIM', the key and id 0 as integers, then the
    // data padded with zeros to a multiple of 4. String properties give the
    // padded length, the others their natural size.
    void property(const char* key, const std::vector<std::uint8_t>& data, bool stringData) {
        // Rounds up to a multiple of 4. The 9-byte Pascal string of "Veltrace" becomes 12, so its
        // length field reads 12 and three zeros follow it. The 2-byte eINF value keeps length 2
        // but is still followed by two zeros. key is read as four characters.
        const std::size_t padded = (data.size() + 3) / 4 * 4;
        append(integer(static_cast<std::uint32_t>(fourCharCode('8', 'B', 'I', 'M')), 4));
        append(integer(static_cast<std::uint32_t>(fourCharCode(key[0], key[1], key[2], key[3])), 4));
        append(integer(0, 4));
        append(integer(static_cast<std::uint32_t>(stringData ? padded : data.size()), 4));
        append(data);
        // The zeros go after the data, so the next property starts on a 4-byte boundary.
        bytes_.resize(bytes_.size() + padded - data.size(), 0);
    }

    std::vector<std::uint8_t>& bytes() { return bytes_; }

private:
    ByteOrder order_;
    std::vector<std::uint8_t> bytes_;
};

// A length byte followed by the characters, with no terminator.
std::vector<std::uint8_t> pascalString(const char* s) {
    const std::size_t n = std::strlen(s);
    std::vector<std::uint8_t> out(n + 1);
    out[0] = static_cast<std::uint8_t>(n);
    std::memcpy(out.data() + 1, s, n);
    return out;
}

// Keeps the terminating zero: "EffectMain" gives 11 bytes, which are padded to 12.
std::vector<std::uint8_t> cString(const char* s) { return std::vector<std::uint8_t>(s, s + std::strlen(s) + 1); }

// The header announces this count, so it must equal the number of property calls in piplBytes.
constexpr int kPropertyCount = 12;

std::vector<std::uint8_t> piplBytes(const EffectIdentity& id, ByteOrder order, const char* codeEntryKey) {
    PiplWriter w(order);
    w.append(w.integer(1, 2));
    w.append(w.integer(0, 4));
    w.append(w.integer(kPropertyCount, 4));
    w.property("kind", w.integer(static_cast<std::uint32_t>(id.kind), 4), false);
    w.property("name", pascalString(id.name), true);
    w.property("catg", pascalString(id.category), true);
    w.property(codeEntryKey, cString(id.entryPoint), true);
    w.property("ePVR", w.twoShorts(id.piplVersionMajor, id.piplVersionMinor), false);
    w.property("eSVR", w.twoShorts(static_cast<std::uint32_t>(id.apiVersionMajor),
                                   static_cast<std::uint32_t>(id.apiVersionMinor)), false);
    w.property("eVER", w.integer(id.packedVersion(), 4), false);
    w.property("eINF", w.integer(id.effectInfoFlags, 2), false);
    w.property("eGLO", w.integer(static_cast<std::uint32_t>(id.outFlags), 4), false);
    w.property("eGL2", w.integer(static_cast<std::uint32_t>(id.outFlags2), 4), false);
    w.property("eMNA", pascalString(id.matchName), true);
    w.property("aeFL", w.integer(static_cast<std::uint32_t>(id.reservedInfo), 4), false);
    // bytes() returns a reference, so std::move takes over the writer's buffer instead of copying
    // it.
    return std::move(w.bytes());
}

// Unpacks a code from the most significant byte down, so a code packed with its first character
// highest reads in order.
std::string fourChars(A_long code) {
    return {static_cast<char>(code >> 24), static_cast<char>(code >> 16), static_cast<char>(code >> 8),
            static_cast<char>(code)};
}

}  // namespace

std::vector<std::uint8_t> windowsPiplBytes(const EffectIdentity& id) { return piplBytes(id, ByteOrder::kLittle, "8664"); }

std::vector<std::uint8_t> macPiplBytes(const EffectIdentity& id) { return piplBytes(id, ByteOrder::kBig, "mi64"); }

std::string macInfoPlist(const EffectIdentity& id) {
    // The same "1.5.7" text fills both the short version and the bundle version.
    const std::string version = versionText(id);
    std::ostringstream out;
    auto entry = [&out](const char* key, const std::string& value) {
        out << "    <key>" << key << "</key>\n    <string>" << value << "</string>\n";
    };
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
           "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
        << "<plist version=\"1.0\">\n<dict>\n";
    entry("CFBundleDevelopmentRegion", "en");
    entry("CFBundleExecutable", id.name);
    entry("CFBundleIdentifier", id.bundleIdentifier);
    entry("CFBundleInfoDictionaryVersion", "6.0");
    entry("CFBundleName", id.name);
    entry("CFBundlePackageType", fourChars(id.kind));
    entry("CFBundleSignature", fourChars(id.bundleSignature));
    entry("CFBundleShortVersionString", version);
    entry("CFBundleVersion", version);
    out << "</dict>\n</plist>\n";
    return out.str();
}

// Kind, then signature: eight characters with no terminator or newline.
std::string macPkgInfo(const EffectIdentity& id) { return fourChars(id.kind) + fourChars(id.bundleSignature); }
