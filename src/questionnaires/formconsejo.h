#pragma once
// TFormCon: the advice questionnaire. The student marks, in two lists, the
// qualities they see in themselves ("cualidad") and what they like doing
// ("interes"), both loaded at creation; each list is ranked against the twelve
// areas of "itinerar" through the groups of "datgrub" and the average of both is
// a third ranking (core/consejo.h computes them all). A double click on an area
// lists its degrees and grado superior titles; the rankings can be printed (two
// sections) and saved as a text file.
//
// Screens: the menu → a list → its ranking (back to the list or to the menu) →
// an area's studies; the menu → the average ranking. Leaving returns to the
// window that opened this one. The chosen items stay for the whole run; opening
// the window again offers to start afresh.

#include "core/consejo.h"
#include "startup/ventanamodulo.h"

#include <QImage>
#include <QList>

#include <array>

namespace Ui {
class TFormCon;
}
class QListWidget;
class GloboAyuda;

class TFormCon final : public VentanaDiseno<Ui::TFormCon> {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TFormCon)

public:
    explicit TFormCon(Entorno& entorno);

    enum class Pantalla { menu, lista, clasificacion, estudios };
    Pantalla pantalla() const { return m_pantalla; }

    // Opening by another window (its activation).
    void abrir();

    // Event handlers (public so that tests drive them).
    void MenucuaClick();
    void MenuGusClick();
    void MenuMediaClick();
    void MenuRetroConClick();
    void ListCuaMouseUp(int fila);
    void ListintMouseUp(int fila);
    void ListCuaKeyPress();
    void VerResulClick();
    void revisaClick();
    void ListResulClick(int fila);
    void ListCarrerasClick();
    void acabarCuaClick();
    void ImpResulClick();
    void grabarClick();

    const std::vector<int>& ordenAreas() const { return m_ordenAreas; }
    GloboAyuda& globo();
    // The help message last shown.
    int mensajeAyuda() const { return m_mensaje; }

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void construirControles() override;
    void ponerTextos() override;
    void prepararControles() override;
    void primeraVista() override;
    void conectar() override;
    void mostrarAyuda(int n);
    void abrirLista(bool cualidades);
    void mostrarResaltes(QListWidget& lista, const talvira::Elegidas& elegidas);
    void mostrarClasificacion(const talvira::ClasificacionAreas& cl, const QString& cabecera);
    void ocultarResultados();
    talvira::InformeConsejo informe() const;

    Pantalla m_pantalla = Pantalla::menu;
    QList<QImage> m_iconos;

    bool m_modoCualidades = true;
    talvira::Elegidas m_cualidades, m_intereses;
    bool m_cualidadesAbiertas = false, m_interesesAbiertos = false;
    talvira::ValoresAreas m_valoresCualidades{}, m_valoresIntereses{};
    talvira::ClasificacionAreas m_clasCualidades, m_clasIntereses, m_clasMedia;
    int m_numCualidades = 0, m_numIntereses = 0;  // items chosen when each ranking was last made
    std::vector<int> m_ordenAreas;
    QLabel* m_lectura = nullptr;  // under the ranking: why it has no first place
    std::string m_nombre;         // the student's name, asked once each time the window is opened

    int m_mensaje = 0;
};
