#pragma once
// Recursos: the fourteen shared pictures, loaded once at start-up from the
// program's folder and shared by every window.

#include <QImage>
#include <QSize>

#include <string>
#include <vector>

class QPainter;
class QRect;

namespace talvira {
struct Comunes;
}
class Plataforma;

// A picture that start-up checks without decoding it: its file is read and
// decoded the first time a window wants the picture (none draws it at start-up).
// Until then it holds only the file's name and the picture's size.
class DibujoDiferido {
public:
    DibujoDiferido& operator=(QImage dibujo);
    // Start-up's check: true when the file is an intact picture, size included,
    // of the kind that can be checked from its header (which is then all that is
    // read of it); otherwise the picture is read and decoded at once, and false
    // when it cannot be.
    bool preparar(const std::string& fichero);

    const QImage& dibujo() const;
    operator const QImage&() const { return dibujo(); }
    bool isNull() const { return m_pendiente.empty() ? m_dibujo.isNull() : false; }
    QSize size() const { return m_pendiente.empty() ? m_dibujo.size() : m_medida; }

private:
    mutable QImage m_dibujo;
    mutable std::string m_pendiente;  // the file still to decode
    QSize m_medida;
};

struct Recursos {
    QImage dibujoChica, dibujoParte, dibujoSuelo, dibujoMarco, dibujoMarco2, dibujoMarcoAr, dibujoAyuda,
        dibujoImagen, dibujoPuerta, dibujoIcono;
    // Drawn only by module windows (and the explorer's star map), when they are first opened.
    DibujoDiferido dibujoHeli, dibujoMapa, dibujoMapaC, dibujoMapaM;

    // Loads the shared pictures in start-up order, each only if its file exists,
    // then checks the strips of small pictures the windows cut into frames. A
    // missing one sets errorCarga after its message: "Faltan ficheros" for the
    // three maps (a map of another size than its region mask counts as missing),
    // the missing-file message naming it for the others but the splash's picture,
    // which only leaves the splash without it. Loading goes on after a missing file.
    void cargar(talvira::Comunes& c, Plataforma& plataforma);

    // The pictures reported missing by cargar: the main menu asks whether to leave
    // when it is first shown, however its creation left errorCarga.
    std::vector<std::string> dibujosQueFaltan;

    // Frees every picture at the end of the run.
    void liberar();
};
