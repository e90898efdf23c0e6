#pragma once
// The data compiler: every source of the data set into the file the program reads.

#include <filesystem>
#include <string>
#include <vector>

// A source that cannot be compiled: the message names the file and the line.
struct ErrorDatos {
    std::string mensaje;
};

// Compiles the sources of `origen` (and its language folders) into `destino`;
// throws ErrorDatos at the first bad source. Returns every file of `destino` the
// sources make (written now, or already as they would be written).
std::vector<std::filesystem::path> compilarDatos(const std::filesystem::path& origen,
                                                 const std::filesystem::path& destino);
