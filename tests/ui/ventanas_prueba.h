#pragma once
// The windows a window test opens on its installation, created and registered in
// Ventanas in the program's own order, so that they can show one another.

#include "guides/catU.h"
#include "instalacion_prueba.h"
#include "menu/principal.h"

#include <QApplication>
#include <QListWidget>
#include <QPointer>
#include <QSet>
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
#include <string_view>
#include <vector>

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

// Windows of the program on a test installation, built by the program's own
// creation steps (pasosCreacion) in its order, from the first step up to the one
// that builds `hasta` (every step when it is empty): a test sees the windows, and
// the links between them, exactly as the program builds them. At the end every
// window built since is deleted: first those opened meanwhile (the counsellor's
// room, built at its first opening), then the steps' windows in reverse order of
// their steps, so that no window outlives one built before it; Ventanas is
// emptied. A step's windows are the top-level windows that appear while it runs,
// so no test lists them; a window a test keeps for itself it deletes itself.
class ProgramaCreado {
public:
    Ventanas& v;

    explicit ProgramaCreado(Entorno& e, std::string_view hasta = {}) : v(e.ventanas) {
        for (QWidget* w : sueltas()) previas_.insert(w);
        for (const auto& paso : pasosCreacion()) {
            if (paso.crear) {
                paso.crear(e);
                std::vector<QPointer<QWidget>> delPaso;
                for (QWidget* w : sueltas())
                    if (!previas_.contains(w) && !creadas_.contains(w)) delPaso.emplace_back(w);
                for (const auto& w : delPaso) creadas_.insert(w.data());
                pasos_.push_back(std::move(delPaso));
            }
            if (hasta == paso.ventana) break;
        }
    }
    ~ProgramaCreado() {
        std::vector<QPointer<QWidget>> abiertas;
        for (QWidget* w : sueltas())
            if (!previas_.contains(w) && !creadas_.contains(w)) abiertas.emplace_back(w);
        for (const auto& w : abiertas) delete w.data();
        for (auto paso = pasos_.rbegin(); paso != pasos_.rend(); ++paso)
            for (const auto& w : *paso) delete w.data();
        v = Ventanas{};
    }
    ProgramaCreado(const ProgramaCreado&) = delete;
    ProgramaCreado& operator=(const ProgramaCreado&) = delete;

private:
    // The windows no other widget owns.
    static QList<QWidget*> sueltas() {
        QList<QWidget*> r;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (!w->parentWidget()) r << w;
        return r;
    }
    QSet<QWidget*> previas_, creadas_;
    std::vector<std::vector<QPointer<QWidget>>> pasos_;
};

// The degree explorer on the test installation, built by the creation steps up to
// its own (the main menu, the cut-off window, the statistics and the star map
// before it) and shown on its menu: what every explorer test starts from. With
// `conMenu` the test also drives the main menu it is opened from.
struct ExploradorEnPrueba {
    std::unique_ptr<InstalacionPrueba> inst;
    std::unique_ptr<ProgramaCreado> programa;
    Tform0* menu = nullptr;
    TForm1* f1 = nullptr;
    TForm6* f6 = nullptr;
    TForm7* f7 = nullptr;

    bool montar(bool conMenu = false) {
        inst = std::make_unique<InstalacionPrueba>();
        if (!inst->arrancado) return false;
        programa = std::make_unique<ProgramaCreado>(inst->entorno, "TForm1");
        if (conMenu) menu = inst->ventanas.form0;
        f1 = inst->ventanas.form1;
        f6 = inst->ventanas.form6;
        f7 = inst->ventanas.form7;
        if (!f1 || f1->terminacionPedida()) return false;
        f1->botinformacionClick();
        f1->show();
        return true;
    }
    void desmontar() {
        programa.reset();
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
