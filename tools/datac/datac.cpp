// talvira-datac <data-src folder> <program folder> [<dependency file> <stamp>]:
// compiles the data set; with a dependency file, names there every file it made
// as a dependency of the build's stamp.

#include "compilador.h"
#include "dependencias.h"

#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3 && argc != 5) {
        std::cerr
            << "uso: talvira-datac <carpeta data-src> <carpeta del programa> [<dependencias> <sello>]\n";
        return 2;
    }
    try {
        const auto escritos = compilarDatos(argv[1], argv[2]);
        if (argc == 5 && !talvira::herramientas::escribirDependencias(argv[3], argv[4], escritos)) {
            std::cerr << "talvira-datac: cannot write " << argv[3] << "\n";
            return 1;
        }
    } catch (const ErrorDatos& e) {
        std::cerr << "talvira-datac: " << e.mensaje << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "talvira-datac: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
