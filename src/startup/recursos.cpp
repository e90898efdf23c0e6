#include "startup/recursos.h"

#include "core/listasimagenes.h"
#include "widgets/dibujos.h"
#include "widgets/listaimagenes.h"

#include "core/avisos.h"
#include "core/comunes.h"
#include "core/fichero.h"
#include "core/formatos.h"
#include "core/mapabits.h"
#include "startup/plataforma.h"

#include <QFile>
#include <QPainter>
#include <QRect>

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// Loads a picture when its file exists; false otherwise (or when it is not a whole picture).
bool cargarDibujo(QImage& destino, const std::string& fichero) {
    return leerDibujo(destino, QString::fromStdString(fichero));
}

}  // namespace

DibujoDiferido& DibujoDiferido::operator=(QImage dibujo) {
    m_dibujo = std::move(dibujo);
    m_pendiente.clear();
    return *this;
}

bool DibujoDiferido::preparar(const std::string& fichero) {
    *this = QImage();
    std::array<std::uint8_t, talvira::kCabeceraMapaDeBits> cabecera{};
    if (const auto tamano = talvira::leerBinarioEn(fichero, cabecera))
        if (const auto medida = talvira::medidaMapaDeBits24(cabecera, *tamano)) {
            m_pendiente = fichero;
            m_medida = QSize(medida->ancho, medida->alto);
            return true;
        }
    return cargarDibujo(m_dibujo, fichero);
}

const QImage& DibujoDiferido::dibujo() const {
    if (!m_pendiente.empty()) {
        cargarDibujo(m_dibujo, m_pendiente);
        m_pendiente.clear();
    }
    return m_dibujo;
}

void Recursos::cargar(talvira::Comunes& c, Plataforma& plataforma) {
    struct Entrada {
        QImage* dibujo;            // read and decoded now
        DibujoDiferido* diferido;  // or checked now, decoded at first use
        const std::string* fichero;
        bool avisar;
        QSize medida;  // a map must match its region mask, pixel for pixel
    };
    constexpr auto m = talvira::formato::puntos3;
    const Entrada entradas[] = {
        {&dibujoChica, nullptr, &c.ficheroChica, false, {}},
        {&dibujoParte, nullptr, &c.ficheroParte, false, {}},
        {nullptr, &dibujoHeli, &c.ficheroHeli, false, {}},
        {nullptr, &dibujoMapa, &c.ficheroMapa, true, {m.ancho, m.altoMapa}},
        {nullptr, &dibujoMapaC, &c.ficheroMapaC, true, {m.ancho, m.altoComarcas}},
        {nullptr, &dibujoMapaM, &c.ficheroMapaM, true, {m.ancho, m.altoMadrid}},
        {&dibujoSuelo, nullptr, &c.ficheroSuelo, false, {}},
        {&dibujoMarco, nullptr, &c.ficheroMarco, false, {}},
        {&dibujoMarco2, nullptr, &c.ficheroMarco, false, {}},
        {&dibujoMarcoAr, nullptr, &c.ficheroMarcoAr, false, {}},
    };
    dibujosQueFaltan.clear();
    auto falta = [&](const std::string& fichero) {
        if (std::find(dibujosQueFaltan.begin(), dibujosQueFaltan.end(), fichero) != dibujosQueFaltan.end())
            return;  // the second copy of the frame
        plataforma.mensaje(talvira::mensajeFaltaFichero(fichero));
        dibujosQueFaltan.push_back(fichero);
    };
    const Entrada* anterior = nullptr;
    for (const auto& e : entradas) {
        bool leido = false;
        QSize medida;
        if (e.diferido) {
            leido = e.diferido->preparar(*e.fichero);
            medida = e.diferido->size();
        } else {
            // The second copy of the frame shares the first one's picture: one read, one image.
            const bool copia = anterior && anterior->dibujo && *anterior->fichero == *e.fichero;
            leido = copia ? !(*e.dibujo = *anterior->dibujo).isNull() : cargarDibujo(*e.dibujo, *e.fichero);
            medida = e.dibujo->size();
        }
        anterior = &e;
        if (leido) {
            if (!e.medida.isValid() || medida == e.medida) continue;
            if (e.diferido)
                *e.diferido = QImage();
            else
                *e.dibujo = QImage();
        }
        c.errorCarga = true;
        if (e.avisar) {
            plataforma.mostrarMensaje(QStringLiteral("Faltan ficheros"));
            dibujosQueFaltan.push_back(*e.fichero);
        } else if (e.fichero != &c.ficheroChica) {
            falta(*e.fichero);
        }
    }
    // Read now, decoded when a window first draws them; a strip that cannot be
    // cut into its frames is as missing as the file.
    for (const auto& lista : listas::todas)
        if (!prepararLista(lista)) {
            c.errorCarga = true;
            falta(lista.fichero);
        }
}

void Recursos::liberar() {
    for (QImage* d : {&dibujoChica, &dibujoParte, &dibujoSuelo, &dibujoMarco, &dibujoMarco2, &dibujoMarcoAr,
                      &dibujoAyuda, &dibujoImagen, &dibujoPuerta, &dibujoIcono})
        *d = QImage();
    for (DibujoDiferido* d : {&dibujoHeli, &dibujoMapa, &dibujoMapaC, &dibujoMapaM}) *d = QImage();
}
