// talvira-datac <data-src folder> <program folder>: compiles the data set.

#include "compilador.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "uso: talvira-datac <carpeta data-src> <carpeta del programa>\n";
        return 2;
    }
    try {
        compilarDatos(argv[1], argv[2]);
    } catch (const ErrorDatos& e) {
        std::cerr << "talvira-datac: " << e.mensaje << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "talvira-datac: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
