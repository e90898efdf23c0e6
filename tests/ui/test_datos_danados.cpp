// Damaged installations. Every file of the program folder in turn is removed, cut
// to half its size or replaced by garbage (very long lines for a text file, a
// picture of another size for a picture); the start-up and every creation step of
// the program then run on a scripted platform. The program must not crash, must
// report a file it needs by name (with errorCarga), must say nothing about the
// others, and must leave every table that the damaged file does not feed as a
// sound installation leaves it. The degree explorer's roads are then driven on the
// damaged data, and on a few installations spoiled by hand.

#include "app/programa.h"
#include "core/accesogrados.h"
#include "core/comunes.h"
#include "core/configuracion.h"
#include "core/direcciones.h"
#include "core/fichero.h"
#include "core/listasimagenes.h"
#include "core/nombrestextos.h"
#include "core/texto.h"
#include "core/universidad.h"
#include "instalacion_prueba.h"
#include "menu/aviso.h"
#include "menu/bienvenidaU.h"
#include "menu/form_menu.h"
#include "statistics/est_grados.h"
#include "ui_grados.h"
#include "ui_pasarelaFP.h"
#include "ui_principal.h"
#include "ventanas_prueba.h"
#include "widgets/textoplano.h"

#include <QBuffer>
#include <QCryptographicHash>
#include <QDirIterator>
#include <QFileInfo>
#include <QMap>
#include <QToolTip>
#include <QtTest>

#include <algorithm>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <random>
#include <thread>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace txt = talvira::txt;

namespace {

using talvira::mensajeFaltaFichero;

// ---- What the program reads, and when ------------------------------------------------
// The files this build reads while it starts and creates its windows, in the groups
// whose failure the program handles alike.

const QStringList kArranque{"informa_l", "materias_l"};  // text tables of the start-up
const QStringList kDibujosArranque{"chica.bmp", "parte", "heli.bmp", "mapa",   "mapac",
                                   "mapam",     "suelo", "marco",    "marcoar"};
const QStringList kMapas{"mapa", "mapac", "mapam"};
const QStringList kDibujosMenu{"rotulon.bmp", "imagen"};
// The strips of small pictures the windows cut into frames, checked at start-up.
const QStringList kListas = [] {
    QStringList l;
    for (const auto& lista : listas::todas) l << QString::fromLatin1(lista.fichero);
    return l;
}();
// Read by the degree explorer before it decides whether to go on.
const QStringList kIdiomaExplorador{"materiasp", "carreran", "carreranb", "otros",    "itinerar", "fp",
                                    "reqfp",     "asignafp", "asignaot",  "activida", "familias", "profesio"};
// Read by the degree explorer after that decision.
const QStringList kUniversidad{"comunida", "lugar",   "comuint",   "lu1",    "lu2",      "lu3",   "lu4",
                               "datgrub",  "datcarn", "datgrados", "datfps", "datluggs", "dobles"};
// Read at the creation of the ESO, advice and professions windows.
const QStringList kCuestionarios{"cuestion", "cuesgm", "cualidad", "interes", "fracortas", "fralargas"};
// Read on a road of the explorer, not at its creation.
const QStringList kArtes{"artesplas", "musica", "danza", "dramatico"};
const QStringList kCaminos = QStringList{"grados.txt", "master.txt"} + kArtes;

const QStringList kNombresDibujo{"parte", "mapa", "mapac", "mapam", "suelo", "marco", "marcoar", "imagen"};

enum class Clase { configuracion, texto, binario, dibujo, documento };
enum class Dano {
    falta,
    mitad,
    basura,
    lineasLargas,
    otraMedida,
    sobrante,
    // What a tampered folder may hold in a file's place: each reads as missing.
    tuberia,
    dispositivo,
    carpeta,
    enorme
};

bool hostil(Dano d) {
    return d >= Dano::tuberia;
}

const char* nombreDano(Dano d) {
    switch (d) {
        case Dano::falta:
            return "falta";
        case Dano::mitad:
            return "mitad";
        case Dano::basura:
            return "basura";
        case Dano::lineasLargas:
            return "lineasLargas";
        case Dano::otraMedida:
            return "otraMedida";
        case Dano::sobrante:
            return "sobrante";
        case Dano::tuberia:
            return "tuberia";
        case Dano::dispositivo:
            return "dispositivo";
        case Dano::carpeta:
            return "carpeta";
        case Dano::enorme:
            return "enorme";
    }
    return "";
}

// `ruta` is relative to the program folder.
Clase claseDe(const QString& ruta) {
    const QString nombre = QFileInfo(ruta).fileName();
    if (ruta == QLatin1String("pdf") || ruta.startsWith(QLatin1String("pdf/"))) return Clase::documento;
    if (nombre == QLatin1String("clave15")) return Clase::configuracion;
    if (nombre.endsWith(QLatin1String(".bmp")) || kNombresDibujo.contains(nombre)) return Clase::dibujo;
    if (nombre.startsWith(QLatin1String("dat")) || nombre == QLatin1String("puntos3")) return Clase::binario;
    return Clase::texto;
}

QList<Dano> danosDe(Clase k) {
    switch (k) {
        case Clase::texto:
            return {Dano::falta, Dano::mitad, Dano::basura, Dano::lineasLargas};
        case Clase::dibujo:
            return {Dano::falta, Dano::mitad, Dano::basura, Dano::otraMedida};
        case Clase::binario:
            return {Dano::falta, Dano::mitad, Dano::basura, Dano::sobrante};
        default:
            return {Dano::falta, Dano::mitad, Dano::basura};
    }
}

// ---- Spoiling a file -----------------------------------------------------------------

QByteArray bytesAlAzar(qsizetype n, const QString& semilla) {
    std::mt19937 g(static_cast<std::uint32_t>(qHash(semilla)));
    QByteArray r(n, '\0');
    for (auto& b : r) b = static_cast<char>(g() & 0xFF);
    return r;
}

// More lines than any table holds, each far wider than any column, with Latin-1
// letters, digits and blanks where the loaders cut columns.
QByteArray lineasLargas() {
    QByteArray linea;
    const char trozo[] = "12 \xC1vila y Le\xF3n  -5 x\xD1 99";
    while (linea.size() < 3000) linea += trozo;
    QByteArray r;
    for (int i = 0; i < 1500; ++i) r += linea + '\n';
    return r;
}

QByteArray dibujoDeOtraMedida() {
    QImage dibujo(3, 2, QImage::Format_RGB32);
    dibujo.fill(Qt::red);
    QByteArray r;
    QBuffer b(&r);
    b.open(QIODevice::WriteOnly);
    dibujo.save(&b, "BMP");
    return r;
}

bool escribir(const QString& ruta, const QByteArray& datos) {
    QFile f(ruta);
    return f.open(QIODevice::WriteOnly) && f.write(datos) == datos.size();
}

// Replaces the file (a link to the data set) by its damaged form.
bool danar(const QString& ruta, const QString& relativa, Dano d) {
    QFile original(ruta);
    if (!original.open(QIODevice::ReadOnly)) return false;
    const QByteArray datos = original.readAll();
    original.close();
    if (!QFile::remove(ruta)) return false;
    switch (d) {
        case Dano::falta:
            return true;
        case Dano::mitad:
            return escribir(ruta, datos.left(datos.size() / 2));
        case Dano::basura: {
            QByteArray b = bytesAlAzar(std::max<qsizetype>(datos.size(), 64), relativa);
            // A configuration record with a language code beyond the known ones: the
            // files are then read from the program's folder.
            if (claseDe(relativa) == Clase::configuracion && b.size() > 58) b[58] = char(0xE5);
            return escribir(ruta, b);
        }
        case Dano::lineasLargas:
            return escribir(ruta, lineasLargas());
        case Dano::otraMedida:
            return escribir(ruta, dibujoDeOtraMedida());
        case Dano::sobrante:
            return escribir(ruta, datos + datos.left(datos.size() / 2));
        case Dano::tuberia:
            return ::mkfifo(QFile::encodeName(ruta).constData(), 0600) == 0;
        case Dano::dispositivo:
            return QFile::link(QStringLiteral("/dev/zero"), ruta);
        case Dano::carpeta:
            return QDir().mkdir(ruta);
        case Dano::enorme: {
            // Larger than any data file may be, with no line break; sparse, so nothing is written.
            QFile f(ruta);
            return f.open(QIODevice::WriteOnly) && f.resize(qint64(talvira::kLimiteFichero) + 1);
        }
    }
    return false;
}

// The documents of "pdf" are only listed and handed to the desktop, never read:
// they are spoiled all together ("pdf/"), and the folder is also removed ("pdf").
const QString kDocumentos = QStringLiteral("pdf/");
const QString kCarpetaPdf = QStringLiteral("pdf");

// Watches over a pipe put in a data file's place: a reader still waiting on it
// after a while is released by opening the pipe's other end, so that a fault
// fails its case instead of stopping the whole suite.
class Liberador {
public:
    explicit Liberador(const QString& tuberia) {
        if (tuberia.isEmpty()) return;
        m_hilo = std::thread([this, ruta = QFile::encodeName(tuberia)] {
            std::unique_lock bloqueo(m_mutex);
            while (!m_fin) {
                if (m_aviso.wait_for(bloqueo, std::chrono::seconds(m_liberada ? 1 : 30),
                                     [this] { return m_fin; }))
                    break;
                const int fd = ::open(ruta.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0) {  // someone was reading
                    m_liberada = true;
                    ::close(fd);
                }
            }
        });
    }
    ~Liberador() {
        if (!m_hilo.joinable()) return;
        {
            std::lock_guard bloqueo(m_mutex);
            m_fin = true;
        }
        m_aviso.notify_all();
        m_hilo.join();
    }
    Liberador(const Liberador&) = delete;
    Liberador& operator=(const Liberador&) = delete;
    bool liberada() {
        std::lock_guard bloqueo(m_mutex);
        return m_liberada;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_aviso;
    bool m_fin = false, m_liberada = false;
    std::thread m_hilo;
};

// ---- A program folder ----------------------------------------------------------------

// Every file of the compiled data set linked into a temporary folder (subfolders
// made anew, so that one document of "pdf" can be spoiled alone), the configuration
// copied. The start-up and the creation of the windows run when the test says.
struct Instalacion : CarpetaPrograma {
    std::unique_ptr<TBienvenida> bienvenida;
    std::unique_ptr<ProgramaCreado> programa;  // deleted before the splash
    bool errorTrasArranque = false;

    Instalacion() {
        const QDir app(QStringLiteral(TALVIRA_APP_DIR));
        QDirIterator it(app.path(), QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString origen = it.next();
            const QString relativa = app.relativeFilePath(origen);
            QDir().mkpath(QFileInfo(ruta(relativa)).path());
            if (relativa == QLatin1String("clave15"))
                QFile::copy(origen, ruta(relativa));
            else
                QFile::link(origen, ruta(relativa));
        }
    }
    void arrancar() {
        CarpetaPrograma::arrancar();
        errorTrasArranque = comunes->errorCarga;
    }
    // The program body's creation: the splash, then every step in its order.
    void crearVentanas() {
        bienvenida = std::make_unique<TBienvenida>(*comunes, recursos);
        ventanas.bienvenida = bienvenida.get();
        programa = std::make_unique<ProgramaCreado>(entorno);
    }
    void arrancarYCrear() {
        arrancar();
        if (arrancado) crearVentanas();
    }
    QString pdf() const { return carpeta.filePath(kDocumentos); }
    QStringList documentos() const { return QDir(pdf()).entryList(QDir::Files, QDir::Name); }

    // Spoils one file, every document of "pdf" or the whole folder.
    bool danar(const QString& fichero, Dano d) {
        if (fichero == kCarpetaPdf) return QDir(pdf()).removeRecursively();
        if (fichero != kDocumentos) return ::danar(ruta(fichero), fichero, d);
        const QStringList todos = documentos();
        for (const auto& doc : todos)
            if (!::danar(ruta(kDocumentos + doc), kDocumentos + doc, d)) return false;
        return !todos.isEmpty();
    }
};

// ---- The state the files feed -----------------------------------------------------------

class Resumen {
public:
    Resumen& operator<<(std::string_view s) {
        m_h.addData(QByteArrayView(s.data(), static_cast<qsizetype>(s.size())));
        m_h.addData(QByteArrayView("\n", 1));
        return *this;
    }
    Resumen& operator<<(long long v) { return *this << std::to_string(v); }
    Resumen& operator<<(const talvira::TablaTexto& t) {
        for (std::size_t i = 0; i < t.elementos(); ++i) *this << t[i];
        return *this;
    }
    Resumen& operator<<(const std::vector<std::uint8_t>& b) {
        m_h.addData(
            QByteArrayView(reinterpret_cast<const char*>(b.data()), static_cast<qsizetype>(b.size())));
        return *this;
    }
    Resumen& operator<<(const std::vector<int>& v) {
        for (int x : v) *this << x;
        return *this;
    }
    Resumen& operator<<(const QImage& d) {
        *this << d.width() << d.height();
        if (!d.isNull()) {
            const QImage i = d.convertToFormat(QImage::Format_RGB32);
            m_h.addData(QByteArrayView(reinterpret_cast<const char*>(i.constBits()), i.sizeInBytes()));
        }
        return *this;
    }
    Resumen& operator<<(const talvira::Mascara& m) {
        std::string v;
        for (int y = 1; y <= m.alto(); ++y)
            for (int x = 1; x <= m.ancho(); ++x) v.push_back(static_cast<char>(m.valor(x, y)));
        return *this << v;
    }
    Resumen& operator<<(const talvira::TablaBloques& t) {
        for (int b = 1; b <= t.bloques(); ++b)
            for (int k = 1; k <= t.entradas(); ++k) *this << t.entrada(b, k);
        return *this;
    }
    QByteArray valor() const { return m_h.result().toHex(); }

private:
    QCryptographicHash m_h{QCryptographicHash::Md5};
};

// One digest per data file, of the tables that file feeds.
using Estado = std::map<QString, QByteArray>;

Estado estadoDe(Instalacion& i) {
    auto& c = *i.comunes;
    const auto& r = i.recursos;
    Estado e;
    auto poner = [&e](const char* clave, const Resumen& res) { e[QString::fromLatin1(clave)] = res.valor(); };
    {
        Resumen res;
        for (int n = 1; n <= talvira::Textos::kUltimo; ++n) res << c.textos.t(n);
        poner("textos", res);
    }
    poner("puntos3", Resumen() << c.mascaras.comunidades << c.mascaras.comarcas << c.mascaras.zonasMadrid);
    poner("informa_l", Resumen() << c.tablaInformaL << c.numInformaL);
    poner("materias_l", Resumen() << c.tablaMateriasL << c.numMateriasL);
    poner("chica.bmp", Resumen() << r.dibujoChica);
    poner("parte", Resumen() << r.dibujoParte);
    poner("heli.bmp", Resumen() << r.dibujoHeli);
    poner("mapa", Resumen() << r.dibujoMapa);
    poner("mapac", Resumen() << r.dibujoMapaC);
    poner("mapam", Resumen() << r.dibujoMapaM);
    poner("suelo", Resumen() << r.dibujoSuelo);
    poner("marco", Resumen() << r.dibujoMarco << r.dibujoMarco2);
    poner("marcoar", Resumen() << r.dibujoMarcoAr);
    poner("imagen", Resumen() << r.dibujoImagen);
    if (!i.ventanas.form1) return e;

    const auto& u = i.ventanas.form1->datos();
    {
        Resumen res;
        for (const auto& m : u.materias) res << m;
        poner("materiasp", res);
    }
    {
        Resumen res;
        for (const auto& p : u.profesiones) res << p.actividad1 << p.actividad2 << p.nombre;
        poner("profesio", res);
    }
    poner("itinerar", Resumen() << c.tablaItinerar << u.numItinerar);
    poner("carreran", Resumen() << c.tablaCarreran << c.numCarreran);
    poner("carreranb", Resumen() << c.tablaCarreranb << c.numCarreranb);
    poner("otros", Resumen() << c.tablaOtros << c.numOtros);
    poner("fp", Resumen() << c.tablaFp << c.numFp << c.titulosFp << c.numTitulosFp << c.lineaTituloFp);
    poner("reqfp", Resumen() << c.tablaReqfp << c.numReqfp);
    poner("asignafp", Resumen() << c.bloquesAsignafp);
    poner("asignaot", Resumen() << c.bloquesAsignaot);
    poner("activida", Resumen() << c.tablaActivida << c.numActivida);
    poner("familias", Resumen() << c.tablaFamilias << c.numFamilias);
    poner("comunida", Resumen() << c.tablaComunida << c.numComunida);
    poner("lugar",
          Resumen() << c.lugares.nombres << c.lugares.detalles << c.lugares.codigos << c.lugares.num);
    poner("comuint", Resumen() << c.tablaComuint << c.numComuint);
    poner("lu1", Resumen() << c.tablaLu1 << c.numLu1);
    poner("lu2", Resumen() << c.tablaLu2 << c.numLu2);
    poner("lu3", Resumen() << c.tablaLu3 << c.numLu3);
    poner("lu4", Resumen() << c.tablaLu4 << c.numLu4);
    poner("datgrub", Resumen() << c.datosGrub.bytes());
    poner("datcarn", Resumen() << c.datosCarn.bytes());
    poner("datgrados", Resumen() << c.datosGrados.bytes() << u.ramaDeGrado);
    poner("datfps", Resumen() << c.datosFps.bytes());
    poner("datluggs", Resumen() << c.datosLugGs.bytes());
    {
        Resumen res;
        res << c.dobles.fichero << c.numDobles;
        for (const auto& centro : c.dobles.centros) {
            res << centro.comunidad << centro.nombre;
            for (const auto& p : centro.pares) res << p.marca << p.grado1 << p.grado2 << p.nota;
        }
        poner("dobles", res);
    }
    return e;
}

// ---- What a damage must do -------------------------------------------------------------

struct Esperado {
    bool arranca = true;
    QStringList obligados;     // messages that must be shown
    QStringList permitidos;    // messages that may be shown
    QString prefijoPermitido;  // and those that begin so (a numbered message)
    bool errorTrasArranque = false;
    bool errorAlFinal = false;
    bool menuTermina = false;   // the main menu asks the program to end
    bool menuPregunta = false;  // the main menu, first shown, asks the exit question
    bool exploradorSeDetiene = false;
    QSet<QString> cambios;  // the tables that may differ from a sound installation's
    bool conocido = true;   // the file is one this build reads while it starts
    QStringList cruzados;   // a number of the file that points past another table is refused
                            // with one of these messages (and the flag)
};

// The questionnaires check the numbers that point into their tables when their
// windows are created: a damage that leaves such a number past its table, or an
// empty group, is refused with the message of the file that holds the number, or
// of the table it points into when the number asks for the line after its last.
const QMap<QString, QStringList> kNumerosCruzados{
    {"datgrados", {"datgrados", "profesio"}},
    {"datfps", {"datfps", "profesio"}},
    {"datfpm", {"datfpm", "profesio"}},
    {"datgrub", {"datgrub", "cuestion", "cualidad", "interes"}},
    {"profesio", {"profesio", "fracortas"}},
    {"activida", {"activida"}},
    {"cuestion", {"cuestion"}},
    {"cuesgm", {"cuesgm"}},
    {"cualidad", {"cualidad"}},
    {"interes", {"interes"}},
    {"fracortas", {"fracortas"}},
};

// The binary files read as whole groups of blocks until their end.
const QStringList kGrupos{"datcarn", "datgrub"};

// Whether the program can no longer read the file once damaged so.
bool ilegible(const QString& f, Clase k, Dano d) {
    switch (d) {
        case Dano::otraMedida:
            return kMapas.contains(f) || kListas.contains(f);  // the region masks fix their size; a
                                                               // strip too small holds no frames
        case Dano::sobrante:
            return kGrupos.contains(f);  // half a group more
        case Dano::falta:
        case Dano::tuberia:
        case Dano::dispositivo:
        case Dano::carpeta:
        case Dano::enorme:
            return true;
        case Dano::mitad:
            return k != Clase::texto && k != Clase::documento;
        case Dano::basura:
            return k == Clase::dibujo;
        default:
            return false;
    }
}

Esperado esperadoPara(const QString& f, Dano d) {
    const Clase k = claseDe(f);
    const bool roto = ilegible(f, k, d);
    const QString falta = QString::fromStdString(mensajeFaltaFichero(f.toStdString()));
    Esperado e;
    e.cambios << f;
    e.permitidos << falta;
    if (f == QLatin1String("carreran"))
        e.cambios << "dobles"
                  << "datgrados";                                // degree count
    if (f == QLatin1String("datgrados")) e.cambios << "dobles";  // degree codes
    if (f == QLatin1String("dobles")) e.permitidos << "ERROR en fichero de dobles";
    // a figure of the statistics that does not read as a number is reported, once per value
    if (f == QLatin1String("fami_estad.txt")) e.permitidos << "problema decimales";
    for (const auto& otro : kNumerosCruzados.value(f))
        e.cruzados << QString::fromStdString(mensajeFaltaFichero(otro.toStdString()));
    e.permitidos += e.cruzados;
    // a comarca or zone line without its number stops that loader with "mal " and a count
    if (f == QLatin1String("comarcas") || f == QLatin1String("comarcasm"))
        e.prefijoPermitido = QStringLiteral("mal ");

    if (k == Clase::configuracion) {
        e.arranca = !roto;
        if (roto)
            e.obligados << "El programa no funcionará correctamente. Faltan ficheros. Vuelva a instalarlo.";
    } else if (f == QLatin1String("textos")) {
        e.arranca = !roto;
        if (roto) e.obligados << falta;
        e.cambios << "carreran"
                  << "comunida";  // their heading is a text
    } else if (f == QLatin1String("puntos3")) {
        if (roto) {
            e.obligados << falta;
            e.errorTrasArranque = true;
            e.cambios += QSet<QString>(kArranque.begin(), kArranque.end());  // read only after the masks
        }
    } else if (kArranque.contains(f)) {
        if (roto) e.obligados << falta;
        e.errorTrasArranque = roto;
    } else if (kDibujosArranque.contains(f) || kListas.contains(f)) {
        // A damaged picture is reported by its name (the maps with the short
        // message), and the main menu then asks whether to leave; the splash's
        // own picture only leaves the splash without it.
        const bool chica = f == QLatin1String("chica.bmp");
        if (roto && !chica) e.obligados << (kMapas.contains(f) ? QStringLiteral("Faltan ficheros") : falta);
        e.errorTrasArranque = roto;
        e.menuPregunta = roto && !chica;
    } else if (kDibujosMenu.contains(f)) {
        if (roto) e.obligados << falta;
        e.menuTermina = e.errorAlFinal = e.exploradorSeDetiene = roto;
    } else if (kIdiomaExplorador.contains(f) || kUniversidad.contains(f)) {
        if (roto) e.obligados << falta;
        e.errorAlFinal = roto;
        e.exploradorSeDetiene = roto && kIdiomaExplorador.contains(f);
    } else if (kCuestionarios.contains(f)) {
        if (roto) e.obligados << falta;
        e.errorAlFinal = roto;
    } else {
        e.conocido = false;
    }
    if (e.exploradorSeDetiene) e.cambios += QSet<QString>(kUniversidad.begin(), kUniversidad.end());
    return e;
}

QString comoTexto(const QStringList& l) {
    return l.isEmpty() ? QStringLiteral("(none)") : l.join(" | ");
}

// ---- The explorer's roads ----------------------------------------------------------------

// Every road of the degree explorer once, on whatever the tables hold: by place
// (each community, each of its universities, a degree of the grid), all degrees
// (each branch, each grouping, the degree buttons, the cut-off window), double
// degrees, other studies, the arts files, the masters text, the presentation,
// the statistics and the star map. Nothing is printed.
void pasear(Instalacion& i) {
    auto* f1 = i.ventanas.form1;
    auto* f6 = i.ventanas.form6;
    auto* f7 = i.ventanas.form7;
    auto& u = *f1->ui();
    f1->show();
    f1->botinformacionClick();

    f1->menuCarUni3Click();
    for (int k = 1; k <= 19; ++k) {
        f1->mapaClick(k);
        const int filas = std::min(u.ListComunidad->count(), 3);
        for (int fila = 0; fila < filas; ++fila) {
            f1->ListComunidadClick(fila);
            f1->lugares().BotIntUniClick();
        }
        f1->BotRetrocederClick();
    }
    // A university's grid: a double click on its first degree takes the other road.
    f1->mapaClick(13);
    f1->ListComunidadClick(0);
    for (int fila = 0; fila < u.GridNotas->rowCount(); ++fila) f1->GridNotasDblClick(fila);

    auto botonesDeGrado = [&] {
        f1->carreras().BotUniClick();
        if (f7) {
            f7->TimerEstrellasTimer();
            for (int k = 1; k <= 19; ++k) f7->MapaEstrellasClick(k);
        }
        f1->carreras().BotReqClick();
        f1->carreras().BotSalClick();
        f1->dobles().BotDoblesCarClick();
        f1->carreras().BotCorteClick();
        if (f6) {
            f6->Buttoncorte6Click();
            f6->Buttoncorte7Click();
            f6->ButtonCorte8Click();
            for (int fila = 0; fila < 3; ++fila) f6->LClick(fila);
            f6->BotCerrar3Click();
        }
        f1->carreras().BotPondeClick();
        if (f6) {
            f6->ListUnisDblClick(0);
            f6->Botcerrar4Click();
        }
    };
    f1->BotRetrocederClick();
    f1->menunuevo1Click();
    for (int rama = 0; rama < u.Listramas->count(); ++rama) {
        f1->ListramasClick(rama);
        // The first degree of the list, and a heading.
        for (int fila = 0; fila < u.listgrados->count(); ++fila) {
            const auto& lineaAGrado = f1->estado().lineaAGrado;
            if (static_cast<std::size_t>(fila) < lineaAGrado.size() &&
                lineaAGrado[static_cast<std::size_t>(fila)] > 0) {
                f1->carreras().listgradosClick(fila);
                botonesDeGrado();
                break;
            }
            f1->carreras().listgradosClick(fila);
        }
        f1->ButtonRetroNClick();
    }
    for (int item = 1; item <= 4; ++item) {
        f1->ComboAgruChange(item);
        if (auto* nodo = u.tree->topLevelItem(0)) {
            f1->carreras().treeClick(nodo);
            if (nodo->childCount() > 0) f1->carreras().treeClick(nodo->child(0));
        }
        f1->ButtonRetroNClick();
    }
    f1->carreras().elegirGrado(talvira::numGrados(*i.comunes));  // the last degree, and one past it
    botonesDeGrado();
    f1->carreras().elegirGrado(talvira::numGrados(*i.comunes) + 1);
    botonesDeGrado();
    f1->ButtonRetroNClick();
    f1->BotRetrocederClick();

    f1->BotDoblesClick();
    for (int fila = 0; fila < std::min(u.ListComunidad->count(), 12); ++fila) f1->ListComunidadClick(fila);
    for (int k = 1; k <= 19; ++k) {
        f1->mapaClick(k);
        f1->BotRetrocederClick();
    }
    f1->BotRetrocederClick();

    f1->menui6Click();
    for (int fila = 0; fila < u.ListComunidad->count(); ++fila) f1->ListComunidadClick(fila);
    f1->BotRetrocederClick();

    for (auto modo : {talvira::ModoArtes::plasticas, talvira::ModoArtes::musica, talvira::ModoArtes::danza,
                      talvira::ModoArtes::dramatico}) {
        f1->artesClick(modo);
        f1->BotArtesEspClick();
        for (int fila = 0; fila < std::min(u.ListComunidad->count(), 20); ++fila)
            f1->ListComunidadClick(fila);
        f1->BotArtesLugClick();
        for (int k = 1; k <= 19; ++k) f1->mapaClick(k);
        for (int fila = 0; fila < std::min(u.ListSel->count(), 20); ++fila) f1->otros().ListSelDblClick(fila);
        f1->otros().BotArtesTitClick();
        f1->BotRetrocederClick();
    }

    f1->BotMasterClick();
    f1->BotRetrocederClick();

    f1->botinfo1Click();
    for (int paso = 0; paso < 12; ++paso) {
        for (int tic = 0; tic < 40; ++tic) {
            f1->presentacion().TimergradoTimer();
            f1->presentacion().TimerfraseTimer();
        }
        f1->presentacion().BotAvanzaClick();
    }
    f1->presentacion().BotAcabarGClick();
    f1->ButEstadisticasClick();
    if (auto* est = i.ventanas.formEstGra) {
        est->ButtonMatriculaClick();
        est->ButtonDificClick();
        est->ButtonTrabajoClick();
        est->ButtonMasDetClick();
        est->ButtonRetroEstaClick();
    }
    f1->botinformacionClick();
}

// Lines of a text file as stored.
QList<QByteArray> lineasDe(const QString& ruta) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return {};
    QList<QByteArray> r = f.readAll().split('\n');
    if (!r.isEmpty() && r.last().isEmpty()) r.removeLast();
    return r;
}

// Writes the lines in place of the linked file.
bool reescribir(Instalacion& i, const QString& nombre, const QList<QByteArray>& lineas) {
    QByteArray datos;
    for (const auto& l : lineas) datos += l + '\n';
    QFile::remove(i.ruta(nombre));
    return escribir(i.ruta(nombre), datos);
}

QStringList textos(const QListWidget* l) {
    QStringList r;
    for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
    return r;
}

// TALVIRA_TROZO="k/n" keeps the rows whose place in the table is k modulo n: the
// build runs the table as n test entries side by side.
bool enEsteTrozo(std::size_t fila) {
    const QList<QByteArray> partes = qgetenv("TALVIRA_TROZO").split('/');
    if (partes.size() != 2) return true;
    const uint n = partes[1].toUInt();
    return n == 0 || fila % n == partes[0].toUInt();
}

QStringList columna0(const QTableWidget* t) {
    QStringList r;
    for (int i = 0; i < t->rowCount(); ++i) r << (t->item(i, 0) ? t->item(i, 0)->text() : QString());
    return r;
}

}  // namespace

class TestDatosDanados : public QObject {
    Q_OBJECT

    Estado m_sano;  // the tables of a sound installation

private slots:
    void initTestCase() {
        Instalacion sana;
        sana.arrancarYCrear();
        QVERIFY(sana.arrancado);
        QCOMPARE(sana.plataforma.mensajes, QStringList());
        QVERIFY(!sana.comunes->errorCarga);
        QVERIFY(sana.ventanas.form0 && !sana.ventanas.form0->terminacionPedida());
        QVERIFY(sana.ventanas.form1 && !sana.ventanas.form1->terminacionPedida());
        m_sano = estadoDe(sana);
        QVERIFY(m_sano.count(QStringLiteral("dobles")));
    }

    void cadaFicheroDanado_data() {
        QTest::addColumn<QString>("fichero");
        QTest::addColumn<int>("dano");
        const QDir app(QStringLiteral(TALVIRA_APP_DIR));
        QDirIterator it(app.path(), QDir::Files, QDirIterator::Subdirectories);
        QStringList ficheros{kDocumentos};
        while (it.hasNext()) {
            const QFileInfo info(it.next());
            const QString relativa = app.relativeFilePath(info.filePath());
            if (info.isExecutable() || relativa.startsWith(kDocumentos))
                continue;  // the program and its tools
            ficheros << relativa;
        }
        ficheros.sort();
        QVERIFY(ficheros.contains(QStringLiteral("carreran")));
        std::vector<std::pair<QString, Dano>> filas;
        for (const auto& f : ficheros)
            for (Dano d : danosDe(claseDe(f))) filas.emplace_back(f, d);
        filas.emplace_back(kCarpetaPdf, Dano::falta);
        // Hostile installations: one file of each kind the program reads at start,
        // at a window's creation or on a road, replaced by what is no data file.
        const std::pair<Dano, QStringList> hostiles[] = {
            {Dano::tuberia,
             {"clave15", "textos", "puntos3", "informa_l", "carreran", "fp", "datluggs", "mapa", "parte",
              "imagen", "grados.txt", "artesplas"}},
            {Dano::dispositivo,
             {"clave15", "textos", "puntos3", "carreran", "datcarn", "mapac", "suelo", "master.txt"}},
            {Dano::carpeta, {"clave15", "textos", "carreran", "datgrados", "marco", "musica"}},
            {Dano::enorme, {"clave15", "textos", "puntos3", "lu1", "datgrados", "chica.bmp"}},
        };
        for (const auto& [d, lista] : hostiles)
            for (const auto& f : lista) filas.emplace_back(f, d);
        for (std::size_t i = 0; i < filas.size(); ++i) {
            const auto& [f, d] = filas[i];
            if (!enEsteTrozo(i)) continue;
            const QString nombre = f == kDocumentos   ? QStringLiteral("pdf/*")
                                   : f == kCarpetaPdf ? QStringLiteral("pdf (folder)")
                                                      : f;
            QTest::addRow("%s/%s", qPrintable(nombre), nombreDano(d)) << f << static_cast<int>(d);
        }
    }

    void cadaFicheroDanado() {
        QFETCH(QString, fichero);
        QFETCH(int, dano);
        const auto d = static_cast<Dano>(dano);
        const Esperado e = esperadoPara(fichero, d);

        Instalacion inst;
        const QStringList documentos = inst.documentos();
        QVERIFY(inst.danar(fichero, d));
        // Should a reader wait on the pipe, it is released (and the case fails) instead
        // of stopping the whole suite.
        Liberador liberador(d == Dano::tuberia ? inst.ruta(fichero) : QString());
        inst.arrancar();
        QCOMPARE(inst.arrancado, e.arranca);
        QCOMPARE(inst.errorTrasArranque, e.arranca ? e.errorTrasArranque : true);
        if (inst.arrancado) inst.crearVentanas();
        QVERIFY2(!liberador.liberada(), "the start-up waited on a pipe");
        auto& c = *inst.comunes;
        const auto& mensajes = inst.plataforma.mensajes;

        for (const auto& m : e.obligados)
            QVERIFY2(mensajes.contains(m),
                     qPrintable("missing message \"" + m + "\"; shown: " + comoTexto(mensajes)));
        for (const auto& m : mensajes)
            QVERIFY2(e.obligados.contains(m) || e.permitidos.contains(m) ||
                         (!e.prefijoPermitido.isEmpty() && m.startsWith(e.prefijoPermitido)),
                     qPrintable("unexpected message \"" + m + "\""));
        if (!inst.arrancado) return;  // no window is built without configuration and texts

        auto* menu = inst.ventanas.form0;
        auto* f1 = inst.ventanas.form1;
        QVERIFY(menu && f1);
        const QString falta = QString::fromStdString(mensajeFaltaFichero(fichero.toStdString()));
        if (e.conocido) {
            QCOMPARE(menu->terminacionPedida(), e.menuTermina);
            QCOMPARE(f1->terminacionPedida(), e.exploradorSeDetiene);
            const bool cruzado = std::any_of(e.cruzados.begin(), e.cruzados.end(),
                                             [&](const QString& m) { return mensajes.contains(m); });
            QCOMPARE(c.errorCarga, e.errorAlFinal || cruzado);
        } else {
            // A file read by a window of another unit: its message goes with the flag.
            if (mensajes.contains(falta)) QVERIFY(c.errorCarga || inst.errorTrasArranque);
        }

        QSet<QString> cambios = e.cambios;
        if (f1->terminacionPedida()) {
            QVERIFY2(c.errorCarga, "the explorer stopped without errorCarga");
            cambios += QSet<QString>(kUniversidad.begin(), kUniversidad.end());
        }
        const Estado ahora = estadoDe(inst);
        for (const auto& [clave, valor] : m_sano) {
            const auto it = ahora.find(clave);
            QVERIFY2(it != ahora.end(), qPrintable("no state for " + clave));
            if (!cambios.contains(clave))
                QVERIFY2(it->second == valor, qPrintable("the tables of \"" + clave + "\" changed"));
        }

        // A damaged picture: the main menu, first shown, asks whether to leave
        // (answered No here, so the case goes on).
        if (claseDe(fichero) == Clase::dibujo && !menu->terminacionPedida()) {
            inst.plataforma.preguntas.clear();
            menu->show();
            QCoreApplication::processEvents();
            const QString salir =
                QStringLiteral("|") + QString::fromStdString(c.textos.t(txt::kQuieresCerrarTalvira));
            QCOMPARE(inst.plataforma.preguntas.contains(salir), e.menuPregunta);
            menu->hide();
        }

        // The roads of the explorer on the damaged data.
        if (f1->terminacionPedida()) return;
        const bool lee = kIdiomaExplorador.contains(fichero) || kUniversidad.contains(fichero) ||
                         kCaminos.contains(fichero) || fichero == QLatin1String("textos");
        if (lee) {
            const int antes = static_cast<int>(mensajes.size());
            pasear(inst);
            QVERIFY2(!liberador.liberada(), "a road waited on a pipe");
            for (int m = antes; m < mensajes.size(); ++m)
                QVERIFY2(mensajes[m] == falta,
                         qPrintable("unexpected message on a road \"" + mensajes[m] + "\""));
            // The profiles, the masters text and the arts files are read on their road.
            if (kCaminos.contains(fichero) && (d == Dano::falta || hostil(d)))
                QVERIFY2(mensajes.mid(antes).contains(falta),
                         "a missing file read on a road was not reported");
        }
        if (claseDe(fichero) == Clase::documento) {
            // The weighting list names what is there; a damaged document is the viewer's concern.
            auto* f6 = inst.ventanas.form6;
            f6->ponerCarpetaPdf(inst.pdf().toStdString());
            f1->menunuevo1Click();
            f1->carreras().elegirGrado(1);
            f1->carreras().BotPondeClick();
            const QStringList lista = textos(f6->ui()->ListUnis);
            QCOMPARE(lista.isEmpty(), d == Dano::falta);
            // Every weighting table: the folder's documents but the program's other two.
            QStringList tablas = documentos;
            for (const char* otro :
                 {talvira::direcciones::documentoDeportes, talvira::direcciones::documentoDatosFp})
                tablas.removeAll(QFileInfo(QString::fromUtf8(otro)).fileName());
            if (!lista.isEmpty())
                QCOMPARE(QSet<QString>(lista.begin(), lista.end()),
                         QSet<QString>(tablas.begin(), tablas.end()));
            for (int fila = 0; fila < lista.size(); ++fila) f6->ListUnisDblClick(fila);
            QCOMPARE(inst.plataforma.abiertas.size(), lista.size());
            QVERIFY(inst.plataforma.mensajes.isEmpty());
        }
    }

    // ---- Text from the files is shown as written -----------------------------------------

    // A centre name and a degree name holding markup: a rich-text label would draw
    // them as markup and load the pictures they name.
    void lasMarcasDeLosFicherosSeMuestranTalCual() {
        Instalacion inst;
        const std::string centro = "<b>IES</b> <img src=x.png>";
        QFile clave(inst.ruta("clave15"));
        QVERIFY(clave.open(QIODevice::ReadWrite));
        talvira::RegistroCentro registro{};
        QCOMPARE(clave.read(reinterpret_cast<char*>(registro.data()), qint64(registro.size())),
                 qint64(registro.size()));
        QVERIFY(talvira::ponerNombre(registro, centro));
        QVERIFY(clave.seek(0));
        QCOMPARE(clave.write(reinterpret_cast<const char*>(registro.data()), qint64(registro.size())),
                 qint64(registro.size()));
        clave.close();
        QList<QByteArray> carreras = lineasDe(inst.ruta("carreran"));
        QVERIFY(!carreras.isEmpty());
        const QByteArray grado = "<i>Grado</i> <img src=y.png>";
        carreras[0] = grado;
        QVERIFY(reescribir(inst, QStringLiteral("carreran"), carreras));
        inst.arrancarYCrear();
        QVERIFY(inst.arrancado);
        QCOMPARE(inst.plataforma.mensajes, QStringList());

        QCOMPARE(inst.ventanas.form0->ui()->LabelCentro->text(), QString::fromStdString(centro));
        auto* f1 = inst.ventanas.form1;
        f1->show();
        f1->menunuevo1Click();
        f1->carreras().elegirGrado(1);
        bool visto = false;
        for (QWidget* ventana : QApplication::topLevelWidgets()) {
            if (ventana->inherits("QTipLabel")) continue;
            for (auto* etiqueta : ventana->findChildren<QLabel*>()) {
                QVERIFY2(
                    etiqueta->textFormat() == Qt::PlainText,
                    qPrintable(ventana->objectName() + "/" + etiqueta->objectName() + " is not plain text"));
                visto = visto || etiqueta->text().contains(QString::fromLatin1(grado));
            }
        }
        QVERIFY2(visto, "the degree name reached no label");

        // A hint holding markup shows it escaped.
        auto* boton = f1->ui()->BotIntUni;
        boton->setToolTip(QString::fromLatin1(grado));
        QHelpEvent ayuda(QEvent::ToolTip, QPoint(2, 2), boton->mapToGlobal(QPoint(2, 2)));
        QApplication::sendEvent(boton, &ayuda);
        QCOMPARE(QToolTip::text(), pistaLiteral(QString::fromLatin1(grado)));
        QVERIFY(!QToolTip::text().contains(QLatin1String("<img")));
        QToolTip::hideText();
    }

    // Names in the documents folder are bytes of the file system's own encoding:
    // a Latin-1 name, in a folder whose own name is Latin-1, with a leading blank.
    void losDocumentosSeAbrenPorSusBytes() {
        Instalacion inst;
        inst.arrancarYCrear();
        QVERIFY(inst.arrancado);
        const std::string carpeta = inst.carpeta.path().toStdString() + "/caf\xE9/";
        const std::vector<std::string> nombres{"\xC1lgebra.pdf", " Espacio.pdf"};
        for (const auto& n : nombres) {
            std::filesystem::create_directories(carpeta);
            std::ofstream(carpeta + n) << "%PDF-1.4\n";
        }
        auto* f1 = inst.ventanas.form1;
        auto* f6 = inst.ventanas.form6;
        f6->ponerCarpetaPdf(carpeta);
        f1->menunuevo1Click();
        f1->carreras().elegirGrado(1);
        f1->carreras().BotPondeClick();
        const QStringList lista = textos(f6->ui()->ListUnis);
        QCOMPARE(lista.size(), 2);
        for (const auto& n : nombres) {
            const QString mostrado = QFile::decodeName(QByteArray::fromStdString(n));
            QVERIFY2(lista.contains(mostrado), qPrintable(mostrado));
        }
        QVERIFY(lista.contains(QStringLiteral(" Espacio.pdf")));  // the leading blank kept
        for (int fila = 0; fila < lista.size(); ++fila) f6->ListUnisDblClick(fila);
        QCOMPARE(inst.plataforma.abiertas.size(), 2);
        for (const QUrl& url : inst.plataforma.abiertas) {
            QVERIFY(url.isLocalFile());
            // What the desktop launcher is given names the file byte for byte.
            const std::string ruta =
                QByteArray::fromPercentEncoding(url.path(QUrl::FullyEncoded).toLatin1()).toStdString();
            QVERIFY2(talvira::existeFichero(ruta), url.toEncoded().constData());
            QVERIFY(ruta.rfind(carpeta, 0) == 0);
        }
    }

    // ---- Installations spoiled by hand: the roads give sensible empty views -------------

    void gradosTxtSinAlgunasSecciones() {
        Instalacion inst;
        inst.arrancar();
        QVERIFY(inst.arrancado);
        const auto& c = *inst.comunes;
        // The degree codes come from the binary degree records, loaded by the explorer.
        inst.crearVentanas();
        const int medicina = gradoLlamado(c, "Medicina");
        const int otro = gradoLlamado(c, "Arquitectura");
        QVERIFY(medicina > 0 && otro > 0);
        auto marca = [&c](int d) {
            return QByteArray("<<") + QByteArray::number(talvira::codigoGrado(c, d)).rightJustified(3, ' ');
        };

        // Medicina's section goes; the last section loses its end marker.
        QList<QByteArray> lineas = lineasDe(inst.ruta("grados.txt"));
        int desde = -1;
        for (int i = 0; i < lineas.size() && desde < 0; ++i)
            if (lineas[i].contains(marca(medicina))) desde = i;
        QVERIFY(desde >= 0);
        int hasta = desde + 1;
        while (hasta < lineas.size() && !lineas[hasta].contains("<<")) ++hasta;
        lineas.remove(desde, hasta - desde);
        int fin = static_cast<int>(lineas.size()) - 1;
        while (fin >= 0 && !lineas[fin].contains("<<")) --fin;
        int ultima = fin - 1;
        while (ultima >= 0 && !lineas[ultima].contains("<<")) --ultima;
        QVERIFY(ultima >= 0);
        const QByteArray marcaUltima = lineas[ultima].left(5);
        lineas.remove(fin);
        QVERIFY(reescribir(inst, QStringLiteral("grados.txt"), lineas));

        auto* f1 = inst.ventanas.form1;
        auto perfil = [&](int d) {
            f1->menunuevo1Click();
            f1->carreras().elegirGrado(d);
            f1->carreras().BotSalClick();
            return f1->ui()->RichSalidas->toPlainText();
        };
        QVERIFY(perfil(medicina).trimmed().isEmpty());
        QVERIFY(!perfil(otro).trimmed().isEmpty());
        int sinFin = 0;
        for (int d = 1; d <= c.numCarreran && !sinFin; ++d)
            if (marca(d) == marcaUltima) sinFin = d;
        QVERIFY(sinFin > 0);
        QVERIFY(perfil(sinFin).trimmed().isEmpty());
        pasear(inst);
        QCOMPARE(inst.plataforma.mensajes, QStringList());
    }

    void doblesVacio() {
        Instalacion inst;
        QVERIFY(reescribir(inst, QStringLiteral("dobles"), {}));
        inst.arrancarYCrear();
        QCOMPARE(inst.plataforma.mensajes, QStringList());
        QVERIFY(!inst.comunes->errorCarga);
        QCOMPARE(inst.comunes->numDobles, 0);
        auto* f1 = inst.ventanas.form1;
        auto& u = *f1->ui();
        f1->show();

        // The double-degree menu: the five branch headings and nothing under them.
        f1->BotDoblesClick();
        QCOMPARE(u.ListComunidad->count(), 5);
        for (int fila = 0; fila < 5; ++fila) f1->ListComunidadClick(fila);
        QCOMPARE(u.listSel2->count(), 0);
        // A community on the map: no centres.
        f1->mapaClick(13);
        QCOMPARE(textos(u.ListComunidad),
                 QStringList{QString::fromStdString(inst.comunes->textos.t(txt::kNoHayCentro))});
        f1->BotRetrocederClick();
        f1->BotRetrocederClick();

        // A degree's double degrees: the one line that says there are none.
        const int medicina = gradoLlamado(*inst.comunes, "Medicina");
        f1->menunuevo1Click();
        f1->carreras().elegirGrado(medicina);
        f1->dobles().BotDoblesCarClick();
        QCOMPARE(columna0(u.GridNotas),
                 QStringList{QString::fromStdString("     " + inst.comunes->textos.t(txt::kEsteGradoNo))});
        f1->ButtonRetroNClick();

        // A university's degrees: no double-degree section.
        f1->menuCarUni3Click();
        f1->mapaClick(13);
        f1->ListComunidadClick(0);
        QVERIFY(u.GridNotas->rowCount() > 0);
        for (const auto& fila : columna0(u.GridNotas))
            QVERIFY(!fila.contains(QString::fromStdString(inst.comunes->textos.t(txt::kDoblesGrados))));
        pasear(inst);
        QCOMPARE(inst.plataforma.mensajes, QStringList());
    }

    void datcarnConCuentasSobreLaCapacidad() {
        Instalacion inst;
        QFile f(inst.ruta("datcarn"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QByteArray datos = f.readAll();
        f.close();
        constexpr auto fmt = talvira::formato::datcarn;
        QCOMPARE(datos.size() % qsizetype(fmt.bytes()), 0);
        const qsizetype base = datos.size() - qsizetype(fmt.bytes());  // the group that stays
        // Every list claims 255 items; the universities' lists name universities that do not exist.
        for (int r = 1; r <= fmt.registros; ++r) {
            for (int b = 1; b <= fmt.bloques; ++b) datos[base + qsizetype(fmt.offset(b, r))] = char(255);
            for (int k = 1; k <= fmt.capacidad; k += 7)
                datos[base + qsizetype(fmt.offset(1, r)) + k] = char(250);
        }
        QFile::remove(inst.ruta("datcarn"));
        QVERIFY(escribir(inst.ruta("datcarn"), datos));
        inst.arrancarYCrear();
        QCOMPARE(inst.plataforma.mensajes, QStringList());
        const auto& c = *inst.comunes;
        for (int d = 1; d <= talvira::numGrados(c); ++d)
            QCOMPARE(static_cast<int>(talvira::ofertasGrado(c, d).size()), fmt.capacidad);

        auto* f1 = inst.ventanas.form1;
        auto& u = *f1->ui();
        f1->show();
        // A degree's universities: only those that exist, under their community.
        f1->menunuevo1Click();
        f1->carreras().elegirGrado(1);
        int conocidas = 0;
        for (const auto& o : talvira::ofertasGrado(c, 1))
            conocidas += talvira::comunidadUniversidad(c, o.universidad) != 0;
        const QStringList filas = columna0(u.GridNotas);
        QCOMPARE(static_cast<int>(filas.filter(QRegularExpression(QStringLiteral("^ < "))).size()),
                 conocidas);
        QVERIFY(conocidas < fmt.capacidad);
        // The cut-off lists count at most the capacity.
        auto* f6 = inst.ventanas.form6;
        f1->carreras().BotCorteClick();
        f6->ButtonCorte8Click();
        f6->LClick(0);
        QVERIFY(f6->ui()->listCalc->rowCount() <= talvira::kMaxOfertasCorte);
        f6->BotCerrar3Click();
        pasear(inst);
        QCOMPARE(inst.plataforma.mensajes, QStringList());
    }

    void lugarConComunidadesQueNoExisten() {
        Instalacion inst;
        const QList<QByteArray> malos{"xx", "  ", "00", "99", "-1", "2a", "20", "+3"};
        QList<QByteArray> lineas = lineasDe(inst.ruta("lugar"));
        QVERIFY(lineas.size() > 10);
        for (int i = 0; i < lineas.size(); ++i) lineas[i].replace(0, 2, malos[i % malos.size()]);
        lineas << "x"
               << "" << QByteArray(300, 'x');  // short, empty and very long lines
        QVERIFY(reescribir(inst, QStringLiteral("lugar"), lineas));
        inst.arrancarYCrear();
        QCOMPARE(inst.plataforma.mensajes, QStringList());
        const auto& c = *inst.comunes;
        // "+3" reads as 3: that university stays in Asturias; the others belong nowhere.
        int enAsturias = 0;
        for (int n = 1; n <= c.lugares.num; ++n) {
            const int k = talvira::comunidadUniversidad(c, n);
            QVERIFY2(k == 3 || k < 1 || k > 19, qPrintable(QString::number(k)));
            enAsturias += k == 3;
        }

        auto* f1 = inst.ventanas.form1;
        auto& u = *f1->ui();
        f1->show();
        f1->menuCarUni3Click();
        const QString ninguna = QString::fromStdString(c.textos.t(txt::kNoHayCentro));
        for (int k = 1; k <= 19; ++k) {
            f1->mapaClick(k);
            if (k == 3) {
                QCOMPARE(u.ListComunidad->count(), enAsturias);
            } else {
                QCOMPARE(textos(u.ListComunidad), QStringList{ninguna});
                f1->ListComunidadClick(0);  // the "none" line chooses nothing
                QVERIFY(!u.GridNotas->isVisible());
            }
            f1->BotRetrocederClick();
        }
        // A degree's universities: the title rows, and Asturias at most.
        f1->BotRetrocederClick();
        f1->menunuevo1Click();
        f1->carreras().elegirGrado(gradoLlamado(c, "Medicina"));
        for (std::size_t k = 1; k <= 19; ++k)
            if (k != 3) QVERIFY(!f1->estado().presente[k]);
        pasear(inst);
        QCOMPARE(inst.plataforma.mensajes, QStringList());
    }

    void artesSinMarcas() {
        Instalacion inst;
        QMap<QString, int> lineasPorFichero;
        for (const auto& nombre : kArtes) {
            QList<QByteArray> lineas = lineasDe(inst.ruta(nombre));
            const auto antes = lineas.size();
            lineas.removeIf([](const QByteArray& l) { return l.startsWith("f1") || l.startsWith("f2"); });
            QVERIFY2(lineas.size() < antes, qPrintable(nombre));
            lineasPorFichero[nombre] = static_cast<int>(lineas.size());
            QVERIFY(reescribir(inst, nombre, lineas));
        }
        inst.arrancarYCrear();
        QCOMPARE(inst.plataforma.mensajes, QStringList());
        auto* f1 = inst.ventanas.form1;
        auto& u = *f1->ui();
        f1->show();
        const std::pair<talvira::ModoArtes, QString> modos[] = {{talvira::ModoArtes::plasticas, "artesplas"},
                                                                {talvira::ModoArtes::musica, "musica"},
                                                                {talvira::ModoArtes::danza, "danza"},
                                                                {talvira::ModoArtes::dramatico, "dramatico"}};
        for (const auto& [modo, nombre] : modos) {
            f1->artesClick(modo);
            // Every line in the first section; no specialities and no centres.
            QCOMPARE(u.ListSel->count(), lineasPorFichero[nombre]);
            f1->BotArtesEspClick();
            if (modo == talvira::ModoArtes::plasticas) {
                QCOMPARE(u.ListComunidad->count(), 0);
                f1->BotArtesLugClick();
                f1->mapaClick(13);
                QCOMPARE(textos(u.ListSel),
                         QStringList{QString::fromStdString(inst.comunes->textos.t(txt::kNoHayCentro))});
            } else {
                QCOMPARE(u.ListSel->count(), 0);
                f1->BotArtesLugClick();
                QCOMPARE(u.ListSel->count(), 0);
            }
            f1->BotRetrocederClick();
        }
        pasear(inst);
        QCOMPARE(inst.plataforma.mensajes, QStringList());
    }
};

QTEST_MAIN(TestDatosDanados)
#include "test_datos_danados.moc"
