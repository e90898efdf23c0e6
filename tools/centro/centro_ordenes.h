#pragma once
// The centre configuration command: writes or shows "clave15". Kept apart from
// main() so that the tests run it directly.

#include <iosfwd>
#include <string>
#include <vector>

// Runs the command with its arguments (the program name not included); returns
// the exit code. Normal output goes to `out`, errors and help on misuse to `err`.
int ordenCentro(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);
