// Start-up to the main menu first drawn, and the peak memory at that moment,
// against a bare Qt window with one label: each program is started as a new
// process under the same platform plugin, and reports through a pipe (see
// sonda.cpp) when its window has been drawn.
//
//   bench_arranque PARES PROGRAMA BASE

#include "bench/medida.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>

extern char** environ;

namespace {

struct Medida {
    double ms = 0;
    double picoMb = 0;  // VmHWM
};

double picoMemoriaMb(pid_t pid) {
    std::ifstream f("/proc/" + std::to_string(pid) + "/status");
    std::string linea;
    while (std::getline(f, linea))
        if (linea.rfind("VmHWM:", 0) == 0) return std::atof(linea.c_str() + 6) / 1024.0;
    return 0;
}

Medida lanzar(const char* programa) {
    int tubo[2];
    if (::pipe2(tubo, O_CLOEXEC) != 0) std::exit(2);
    const auto t0 = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        const int escritura = ::dup(tubo[1]);  // the copy survives exec
        ::setenv("TALVIRA_SONDA", std::to_string(escritura).c_str(), 1);
        char* argv[] = {const_cast<char*>(programa), nullptr};
        ::execve(programa, argv, environ);
        std::_Exit(127);
    }
    ::close(tubo[1]);
    pollfd p{tubo[0], POLLIN, 0};
    char byte = 0;
    Medida m;
    if (::poll(&p, 1, 60000) != 1 || ::read(tubo[0], &byte, 1) != 1) {
        std::fprintf(stderr, "arranque: %s no llegó a dibujar su ventana\n", programa);
        ::kill(pid, SIGKILL);
        ::waitpid(pid, nullptr, 0);
        std::exit(1);
    }
    m.ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    m.picoMb = picoMemoriaMb(pid);
    ::close(tubo[0]);
    ::kill(pid, SIGKILL);
    ::waitpid(pid, nullptr, 0);
    return m;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "uso: %s PARES PROGRAMA BASE\n", argv[0]);
        return 2;
    }
    const int n = medida::pares(argc, argv, 15);
    const char* programa = argv[2];
    const char* base = argv[3];
    lanzar(programa);  // libraries and data into the page cache
    lanzar(base);
    std::vector<Medida> mp, mb;
    const auto tiempos = medida::medirPares(
        n,
        [&] {
            mp.push_back(lanzar(programa));
            return mp.back().ms;
        },
        [&] {
            mb.push_back(lanzar(base));
            return mb.back().ms;
        });
    medida::Pares memoria;
    for (std::size_t i = 0; i < mp.size() && i < mb.size(); ++i) {
        memoria.programa.push_back(mp[i].picoMb);
        memoria.base.push_back(mb[i].picoMb);
    }
    medida::informar("arranque", tiempos.medianaPrograma(), tiempos.medianaBase(), tiempos.cociente(), "ms",
                     tiempos.cuartilesCociente());
    medida::informar("memoria", memoria.medianaPrograma(), memoria.medianaBase(), memoria.diferencia(), "MB",
                     memoria.cuartilesDiferencia());
    return 0;
}
