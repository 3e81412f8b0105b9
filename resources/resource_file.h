// A classic macOS resource fork in its data-fork form (a .rsrc file), as
// the host reads the property list from a bundle.
#pragma once

#include <cstdint>
#include <vector>

// A resource file holding one resource of type `type` (four characters,
// first in the most significant byte) and id `id` whose bytes are data:
// the 16-byte header, zeros up to the data at 256, the data (a 4-byte
// length, then the bytes), and the map (header copy, type list with one
// type, one reference without a name, empty name list). Every integer is
// big-endian.
std::vector<std::uint8_t> resourceFile(std::uint32_t type, std::int16_t id, const std::vector<std::uint8_t>& data);
