#pragma once
// A scripted Plataforma for tests: it records every message, question, dialog
// and opened address, and answers from queues the test fills beforehand.

#include "plataforma.h"

#include <QDialog>
#include <QList>

#include <functional>
#include <QStringList>

class PlataformaFalsa final : public Plataforma {
public:
    void mostrarMensaje(const QString& texto) override { mensajes << texto; }
    bool preguntar(const QString& titulo, const QString& texto) override {
        preguntas << titulo + "|" + texto;
        return respuestas.isEmpty() ? false : respuestas.takeFirst();
    }
    // Records the dialog's visible texts, runs the scripted action on it (pressing
    // one of its buttons, typing a name), and answers with how it closed.
    bool mostrarModal(QDialog& dialogo) override {
        ++modales;
        auto accion = std::move(accionModal);  // the action may script the next dialog
        accionModal = {};
        if (!accion) return respuestaModal;
        dialogo.setResult(QDialog::Rejected);
        accion(dialogo);
        return dialogo.result() == QDialog::Accepted;
    }
    bool dialogoImprimir(QPrinter&, QWidget*) override {
        ++dialogosImprimir;
        return aceptarImpresion;
    }
    QString dialogoGuardar(QWidget*, const QString&, const QString& sugerido, const QString&) override {
        sugerencias << sugerido;
        return rutaGuardar;
    }
    bool abrirEnEscritorio(const QUrl& direccion) override {
        abiertas << direccion;
        return true;
    }

    QStringList mensajes;
    QStringList preguntas;
    QList<bool> respuestas;     // answers to the next questions; No when empty
    std::function<void(QDialog&)> accionModal;  // what the student does in the next modal dialog
    bool respuestaModal = false;                // the answer when no action is scripted
    int modales = 0;
    bool aceptarImpresion = true;
    int dialogosImprimir = 0;
    QString rutaGuardar;        // empty = the save dialog is cancelled
    QStringList sugerencias;
    QList<QUrl> abiertas;
};
