#pragma once
// The data compiler: every source of the data set into the file the program reads.

#include <filesystem>
#include <string>

// A source that cannot be compiled: the message names the file and the line.
struct ErrorDatos {
    std::string mensaje;
};

// Compiles the sources of `origen` (and its language folders) into `destino`;
// throws ErrorDatos at the first bad source.
void compilarDatos(const std::filesystem::path& origen, const std::filesystem::path& destino);
