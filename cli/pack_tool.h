#pragma once

#include <istream>
#include <ostream>
#include <span>
#include <string>

namespace quilvo {

// Exit statuses of quilvo-pack, the same for every command: every file sound and every step done;
// a file damaged (check and info report it, convert refuses it) or a merge's conflicts; anything
// else: a usage error, a
// file that is no level pack or cannot be read, or an OUT that cannot be written.
inline constexpr int PackToolSuccess = 0;
inline constexpr int PackToolDamaged = 1;
inline constexpr int PackToolConflict = 1;  // a merge with conflicts, as git expects of a driver
inline constexpr int PackToolTrouble = 2;

// Runs quilvo-pack with the arguments that follow the program's name: reports go to out, every
// refusal and its reason to err; convert reads in for an IN of "-" and writes the text form to
// out for an OUT of "-". Returns the exit status. Nothing it writes is ever left half written,
// and an OUT is written only once the whole conversion is done in memory.
int RunPackTool(std::span<const std::string> arguments, std::istream& in, std::ostream& out,
                std::ostream& err);

}  // namespace quilvo
