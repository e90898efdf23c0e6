"""Writes data-src/datfps.tsv and data-src/datfpm.tsv, the numeric data of the vocational titles.

The record of a title is its line number in data-src/fp (grado superior) or data-src/fp2 (grado
medio). What the records say comes from the tables in tools/datagen/data (one line a title or a
family, fields separated by tabs, '#' lines are notes):

    profesiones_gs.tsv  grado superior title -> the professions it leads to
    profesiones_gm.tsv  grado medio title -> the professions it leads to
    campos_gm.tsv       grado medio title -> its fields of work in the grado medio questionnaire
    familias.tsv        family -> ESO areas, preferred modality and subjects (lines of reqfp)
    asignaturas_gs.tsv  grado superior title -> recommended subjects, where not its family's

Profession keys are joined by name to the lines of data-src/profesio, so run this script again
after professions are added, removed or reordered, or after one of the tables changes:

    python3 tools/datagen/fp_numeric.py

It prints every profession name it cannot find and fails when a title of fp/fp2 has no entry in
the tables. With --comprobar it writes nothing and fails when a file of data-src differs from what
it would write (the data tests run it so, after an edit of a table left the files behind):

    python3 tools/datagen/fp_numeric.py --comprobar
"""
import os
import sys
from dataclasses import dataclass

AQUI = os.path.dirname(os.path.abspath(__file__))
DATOS = os.path.join(AQUI, 'data')
FUENTES = os.path.join(AQUI, '..', '..', 'data-src')

# The families of the statistics are the first 26 lines of "familias".
FAMILIAS_ESTADISTICA = 26
# A title's requirement lines in "reqfp": the general routes 1..9 and 10, then its family's
# modality, line 16, and its subjects; a family without a modality takes the arts lines.
REQUISITOS_GENERALES = list(range(1, 11))
REQUISITO_PRUEBA = 16
REQUISITOS_ARTES = list(range(32, 38))
CAMPOS_GS, CAMPOS_GM = 25, 7


def fuente(nombre):
    return os.path.join(FUENTES, nombre)


def lineas(ruta):
    with open(ruta, encoding='utf-8') as f:
        return [l.rstrip('\n') for l in f]


def tabla(nombre):
    """The rows of a table of tools/datagen/data: lists of fields, notes left out."""
    return [l.split('\t') for l in lineas(os.path.join(DATOS, nombre)) if l and not l.startswith('#')]


def por_titulo(nombre, convertir=str):
    return {fila[0]: [convertir(x) for x in fila[1:]] for fila in tabla(nombre)}


def numero_o_nada(texto):
    return None if texto == '-' else int(texto)


@dataclass
class Familia:
    areas: list
    modalidad: int | None
    asignaturas: int | None
    numero: int | None  # None: its line among the first families of "familias"


def leer_familias():
    return {nombre: Familia([int(a) for a in areas.split()], numero_o_nada(modalidad),
                            numero_o_nada(asignaturas), numero_o_nada(numero))
            for nombre, areas, modalidad, asignaturas, numero in tabla('familias.tsv')}


def rellenar(valores, n):
    return (valores + [0] * n)[:n]


class Generador:
    def __init__(self):
        self.familias_estadistica = [l[1:] for l in lineas(fuente('familias'))][:FAMILIAS_ESTADISTICA]
        self.profesion = {}  # name -> its first line in "profesio"
        for i, l in enumerate(lineas(fuente('profesio')), 1):
            self.profesion.setdefault(l[10:50].strip(), i)
        self.familias = leer_familias()
        self.profesiones_gs = por_titulo('profesiones_gs.tsv')
        self.profesiones_gm = por_titulo('profesiones_gm.tsv')
        self.campos_gm = por_titulo('campos_gm.tsv', int)
        self.asignaturas_gs = {t: v[0] for t, v in por_titulo('asignaturas_gs.tsv', int).items()}

    def numero_familia(self, cabecera):
        nombre = cabecera.lstrip('|')
        numero = self.familias[nombre].numero
        return numero if numero is not None else self.familias_estadistica.index(nombre) + 1

    def claves(self, nombres, titulo):
        claves = []
        for n in nombres:
            if n in self.profesion:
                claves.append(self.profesion[n])
            else:
                print("NO PROFESSION", titulo, n)
        return claves

    @staticmethod
    def titulos(nombre):
        """(line number, title, family heading) of each title of a titles file."""
        familia = None
        for n, l in enumerate(lineas(fuente(nombre)), 1):
            if l.startswith('-'):
                familia = l[1:]
            else:
                yield n, l, familia

    def registro_gs(self, titulo, cabecera):
        familia = self.familias[cabecera.lstrip('|')]
        numero = self.numero_familia(cabecera)
        if familia.modalidad is None:
            requisitos = REQUISITOS_ARTES
        else:
            asignaturas = self.asignaturas_gs.get(titulo, familia.asignaturas)
            requisitos = REQUISITOS_GENERALES + [familia.modalidad, REQUISITO_PRUEBA, asignaturas]
        registro = ([numero] + rellenar(familia.areas, 3) + rellenar(requisitos, 13)
                    + rellenar(self.claves(self.profesiones_gs[titulo], titulo), 6) + [numero, 0])
        assert len(registro) == CAMPOS_GS
        return registro

    def registro_gm(self, titulo, cabecera):
        registro = (rellenar(self.claves(self.profesiones_gm[titulo], titulo), 3)
                    + [self.numero_familia(cabecera)] + rellenar(self.campos_gm[titulo], 3))
        assert len(registro) == CAMPOS_GM
        return registro

    def contenido(self, titulos, cabecera, registro):
        filas = list(cabecera)
        for n, titulo, familia in self.titulos(titulos):
            filas.append("\t".join(map(str, [n] + registro(titulo, familia))) + "\t" + titulo)
        return "\n".join(filas) + "\n"

    def generar(self):
        """The files of data-src this script writes: name -> content."""
        ficheros = {}
        ficheros['datfps.tsv'] = self.contenido('fp', [
            "# GS title numeric data: record = line of fp; fields 1..25 (family, 3 areas, 13 requirement",
            "# lines of reqfp, 6 profession keys (lines of profesio), statistics family, unused)"],
            self.registro_gs)
        ficheros['datfpm.tsv'] = self.contenido('fp2', [
            "# GM title numeric data: record = line of fp2; fields 1..7 (3 profession keys = lines of",
            "# profesio, family, 3 fields of work of the grado medio questionnaire: lines of cuesgm minus 11)"],
            self.registro_gm)
        # Every title has its professions, and no table names a title that is not there.
        assert set(self.profesiones_gs) == {t for _, t, _ in self.titulos('fp')}
        assert set(self.profesiones_gm) == {t for _, t, _ in self.titulos('fp2')}
        assert set(self.profesiones_gm) <= set(self.campos_gm)
        return ficheros


def main(argumentos):
    ficheros = Generador().generar()
    if argumentos == ['--comprobar']:
        distintos = []
        for nombre, texto in ficheros.items():
            try:
                with open(fuente(nombre), encoding='utf-8', newline='') as f:
                    actual = f.read()
            except OSError:
                actual = None
            if actual != texto:
                distintos.append(nombre)
        for nombre in distintos:
            print(f"data-src/{nombre} is not what tools/datagen/fp_numeric.py writes from the tables "
                  "(run the script and look at the difference)", file=sys.stderr)
        return 1 if distintos else 0
    if argumentos:
        print("usage: fp_numeric.py [--comprobar]", file=sys.stderr)
        return 2
    for nombre, texto in ficheros.items():
        with open(fuente(nombre), 'w', encoding='utf-8') as f:
            f.write(texto)
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
