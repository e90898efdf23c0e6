// Opening each module window as the program opens it behind its door of the
// main menu: every window created in the program's order, the menu shown, the
// door's animation played to its last tick, and then, timed, that last tick
// (which opens the window) until the window has been drawn for the first time.
// Each opening runs in a process of its own (a window opens for the first time
// only once), from the program's folder; the figure is the opening's processor
// time. The slowest door is the result.
//
//   bench_ventanas PARES          # every door, PARES openings each
//   bench_ventanas --puerta N     # one opening of door N: prints its milliseconds

#include "startup/ventanas.h"
#include "app/programa.h"
#include "bench/medida.h"
#include "bench/plataforma_muda.h"
#include "core/comunes.h"
#include "menu/principal.h"
#include "startup/entorno.h"
#include "startup/recursos.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QWidget>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

namespace {

// The doors of the main menu that open a module window.
constexpr int kPuertas[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 11};

// Notes the first paint of a window other than `excepto`.
class Pintado final : public QObject {
public:
    explicit Pintado(const QWidget* excepto) : m_excepto(excepto) {}
    QWidget* ventana = nullptr;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (!ventana && e->type() == QEvent::Paint && o->isWidgetType()) {
            QWidget* w = static_cast<QWidget*>(o)->window();
            if (w != m_excepto) ventana = w;
        }
        return false;
    }

private:
    const QWidget* m_excepto;
};

// Events until `hecho`, at most two seconds.
template <class F>
bool esperar(F hecho) {
    QElapsedTimer reloj;
    reloj.start();
    while (!hecho()) {
        if (reloj.elapsed() > 2000) return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

int abrirUnaPuerta(int argc, char** argv, int puerta) {
    QApplication app(argc, argv);
    auto comunes = std::make_unique<talvira::Comunes>();
    Recursos recursos;
    PlataformaMuda plataforma;
    Ventanas ventanas;
    Entorno entorno{*comunes, recursos, plataforma, ventanas};
    if (!talvira::arrancar(*comunes, plataforma, "./", {}, 1024,
                           [&](talvira::Comunes& c) { recursos.cargar(c, plataforma); }))
        return 1;
    for (const auto& paso : pasosCreacion())
        if (paso.crear) paso.crear(entorno);
    Tform0* menu = ventanas.form0;
    if (!menu || menu->terminacionPedida()) return 1;

    Pintado menuPintado(nullptr);
    app.installEventFilter(&menuPintado);
    menu->show();
    if (!esperar([&] { return menuPintado.ventana == menu; })) return 1;
    app.removeEventFilter(&menuPintado);
    QApplication::processEvents();

    // The door's animation, as its timers run it, all but its last tick.
    menu->abrirPuerta(puerta);
    for (int i = 0; i < 5; ++i) menu->TimerPuertaTimer();
    for (int i = 0; i < 10; ++i) menu->TimerZoomTimer();

    Pintado abierta(menu);
    app.installEventFilter(&abierta);
    bool pintada = false;
    const double ms = medida::milisegundos([&] {
        while (menu->TimerZoom.isActive()) menu->TimerZoomTimer();
        pintada = esperar([&] { return abierta.ventana != nullptr; });
    });
    if (!pintada) {
        std::fprintf(stderr, "ventanas: la puerta %d no abrió ninguna ventana\n", puerta);
        return 1;
    }
    std::printf("%.3f %s\n", ms, qPrintable(abierta.ventana->objectName()));
    std::fflush(stdout);
    std::_Exit(0);  // the windows' teardown is not measured
}

struct Apertura {
    double ms = 0;
    std::string ventana;
};

// One opening of a door in a new process.
bool lanzar(const char* programa, int puerta, Apertura& a) {
    int tubo[2];
    if (::pipe(tubo) != 0) return false;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(tubo[1], 1);
        ::close(tubo[0]);
        ::close(tubo[1]);
        const std::string n = std::to_string(puerta);
        ::execl(programa, programa, "--puerta", n.c_str(), static_cast<char*>(nullptr));
        std::_Exit(127);
    }
    ::close(tubo[1]);
    std::string salida;
    char b[256];
    for (ssize_t r; (r = ::read(tubo[0], b, sizeof b)) > 0;) salida.append(b, static_cast<std::size_t>(r));
    ::close(tubo[0]);
    int estado = 0;
    ::waitpid(pid, &estado, 0);
    char nombre[128] = {};
    if (!WIFEXITED(estado) || WEXITSTATUS(estado) != 0 ||
        std::sscanf(salida.c_str(), "%lf %127s", &a.ms, nombre) < 1)
        return false;
    a.ventana = nombre;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 2 && std::strcmp(argv[1], "--puerta") == 0)
        return abrirUnaPuerta(argc, argv, std::atoi(argv[2]));
    const int n = medida::pares(argc, argv, 11);
    std::vector<double> peor;
    int peorPuerta = 0;
    std::string peorVentana;
    double peorMediana = -1;
    for (int puerta : kPuertas) {
        std::vector<double> ms;
        std::string ventana;
        for (int i = 0; i < n; ++i) {
            Apertura a;
            if (!lanzar(argv[0], puerta, a)) {
                std::fprintf(stderr, "ventanas: la puerta %d falló\n", puerta);
                return 1;
            }
            ms.push_back(a.ms);
            ventana = a.ventana;
        }
        const double m = medida::mediana(ms);
        const auto q = medida::cuartiles(ms);
        std::fprintf(stderr, "puerta %2d  %-16s %7.2f ms  [%.2f–%.2f]\n", puerta, ventana.c_str(), m,
                     q.primero, q.tercero);
        if (m > peorMediana) {
            peorMediana = m;
            peor = ms;
            peorPuerta = puerta;
            peorVentana = ventana;
        }
    }
    std::fprintf(stderr, "ventanas: la más lenta, puerta %d (%s)\n", peorPuerta, peorVentana.c_str());
    medida::informar("ventanas", peorMediana, 0, peorMediana, "ms", medida::cuartiles(peor));
    return 0;
}
