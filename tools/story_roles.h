#pragma once
// The character files of the set-up screen: data/dat/role_01.dat .. role_08.dat.
//
// A file is 13 blocks of 80 bytes. Blocks 1..7 hold the upper text of the
// character screen, blocks 8..13 the lower text; the game joins each group's
// blocks (every block up to its first NUL) without separator. We put one
// display line in each block, ending with the two characters backslash and n
// where another line follows, so no line is ever split across blocks.

#include <cstdint>
#include <string>
#include <vector>


namespace vornbuild {

constexpr int kRoleBlockBytes = 80;
constexpr int kRoleUpperBlocks = 7;
constexpr int kRoleLowerBlocks = 6;
constexpr int kRoleFileBytes = kRoleBlockBytes * (kRoleUpperBlocks + kRoleLowerBlocks);
// The texts are drawn 18 pixels a character from x 32, left of the large
// portrait that starts near x 440.
constexpr int kRoleLineMaxPixels = 21 * 18;

// Turns one readable source (UTF-8: "[upper]" and "[lower]" sections, one
// display line per source line, '#' lines are notes) into the 1040 bytes of a
// role file. Throws std::runtime_error naming `sourceName` on any fault.
std::vector<uint8_t> MakeRoleFile(const std::string& utf8Source, const std::string& sourceName);

}  // namespace vornbuild
