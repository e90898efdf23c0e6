#include "recursos.h"

#include "comunes.h"
#include "plataforma.h"

#include <QFileInfo>
#include <QPainter>

namespace {

// Loads a picture when its file exists; false otherwise (or when it is not a picture).
bool cargarDibujo(QImage& destino, const std::string& fichero) {
    const auto nombre = QString::fromStdString(fichero);
    if (!QFileInfo::exists(nombre)) return false;
    return destino.load(nombre, "BMP") || destino.load(nombre);
}

}  // namespace

void Recursos::cargar(talvira::Comunes& c, Plataforma& plataforma) {
    struct Entrada {
        QImage* dibujo;
        const std::string* fichero;
        bool avisar;
    };
    const Entrada entradas[] = {
        {&dibujoChica, &c.ficheroChica, false}, {&dibujoParte, &c.ficheroParte, false},
        {&dibujoHeli, &c.ficheroHeli, false},   {&dibujoMapa, &c.ficheroMapa, true},
        {&dibujoMapaC, &c.ficheroMapaC, true},  {&dibujoMapaM, &c.ficheroMapaM, true},
        {&dibujoSuelo, &c.ficheroSuelo, false}, {&dibujoMarco, &c.ficheroMarco, false},
        {&dibujoMarco2, &c.ficheroMarco, false}, {&dibujoMarcoAr, &c.ficheroMarcoAr, false},
    };
    for (const auto& e : entradas) {
        if (cargarDibujo(*e.dibujo, *e.fichero)) continue;
        if (e.avisar) plataforma.mostrarMensaje(QStringLiteral("Faltan ficheros"));
        c.errorCarga = true;
    }
}

void Recursos::liberar() {
    for (QImage* d : {&dibujoChica, &dibujoParte, &dibujoHeli, &dibujoMapa, &dibujoMapaC, &dibujoMapaM,
                      &dibujoSuelo, &dibujoMarco, &dibujoMarco2, &dibujoMarcoAr, &dibujoAyuda,
                      &dibujoImagen, &dibujoPuerta, &dibujoIcono})
        *d = QImage();
}

void pintarMosaico(QImage& lienzo, const QImage& dibujo) {
    if (lienzo.isNull() || dibujo.isNull() || dibujo.width() <= 0 || dibujo.height() <= 0) return;
    QPainter p(&lienzo);
    for (int y = 0; y < lienzo.height(); y += dibujo.height())
        for (int x = 0; x < lienzo.width(); x += dibujo.width()) p.drawImage(x, y, dibujo);
}
