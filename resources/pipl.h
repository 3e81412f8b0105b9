// The plug-in property list in the forms the two platforms' hosts read, and
// the other files of the macOS bundle, all made from the effect's identity.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "resources/effect_identity.h"

// The property list's bytes: 12 properties, each padded to 4 bytes, every
// integer in the platform's byte order.
// Windows: little-endian, the code entry keyed "8664" (x64); the resource
// is type PIPL, id 16000.
std::vector<std::uint8_t> windowsPiplBytes(const EffectIdentity& identity);
// macOS: big-endian (vendor code and keys then read forwards), the code
// entry keyed "mi64"; it travels as resource PiPL 16000 of macResourceFile.
std::vector<std::uint8_t> macPiplBytes(const EffectIdentity& identity);

// Contents/Info.plist of the bundle: package type the effect's kind
// ("eFKT"), signature the host's creator code ("FXTC").
std::string macInfoPlist(const EffectIdentity& identity);
// Contents/PkgInfo: the same two codes, eight bytes.
std::string macPkgInfo(const EffectIdentity& identity);
