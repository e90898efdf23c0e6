#include "core/fichero.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <new>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace talvira {

namespace {

// A file descriptor closed when it goes out of scope.
class Descriptor {
public:
    explicit Descriptor(int fd = -1) : m_fd(fd) {}
    ~Descriptor() {
        if (m_fd >= 0) ::close(m_fd);
    }
    Descriptor(Descriptor&& otro) noexcept : m_fd(std::exchange(otro.m_fd, -1)) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return m_fd; }
    explicit operator bool() const { return m_fd >= 0; }
    // Closes now, reporting whether the close succeeded.
    bool cerrar() {
        const int fd = m_fd;
        m_fd = -1;
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int m_fd;
};

// Opens a regular file without waiting: a pipe in a data file's place would
// otherwise stop the program until someone writes into it.
Descriptor abrirRegular(const std::string& nombre, int modo, struct stat* st = nullptr) {
    Descriptor d(::open(nombre.c_str(), modo | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!d) return d;
    struct stat propio {};
    if (!st) st = &propio;
    if (::fstat(d.get(), st) != 0 || !S_ISREG(st->st_mode)) return Descriptor();
    // O_NONBLOCK stays: it changes nothing for a regular file, and two more system
    // calls per file would be felt at start-up, where some sixty files are opened.
    return d;
}

// The next piece of the file: its size, 0 at the end, -1 on a read error.
ssize_t leerTrozo(int fd, char* trozo, std::size_t tamano) {
    for (;;) {
        const ssize_t n = ::read(fd, trozo, tamano);
        if (n >= 0 || errno != EINTR) return n;
    }
}

// Fills `n` bytes at `p` from the file, however the reads come: how many it got
// (fewer only at the end of the file), or nothing on a read error.
std::optional<std::size_t> llenar(int fd, void* p, std::size_t n) {
    auto* destino = static_cast<char*>(p);
    std::size_t leidos = 0;
    while (leidos < n) {
        const ssize_t r = leerTrozo(fd, destino + leidos, n - leidos);
        if (r < 0) return std::nullopt;
        if (r == 0) break;
        leidos += static_cast<std::size_t>(r);
    }
    return leidos;
}

// The whole of an open regular file of `tamano` announced bytes into `datos`: one
// read of the announced size into the container itself; a file that gives no
// size (as some system files do) is read piece by piece to its end. False on a
// read error or past `limite` bytes.
template <class Contenedor>
bool leerTodo(int fd, std::size_t tamano, std::size_t limite, Contenedor& datos) {
    if (tamano > limite) return false;
    datos.resize(tamano);
    const auto leidos = llenar(fd, datos.data(), tamano);
    if (!leidos) return false;
    datos.resize(*leidos);
    // All it announced is the file as it was when opened (one that shrank since
    // gives what is left); only a file that announces no size is read to its end.
    if (tamano > 0) return true;
    char trozo[4096];
    for (;;) {
        const ssize_t n = leerTrozo(fd, trozo, sizeof trozo);
        if (n < 0) return false;
        if (n == 0) return true;
        if (datos.size() + static_cast<std::size_t>(n) > limite) return false;
        datos.insert(datos.end(), trozo, trozo + n);
    }
}

// An open regular file of at most `limite` bytes and its size.
Descriptor abrirAcotado(const std::string& nombre, std::size_t limite, std::size_t& tamano) {
    struct stat st {};
    Descriptor d = abrirRegular(nombre, O_RDONLY, &st);
    if (!d || st.st_size < 0 || static_cast<std::uintmax_t>(st.st_size) > limite) return Descriptor();
    tamano = static_cast<std::size_t>(st.st_size);
    return d;
}

}  // namespace

void BytesLeidos::resize(std::size_t n) {
    if (n > m_capacidad) {
        const std::size_t capacidad = std::max(n, 2 * m_capacidad);
        auto nuevos = std::make_unique_for_overwrite<char[]>(capacidad);
        if (m_tamano) std::memcpy(nuevos.get(), m_datos.get(), m_tamano);
        m_datos = std::move(nuevos);
        m_capacidad = capacidad;
    }
    m_tamano = n;
}

void BytesLeidos::insert(char* donde, const char* desde, const char* hasta) {
    if (donde != end() || hasta <= desde) return;
    const std::size_t antes = m_tamano, n = static_cast<std::size_t>(hasta - desde);
    resize(antes + n);
    std::memcpy(m_datos.get() + antes, desde, n);
}

std::optional<TextoFichero> leerTexto(const std::string& nombre, std::size_t maximo, std::size_t limite) {
    struct stat st {};
    Descriptor d = abrirRegular(nombre, O_RDONLY, &st);
    if (!d || st.st_size < 0) return std::nullopt;
    const auto tamano = static_cast<std::uintmax_t>(st.st_size);
    // A file past the limit may still be asked for its first lines only: they
    // must then end within the limit.
    const bool cortado = tamano > limite;
    try {
        TextoFichero r;
        if (cortado) {
            r.texto.resize(limite);
            const auto leidos = llenar(d.get(), r.texto.data(), limite);
            if (!leidos) return std::nullopt;
            r.texto.resize(*leidos);
        } else if (!leerTodo(d.get(), static_cast<std::size_t>(tamano), limite, r.texto)) {
            return std::nullopt;
        }
        // Line feed ends a line, a carriage return before it is dropped; a last line
        // without its line feed still counts.
        // Room for lines of 24 bytes and more at once (the data files' are longer).
        r.lineas.reserve(std::min(maximo, r.texto.size() / 24 + 1));
        const char* p = r.texto.data();
        const char* const fin = p + r.texto.size();
        while (p < fin && r.lineas.size() < maximo) {
            const auto* salto =
                static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(fin - p)));
            if (!salto && cortado) return std::nullopt;  // the line goes on past the limit
            const char* finLinea = salto ? salto : fin;
            if (finLinea > p && finLinea[-1] == '\r') --finLinea;
            r.lineas.emplace_back(p, static_cast<std::size_t>(finLinea - p));
            p = salto ? salto + 1 : fin;
        }
        if (cortado && r.lineas.size() < maximo) return std::nullopt;
        return r;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

std::optional<std::vector<std::string>> leerLineas(const std::string& nombre, std::size_t maximo,
                                                   std::size_t limite) {
    auto texto = leerTexto(nombre, maximo, limite);
    if (!texto) return std::nullopt;
    try {
        return std::vector<std::string>(texto->lineas.begin(), texto->lineas.end());
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

std::optional<std::vector<std::uint8_t>> leerBinario(const std::string& nombre, std::size_t limite) {
    std::size_t tamano = 0;
    Descriptor d = abrirAcotado(nombre, limite, tamano);
    if (!d) return std::nullopt;
    try {
        // The map masks and place tables are read at every start: straight into the vector.
        std::vector<std::uint8_t> datos;
        if (!leerTodo(d.get(), tamano, limite, datos)) return std::nullopt;
        return datos;
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
}

std::optional<std::size_t> leerBinarioEn(const std::string& nombre, std::span<std::uint8_t> destino,
                                         bool delFinal) {
    std::size_t tamano = 0;
    Descriptor d = abrirAcotado(nombre, kLimiteFichero, tamano);
    if (!d || tamano < destino.size()) return std::nullopt;
    if (delFinal && ::lseek(d.get(), static_cast<off_t>(tamano - destino.size()), SEEK_SET) < 0)
        return std::nullopt;
    // An error, or a file that shrank under us, is a failure.
    if (llenar(d.get(), destino.data(), destino.size()) != destino.size()) return std::nullopt;
    return tamano;
}

namespace {

// Hands `largo` bytes of an open file (everything to its end when `largo` is
// nothing) piece by piece to `uso`. The bytes handed over, or nothing on a read
// error, past kLimiteFichero, or when the file ends before `largo`.
std::optional<std::size_t> pasarTrozos(int fd, std::span<std::uint8_t> trozo,
                                       std::optional<std::size_t> largo, UsoDeTrozos uso) {
    if (trozo.empty()) return std::nullopt;
    std::size_t total = 0;
    for (;;) {
        const std::size_t pedir = largo ? std::min(trozo.size(), *largo - total) : trozo.size();
        if (pedir == 0) return total;
        // Each piece whole (but the last).
        const auto leido = llenar(fd, trozo.data(), pedir);
        if (!leido) return std::nullopt;
        const std::size_t lleno = *leido;
        if (lleno == 0) return largo ? std::nullopt : std::optional<std::size_t>(total);
        total += lleno;
        if (total > kLimiteFichero) return std::nullopt;
        uso.usar(uso.objeto, trozo.first(lleno));
        if (lleno < pedir) return largo ? std::nullopt : std::optional<std::size_t>(total);
    }
}

}  // namespace

std::optional<std::size_t> leerBinarioPorTrozos(const std::string& nombre, std::span<std::uint8_t> trozo,
                                                UsoDeTrozos uso) {
    std::size_t tamano = 0;
    Descriptor d = abrirAcotado(nombre, kLimiteFichero, tamano);
    if (!d) return std::nullopt;
    return pasarTrozos(d.get(), trozo, std::nullopt, uso);
}

std::optional<std::size_t> leerTramoPorTrozos(const std::string& nombre, std::span<std::uint8_t> trozo,
                                              std::size_t largo, bool delFinal, UsoDeTrozos uso) {
    std::size_t tamano = 0;
    Descriptor d = abrirAcotado(nombre, kLimiteFichero, tamano);
    if (!d || tamano < largo) return std::nullopt;
    if (delFinal && ::lseek(d.get(), static_cast<off_t>(tamano - largo), SEEK_SET) < 0) return std::nullopt;
    if (!pasarTrozos(d.get(), trozo, largo, uso)) return std::nullopt;
    return tamano;
}

bool mapaDeBitsCortado(std::span<const std::uint8_t> datos) {
    if (datos.size() < 2 || datos[0] != 'B' || datos[1] != 'M') return false;
    if (datos.size() < 14) return true;  // not even its file header
    auto entero = [&](std::size_t o) {
        return std::uint32_t(datos[o]) | std::uint32_t(datos[o + 1]) << 8 |
               std::uint32_t(datos[o + 2]) << 16 | std::uint32_t(datos[o + 3]) << 24;
    };
    const std::uint32_t tamano = entero(2), pixeles = entero(10);
    return datos.size() < tamano || datos.size() < pixeles;
}

bool existeFichero(const std::string& nombre) {
    std::error_code ec;
    return std::filesystem::is_regular_file(nombre, ec);
}

bool sePuedeEscribir(const std::string& nombre) {
    return static_cast<bool>(abrirRegular(nombre, O_WRONLY));
}

bool reemplazarFichero(const std::string& nombre, std::span<const std::uint8_t> datos) {
    namespace fs = std::filesystem;
    std::error_code ec;
    // Beside the real file when the name is a link, so that the link stays.
    fs::path destino = fs::path(nombre);
    if (fs::is_symlink(destino, ec)) {
        destino = fs::canonical(destino, ec);
        if (ec) return false;
    }
    std::string plantilla = destino.string() + ".XXXXXX";
    Descriptor d(::mkostemp(plantilla.data(), O_CLOEXEC));
    if (!d) return false;
    auto fallo = [&] {
        d.cerrar();
        ::unlink(plantilla.c_str());
        return false;
    };
    // The new file takes the old one's permissions; a file written for the first
    // time is readable by everyone (the program folder is shared by every user of
    // the machine), whatever the creation mode of the temporary file was.
    struct stat anterior {};
    const mode_t modo = ::stat(destino.c_str(), &anterior) == 0 ? anterior.st_mode & 07777 : mode_t{0644};
    if (::fchmod(d.get(), modo) != 0) return fallo();
    std::size_t escritos = 0;
    while (escritos < datos.size()) {
        const ssize_t n = ::write(d.get(), datos.data() + escritos, datos.size() - escritos);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return fallo();
        escritos += static_cast<std::size_t>(n);
    }
    if (::fsync(d.get()) != 0 || !d.cerrar()) return fallo();
    if (::rename(plantilla.c_str(), destino.c_str()) != 0) {
        ::unlink(plantilla.c_str());
        return false;
    }
    // The new name itself must survive a power cut: sync the folder too.
    const auto carpeta = destino.has_parent_path() ? destino.parent_path().string() : std::string(".");
    Descriptor c(::open(carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (c) ::fsync(c.get());
    return true;
}

}  // namespace talvira
