#include "core/accesogrados.h"

#include "core/direcciones.h"
#include "core/nombrestextos.h"
#include "core/texto.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <iterator>

namespace talvira {

namespace {

// The subjects every branch recommends besides the weighted ones; a negative
// entry is an interface text (always written).
const std::vector<int>& recomendadas(int rama) {
    static const std::array<std::vector<int>, 6> tabla{{
        {},
        {-728},
        {3, 21, 4, 10, 23},
        {9, 16, 13, 15, 18, -729, -728},
        {4, 21, 7, 3, 10, 23, 8, 9},
        {19, 11, 4},
    }};
    return tabla[static_cast<std::size_t>(rama >= 1 && rama <= 5 ? rama : 0)];
}

// The key that orders document names as a reader expects: letters without
// case or accent (Cádiz before Cantabria, Ávila among the a's).
std::string claveOrden(const std::string& s) {
    // U+00C0..U+00DF (the lower-case letters U+00E0..U+00FF fold onto them)
    static const std::string sinAcento = "aaaaaaaceeeeiiiidnooooo/ouuuuyts";
    std::string r;
    for (std::size_t i = 0; i < s.size(); ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        if ((c == 0xC3) && i + 1 < s.size()) {
            const int cp = 0xC0 + (static_cast<unsigned char>(s[i + 1]) & 0x3F);
            r.push_back(sinAcento[static_cast<std::size_t>((cp & 0xDF) - 0xC0)]);
            ++i;
        } else {
            r.push_back(static_cast<char>(std::tolower(c)));
        }
    }
    return r;
}

std::string derecha(int v, int ancho) {
    char b[16];
    std::snprintf(b, sizeof b, "%*d", ancho, v);
    return b;
}

}  // namespace

Dificultad dificultad(const Comunes& c, int d) {
    Dificultad r;
    int suma = 0, sobre6 = 0, sobre5 = 0;
    for (const auto& o : ofertasGrado(c, d)) {
        if (o.nota <= 11) continue;
        ++r.n;
        suma += o.nota;
        sobre6 += o.nota > 60;
        sobre5 += o.nota > 50;
    }
    if (r.n == 0) return r;
    r.media = static_cast<double>(suma) / r.n;
    if (r.media >= 60) {
        r.alta = true;
    } else {
        r.baja = true;
        r.exigente = sobre6 > 0 && static_cast<double>(sobre5) / r.n > 0.2;
    }
    return r;
}

std::vector<std::string> lineasRequisitos(const Comunes& c, const DatosUniversidad& u, int d, bool completo) {
    const auto& t = c.textos;
    std::vector<std::string> l{"-     " + t.t(txt::kRequisitosAccesoGrados), "",
                               t.t(txt::kDificultadAccesoNotas)};
    const Dificultad dif = dificultad(c, d);
    if (dif.baja) l.push_back(t.t(txt::kNotasCorteBien));
    if (dif.alta) {
        // Written the same under every locale.
        char media[32];
        const auto fin =
            std::to_chars(media, media + sizeof media, dif.media / 10.0, std::chars_format::fixed, 1).ptr;
        l.push_back(t.t(txt::kNotaCorteAlta) + " " + std::string(media, fin));
    }
    if (dif.exigente) l.push_back(t.t(txt::kAunqueAlgunasUniversidades));

    const int rama = ramaGrado(c, d);
    l.insert(l.end(), {"", t.t(txt::kCadaGradoPertenece), t.t(txt::kRamaEsteGrado), nombreRama(c, rama), ""});
    l.insert(l.end(), {"-  " + t.t(txt::kMateriasPonderanPau), t.t(txt::kEstasMateriasFase)});

    std::vector<bool> listada(static_cast<std::size_t>(std::max(u.numMaterias(), 0)) + 1, false);
    for (int f = 11; f <= 14; ++f) {
        const int s = c.datosGrados.campo(d, f);
        if (s == 50) {
            l.push_back("    " + t.t(txt::kVariaSegunUniversidad));
            break;
        }
        if (s < 1) continue;
        l.push_back("<  " + nombreMateria(u, s));
        if (s <= u.numMaterias()) listada[static_cast<std::size_t>(s)] = true;
    }

    l.insert(l.end(), {"", t.t(txt::kOtrasMateriasRecomendables)});
    for (const int s : recomendadas(rama)) {
        if (s < 0)
            l.push_back("<  " + t.t(-s));
        else if (s > u.numMaterias() || !listada[static_cast<std::size_t>(s)])
            l.push_back("<  " + nombreMateria(u, s));
    }

    l.insert(l.end(), {"", t.t(txt::kConfirmaSiempreDatos)});
    if (!completo) return l;
    l.insert(l.end(), {t.t(txt::kSiVienesCiclo), t.t(txt::kTambienPuedesAcceder), "",
                       "- " + t.t(txt::kAccesoUniversidadGrados)});
    for (int n = 711; n <= 715; ++n) l.push_back(t.t(n));
    return l;
}

std::vector<FilaCorte> listaCorte(const Comunes& c, int umbral) {
    std::vector<FilaCorte> r;
    for (int d = 1; d <= numGrados(c); ++d) {
        FilaCorte f;
        f.grado = d;
        for (const auto& o : ofertasGrado(c, d)) {
            if (o.nota == 10) continue;
            ++f.total;
            if (o.nota < umbral) continue;
            ++f.cumplen;
            if (static_cast<int>(f.ofertas.size()) < kMaxOfertasCorte) f.ofertas.push_back(o);
        }
        if (f.cumplen < 1) continue;
        f.col0 = quitarBlancos(primerosCaracteres(nombreCarrera(c, d), 60));
        f.col1 = derecha(f.cumplen, 2) + "  (" + derecha(f.total, 2) + ")";
        r.push_back(std::move(f));
    }
    return r;
}

std::vector<std::pair<std::string, std::string>> universidadesCorte(const Comunes& c, const FilaCorte& f) {
    std::vector<std::pair<std::string, std::string>> r;
    for (const auto& o : f.ofertas)
        r.emplace_back(recortar(nombreUniversidad(c, o.universidad)), textoNotaSimple(o.nota));
    return r;
}

std::vector<std::string> listaPonderaciones(const std::string& carpeta) {
    static constexpr const char* kOtrosDocumentos[] = {direcciones::documentoDeportes,
                                                       direcciones::documentoDatosFp};
    namespace fs = std::filesystem;
    std::vector<std::string> r;
    std::error_code ec;
    for (fs::directory_iterator it(carpeta, ec), fin; !ec && it != fin; it.increment(ec)) {
        if (it->is_directory(ec)) continue;
        std::string ext = it->path().extension().string();
        std::transform(ext.begin(), ext.end(), ext.begin(),
                       [](unsigned char ch) { return std::toupper(ch); });
        const std::string nombre = it->path().filename().string();
        // The folder also holds the program's other documents: they are not weighting tables.
        const bool otroDocumento =
            std::any_of(std::begin(kOtrosDocumentos), std::end(kOtrosDocumentos),
                        [&](const char* d) { return fs::path(d).filename() == nombre; });
        if (ext == ".PDF" && !otroDocumento) r.push_back(nombre);
    }
    std::sort(r.begin(), r.end(), [](const std::string& a, const std::string& b) {
        const auto ca = claveOrden(a), cb = claveOrden(b);
        return ca != cb ? ca < cb : a < b;
    });
    return r;
}

}  // namespace talvira
