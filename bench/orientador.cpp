// The counsellor's room reading a class folder of 1,000 files (ESO and advice
// results and a few foreign files) against a raw read of the same files. The
// figure that matters is the program's own time: well under a second.

#include "bench/medida.h"
#include "core/salaorientador.h"
#include "core/salidaresultados.h"
#include "core/texto.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int kFicheros = 1000;

std::vector<std::string> eso(int i) {
    const std::string raya(56, '_');
    std::vector<std::string> l{"       RESULTADOS DEL CUESTIONARIO",
                               "",
                               "Según tus respuestas:",
                               "Tienes una buena base de hábitos y actitud",
                               "para seguir estudiando en Bachillerato.",
                               "Nota global (sobre 10):  " + std::to_string(3 + i % 7) + ".4",
                               raya,
                               "",
                               "Bachillerato que te recomendamos:",
                               "      Modalidad de Ciencias y Tecnología",
                               "      ",
                               raya,
                               "",
                               "        TUS ÁREAS DE INTERÉS",
                               "Áreas                  Nota",
                               "  Áreas que mejor encajan contigo:"};
    for (int k = 0; k < 6; ++k)
        l.push_back(talvira::ajustarAncho("Área número " + std::to_string((i + k) % 13 + 1), 45) + " 6.5");
    l.insert(l.end(),
             {"", "  Mejores áreas en la segunda parte:", talvira::ajustarAncho("Área número 1", 45) + " 7.0",
              talvira::ajustarAncho("Área número 2", 45) + " 5.0", raya, "", "CONSEJOS PARA MEJORAR", ""});
    for (int k = 0; k < 12; ++k) l.push_back("Motivación: ponte metas cortas y alcanzables y prémiate.");
    return talvira::textoDeResultados("Alumno " + std::to_string(i), l);
}

std::vector<std::string> consejo(int i) {
    std::vector<std::string> l{"Resultados del test de orientación (cualidades e intereses)", "",
                               std::string(26, ' ') + "Tus cualidades", ""};
    for (int t = 0; t < 3; ++t) {
        for (int k = 0; k < 12; ++k)
            l.push_back(std::string(8, ' ') +
                        talvira::ajustarAncho("Área de consejo " + std::to_string((i + k) % 12 + 1), 50) +
                        " 5.0");
        if (t == 0) l.insert(l.end(), {"", "", std::string(26, ' ') + "Tus intereses", ""});
        if (t == 1) l.insert(l.end(), {"", "", std::string(11, ' ') + "Cualidades e intereses (media)", ""});
    }
    l.insert(l.end(), {"", std::string(44, ' ') + "Talvira 2014/15", "Estudios relacionados con tus áreas"});
    return l;
}

double leerCrudo(const std::string& carpeta) {
    double bytes = 0;
    for (const auto& e : std::filesystem::directory_iterator(carpeta)) {
        std::ifstream f(e.path(), std::ios::binary);
        std::string s((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        bytes += static_cast<double>(s.size());
    }
    return bytes;
}

}  // namespace

int main(int argc, char** argv) {
    const int n = argc > 1 ? std::atoi(argv[1]) : 11;
    const auto carpeta = (std::filesystem::temp_directory_path() / "talvira_bench_orientador").string();
    std::filesystem::remove_all(carpeta);
    std::filesystem::create_directories(carpeta);
    for (int i = 0; i < kFicheros; ++i) {
        const auto nombre = carpeta + "/" + std::to_string(i) + ".TXT";
        if (i % 50 == 49) {
            std::ofstream(nombre) << "Una carta que no es un resultado.\n";
            continue;
        }
        talvira::escribirLineas(nombre, i % 3 ? eso(i) : consejo(i));
    }
    std::size_t leidos = 0;
    double bytes = 0;
    const auto p = medida::medirPares(
        n,
        [&] {
            return medida::milisegundos([&] { leidos = talvira::leerCarpetaResultados(carpeta).size(); });
        },
        [&] { return medida::milisegundos([&] { bytes += leerCrudo(carpeta); }); });
    std::filesystem::remove_all(carpeta);
    medida::informar("orientador", p.medianaPrograma(), p.medianaBase(), p.medianaPrograma(), "ms",
                     medida::cuartiles(p.programa));
    return leidos == kFicheros && bytes > 0 ? 0 : 1;
}
