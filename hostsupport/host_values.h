// The project's own helpers for host values: four-character codes and the
// host application identifiers.
#pragma once

#include <AE_Effect.h>

// Four characters packed with the first in the most significant byte.
constexpr A_long fourCharCode(char a, char b, char c, char d) {
    return static_cast<A_long>((static_cast<A_u_long>(static_cast<A_u_char>(a)) << 24) |
                               (static_cast<A_u_long>(static_cast<A_u_char>(b)) << 16) |
                               (static_cast<A_u_long>(static_cast<A_u_char>(c)) << 8) |
                               static_cast<A_u_long>(static_cast<A_u_char>(d)));
}

// PF_InData::appl_id of the two hosts that load the effect.
inline constexpr A_long kApplIdPremiere = fourCharCode('P', 'r', 'M', 'r');
inline constexpr A_long kApplIdAfterEffects = fourCharCode('F', 'X', 'T', 'C');
