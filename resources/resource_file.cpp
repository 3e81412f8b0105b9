#include "resources/resource_file.h"

namespace {

class BigEndianWriter {
public:
    explicit BigEndianWriter(std::vector<std::uint8_t>& out) : out_(out) {}
    void u8(std::uint32_t v) { out_.push_back(static_cast<std::uint8_t>(v)); }
    void u16(std::uint32_t v) {
        u8(v >> 8);
        u8(v);
    }
    void u24(std::uint32_t v) {
        u8(v >> 16);
        u16(v);
    }
    void u32(std::uint32_t v) {
        u16(v >> 16);
        u16(v);
    }

private:
    std::vector<std::uint8_t>& out_;
};

constexpr std::uint32_t kDataOffset = 256;  // where resource data conventionally starts
constexpr std::uint32_t kMapHeader = 16 + 4 + 2 + 2 + 2 + 2;  // header copy, next map, file ref, attributes, offsets
constexpr std::uint32_t kTypeList = 2 + 8;  // count - 1, one type entry
constexpr std::uint32_t kReference = 12;
constexpr std::uint32_t kNoName = 0xFFFF;

}  // namespace

std::vector<std::uint8_t> resourceFile(std::uint32_t type, std::int16_t id, const std::vector<std::uint8_t>& data) {
    const auto dataLength = static_cast<std::uint32_t>(4 + data.size());
    const std::uint32_t mapOffset = kDataOffset + dataLength;
    const std::uint32_t mapLength = kMapHeader + kTypeList + kReference;

    std::vector<std::uint8_t> out;
    BigEndianWriter w(out);
    auto header = [&] {
        w.u32(kDataOffset);
        w.u32(mapOffset);
        w.u32(dataLength);
        w.u32(mapLength);
    };
    header();
    out.resize(kDataOffset, 0);
    w.u32(static_cast<std::uint32_t>(data.size()));
    out.insert(out.end(), data.begin(), data.end());

    header();
    w.u32(0);           // next map
    w.u16(0);           // file reference
    w.u16(0);           // attributes
    w.u16(kMapHeader);  // to the type list
    w.u16(mapLength);   // to the name list, which is empty
    w.u16(0);           // one type
    w.u32(type);
    w.u16(0);           // one resource of it
    w.u16(kTypeList);   // its references, from the type list's start
    w.u16(static_cast<std::uint16_t>(id));
    w.u16(kNoName);
    w.u8(0);   // attributes
    w.u24(0);  // the resource's length field, from the data's start
    w.u32(0);  // reserved
    return out;
}
