// talvira-centro: writes the centre's configuration file "clave15" for the
// school's installer — the centre's name (printed on every report) and the
// interface language. Bytes the program does not interpret are kept as they are.

#include "centro_ordenes.h"

#include <iostream>

int main(int argc, char** argv) {
    return ordenCentro(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
