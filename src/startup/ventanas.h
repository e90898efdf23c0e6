#pragma once
// Ventanas: one pointer per window of the program, filled in creation order, for
// the program body that wires them (a window reaches no other through it).

#include "startup/entorno.h"

class Tform0;
class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
class TForm7;
class TForm8;
class TEstadisticas;
class TFormEstGra;
class TFormCon;
class TFormmenu;
class TFIniPro;
class TCertifica;
class Tprofe;
class TFormCat;
class TFlomce;
class TFormNota;
class TFormOrientador;
class TFormBuscar;
class QWidget;

struct Ventanas {
    QWidget* bienvenida = nullptr;  // the splash, closed when the main menu shows
    Tform0* form0 = nullptr;        // main menu
    QWidget* inicio = nullptr;      // the same, where a window opened by nobody returns
    TForm6* form6 = nullptr;        // cut-off marks and weightings
    TEstadisticas* estadisticas = nullptr;
    TFormEstGra* formEstGra = nullptr;      // degree statistics
    TForm7* form7 = nullptr;                // star map
    TForm1* form1 = nullptr;                // university degrees
    TFormNota* formNota = nullptr;          // admission-mark calculator
    TFormOrientador* orientador = nullptr;  // counsellor's room, built at its first opening
    TForm8* form8 = nullptr;                // grado superior
    TFormCon* formCon = nullptr;            // advice questionnaire
    TForm2* form2 = nullptr;                // ESO itineraries and questionnaires
    TForm5* form5 = nullptr;                // guided assistant
    TForm3* form3 = nullptr;                // grado medio
    TForm4* form4 = nullptr;                // question box
    TFormmenu* formmenu = nullptr;          // programme chooser
    TFIniPro* fIniPro = nullptr;            // basic / initial professional training
    TCertifica* certifica = nullptr;        // certificates of professionalism
    Tprofe* profe = nullptr;                // professional-interest questionnaire
    TFormCat* formCat = nullptr;            // catalogue of titles
    TFlomce* flomce = nullptr;              // LOMCE implementation
    TFormBuscar* buscador = nullptr;        // the search, created last
};
