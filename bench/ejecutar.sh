#!/usr/bin/env bash
# Builds the benchmarks in build-bench/ (the program's own build type) and runs
# them all. Each one measures the program against its baseline in the same run,
# in alternating pairs; the table at the end sets the medians against the
# budgets, each with its quartiles (the middle half of the pairs lies between
# them). A machine busy with other work (a load average above half its cores,
# before or after the runs) makes the figures untrustworthy: the table says so.
# Exits with 1 when a budget is not met.
#
#   bench/ejecutar.sh            # PARES=15 pairs per measurement
#   PARES=31 bench/ejecutar.sh   # more pairs on a busy machine
set -euo pipefail
RAIZ="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
CONSTRUCCION="$RAIZ/build-bench"
PARES="${PARES:-15}"

# What the program's build needs (as scripts/preparar.sh), and the X server.
PAQUETES=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-translations-l10n libgl1-mesa-dev
  libgtest-dev libgmock-dev fonts-liberation fontconfig xvfb xauth
)
"$RAIZ/scripts/instalar_paquetes.sh" "${PAQUETES[@]}"

if [ ! -f "$CONSTRUCCION/build.ninja" ]; then
  LANZADOR=()
  if command -v ccache >/dev/null; then LANZADOR=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
  cmake -S "$RAIZ" -B "$CONSTRUCCION" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTALVIRA_BENCH=ON "${LANZADOR[@]}"
fi
cmake --build "$CONSTRUCCION" -j "${JOBS:-2}" --target bench_cargadores bench_orientador bench_informe bench_arranque bench_ventanas \
  sonda_ventana sonda_talvira

# Both start-up programs under one X server of our own (the program's platform);
# without Xvfb, under the offscreen plugin.
XVFB_PID=""
TEMPORAL=""
terminar() {
  if [ -n "$XVFB_PID" ]; then kill "$XVFB_PID" 2>/dev/null || true; fi
  if [ -n "$TEMPORAL" ]; then rm -rf "$TEMPORAL"; fi
}
trap terminar EXIT
if command -v Xvfb >/dev/null; then
  PANTALLA=90
  while [ -e "/tmp/.X$PANTALLA-lock" ] || [ -e "/tmp/.X11-unix/X$PANTALLA" ]; do PANTALLA=$((PANTALLA + 1)); done
  Xvfb ":$PANTALLA" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  XVFB_PID=$!
  for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$PANTALLA" ] && break; sleep 0.1; done
  export DISPLAY=":$PANTALLA" QT_QPA_PLATFORM=xcb
else
  export QT_QPA_PLATFORM=offscreen
fi
echo "Plataforma: $QT_QPA_PLATFORM${DISPLAY:+ (DISPLAY=$DISPLAY)}; $PARES pares por medida"

if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
  TEMPORAL="$(mktemp -d)"
  export XDG_RUNTIME_DIR="$TEMPORAL"
fi
cd "$CONSTRUCCION/app"
NUCLEOS="$(nproc)"
read -r CARGA_ANTES _ < /proc/loadavg
RESULTADOS="$(
  "$CONSTRUCCION/bench/bench_arranque" "$PARES" "$CONSTRUCCION/app/sonda_talvira" "$CONSTRUCCION/bench/sonda_ventana"
  "$CONSTRUCCION/bench/bench_cargadores" "$((PARES * 3))"
  "$CONSTRUCCION/bench/bench_informe" "$PARES"
  "$CONSTRUCCION/bench/bench_orientador" "$PARES"
  "$CONSTRUCCION/bench/bench_ventanas" "$PARES"
)"
read -r CARGA_DESPUES _ < /proc/loadavg

echo
echo "$RESULTADOS" | awk -v nucleos="$NUCLEOS" -v antes="$CARGA_ANTES" -v despues="$CARGA_DESPUES" '
  BEGIN {
    nombre["arranque"]   = "Arranque hasta el menú dibujado";  tipo["arranque"] = "x";   limite["arranque"] = 1.5
    nombre["cargadores"] = "Ficheros del arranque (con dibujos)"; tipo["cargadores"] = "x"; limite["cargadores"] = 2
    nombre["informe"]    = "Informe de 1.500 líneas a PDF";     tipo["informe"] = "x";    limite["informe"] = 1.1
    nombre["memoria"]    = "Pico de memoria tras el menú";      tipo["memoria"] = "+MB";  limite["memoria"] = 12
    nombre["orientador"] = "Sala del orientador: 1.000 ficheros"; tipo["orientador"] = "ms"; limite["orientador"] = 250
    nombre["ventanas"]   = "Abrir la ventana más lenta (puerta)"; tipo["ventanas"] = "ms"; limite["ventanas"] = 20
    orden[1] = "arranque"; orden[2] = "cargadores"; orden[3] = "informe"; orden[4] = "memoria"
    orden[5] = "orientador"; orden[6] = "ventanas"
    fallos = 0
  }
  $1 == "RESULTADO" { programa[$2] = $3; base[$2] = $4; valor[$2] = $5; unidad[$2] = $6; q1[$2] = $7; q3[$2] = $8 }
  END {
    printf "%-38s %12s %12s %10s %17s %12s  %s\n", "medida", "programa", "base", "resultado", "cuartiles", "presupuesto", ""
    for (i = 1; i <= 6; i++) {
      k = orden[i]
      if (!(k in valor)) { printf "%-38s %12s %12s %10s %17s %12s  FAIL\n", nombre[k], "-", "-", "-", "-", "-"; fallos++; continue }
      ok = valor[k] <= limite[k]
      if (!ok) fallos++
      if (tipo[k] == "ms") {
        b = base[k] > 0 ? sprintf("%9.1f %s", base[k], unidad[k]) : sprintf("%12s", "-")
        printf "%-38s %9.1f %s %s %9.1f ms %7.1f–%-7.1f %11s  %s\n", nombre[k], programa[k], unidad[k], b, valor[k], q1[k], q3[k], "<= " limite[k] " ms", ok ? "PASS" : "FAIL"
      } else if (tipo[k] == "x")
        printf "%-38s %9.1f %s %9.1f %s %9.2fx %7.2f–%-7.2f %11s  %s\n", nombre[k], programa[k], unidad[k], base[k], unidad[k], valor[k], q1[k], q3[k], "<= " limite[k] "x", ok ? "PASS" : "FAIL"
      else
        printf "%-38s %9.1f %s %9.1f %s %+8.1f %s %+7.1f–%-+7.1f %9s  %s\n", nombre[k], programa[k], unidad[k], base[k], unidad[k], valor[k], unidad[k], q1[k], q3[k], "<= +" limite[k] " MB", ok ? "PASS" : "FAIL"
    }
    printf "\nCarga media: %s antes, %s después, con %d núcleos.\n", antes, despues, nucleos
    if (antes + 0 > nucleos / 2 || despues + 0 > nucleos / 2)
      printf "AVISO: máquina cargada (carga media por encima de %g): estas cifras no son de fiar;\n" \
             "repítalo con la máquina en reposo.\n", nucleos / 2
    exit fallos ? 1 : 0
  }'
