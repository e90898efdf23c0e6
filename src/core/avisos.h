#pragma once
// How the core tells the student about a problem without knowing any window: the
// program passes a message box, the tests pass a recorder.

#include <string>
#include <vector>

namespace talvira {

class LecturasRepetidas;

class Avisos {
public:
    virtual ~Avisos() = default;
    virtual void mensaje(const std::string& texto) = 0;
};

// Keeps every message; used by the tools and by the tests.
class AvisosGuardados final : public Avisos {
public:
    void mensaje(const std::string& texto) override { mensajes.push_back(texto); }
    std::vector<std::string> mensajes;
};

// What every loader needs: where to report, the shared failure flag and the
// images of the files read more than once (none: each read on its own).
struct ContextoCarga {
    Avisos& avisos;
    bool& errorCarga;
    LecturasRepetidas* lecturas = nullptr;

    // The message for a data file that cannot be read, and the flag.
    void faltaFichero(const std::string& nombre) const;
};

std::string mensajeFaltaFichero(const std::string& nombre);

}  // namespace talvira
