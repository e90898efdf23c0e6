#pragma once
// The windows a window test opens on its installation, created and registered in
// Ventanas in the program's own order, so that they can show one another.

#include "guides/catU.h"
#include "instalacion_prueba.h"
#include "menu/principal.h"

#include <QLabel>
#include <QListWidget>
#include <QStringList>
#include <QTableWidget>
#include <QTimer>

#include "app/programa.h"
#include "guides/formlomce.h"
#include "menu/aviso.h"
#include "menu/form_menu.h"
#include "questionnaires/asistente.h"
#include "questionnaires/formconsejo.h"
#include "questionnaires/itinerarios.h"
#include "questionnaires/orientador.h"
#include "questionnaires/profeU.h"
#include "startup/ventanas.h"
#include "statistics/est_grados.h"
#include "statistics/estadistica.h"
#include "university/MapaEstrellas.h"
#include "university/calculadora.h"
#include "university/grados.h"
#include "university/gradoscarreras.h"
#include "university/gradosdobles.h"
#include "university/gradoslugares.h"
#include "university/gradosotros.h"
#include "university/gradospresentacion.h"
#include "university/gradosseleccion.h"
#include "university/pasarelaFP.h"
#include "vocational/certifiU.h"
#include "vocational/inipro.h"
#include "vocational/medio.h"
#include "vocational/superior.h"

#include <memory>

// The rows of a list and one column of a grid, as the student reads them.
inline QStringList lineas(const QListWidget* l) {
    QStringList r;
    for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
    return r;
}

inline QStringList columna(const QTableWidget* t, int c) {
    QStringList r;
    for (int i = 0; i < t->rowCount(); ++i) r << (t->item(i, c) ? t->item(i, c)->text() : QString());
    return r;
}

// What is wrong with a row of labels side by side (empty when nothing): a label
// that does not show its whole text in its own letter, or that runs into the next.
inline QString filaDeEtiquetasCortada(const QList<QLabel*>& fila, const QStringList& textos) {
    for (int k = 0; k < fila.size(); ++k) {
        const QLabel* l = fila[k];
        if (l->text() != textos.value(k))
            return l->objectName() + ": " + l->text() + " for " + textos.value(k);
        const int ancho = QFontMetrics(l->font()).horizontalAdvance(l->text());
        if (ancho > l->contentsRect().width()) return l->objectName() + ": " + l->text() + " does not fit";
        if (k + 1 < fila.size() && l->x() + ancho > fila[k + 1]->x())
            return l->objectName() + ": " + l->text() + " runs into " + fila[k + 1]->text();
    }
    return {};
}

// An animation ticked to its end, as its timer would run it.
template <typename Paso>
void acabarAnimacion(const QTimer& animacion, Paso paso) {
    for (int i = 0; i < 1000 && animacion.isActive(); ++i) paso();
}

// Door n of the main menu opened to the end of its animation: the door, then the zoom.
inline void pasarPuerta(Tform0& menu, int puerta) {
    menu.abrirPuerta(puerta);
    for (int i = 0; i < 5; ++i) menu.TimerPuertaTimer();
    for (int i = 0; i < 11; ++i) menu.TimerZoomTimer();
}

// The main menu, registered as form0 and as the window others return to.
inline Tform0* crearMenuPrincipal(Entorno& e) {
    e.ventanas.form0 = new Tform0(e);
    e.ventanas.inicio = e.ventanas.form0;
    return e.ventanas.form0;
}

// The degree explorer after the windows it shows: the cut-off window (form6), the
// star map (form7), then the explorer itself (form1), each registered as soon as
// it exists, and linked as the program links them. Unless its creation asked to end the program, the explorer
// is shown on its menu.
inline TForm1* abrirExplorador(Entorno& e) {
    e.ventanas.form6 = new TForm6(e);
    e.ventanas.form7 = new TForm7(e);
    auto* explorador = new TForm1(e);
    e.ventanas.form1 = explorador;
    e.ventanas.formNota = new TFormNota(e, explorador->datos());
    enlazarExplorador(e.ventanas);
    if (!explorador->terminacionPedida()) {
        explorador->botinformacionClick();
        explorador->show();
    }
    return explorador;
}

// Deletes the explorer's windows, the explorer first, and takes them out of Ventanas.
inline void borrarExplorador(Ventanas& v) {
    delete v.formNota;
    v.formNota = nullptr;
    delete v.form1;
    delete v.form7;
    delete v.form6;
    v.form1 = nullptr;
    v.form7 = nullptr;
    v.form6 = nullptr;
}

// The degree explorer on the test installation with the windows it shows (and,
// when asked, the main menu it is opened from): what every explorer test starts from.
struct ExploradorEnPrueba {
    std::unique_ptr<InstalacionPrueba> inst;
    Tform0* menu = nullptr;
    TForm1* f1 = nullptr;
    TForm6* f6 = nullptr;
    TForm7* f7 = nullptr;

    bool montar(bool conMenu = false) {
        inst = std::make_unique<InstalacionPrueba>();
        if (!inst->arrancado) return false;
        if (conMenu) menu = crearMenuPrincipal(inst->entorno);
        f1 = abrirExplorador(inst->entorno);
        f6 = inst->ventanas.form6;
        f7 = inst->ventanas.form7;
        return !f1->terminacionPedida();
    }
    void desmontar() {
        if (inst) borrarExplorador(inst->ventanas);
        delete menu;
        menu = nullptr;
        f1 = nullptr;
        f6 = nullptr;
        f7 = nullptr;
        inst.reset();
    }
    talvira::Comunes& c() { return *inst->comunes; }
    int grado(const std::string& nombre) { return gradoLlamado(c(), nombre); }
    int universidad(const std::string& nombre) { return universidadLlamada(c(), nombre); }
};

// Every window of the program built by its own creation steps, in its order (the
// data files load as in the program); deleted again, in reverse, at the end.
struct ProgramaCreado {
    Ventanas& v;
    explicit ProgramaCreado(Entorno& e) : v(e.ventanas) {
        for (const auto& paso : pasosCreacion())
            if (paso.crear) paso.crear(e);
    }
    ~ProgramaCreado() {
        delete v.orientador;
        delete v.flomce;
        delete v.formCat;
        delete v.certifica;
        delete v.fIniPro;
        delete v.profe;
        delete v.formmenu;
        delete v.form4;
        delete v.form3;
        delete v.form5;
        delete v.form2;
        delete v.formCon;
        delete v.form8;
        borrarExplorador(v);
        delete v.estadisticas;
        delete v.formEstGra;
        delete v.form0;
        v = Ventanas{};
    }
    ProgramaCreado(const ProgramaCreado&) = delete;
    ProgramaCreado& operator=(const ProgramaCreado&) = delete;
};

// A test's installation with every window of the program built, the main menu
// shown: montar() in a test's init, desmontar() in its cleanup.
struct ProgramaEnPrueba {
    std::unique_ptr<InstalacionPrueba> inst;
    std::unique_ptr<ProgramaCreado> programa;
    Tform0* menu = nullptr;

    talvira::Comunes& c() { return *inst->comunes; }
    QString T(int n) { return qtexto(c().textos.t(n)); }

    // False when the installation did not start or a data file failed to load.
    bool montar() {
        inst = std::make_unique<InstalacionPrueba>();
        if (!inst->arrancado) return false;
        programa = std::make_unique<ProgramaCreado>(inst->entorno);
        if (c().errorCarga) return false;
        menu = inst->ventanas.form0;
        menu->show();
        return true;
    }
    void desmontar() {
        programa.reset();
        inst.reset();
        menu = nullptr;
    }
};
