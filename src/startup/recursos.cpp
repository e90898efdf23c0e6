#include "startup/recursos.h"

#include "core/listasimagenes.h"
#include "widgets/dibujos.h"
#include "widgets/listaimagenes.h"

#include "core/avisos.h"
#include "core/comunes.h"
#include "core/fichero.h"
#include "core/formatos.h"
#include "startup/plataforma.h"

#include <QFile>
#include <QPainter>
#include <QRect>

#include <algorithm>

namespace {

// Loads a picture when its file exists; false otherwise (or when it is not a whole picture).
bool cargarDibujo(QImage& destino, const std::string& fichero) {
    return leerDibujo(destino, QString::fromStdString(fichero));
}

}  // namespace

void Recursos::cargar(talvira::Comunes& c, Plataforma& plataforma) {
    struct Entrada {
        QImage* dibujo;
        const std::string* fichero;
        bool avisar;
        QSize medida;  // a map must match its region mask, pixel for pixel
    };
    constexpr auto m = talvira::formato::puntos3;
    const Entrada entradas[] = {
        {&dibujoChica, &c.ficheroChica, false, {}},
        {&dibujoParte, &c.ficheroParte, false, {}},
        {&dibujoHeli, &c.ficheroHeli, false, {}},
        {&dibujoMapa, &c.ficheroMapa, true, {m.ancho, m.altoMapa}},
        {&dibujoMapaC, &c.ficheroMapaC, true, {m.ancho, m.altoComarcas}},
        {&dibujoMapaM, &c.ficheroMapaM, true, {m.ancho, m.altoMadrid}},
        {&dibujoSuelo, &c.ficheroSuelo, false, {}},
        {&dibujoMarco, &c.ficheroMarco, false, {}},
        {&dibujoMarco2, &c.ficheroMarco, false, {}},
        {&dibujoMarcoAr, &c.ficheroMarcoAr, false, {}},
    };
    dibujosQueFaltan.clear();
    auto falta = [&](const std::string& fichero) {
        if (std::find(dibujosQueFaltan.begin(), dibujosQueFaltan.end(), fichero) != dibujosQueFaltan.end())
            return;  // the second copy of the frame
        plataforma.mensaje(talvira::mensajeFaltaFichero(fichero));
        dibujosQueFaltan.push_back(fichero);
    };
    for (const auto& e : entradas) {
        if (cargarDibujo(*e.dibujo, *e.fichero)) {
            if (!e.medida.isValid() || e.dibujo->size() == e.medida) continue;
            *e.dibujo = QImage();
        }
        c.errorCarga = true;
        if (e.avisar) {
            plataforma.mostrarMensaje(QStringLiteral("Faltan ficheros"));
            dibujosQueFaltan.push_back(*e.fichero);
        } else if (e.dibujo != &dibujoChica) {
            falta(*e.fichero);
        }
    }
    // Read whole when a window first draws them; a strip that cannot be cut into
    // its frames is as missing as the file.
    for (const auto& lista : listas::todas)
        if (cargarLista(lista).isEmpty()) {
            c.errorCarga = true;
            falta(lista.fichero);
        }
}

void Recursos::liberar() {
    for (QImage* d : {&dibujoChica, &dibujoParte, &dibujoHeli, &dibujoMapa, &dibujoMapaC, &dibujoMapaM,
                      &dibujoSuelo, &dibujoMarco, &dibujoMarco2, &dibujoMarcoAr, &dibujoAyuda, &dibujoImagen,
                      &dibujoPuerta, &dibujoIcono})
        *d = QImage();
}
