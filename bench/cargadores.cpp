// Every file the program's start-up reads, through the same loaders and in the
// same order as the start-up (the shared state, the shared pictures, the main
// menu's pictures, then each window's data as it is created), against a raw
// read of the same files, each read whole into memory once. Run from the
// program's folder, where the data files are installed. The window icons Qt
// reads for the desktop are not the program's loaders and are left out.
//
//   bench_cargadores PARES [--detalle] [--ficheros]
//
// --detalle also times each step on its own; --ficheros lists the files the
// raw read takes (to set against `strace -e trace=openat` of the program).

#include "bench/medida.h"
#include "bench/plataforma_muda.h"
#include "core/cargasfp.h"
#include "core/comunes.h"
#include "core/cuestionarios.h"
#include "core/estadisticafp.h"
#include "core/universidad.h"
#include "startup/recursos.h"
#include "widgets/dibujos.h"
#include "widgets/listaimagenes.h"
#include "widgets/listasimagenes.h"

#include <QGuiApplication>
#include <QImage>

#include <fcntl.h>
#include <malloc.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

using namespace talvira;

namespace {

// Everything a start-up writes into: a fresh set per run, built before the clock starts.
struct Destino {
    Comunes c;
    DatosUniversidad u;
    DatosEstadisticaFp estadistica;
    Recursos r;
    PlataformaMuda plataforma;
    QImage rotulo;
};

struct Paso {
    const char* nombre;
    void (*hacer)(Destino&);
};

// The lists the windows ask for while they are created, in their order (the
// main menu's speech bubble; the others are decoded when a window first shows).
constexpr listas::Lista kListasDeVentanas[] = {listas::bocadillo};

// The start-up's reading, step by step in the program's order.
constexpr Paso kPasos[] = {
    {"arranque y dibujos comunes",
     [](Destino& d) {
         arrancar(d.c, d.plataforma, ".", {}, 768, [&](Comunes& c) { d.r.cargar(c, d.plataforma); });
     }},
    {"menú principal",
     [](Destino& d) {
         leerDibujo(d.rotulo, QString::fromStdString(d.c.ficheroRotulon));
         leerDibujo(d.r.dibujoImagen, QString::fromStdString(d.c.ficheroImagen));
         for (const auto& l : kListasDeVentanas) cargarLista(l);
     }},
    {"estadística de FP", [](Destino& d) { cargarEstadisticaFp(d.c, d.plataforma, d.estadistica); }},
    {"grados",
     [](Destino& d) {
         cargarFicherosIdioma(d.c, d.u, d.plataforma);
         cargarFicherosUniversidad(d.c, d.u, d.plataforma);
     }},
    {"grado superior", [](Destino& d) { cargarFicherosSuperior(d.c, d.plataforma); }},
    {"consejo", [](Destino& d) { cargarCuestionarioConsejo(d.c, d.plataforma); }},
    {"ESO",
     [](Destino& d) {
         cargarFicherosEso(d.c, d.plataforma);
         cargarCuestionariosESO(d.c, d.plataforma);
     }},
    {"formación básica", [](Destino& d) { cargarFicherosIniPro(d.c, d.plataforma); }},
    {"certificados", [](Destino& d) { cargarFicherosCertificados(d.c, d.plataforma); }},
    {"profesiones", [](Destino& d) { cargarCuestionarioProfesiones(d.c, d.plataforma); }},
};

// The files the start-up above reads, each once: the shared state's and the
// pictures', then each window's data.
std::vector<std::string> ficherosDeArranque(const Comunes& c) {
    std::vector<std::string> f{"clave15",       c.ficheroIdioma("textos"),
                               c.ficheroChica,  c.ficheroParte,
                               c.ficheroHeli,   c.ficheroMapa,
                               c.ficheroMapaC,  c.ficheroMapaM,
                               c.ficheroSuelo,  c.ficheroMarco,
                               c.ficheroMarcoAr};
    for (const auto& l : listas::todas) f.emplace_back(l.fichero);
    for (const char* n : {"puntos3"}) f.emplace_back(n);
    for (const char* n : {"informa_l", "materias_l"}) f.push_back(c.ficheroIdiomaOComun(n));
    f.push_back(c.ficheroRotulon);
    f.push_back(c.ficheroImagen);
    for (const char* n : {"fp", "familias"}) f.push_back(c.ficheroIdioma(n));
    f.emplace_back("fami_estad.txt");
    for (const char* n : {"materiasp", "carreran", "carreranb", "otros", "itinerar", "reqfp", "asignafp",
                          "asignaot", "activida", "profesio"})
        f.push_back(c.ficheroIdioma(n));
    for (const char* n : {"comunida", "lugar", "comuint", "lu1", "lu2", "lu3", "lu4", "datgrub", "datcarn",
                          "datgrados", "datfps", "datluggs", "dobles", "comarcas", "comarcasm"})
        f.emplace_back(n);
    for (const char* n : {"cualidad", "interes", "materias", "informa", "fps", "fp2", "asignagm"})
        f.push_back(c.ficheroIdioma(n));
    for (const char* n : {"datluggm", "datfpm"}) f.emplace_back(n);
    for (const char* n : {"cuestion", "cuesgm"}) f.push_back(c.ficheroIdioma(n));
    f.emplace_back("datlugbas");
    for (const char* n : {"fpba", "asignaba"}) f.push_back(c.carpetaIdioma + n);
    for (const char* n : {"certifica", "certificah", "fracortas", "fralargas"})
        f.push_back(c.ficheroIdioma(n));
    return f;
}

// The pictures start-up checks by their header alone (decoded at first use): of
// those the raw read takes as much.
bool soloCabecera(const Comunes& c, const std::string& fichero) {
    if constexpr (std::is_same_v<decltype(Recursos::dibujoHeli), QImage>)
        return false;
    else
        return fichero == c.ficheroHeli || fichero == c.ficheroMapaC || fichero == c.ficheroMapaM;
}
constexpr std::size_t kCabecera = 54;

// The whole file (or its first `maximo` bytes) into memory with one read, as
// plainly as it can be done.
std::size_t leerCrudo(const std::string& fichero, std::vector<char>& memoria, std::size_t maximo) {
    const int fd = ::open(fichero.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    struct stat st {};
    std::size_t leidos = 0;
    if (::fstat(fd, &st) == 0) {
        memoria.resize(std::min(static_cast<std::size_t>(st.st_size), maximo));
        while (leidos < memoria.size()) {
            const auto n = ::read(fd, memoria.data() + leidos, memoria.size() - leidos);
            if (n <= 0) break;
            leidos += static_cast<std::size_t>(n);
        }
    }
    ::close(fd);
    return leidos;
}

bool opcion(int argc, char** argv, const char* nombre) {
    for (int i = 2; i < argc; ++i)
        if (std::strcmp(argv[i], nombre) == 0) return true;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    const int n = medida::pares(argc, argv, 41);
    // The pictures are decoded as the program decodes them, without a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Memory freed by one run stays with the process for the next: every run then
    // measures the work of loading, not how fast this machine hands out new pages
    // (the start-up benchmark counts those, from a new process each time).
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    mallopt(M_TRIM_THRESHOLD, 1 << 30);

    std::vector<std::string> ficheros;
    std::vector<std::size_t> maximos;  // bytes the raw read takes of each
    {
        Destino d;
        for (const auto& p : kPasos) p.hacer(d);
        if (d.c.errorCarga) std::fprintf(stderr, "cargadores: la instalación está dañada\n");
        ficheros = ficherosDeArranque(d.c);
        for (const auto& f : ficheros) maximos.push_back(soloCabecera(d.c, f) ? kCabecera : SIZE_MAX);
    }
    std::size_t bytes = 0;
    for (std::size_t i = 0; i < ficheros.size(); ++i)
        bytes += std::min<std::uintmax_t>(std::filesystem::file_size(ficheros[i]), maximos[i]);
    std::fprintf(stderr, "cargadores: %zu ficheros, %zu bytes\n", ficheros.size(), bytes);
    if (opcion(argc, argv, "--ficheros"))
        for (const auto& f : ficheros) std::fprintf(stderr, "  %s\n", f.c_str());

    std::size_t total = 0;
    auto programa = [&](const Paso* solo) {
        auto d = std::make_unique<Destino>();
        return medida::milisegundos([&] {
            if (solo) {
                solo->hacer(*d);
                return;
            }
            for (const auto& p : kPasos) p.hacer(*d);
        });
    };
    auto base = [&] {
        // One buffer per file, as the loaders keep what they read.
        std::vector<std::vector<char>> memoria(ficheros.size());
        return medida::milisegundos([&] {
            for (std::size_t i = 0; i < ficheros.size(); ++i)
                total += leerCrudo(ficheros[i], memoria[i], maximos[i]);
        });
    };
    programa(nullptr);  // first touch of the files and of the allocator, on both sides
    base();
    if (opcion(argc, argv, "--detalle")) {
        // Where the time goes: each step of the start-up (and those before it, untimed).
        for (const auto& paso : kPasos) {
            std::vector<double> ms;
            for (int i = 0; i < n; ++i) {
                auto d = std::make_unique<Destino>();
                for (const Paso* p = kPasos; p != &paso; ++p) p->hacer(*d);
                ms.push_back(medida::milisegundos([&] { paso.hacer(*d); }));
            }
            std::fprintf(stderr, "%-28s %8.3f ms\n", paso.nombre, medida::mediana(ms));
        }
    }
    const auto p = medida::medirPares(
        n, [&] { return programa(nullptr); }, base);
    medida::informar("cargadores", p.medianaPrograma(), p.medianaBase(), p.cociente(), "ms",
                     p.cuartilesCociente());
    return total ? 0 : 1;
}
