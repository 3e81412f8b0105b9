/*
 * Checks the effect's property list in both of its forms. The Windows form is compared byte for
 * byte against a fixed table. The Mac form is taken out of a resource file, and both forms are
 * parsed into maps with a small reader built only from their layouts, then the maps are compared.
 * readInt is the primitive under readPipl, which walks the property entries, and readResourceFile,
 * which unwraps the resource file. The bundle's PkgInfo and Info.plist text are checked for their
 * package type, signature and executable entries.
 */
#include "resources/pipl.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "resources/resource_file.h"

namespace {

// The table is the whole expected output, so any change in property count, order, length or
// padding fails here.
TEST(PropertyList, WindowsBytesFollowTheLayout) {
    // clang-format off
    const std::vector<std::uint8_t> expected = {
        1, 0,  0, 0, 0, 0,  12, 0, 0, 0,
        'M','I','B','8', 'd','n','i','k', 0,0,0,0, 4,0,0,0, 0x54,0x4B,0x46,0x65,
        'M','I','B','8', 'e','m','a','n', 0,0,0,0, 12,0,0,0, 8,'V','e','l','t','r','a','c','e',0,0,0,
        'M','I','B','8', 'g','t','a','c', 0,0,0,0, 8,0,0,0, 7,'O','r','l','e','n','b','y',
        'M','I','B','8', '4','6','6','8', 0,0,0,0, 12,0,0,0, 'E','f','f','e','c','t','M','a','i','n',0,0,
        'M','I','B','8', 'R','V','P','e', 0,0,0,0, 4,0,0,0, 2,0,0,0,
        'M','I','B','8', 'R','V','S','e', 0,0,0,0, 4,0,0,0, 13,0,25,0,
        'M','I','B','8', 'R','E','V','e', 0,0,0,0, 4,0,0,0, 0x01,0xB8,0x0A,0x00,
        'M','I','B','8', 'F','N','I','e', 0,0,0,0, 2,0,0,0, 0,0,0,0,
        'M','I','B','8', 'O','L','G','e', 0,0,0,0, 4,0,0,0, 0x44,0,0,0,
        'M','I','B','8', '2','L','G','e', 0,0,0,0, 4,0,0,0, 0x08,0,0,0x08,
        'M','I','B','8', 'A','N','M','e', 0,0,0,0, 8,0,0,0, 4,'Z','O','V','A',0,0,0,
        'M','I','B','8', 'L','F','e','a', 0,0,0,0, 4,0,0,0, 8,0,0,0,
    };
    // clang-format on
    EXPECT_EQ(windowsPiplBytes(kEffectIdentity), expected);
}

// ---- a reader of both forms, written from their layouts alone ----

using Bytes = std::vector<std::uint8_t>;

// Builds an unsigned value from size bytes at at, either most significant first or least
// significant first; for example, bytes {0x12, 0x34} give 0x1234 big-endian and 0x3412
// little-endian. It throws before reading past the end, so a bad offset or length stops the test
// instead of reading outside the vector.
std::uint32_t readInt(const Bytes& b, std::size_t at, int size, bool bigEndian) {
    if (at + std::size_t(size) > b.size()) throw std::out_of_range("read past the end");
    std::uint32_t v = 0;
    for (int i = 0; i < size; ++i) {
        const std::uint32_t byte = b[at + std::size_t(i)];
        v |= byte << (bigEndian ? 8 * (size - 1 - i) : 8 * i);
    }
    return v;
}

// Takes the high byte first, so a four-char code read as an integer in its list's byte order comes
// out as written in either form.
std::string fourChars(std::uint32_t v) {
    return {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
}

// A property value as numbers (integer properties, in the list's byte
// order) or as its bytes up to the declared length (string properties).
struct PropertyValue {
    // Integer properties are kept in this field, string properties in text, and the defaulted ==
    // lets whole maps be compared.
    std::vector<std::uint32_t> numbers;
    Bytes text;
    bool operator==(const PropertyValue&) const = default;
};

// The header is a 2-byte version, 4 reserved bytes and a 4-byte count, so the first property
// starts at offset 10.
std::map<std::string, PropertyValue> readPipl(const Bytes& b, bool bigEndian) {
    EXPECT_EQ(readInt(b, 0, 2, bigEndian), 1u) << "version";
    EXPECT_EQ(readInt(b, 2, 4, bigEndian), 0u) << "reserved";
    const std::uint32_t count = readInt(b, 6, 4, bigEndian);
    std::map<std::string, PropertyValue> properties;
    std::size_t at = 10;
    for (std::uint32_t i = 0; i < count; ++i) {
        // Each entry holds a vendor code, a key, a zero word and a data length, followed by the
        // data.
        EXPECT_EQ(fourChars(readInt(b, at, 4, bigEndian)), "8BIM");
        const std::string key = fourChars(readInt(b, at + 4, 4, bigEndian));
        EXPECT_EQ(readInt(b, at + 8, 4, bigEndian), 0u) << key;
        const std::uint32_t length = readInt(b, at + 12, 4, bigEndian);
        const std::size_t data = at + 16;
        PropertyValue value;
        // String data is kept only up to the declared length, so padding never enters the
        // comparison.
        if (key == "name" || key == "catg" || key == "eMNA" || key == "8664" || key == "mi64") {
            value.text.assign(b.begin() + std::ptrdiff_t(data), b.begin() + std::ptrdiff_t(data + length));
        } else if (key == "ePVR" || key == "eSVR") {
            // Version properties are split into two 2-byte halves.
            value.numbers = {readInt(b, data, 2, bigEndian), readInt(b, data + 2, 2, bigEndian)};
        } else {
            // Any other property is read as one integer of its declared length.
            value.numbers = {readInt(b, data, int(length), bigEndian)};
        }
        // The two forms name their code entry by different keys, so both are stored under one name
        // and the maps can still be equal.
        properties[key == "8664" || key == "mi64" ? "code entry" : key] = value;
        // Data is padded to a multiple of 4 bytes: a length of 7 advances 8 bytes, a length of 12
        // advances 12.
        at = data + (length + 3) / 4 * 4;
    }
    // The count must account for every byte, with none left after the last property.
    EXPECT_EQ(at, b.size()) << "bytes after the last property";
    return properties;
}

struct Resource {
    std::string type;
    std::uint32_t id;
    Bytes data;
};

// Every resource of a data-fork resource file.
std::vector<Resource> readResourceFile(const Bytes& f) {
    // The resource file header holds four big-endian words: data offset, map offset, data length
    // and map length.
    const std::uint32_t dataOffset = readInt(f, 0, 4, true);
    const std::uint32_t mapOffset = readInt(f, 4, 4, true);
    const std::uint32_t dataLength = readInt(f, 8, 4, true);
    const std::uint32_t mapLength = readInt(f, 12, 4, true);
    EXPECT_EQ(std::size_t(mapOffset) + mapLength, f.size());
    EXPECT_LE(std::size_t(dataOffset) + dataLength, mapOffset);
    // Offsets at map+24 and map+26 locate the type list and the name list, relative to the map's
    // start.
    const std::size_t typeList = mapOffset + readInt(f, mapOffset + 24, 2, true);
    const std::size_t nameList = mapOffset + readInt(f, mapOffset + 26, 2, true);
    EXPECT_EQ(nameList, f.size()) << "the name list is empty";
    // Counts are stored minus one, so a stored 0 means one type; the same holds for references at
    // 538.
    const std::uint32_t types = readInt(f, typeList, 2, true) + 1;
    std::vector<Resource> resources;
    for (std::uint32_t t = 0; t < types; ++t) {
        const std::size_t entry = typeList + 2 + 8 * t;
        const std::string type = fourChars(readInt(f, entry, 4, true));
        const std::uint32_t count = readInt(f, entry + 4, 2, true) + 1;
        const std::size_t references = typeList + readInt(f, entry + 6, 2, true);
        for (std::uint32_t r = 0; r < count; ++r) {
            // Each reference takes 12 bytes: the id, a name offset (0xFFFF for none), then a
            // 3-byte data offset at ref+5.
            const std::size_t ref = references + 12 * r;
            EXPECT_EQ(readInt(f, ref + 2, 2, true), 0xFFFFu) << "no name";
            const std::size_t at = dataOffset + readInt(f, ref + 5, 3, true);
            // Each resource's data begins with its own 4-byte length, which is left out of
            // Resource::data.
            const std::uint32_t length = readInt(f, at, 4, true);
            if (at + 4 + length > f.size()) throw std::out_of_range("resource data past the end");
            resources.push_back({type, readInt(f, ref, 2, true),
                                 Bytes(f.begin() + std::ptrdiff_t(at + 4), f.begin() + std::ptrdiff_t(at + 4 + length))});
        }
    }
    return resources;
}

TEST(PropertyList, MacResourceFileHoldsTheSameTwelveValuesBigEndian) {
    const Bytes rsrc = resourceFile(0x5069504C /* PiPL */, 16000, macPiplBytes(kEffectIdentity));
    const std::vector<Resource> resources = readResourceFile(rsrc);
    ASSERT_EQ(resources.size(), 1u);
    EXPECT_EQ(resources[0].type, "PiPL");
    EXPECT_EQ(resources[0].id, 16000u);

    const Bytes& mac = resources[0].data;
    // Bytes 10 to 18 are the first entry's vendor and key, which the big-endian form stores in
    // reading order.
    EXPECT_EQ(std::string(mac.begin() + 10, mac.begin() + 18), "8BIMkind") << "vendor and key read forwards";
    const auto macProperties = readPipl(mac, true);
    const auto windowsProperties = readPipl(windowsPiplBytes(kEffectIdentity), false);
    EXPECT_EQ(macProperties.size(), 12u);
    EXPECT_EQ(macProperties, windowsProperties);
    EXPECT_EQ(macProperties.at("kind").numbers, std::vector<std::uint32_t>{0x65464B54});  // 'eFKT'
    EXPECT_NE(std::string(mac.begin(), mac.end()).find("mi64"), std::string::npos);
}

TEST(PropertyList, BundleFilesNameTheEffectKindAndTheHost) {
    EXPECT_EQ(macPkgInfo(kEffectIdentity), "eFKTFXTC");
    const std::string plist = macInfoPlist(kEffectIdentity);
    for (const char* entry : {"<key>CFBundlePackageType</key>\n    <string>eFKT</string>",
                              "<key>CFBundleSignature</key>\n    <string>FXTC</string>",
                              "<key>CFBundleExecutable</key>\n    <string>Veltrace</string>"}) {
        EXPECT_NE(plist.find(entry), std::string::npos) << entry;
    }
}

}  // namespace
