#include "salida.h"

#include "comunes.h"
#include "recursos.h"
#include "ventanas.h"

#include <QCloseEvent>
#include <QCoreApplication>

void terminarPrograma(Entorno& entorno) {
    entorno.comunes.liberarRecursos();
    entorno.recursos.liberar();
    QCoreApplication::quit();
}

void cerrarSiSeConfirma(QCloseEvent* e, bool& confirmado, const std::function<bool()>& confirmar) {
    if (confirmado || confirmar()) {
        confirmado = true;
        e->accept();
    } else {
        e->ignore();
    }
}
