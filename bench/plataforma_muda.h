#pragma once
// The platform of the benchmarks: nothing is asked or opened, and a message
// (which an intact installation never gives) goes to the error output.

#include "startup/plataforma.h"

#include <cstdio>

class PlataformaMuda final : public Plataforma {
public:
    void mostrarMensaje(const QString& texto) override {
        std::fprintf(stderr, "mensaje: %s\n", qPrintable(texto));
    }
    bool abrirEnEscritorio(const QUrl&) override { return false; }

protected:
    bool hacerPregunta(const QString&, const QString&) override { return false; }
    bool hacerModal(QDialog&) override { return false; }
    bool hacerDialogoImprimir(QPrinter&, QWidget*) override { return false; }
    QString hacerDialogoCarpeta(QWidget*, const QString&, const QString&) override { return {}; }
    QString hacerDialogoGuardar(QWidget*, const QString&, const QString&, const QString&,
                                const QString&) override {
        return {};
    }
};
