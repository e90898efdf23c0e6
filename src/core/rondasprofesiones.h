#pragma once
// The professional-interest questionnaire's rounds and results. Round 1 answers
// the long sentences Yes or No and keeps one to three of them; round 2 offers, in
// up to four pages, the short sentences that the kept sentences' activity codes
// reach through the professions (at most two chosen per page); round 3 picks one
// of the short sentences chosen. The activities are scored from the round 3 list
// and the professions of the picked sentence are found. The window shows each
// step; every decision and every list it shows comes from here.

#include "core/comunes.h"
#include "core/informe.h"

#include <string>
#include <vector>

namespace talvira {

// What the window says when a run cannot go on, before it offers to start again.
inline constexpr const char* kSinFrasesCortas =
    "Las frases que has elegido no llevan a ninguna frase de la segunda parte.";
inline constexpr const char* kSinActividades = "Tus respuestas no dan puntos a ningún campo de actividad.";

// The picture of the long sentence at position `posicion` (from 0); a later
// position keeps `anterior`.
int iconoDeFraseLarga(int posicion, int anterior);

// Round 2's short sentences for the long sentences kept (numbers from 1): their
// activity codes in order without repeats, then for each code the professions'
// sentence numbers (first code's first and second sentence, then second code's
// first and second), without 0 and without repeats.
std::vector<std::string> codigosDeFrasesLargas(const DatosProfesiones& d, const std::vector<int>& largas);
std::vector<int> frasesCortasDeCodigos(const DatosProfesiones& d, const std::vector<std::string>& codigos);

// The sentences of round 2 dealt into pages: four per page and as many pages as
// needed, but never more than four pages (then more per page).
struct PaginasRonda2 {
    std::vector<int> frases;
    int paginas = 0, porPagina = 4;
    // The sentence numbers of page p (from 1).
    std::vector<int> pagina(int p) const;
};
PaginasRonda2 repartirEnPaginas(std::vector<int> frases);

// A click on position k (from 1) of a round 2 page: toggles it; a third choice
// on the page keeps only the one just clicked.
void pulsarEnPagina(std::vector<bool>& marcadas, int k);

// An activity's score after round 3.
struct ActividadPuntuada {
    int actividad = 0;  // line of "activida"
    double puntos = 0;
};
// The activities scored by the round 3 sentences, `elegida` the sentence picked
// (0 when none): a primary code scores 1 (2.5 when picked), a secondary code 0.5
// (1.25 when picked). Only activities above 0, best first, ties in file order.
std::vector<ActividadPuntuada> puntuarActividades(const DatosProfesiones& d, const std::vector<int>& ronda3,
                                                  int elegida);

// The professions whose first or second sentence is `frase`, each name once, in
// file order.
std::vector<int> profesionesDeFrase(const DatosProfesiones& d, int frase);
// The professions whose first or second activity code is activity a's code.
std::vector<int> profesionesDeActividad(const DatosProfesiones& d, int actividad);

// The lists of the results: the best one or two activities under their heading;
// the professions of an activity (`puesto` 1 or 2) under theirs; the studies that
// lead to a profession (degrees, grado superior and grado medio titles, each
// group under its heading and only when it has any).
std::vector<std::string> lineasActividades(const Comunes& c, const std::vector<ActividadPuntuada>& puntuadas);
std::vector<std::string> lineasProfesionesDeActividad(const Comunes& c, int puesto, int actividad);
std::vector<std::string> estudiosDeProfesion(const Comunes& c, int profesion);
// The professions of the picked sentence as listed: an empty first line, then
// "- " and each name.
std::vector<std::string> lineasProfesiones(const Comunes& c, const std::vector<int>& profesiones);

// The printed results.
Impreso informeProfesiones(const Comunes& c, const std::string& nombre, const std::vector<int>& profesiones,
                           const std::vector<ActividadPuntuada>& puntuadas);

// The state of one run through the rounds.
class RondasProfesiones {
public:
    enum class Paso {
        introduccion,
        frase,
        finRonda1,
        ronda2,
        ronda3,
        resultados,
        sinFrasesCortas,
        sinActividades
    };

    explicit RondasProfesiones(const DatosProfesiones& d);

    // A new run from the introduction; the Yes answers of earlier runs stay.
    void empezar();
    // Yes or No to what is shown (the introduction or a long sentence).
    void responder(bool si);
    // A click in the review list on sentence k (from 1).
    void pulsarLarga(int k);
    // Forward: from the review (which insists on one to three sentences kept)
    // to round 2, page by page to round 3, then to the results.
    void siguiente();
    // Back: a page back, from the first page to the review, from the results to round 3.
    void atras();
    // A click on position k (from 1) of the list shown in round 2 or 3.
    void pulsarCorta(int k);
    // The results of profession p alone, reached without the rounds (the
    // search): its activities (unscored) and the profession, until empezar().
    void verProfesion(int p);
    bool profesionSuelta() const { return m_profesionSuelta; }

    Paso paso() const { return m_paso; }
    // The long sentence shown (from 1) while answering.
    int fraseMostrada() const { return m_indice + 1; }
    int icono() const { return m_icono; }
    const std::vector<bool>& largasSi() const { return m_si; }  // 1..number of long sentences
    int numLargasElegidas() const;

    const PaginasRonda2& paginas() const { return m_paginas; }
    int pagina() const { return m_pagina; }
    // The sentences listed now (a page in round 2, the chosen ones in round 3) and their marks.
    const std::vector<int>& lista() const { return m_lista; }
    const std::vector<bool>& marcas() const { return m_marcas; }

    const std::vector<ActividadPuntuada>& actividades() const { return m_actividades; }
    const std::vector<int>& profesiones() const { return m_profesiones; }

private:
    void empezarRonda2();
    void mostrarPagina(int p);
    void empezarRonda3();
    void resultados();

    const DatosProfesiones& m_d;
    Paso m_paso = Paso::introduccion;
    int m_indice = -2;
    int m_icono = 0;
    std::vector<bool> m_si;
    PaginasRonda2 m_paginas;
    int m_pagina = 0;
    std::vector<std::vector<bool>> m_elegidasPagina;  // stored choices of each page
    std::vector<int> m_lista;
    std::vector<bool> m_marcas;
    std::vector<bool> m_marcasRonda3;
    std::vector<ActividadPuntuada> m_actividades;
    std::vector<int> m_profesiones;
    bool m_profesionSuelta = false;  // the results are verProfesion's
};

}  // namespace talvira
