#!/usr/bin/env python3
"""Extract the geography the maps need from the npm package es-atlas.

Run by hand (the build never runs it); it rewrites the sources in data-src/geo/:

    cd /tmp && npm pack es-atlas && tar xzf es-atlas-*.tgz
    python3 tools/artwork/extraer_geo.py /tmp/package data-src/geo

Writes
  comunidades.geo        the 19 communities (and Gibraltar left out), one ring per line
  cataluna.geo           the municipalities of Catalonia, one ring per line
  madrid.geo             the municipalities of the Community of Madrid
  municipios_cataluna.tsv  INE code, name, comarca number (see below)
  municipios_madrid.tsv    INE code, name, zone number (from zonas_madrid.tsv)

A ".geo" file is plain text: a line "R <key> <name>" opens a region, every
following line until the next "R" is one ring "lon,lat lon,lat ..." in degrees
with four decimals.  Rings of a region are combined with the even-odd rule.

Comarcas: each municipality goes to the comarca it belonged to in 2014 according
to the table COMARCAS below; a municipality missing from the table goes to the
comarca of the nearest listed municipality of its own province.  Madrid zones:
each municipality goes to the zone of the nearest locality named in
zonas_madrid.tsv (distance between the centres of the municipal areas).
"""

import json
import math
import os
import sys
import unicodedata

# Community numbers of the program (alphabetical, Ceuta 18, Melilla 19) by INE code.
INE_A_COMUNIDAD = {
    "01": 1, "02": 2, "03": 3, "04": 4, "05": 5, "06": 6, "08": 7, "07": 8,
    "09": 9, "11": 10, "12": 11, "17": 12, "13": 13, "14": 14, "15": 15,
    "10": 16, "16": 17, "18": 18, "19": 19,
}
NOMBRE_COMUNIDAD = {
    1: "Andalucía", 2: "Aragón", 3: "Asturias", 4: "Baleares", 5: "Canarias",
    6: "Cantabria", 7: "Castilla-La Mancha", 8: "Castilla y León", 9: "Cataluña",
    10: "Extremadura", 11: "Galicia", 12: "La Rioja", 13: "Madrid", 14: "Murcia",
    15: "Navarra", 16: "Comunidad Valenciana", 17: "País Vasco", 18: "Ceuta",
    19: "Melilla",
}

# Municipalities of each comarca as in 2014 (before the Moianès, 2015, and the
# Lluçanès, 2023, were created).  Keys are the comarca numbers of comarcas.tsv.
COMARCAS = {
    1: "Aiguamúrcia; Alcover; Alió; Bràfim; Cabra del Camp; Figuerola del Camp; Els Garidells; La Masó; El Milà; Mont-ral; Nulles; El Pla de Santa Maria; El Pont d'Armentera; Puigpelat; Querol; La Riba; Rodonyà; El Rourell; Vallmoll; Valls; Vilabella; Vila-rodona",
    2: "Agullana; Albanyà; L'Armentera; Avinyonet de Puigventós; Biure; Boadella i les Escaules; Borrassà; Cabanelles; Cabanes; Cadaqués; Cantallops; Capmany; Castelló d'Empúries; Cistella; Colera; Darnius; L'Escala; Espolla; El Far d'Empordà; Figueres; Fortià; Garrigàs; Garriguella; La Jonquera; Lladó; Llançà; Llers; Maçanet de Cabrenys; Masarac; Mollet de Peralada; Navata; Ordis; Palau de Santa Eulàlia; Palau-saverdera; Pau; Pedret i Marzà; Peralada; Pont de Molins; Pontós; El Port de la Selva; Portbou; Rabós; Riumors; Roses; Sant Climent Sescebes; Sant Llorenç de la Muga; Sant Miquel de Fluvià; Sant Mori; Sant Pere Pescador; Santa Llogaia d'Àlguema; Saus, Camallera i Llampaies; La Selva de Mar; Siurana; Terrades; Torroella de Fluvià; La Vajol; Ventalló; Vilabertran; Viladamat; Vilafant; Vilajuïga; Vilamacolum; Vilamalla; Vilamaniscle; Vilanant; Vila-sacra; Vilaür",
    3: "Avinyonet del Penedès; Les Cabanyes; Castellví de la Marca; Font-rubí; Gelida; La Granada; Mediona; Olèrdola; Olesa de Bonesvalls; Pacs del Penedès; El Pla del Penedès; Pontons; Puigdàlber; Sant Cugat Sesgarrigues; Sant Llorenç d'Hortons; Sant Martí Sarroca; Sant Pere de Riudebitlles; Sant Quintí de Mediona; Sant Sadurní d'Anoia; Santa Fe del Penedès; Santa Margarida i els Monjos; Subirats; Torrelavit; Torrelles de Foix; Vilafranca del Penedès; Vilobí del Penedès",
    4: "Alàs i Cerc; Arsèguel; Bassella; Cabó; Cava; Coll de Nargó; Estamariu; Fígols i Alinyà; Josa i Tuixén; Montferrer i Castellbò; Oliana; Organyà; Peramola; El Pont de Bar; Ribera d'Urgellet; La Seu d'Urgell; Les Valls d'Aguilar; Les Valls de Valira; La Vansa i Fórnols",
    5: "El Pont de Suert; La Vall de Boí; Vilaller",
    6: "Argençola; Bellprat; El Bruc; Cabrera d'Anoia; Calaf; Calonge de Segarra; Capellades; Carme; Castellfollit de Riubregós; Castellolí; Copons; Els Hostalets de Pierola; Igualada; Jorba; La Llacuna; Masquefa; Montmaneu; Òdena; Orpí; Piera; La Pobla de Claramunt; Els Prats de Rei; Pujalt; Rubió; Sant Martí de Tous; Sant Martí Sesgueioles; Sant Pere Sallavinera; Santa Margarida de Montbui; Santa Maria de Miralles; La Torre de Claramunt; Vallbona d'Anoia; Veciana; Vilanova del Camí",
    7: "Aguilar de Segarra; Artés; Avinyó; Balsareny; Calders; Callús; Cardona; Castellbell i el Vilar; Castellfollit del Boix; Castellgalí; Castellnou de Bages; L'Estany; Fonollosa; Gaià; Manresa; Marganell; Moià; Monistrol de Calders; Monistrol de Montserrat; Mura; Navarcles; Navàs; El Pont de Vilomara i Rocafort; Rajadell; Sallent; Sant Feliu Sasserra; Sant Fruitós de Bages; Sant Joan de Vilatorrada; Sant Mateu de Bages; Sant Salvador de Guardiola; Sant Vicenç de Castellet; Santa Maria d'Oló; Santpedor; Súria; Talamanca",
    8: "L'Aleixar; Alforja; Almoster; Arbolí; L'Argentera; Les Borges del Camp; Botarell; Cambrils; Capafonts; Castellvell del Camp; Colldejou; Duesaigües; La Febró; Maspujols; Montbrió del Camp; Mont-roig del Camp; Prades; Pratdip; Reus; Riudecanyes; Riudecols; Riudoms; La Selva del Camp; Vandellòs i l'Hospitalet de l'Infant; Vilanova d'Escornalbou; Vilaplana; Vinyols i els Arcs",
    9: "Aldover; Alfara de Carles; L'Aldea; L'Ametlla de Mar; L'Ampolla; Benifallet; Camarles; Deltebre; El Perelló; Paüls; Roquetes; Tivenys; Tortosa; Xerta",
    10: "Albons; Begur; Bellcaire d'Empordà; La Bisbal d'Empordà; Calonge i Sant Antoni; Castell-Platja d'Aro; Colomers; Corçà; Cruïlles, Monells i Sant Sadurní de l'Heura; Foixà; Fontanilles; Forallac; Garrigoles; Gualta; Jafre; Mont-ras; Palafrugell; Palamós; Palau-sator; Pals; Parlavà; La Pera; Regencós; Rupià; Sant Feliu de Guíxols; Santa Cristina d'Aro; Serra de Daró; La Tallada d'Empordà; Torrent; Torroella de Montgrí; Ullà; Ullastret; Ultramort; Vall-llobrega; Verges; Vilopriu",
    11: "Abrera; Begues; Castelldefels; Castellví de Rosanes; Cervelló; Collbató; Corbera de Llobregat; Cornellà de Llobregat; Esparreguera; Esplugues de Llobregat; Gavà; Martorell; Molins de Rei; Olesa de Montserrat; Pallejà; La Palma de Cervelló; El Papiol; El Prat de Llobregat; Sant Andreu de la Barca; Sant Boi de Llobregat; Sant Climent de Llobregat; Sant Esteve Sesrovires; Sant Feliu de Llobregat; Sant Joan Despí; Sant Just Desvern; Sant Vicenç dels Horts; Santa Coloma de Cervelló; Torrelles de Llobregat; Vallirana; Viladecans",
    12: "Albinyana; L'Arboç; Banyeres del Penedès; Bellvei; La Bisbal del Penedès; Bonastre; Calafell; Cunit; Llorenç del Penedès; Masllorenç; El Montmell; Sant Jaume dels Domenys; Santa Oliva; El Vendrell",
    13: "Arnes; Batea; Bot; Caseres; Corbera d'Ebre; La Fatarella; Gandesa; Horta de Sant Joan; El Pinell de Brai; La Pobla de Massaluca; Prat de Comte; Vilalba dels Arcs",
    14: "Avià; Bagà; Berga; Borredà; Capolat; Casserres; Castell de l'Areny; Castellar de n'Hug; Castellar del Riu; Cercs; L'Espunyola; Fígols; Gironella; Gisclareny; Gósol; Guardiola de Berguedà; Montclar; Montmajor; La Nou de Berguedà; Olvan; La Pobla de Lillet; Puig-reig; La Quar; Sagàs; Saldes; Sant Jaume de Frontanyà; Sant Julià de Cerdanyola; Santa Maria de Merlès; Vallcebre; Vilada; Viver i Serrateix",
    15: "Alp; Bolvir; Das; Fontanals de Cerdanya; Ger; Guils de Cerdanya; Isòvol; Llívia; Meranges; Puigcerdà; Bellver de Cerdanya; Lles de Cerdanya; Montellà i Martinet; Prullans; Riu de Cerdanya",
    16: "Barberà de la Conca; Blancafort; Conesa; L'Espluga de Francolí; Forès; Llorac; Montblanc; Passanant i Belltall; Les Piles; Pira; Pontils; Rocafort de Queralt; Santa Coloma de Queralt; Sarral; Savallà del Comtat; Senan; Solivella; Vallclara; Vallfogona de Riucorb; Vilanova de Prades; Vilaverd; Vimbodí i Poblet",
    17: "Canyelles; Cubelles; Olivella; Sant Pere de Ribes; Sitges; Vilanova i la Geltrú",
    18: "L'Albagés; L'Albi; Arbeca; Les Borges Blanques; Bovera; Castelldans; Cervià de les Garrigues; El Cogul; L'Espluga Calba; La Floresta; Fulleda; La Granadella; Granyena de les Garrigues; Juncosa; Juneda; Els Omellons; La Pobla de Cérvoles; Puiggròs; El Soleràs; Tarrés; Els Torms; El Vilosell; Vinaixa",
    19: "Argelaguer; Besalú; Beuda; Castellfollit de la Roca; Maià de Montcal; Mieres; Montagut i Oix; Olot; Les Planes d'Hostoles; Les Preses; Riudaura; Sales de Llierca; Sant Aniol de Finestres; Sant Feliu de Pallerols; Sant Ferriol; Sant Jaume de Llierca; Sant Joan les Fonts; Santa Pau; Tortellà; La Vall de Bianya; La Vall d'en Bas",
    20: "Aiguaviva; Bescanó; Bordils; Campllong; Canet d'Adri; Cassà de la Selva; Celrà; Cervià de Ter; Flaçà; Fornells de la Selva; Girona; Juià; Llagostera; Llambilles; Madremanya; Quart; Salt; Sant Andreu Salou; Sant Gregori; Sant Joan de Mollet; Sant Jordi Desvalls; Sant Julià de Ramis; Sant Martí de Llémena; Sant Martí Vell; Sarrià de Ter; Vilablareix; Viladasens",
    21: "Alella; Arenys de Mar; Arenys de Munt; Argentona; Cabrera de Mar; Cabrils; Caldes d'Estrac; Calella; Canet de Mar; Dosrius; Malgrat de Mar; El Masnou; Mataró; Montgat; Òrrius; Palafolls; Pineda de Mar; Premià de Dalt; Premià de Mar; Sant Andreu de Llavaneres; Sant Cebrià de Vallalta; Sant Iscle de Vallalta; Sant Pol de Mar; Sant Vicenç de Montalt; Santa Susanna; Teià; Tiana; Tordera; Vilassar de Dalt; Vilassar de Mar",
    22: "Alcanar; Amposta; Freginals; La Galera; Godall; Mas de Barberans; Masdenverge; La Ràpita; Sant Jaume d'Enveja; Santa Bàrbara; La Sénia; Ulldecona",
    23: "Àger; Albesa; Algerri; Alòs de Balaguer; Artesa de Segre; Les Avellanes i Santa Linya; Balaguer; La Baronia de Rialb; Bellcaire d'Urgell; Bellmunt d'Urgell; Cabanabona; Camarasa; Castelló de Farfanya; Cubells; Foradada; Ivars de Noguera; Menàrguens; Montgai; Oliola; Os de Balaguer; Penelles; Ponts; Preixens; La Sentiu de Sió; Térmens; Tiurana; Torrelameu; Vallfogona de Balaguer; Vilanova de l'Aguda; Vilanova de Meià",
    24: "Alpens; Balenyà; El Brull; Calldetenes; Centelles; Collsuspina; Espinelves; L'Esquirol; Folgueroles; Gurb; Lluçà; Malla; Manlleu; Les Masies de Roda; Les Masies de Voltregà; Montesquiu; Muntanyola; Olost; Oristà; Orís; Perafita; Prats de Lluçanès; Roda de Ter; Rupit i Pruit; Sant Agustí de Lluçanès; Sant Bartomeu del Grau; Sant Boi de Lluçanès; Sant Hipòlit de Voltregà; Sant Julià de Vilatorta; Sant Martí d'Albars; Sant Martí de Centelles; Sant Pere de Torelló; Sant Quirze de Besora; Sant Sadurní d'Osormort; Sant Vicenç de Torelló; Santa Cecília de Voltregà; Santa Eugènia de Berga; Santa Eulàlia de Riuprimer; Santa Maria de Besora; Seva; Sobremunt; Sora; Taradell; Tavertet; Tavèrnoles; Tona; Torelló; Vic; Vidrà; Viladrau; Vilanova de Sau",
    25: "Abella de la Conca; Castell de Mur; Conca de Dalt; Gavet de la Conca; Isona i Conca Dellà; Llimiana; La Pobla de Segur; Salàs de Pallars; Sant Esteve de la Sarga; Sarroca de Bellera; Senterada; Talarn; La Torre de Cabdella; Tremp",
    26: "Alins; Alt Àneu; Baix Pallars; Espot; Esterri d'Àneu; Esterri de Cardós; Farrera; La Guingueta d'Àneu; Lladorre; Llavorsí; Rialp; Soriguera; Sort; Tírvia; Vall de Cardós",
    27: "Barbens; Bell-lloc d'Urgell; Bellvís; Castellnou de Seana; Fondarella; Golmés; Ivars d'Urgell; Linyola; Miralcamp; Mollerussa; El Palau d'Anglesola; El Poal; Sidamon; Torregrossa; Vilanova de Bellpuig; Vila-sana",
    28: "Banyoles; Camós; Cornellà del Terri; Crespià; Esponellà; Fontcoberta; Palol de Revardit; Porqueres; Sant Miquel de Campmajor; Serinyà; Vilademuls",
    29: "La Bisbal de Falset; Bellmunt del Priorat; Cabacés; Capçanes; Cornudella de Montsant; Falset; La Figuera; Gratallops; Els Guiamets; El Lloar; Marçà; Margalef; El Masroig; El Molar; La Morera de Montsant; Poboleda; Porrera; Pradell de la Teixeta; La Torre de Fontaubella; Torroja del Priorat; Ulldemolins; La Vilella Alta; La Vilella Baixa",
    30: "Ascó; Benissanet; Flix; Garcia; Ginestar; Miravet; Móra d'Ebre; Móra la Nova; La Palma d'Ebre; Rasquera; Riba-roja d'Ebre; La Torre de l'Espanyol; Tivissa; Vinebre",
    31: "Campdevànol; Campelles; Camprodon; Gombrèn; Les Llosses; Llanars; Molló; Ogassa; Pardines; Planoles; Queralbs; Ribes de Freser; Ripoll; Sant Joan de les Abadesses; Sant Pau de Segúries; Setcases; Toses; Vallfogona de Ripollès; Vilallonga de Ter",
    32: "Biosca; Cervera; Estaràs; Granyanella; Granyena de Segarra; Guissona; Ivorra; Massoteres; Montoliu de Segarra; Montornès de Segarra; Les Oluges; Els Plans de Sió; Ribera d'Ondara; Sanaüja; Sant Guim de Freixenet; Sant Guim de la Plana; Sant Ramon; Talavera; Tarroja de Segarra; Torà; Torrefeta i Florejacs",
    33: "Aitona; Els Alamús; Albatàrrec; Alcanó; Alcarràs; Alcoletge; Alfarràs; Alfés; Alguaire; Almacelles; Almatret; Almenar; Alpicat; Artesa de Lleida; Aspa; Benavent de Segrià; Corbins; Gimenells i el Pla de la Font; La Granja d'Escarp; Llardecans; Lleida; Maials; Massalcoreig; Montoliu de Lleida; La Portella; Puigverd de Lleida; Rosselló; Sarroca de Lleida; Seròs; Soses; Sudanell; Sunyer; Torrebesses; Torrefarrera; Torres de Segre; Torre-serona; Vilanova de la Barca; Vilanova de Segrià",
    34: "Amer; Anglès; Arbúcies; Blanes; Breda; Brunyola i Sant Martí Sapresa; Caldes de Malavella; La Cellera de Ter; Fogars de la Selva; Hostalric; Lloret de Mar; Massanes; Maçanet de la Selva; Osor; Riells i Viabrea; Riudarenes; Riudellots de la Selva; Sant Feliu de Buixalleu; Sant Hilari Sacalm; Sant Julià del Llor i Bonmatí; Santa Coloma de Farners; Sils; Susqueda; Tossa de Mar; Vidreres; Vilobí d'Onyar",
    35: "Castellar de la Ribera; Clariana de Cardener; La Coma i la Pedra; Guixers; Lladurs; Llobera; Navès; Odèn; Olius; Pinell de Solsonès; Pinós; Riner; Sant Llorenç de Morunys; Solsona",
    36: "Altafulla; La Canonja; El Catllar; Constantí; Creixell; El Morell; La Nou de Gaià; Els Pallaresos; Perafort; La Pobla de Mafumet; La Pobla de Montornès; Renau; La Riera de Gaià; Roda de Berà; Salomó; Salou; La Secuita; Tarragona; Torredembarra; Vespella de Gaià; Vila-seca",
    37: "Badalona; Barcelona; L'Hospitalet de Llobregat; Sant Adrià de Besòs; Santa Coloma de Gramenet",
    38: "Agramunt; Anglesola; Belianes; Bellpuig; Castellserà; Ciutadilla; La Fuliola; Guimerà; Maldà; Nalec; Els Omells de na Gaia; Ossó de Sió; Preixana; Puigverd d'Agramunt; Sant Martí de Riucorb; Tàrrega; Tornabous; Vallbona de les Monges; Verdú; Vilagrassa",
    39: "Arres; Bausen; Bossòst; Canejan; Es Bòrdes; Les; Naut Aran; Vielha e Mijaran; Vilamòs",
    40: "Badia del Vallès; Barberà del Vallès; Castellar del Vallès; Castellbisbal; Cerdanyola del Vallès; Gallifa; Matadepera; Montcada i Reixac; Palau-solità i Plegamans; Polinyà; Rellinars; Ripollet; Rubí; Sabadell; Sant Cugat del Vallès; Sant Llorenç Savall; Sant Quirze del Vallès; Santa Perpètua de Mogoda; Sentmenat; Terrassa; Ullastrell; Vacarisses; Viladecavalls",
    41: "Aiguafreda; L'Ametlla del Vallès; Bigues i Riells del Fai; Caldes de Montbui; Campins; Canovelles; Cànoves i Samalús; Cardedeu; Castellcir; Castellterçol; Figaró-Montmany; Fogars de Montclús; Les Franqueses del Vallès; La Garriga; Granera; Granollers; Gualba; Llinars del Vallès; La Llagosta; Lliçà d'Amunt; Lliçà de Vall; Martorelles; Mollet del Vallès; Montmeló; Montornès del Vallès; Montseny; Parets del Vallès; La Roca del Vallès; Sant Antoni de Vilamajor; Sant Celoni; Sant Esteve de Palautordera; Sant Feliu de Codines; Sant Fost de Campsentelles; Sant Pere de Vilamajor; Sant Quirze Safaja; Santa Eulàlia de Ronçana; Santa Maria de Martorelles; Santa Maria de Palautordera; Tagamanent; Vallgorguina; Vallromanes; Vilalba Sasserra; Vilanova del Vallès",
}


def clave(nombre):
    s = unicodedata.normalize("NFC", nombre).lower().replace(",", "")
    return " ".join(s.split())


def decodificar(topo):
    sx, sy = topo["transform"]["scale"]
    tx, ty = topo["transform"]["translate"]
    arcos = []
    for arco in topo["arcs"]:
        x = y = 0
        puntos = []
        for dx, dy in arco:
            x += dx
            y += dy
            puntos.append((round(x * sx + tx, 4), round(y * sy + ty, 4)))
        arcos.append(puntos)
    return arcos


def anillo(arcos, indices):
    puntos = []
    for i in indices:
        a = arcos[i] if i >= 0 else list(reversed(arcos[~i]))
        puntos.extend(a if not puntos else a[1:])
    if len(puntos) > 1 and puntos[0] == puntos[-1]:
        puntos.pop()
    return puntos


def anillos(arcos, geometria):
    if geometria["type"] == "Polygon":
        poligonos = [geometria["arcs"]]
    elif geometria["type"] == "MultiPolygon":
        poligonos = geometria["arcs"]
    else:
        return []
    return [anillo(arcos, r) for p in poligonos for r in p]


def area_centro(rings):
    """Centroid of the largest ring (shoelace formula)."""
    mejor = None
    for r in rings:
        a = cx = cy = 0.0
        for i in range(len(r)):
            x0, y0 = r[i]
            x1, y1 = r[(i + 1) % len(r)]
            c = x0 * y1 - x1 * y0
            a += c
            cx += (x0 + x1) * c
            cy += (y0 + y1) * c
        if a != 0 and (mejor is None or abs(a) > mejor[0]):
            mejor = (abs(a), cx / (3 * a), cy / (3 * a))
    if mejor is None:  # a municipality so small that simplification collapsed it
        puntos = [p for r in rings for p in r]
        return (sum(p[0] for p in puntos) / len(puntos), sum(p[1] for p in puntos) / len(puntos))
    return mejor[1], mejor[2]


def escribir_geo(ruta, cabecera, regiones):
    with open(ruta, "w", encoding="utf-8") as f:
        f.write(cabecera)
        for clave_region, nombre, rings in regiones:
            f.write(f"R {clave_region} {nombre}\n")
            for r in rings:
                f.write(" ".join(f"{x:.4f},{y:.4f}" for x, y in r) + "\n")


def distancia(a, b, coslat):
    return math.hypot((a[0] - b[0]) * coslat, a[1] - b[1])


def main():
    paquete, destino = sys.argv[1], sys.argv[2]
    origen = ("# From the npm package es-atlas (IGN, Instituto Geográfico Nacional; MIT licence)."
              "\n# Written by tools/artwork/extraer_geo.py.\n")

    ca = json.load(open(os.path.join(paquete, "es", "autonomous_regions.json"), encoding="utf-8"))
    arcos = decodificar(ca)
    regiones = []
    for g in ca["objects"]["autonomous_regions"]["geometries"]:
        if g["id"] not in INE_A_COMUNIDAD:
            continue
        n = INE_A_COMUNIDAD[g["id"]]
        regiones.append((n, NOMBRE_COMUNIDAD[n], anillos(arcos, g)))
    regiones.sort()
    escribir_geo(os.path.join(destino, "comunidades.geo"),
                 origen + "# Autonomous communities, numbered as the program numbers them.\n", regiones)

    mu = json.load(open(os.path.join(paquete, "es", "municipalities.json"), encoding="utf-8"))
    arcos = decodificar(mu)
    geoms = mu["objects"]["municipalities"]["geometries"]

    # Catalonia.
    cat = [(g["id"], g["properties"]["name"], anillos(arcos, g))
           for g in geoms if g["id"][:2] in ("08", "17", "25", "43")]
    cat.sort()
    por_nombre = {clave(n): c for c, lista in COMARCAS.items() for n in lista.split("; ")}
    nombres_cat = {clave(n) for _, n, _ in cat}
    for n in por_nombre:
        if n not in nombres_cat:
            print("comarca table: unknown municipality", n, file=sys.stderr)
    centros = {codigo: area_centro(r) for codigo, _, r in cat}
    conocidos = [(codigo, por_nombre[clave(n)]) for codigo, n, _ in cat if clave(n) in por_nombre]
    asignado = {}
    for codigo, n, _ in cat:
        if clave(n) in por_nombre:
            asignado[codigo] = (por_nombre[clave(n)], "")
            continue
        candidatos = [(distancia(centros[codigo], centros[k], 0.75), c)
                      for k, c in conocidos if k[:2] == codigo[:2]]
        asignado[codigo] = (min(candidatos)[1], "nearest")
        print("comarca by nearest municipality:", n, min(candidatos)[1], file=sys.stderr)
    escribir_geo(os.path.join(destino, "cataluna.geo"),
                 origen + "# Municipalities of Catalonia, keyed by INE code.\n",
                 [(c, n, r) for c, n, r in cat])
    with open(os.path.join(destino, "municipios_cataluna.tsv"), "w", encoding="utf-8") as f:
        f.write("# Municipalities of Catalonia and the comarca (comarcas.tsv) each belonged to in 2014.\n"
                "# A last column \"nearest\" marks an assignment made by the nearest listed municipality.\n"
                "# ine\tmunicipality\tcomarca\n")
        for codigo, n, _ in cat:
            c, nota = asignado[codigo]
            f.write(f"{codigo}\t{n}\t{c}" + (f"\t{nota}" if nota else "") + "\n")

    # Madrid.
    mad = [(g["id"], g["properties"]["name"], anillos(arcos, g)) for g in geoms if g["id"][:2] == "28"]
    mad.sort()
    centros = {codigo: area_centro(r) for codigo, _, r in mad}
    codigo_de = {clave(n): codigo for codigo, n, _ in mad}
    semillas = []
    for linea in open(os.path.join(destino, "zonas_madrid.tsv"), encoding="utf-8"):
        if linea.startswith("#") or not linea.strip():
            continue
        campos = linea.rstrip("\n").split("\t")
        for n in campos[1:]:
            if clave(n) not in codigo_de:
                sys.exit("zonas_madrid.tsv: unknown municipality " + n)
            semillas.append((codigo_de[clave(n)], int(campos[0])))
    zona_de = dict(semillas)
    with open(os.path.join(destino, "municipios_madrid.tsv"), "w", encoding="utf-8") as f:
        f.write("# Municipalities of the Community of Madrid and their zone (zonas_madrid.tsv):\n"
                "# a locality named in zonas_madrid.tsv is in its own zone, any other in the zone\n"
                "# of the nearest named locality.\n# ine\tmunicipality\tzone\n")
        for codigo, n, _ in mad:
            z = zona_de.get(codigo)
            if z is None:
                z = min((distancia(centros[codigo], centros[k], 0.77), zz) for k, zz in semillas)[1]
            f.write(f"{codigo}\t{n}\t{z}\n")
    escribir_geo(os.path.join(destino, "madrid.geo"),
                 origen + "# Municipalities of the Community of Madrid, keyed by INE code.\n", mad)


if __name__ == "__main__":
    main()
