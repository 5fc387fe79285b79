/*
 * Turns one listing request into laid-out pages and sends them to a printer, a PDF or Excel file,
 * or the viewer. fnCRView drives the work: it finds the template, fills the engine inside a
 * clsInformePreparado with connections, sort order, selection and parameters, generates the pages
 * and only then chooses the output. Connections and settings come from the session globals, and
 * everything about windows or printers goes through the installed IPresentacionInformes. The
 * prepared listing is shared with the viewer and may outlive the clsCrystal11 object, so the
 * callbacks it keeps use static routines or copies, not the object itself.
 */
#include "reports/clsCrystal11.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QRegularExpression>

#include "platform/Cp1252.h"
#include "reports/IPresentacionInformes.h"
#include "reports/clsInformePreparado.h"
#include "common/Globales.h"
#include "common/Avisos.h"

namespace {

// Twips per millimetre: 1440 twips to the inch, 25.4 mm to the inch, so 10 mm is about 567 twips.
// Template positions are in millimetres, while the logo arithmetic is in twips.
constexpr double kTwipsPorMm = 1440.0 / 25.4;
// Only sizes the blank lists of pMuestraInforme; fnCRView reads as many parameters as it is given.
constexpr int kMaxParametros = 40;
constexpr int kMaxOrden = 40;
// Overrides past the tenth are dropped without an error.
constexpr int kMaxFormulas = 10;
constexpr int kFormulasVisibles = 30;

// Treats a missing connection and a closed one alike, so callers test just for nullptr. The
// pointer is borrowed: the session's shared_ptr keeps the connection alive.
clsConexionBD* fAbierta(const std::shared_ptr<clsConexionBD>& c) {
    return c && c->fEstaAbierta() ? c.get() : nullptr;
}

// The call ends with `texto` as its error.
bool fFalla(QString& error, const QString& texto) {
    error = texto;
    return false;
}

}  // namespace

clsCrystal11::clsCrystal11() {
    // The server back-end is fixed when the object is made.
    const clsConexionBD* t = fAbierta(gSesion().con.tablas);
    // Either sign is enough: the path alone decides while the tables connection is closed, and an
    // open PostgreSQL connection decides whatever the path looks like.
    m_servidor = clsConexionBD::fEsRutaServidor(gRutaTablas()) || (t && t->fMotor() == MotorBD::PostgreSQL);
}

// Sets the options that fnCRView reads later, so it must be called first. bImpresora is left as it
// is and is tested before bExporta, so a listing marked for the printer is still printed.
void clsCrystal11::pExportaPDF(const QString& ruta) {
    if (ruta.isEmpty()) return;
    bExporta = true;
    iFormato = 0;
    mRuta = ruta;
}

clsAvisos fAvisoListado(const QString& error) {
    clsAvisos avisos;
    if (!error.isEmpty()) avisos.pAnade(error, QStringLiteral("ERROR"), Icono::Error);
    return avisos;
}

// Stands outside the anonymous namespace because Q_INIT_RESOURCE cannot be used inside a
// namespace.
static void pIniciaRecursosInformes() { Q_INIT_RESOURCE(report); }

QString clsCrystal11::fRutaPlantilla(const QString& listado) {
    // The static initialiser registers the built-in templates once, on the first call, before any
    // ":/informes" path is looked up.
    static const bool iniciados = (pIniciaRecursosInformes(), true);
    Q_UNUSED(iniciados);
    QString ruta = listado.trimmed();
    ruta.replace(QLatin1Char('\\'), QLatin1Char('/'));
    if (ruta.isEmpty()) return QString();
    const QFileInfo fi(ruta);
    // An .xml path that does not exist is not an error yet: its base name goes through the same
    // search as an .RPT name.
    if (fi.suffix().compare(QLatin1String("xml"), Qt::CaseInsensitive) == 0 && fi.isFile()) return fi.absoluteFilePath();
    // Only the base name survives, so "C:\Prog\LFACLASE.RPT" becomes "LFACLASE.xml". The folder in
    // the caller's path plays no part from here on.
    const QString nombre = fi.completeBaseName() + QStringLiteral(".xml");
    const QString propia = fRutaEnCarpeta(fCarpetaPrograma(), nombre);
    // The program folder comes before the built-in templates, so a file placed there replaces the
    // built-in one of the same name.
    if (QFileInfo(propia).isFile()) return propia;
    // the program's own, built in: by its exact name first (no listing of them all to read),
    // else by the name in any case
    const QDir recursos(QStringLiteral(":/informes"));
    if (const QString exacta = recursos.filePath(nombre); QFileInfo(exacta).isFile()) return exacta;
    for (const QString& e : recursos.entryList(QDir::Files))
        if (e.compare(nombre, Qt::CaseInsensitive) == 0) return recursos.filePath(e);
    return QString();
}

// Reads at most the first 64 KB, as Windows-1252 text, and returns a list of exactly four items
// whatever the file holds, so callers can index 0 to 3 without checking.
QStringList clsCrystal11::fLeeInterprint(const QString& ruta) {
    QStringList items(4);
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) return items;
    const QString texto = fDeCp1252(f.read(64 * 1024));
    // Items separated by commas or line ends, each optionally in double quotes.
    int n = 0;
    QString actual;
    // hayItem records that an item has begun even if its text is empty, so a quoted "" alone on a
    // line still takes a position.
    bool comillas = false, hayItem = false;
    auto cierra = [&]() {
        if (n < 4) items[n] = actual.trimmed();
        ++n;
        actual.clear();
        hayItem = false;
    };
    // Commas and line ends inside quotes belong to the item. The text "A",,"B" gives A, an empty
    // item, B and an empty fourth.
    for (int i = 0; i < texto.size() && n < 4; ++i) {
        const QChar c = texto[i];
        if (comillas) {
            if (c == QLatin1Char('"')) comillas = false;
            else actual += c;
        } else if (c == QLatin1Char('"')) {
            comillas = true;
            hayItem = true;
        } else if (c == QLatin1Char(',')) {
            // A comma closes an item even when nothing came before it, which keeps the later items
            // in their positions.
            cierra();
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            // A line end closes an item only if one has begun. That way CR LF, blank lines, or a
            // comma at the end of a line do not add empty items.
            if (hayItem || !actual.trimmed().isEmpty()) cierra();
        } else {
            actual += c;
            if (!c.isSpace()) hayItem = true;
        }
    }
    // The last item may have no separator after it.
    if (n < 4 && (hayItem || !actual.trimmed().isEmpty())) cierra();
    return items;
}

// Works from mListado, so that must be set. Besides filling `impresora` it may change the
// program's current printer, and it sets mformato for two of the families without ever clearing
// it.
int clsCrystal11::pEligeImpre(QString& impresora, int iOrientacion) {
    Q_UNUSED(iOrientacion);  // the template keeps the orientation it has
    impresora.clear();
    const QString codigo = gConfiguracion().Explotacion.trimmed();
    QStringList items(4);
    // Without a valid code the four items stay empty, no printer is matched and the current one
    // serves.
    if (fCodigoExplotacionValido(codigo)) {
        const QString carpeta = fRutaEnCarpeta(fCarpetaPrograma(), codigo);
        items = fLeeInterprint(fRutaEnCarpeta(carpeta, QStringLiteral("INTERPRINT.CAB")));
    }
    const QString nombre = mListado.toUpper();
    // Item 4 serves the listings outside the named families.
    int item = 4;
    if (nombre.contains(QLatin1String("LALBACLI"))) {
        item = 1;
        mformato = true;
    } else if (nombre.contains(QLatin1String("LFACLASE")) || nombre.contains(QLatin1String("LFACMATR"))) {
        item = 2;
    } else if (nombre.contains(QLatin1String("LRECIFAC"))) {
        item = 3;
        mformato = true;
    }
    const QString elegido = items[item - 1];
    IPresentacionInformes* pr = fPresentacionInformes();
    if (pr && !elegido.isEmpty()) {
        for (const QString& p : pr->fImpresoras())
            if (p.compare(elegido, Qt::CaseInsensitive) == 0) {
                // The installed device's own spelling is used, not the file's, since the two were
                // compared without regard to case.
                pr->pPonImpresoraActual(p);
                impresora = p;
                break;
            }
    }
    // Compares text, not item numbers: it holds for item 4 and also for a family whose entry reads
    // the same as item 4, including when both are empty. A family printer that is not installed
    // and differs from item 4 leaves `impresora` empty.
    if (elegido == items[3] && pr) impresora = pr->fImpresoraActual();
    return item;
}

// Uses the paper of whichever printer is current at the time of the call, so a printer chosen by
// pEligeImpre counts only if that ran first. An empty paper name leaves the template's paper.
void clsCrystal11::pCogeFormato(clsPlantillaInforme& plantilla, const QString& m_Listado) const {
    const QString n = m_Listado.toUpper();
    if (!(n.contains(QLatin1String("LALBACLI")) || n.contains(QLatin1String("LFACLASE")) ||
          n.contains(QLatin1String("LFACMATR")) || n.contains(QLatin1String("LRECIFAC"))))
        return;
    IPresentacionInformes* pr = fPresentacionInformes();
    if (pr && !pr->fPapelActual().isEmpty()) plantilla.papel = pr->fPapelActual();
}

// The first band holding the placeholder wins, and the name must match in exact case.
int clsCrystal11::pDanSeccion(const clsPlantillaInforme& plantilla) {
    for (int s = 0; s < plantilla.bandas.size(); ++s)
        for (const auto& o : plantilla.bandas[s].objetos)
            if (o.nombre == QLatin1String("Logotipo")) return s + 1;
    return 0;
}

int clsCrystal11::pDanObjeto(int Section, const clsPlantillaInforme& plantilla) {
    // Accepts the 0 that pDanSeccion gives for "none", so the two calls can be chained without a
    // test between them.
    if (Section <= 0 || Section > plantilla.bandas.size()) return 0;
    const auto& objetos = plantilla.bandas[Section - 1].objetos;
    for (int i = 0; i < objetos.size(); ++i)
        if (objetos[i].nombre == QLatin1String("Logotipo")) return i + 1;
    return 0;
}

QSizeF clsCrystal11::fTamanoLogotipo(double alto, double h, double w) {
    if (h <= 0 || w <= 0) return {};
    // With alto 600 and a picture of h 1000 by w 2000, r is 100 and k is 1, giving 1152 wide by
    // 576 high. With h 2000, r is 50 and k is 1.5, so the same width gives 768 by 768.
    const double r = (alto / 600.0 * 1000.0) * 100.0 / h;
    const double k = 1.0 + (100.0 - r) / 100.0;
    // k reaches zero once the picture's height is five sixths of `alto` or less (alto 600, h 500:
    // r is 200). The empty size tells the caller to place no logo.
    if (k <= 0) return {};
    return QSizeF(qRound(w / k * 576.0 / 1000.0), qRound(h / k * 576.0 / 1000.0));
}

void clsCrystal11::pPonLogotipo(clsPlantillaInforme& plantilla) const {
    const int seccion = pDanSeccion(plantilla);
    const int objeto = pDanObjeto(seccion, plantilla);
    if (objeto == 0) return;
    auto& objetos = plantilla.bandas[seccion - 1].objetos;
    // A copy, not a reference, because the placeholder is removed from the list on the next line
    // and its position is still needed.
    const clsObjetoInforme marca = objetos[objeto - 1];
    objetos.remove(objeto - 1);
    const QString ruta = fRutaEnCarpeta(fCarpetaPrograma(), QStringLiteral("Empresa.JPG"));
    QImageReader lector(ruta);
    // Asks the reader for the size without decoding the picture; a missing or unreadable file
    // gives an invalid size.
    const QSize px = lector.size();
    if (!px.isValid()) return;  // without the picture the listing has no logo
    // Twips: the placeholder's height, the picture at 15 twips a pixel.
    const QSizeF t = fTamanoLogotipo(qRound(marca.alto * kTwipsPorMm), px.height() * 15.0, px.width() * 15.0);
    if (t.isEmpty()) return;
    clsObjetoInforme img;
    img.tipo = clsObjetoInforme::Imagen;
    // The picture does not keep the name "Logotipo", so a second pass over the same template finds
    // no placeholder and changes nothing.
    img.nombre = QStringLiteral("Empresa");
    // Rounds the position to whole twips and converts it back to millimetres.
    img.x = qRound(marca.x * kTwipsPorMm) / kTwipsPorMm;
    img.y = qRound(marca.y * kTwipsPorMm) / kTwipsPorMm;
    img.ancho = t.width() / kTwipsPorMm;
    img.alto = t.height() / kTwipsPorMm;
    img.fichero = ruta;
    // Goes in at the placeholder's index, so the order of the band's objects is unchanged.
    objetos.insert(objeto - 1, img);
}

QString clsCrystal11::fFicheroCatalogo(const QString& tabla) {
    clsConexionBD* e = fAbierta(gSesion().con.empresas);
    if (!e) return QString();
    QString nombre = tabla;
    // Drops four characters, the ZZZ and the one after it: "ZZZ_ABC" is looked up as "ABC".
    if (nombre.startsWith(QLatin1String("ZZZ"), Qt::CaseInsensitive)) nombre = nombre.mid(4);
    QString fichero;
    // A failed query gives the same empty answer as a closed companies connection, and both
    // callers then fall through to their default.
    if (!e->fDameValor(QStringLiteral("SELECT Fichero FROM Tablas WHERE Nombre = ?"), {nombre}, fichero)) return QString();
    return fichero.trimmed().toUpper();
}

clsConexionBD* clsCrystal11::fConexionTablaSesion(const QString& tabla) {
    // A work table is read where it was made, whatever the listing or the catalogue says of it
    // (the work-table connection first: every handle of the session shares its connection).
    const clsSesion& s = gSesion();
    for (const auto* c : {&s.con.fiches2, &s.con.fiches, &s.con.datos, &s.con.tablas, &s.con.empresas})
        if (clsConexionBD* a = fAbierta(*c); a && a->fEsTablaSesion(tabla)) return a;
    return nullptr;
}

clsConexionBD* clsCrystal11::sbUbicacionesAccess(const clsTablaInforme& tabla, QString& error) {
    if (clsConexionBD* sesion = fConexionTablaSesion(tabla.fOrigen())) return sesion;
    const clsSesion& s = gSesion();
    std::shared_ptr<clsConexionBD> con;
    // With separate farm and tables files, the file name in the template decides. The tests run in
    // order and the first match wins: "C:\FICHES\TEMPORAL.MDB" goes to the work-table connection
    // although it also contains FICHES.
    if (s.con.rutaFiches.compare(s.con.rutaTablas, Qt::CaseInsensitive) != 0) {
        // By the database file the listing names for the table.
        const QString f = tabla.fichero.toUpper();
        if (f.contains(QLatin1String("TEMPORAL"))) con = s.con.fiches2;
        else if (f.contains(QLatin1String("TABLAS"))) con = s.con.tablas;
        else if (f.contains(QLatin1String("FICHES"))) con = s.con.fiches;
        else if (f.contains(QLatin1String("EMPRESA"))) con = s.con.empresas;
        else con = s.con.fiches;
    } else {
        // Both paths are the same file here, so the catalogue decides instead of the file name.
        const QString c = fFicheroCatalogo(tabla.fOrigen());
        if (c == QLatin1String("F")) con = s.con.fiches;
        else if (c == QLatin1String("E")) con = s.con.empresas;
        else con = s.con.tablas;
    }
    clsConexionBD* r = fAbierta(con);
    if (!r) error = QStringLiteral("No está abierta la base de datos de la tabla %1").arg(tabla.nombre);
    return r;
}

clsConexionBD* clsCrystal11::sbUbicacionesSQL(const clsTablaInforme& tabla, QString& error) {
    if (clsConexionBD* sesion = fConexionTablaSesion(tabla.fOrigen())) return sesion;
    const clsSesion& s = gSesion();
    const QString c = fFicheroCatalogo(tabla.fOrigen());
    // By the table's database in the catalogue: the farms file, the farm file (on the farm
    // handle, which addresses the farm being worked on), else the shared tables; a work table out
    // of the catalogue on the work-table connection.
    std::shared_ptr<clsConexionBD> con = s.con.tablas;
    if (c == QLatin1String("E")) con = s.con.empresas;
    else if (c == QLatin1String("F")) con = s.con.fiches;
    else if (c.isEmpty() && tabla.fichero.contains(QLatin1String("TEMPORAL"), Qt::CaseInsensitive)) con = s.con.fiches2;
    clsConexionBD* r = fAbierta(con);
    // Unlike sbUbicacionesAccess, a closed connection is not yet an error: the farm connection is
    // tried before giving up.
    if (!r) r = fAbierta(s.con.fiches);
    if (!r) error = QStringLiteral("No está abierta la base de datos de la tabla %1").arg(tabla.nombre);
    return r;
}

// Runs on the template at the first layout and again whenever the viewer's template changes, so it
// must depend only on members the copy in fnCRView carries.
bool clsCrystal11::fAjusta(clsPlantillaInforme& p, QString& error) const {
    // Formula overrides: among the template's first 30 formulas, the exact name.
    for (int k = 0; k < m_nomFormulas.size(); ++k) {
        // An override whose name is not among these formulas is skipped silently, even if the
        // template has that formula further down.
        const int hasta = int(qMin<qsizetype>(p.formulas.size(), kFormulasVisibles));
        for (int i = 0; i < hasta; ++i)
            if (p.formulas[i].nombre == m_nomFormulas[k]) {
                if (!p.fCambiaFormula(p.formulas[i], m_valFormulas.value(k).toString(), error)) return false;
                break;
            }
    }
    pPonLogotipo(p);
    return true;
}

bool clsCrystal11::fnCRView(const QStringList& mNomParam, const QVariantList& mValorParam, QString& error,
                            const QStringList& mNomTablasOrden, const QStringList& mNomCamposOrden,
                            const QVector<int>& csTipoOrde, const QStringList& mFomuDef,
                            const QVariantList& mValFomuDef) {
    error.clear();
    // 1. The call's lists.
    QHash<QString, QVariant> pasados;
    for (int i = 0; i < mNomParam.size(); ++i) {
        const QString n = mNomParam[i].trimmed();
        // Names are matched without regard to case and the first of two equal names wins. A name
        // without a matching value is stored with an invalid QVariant and still counts as passed.
        if (!n.isEmpty() && !pasados.contains(n.toLower())) pasados.insert(n.toLower(), mValorParam.value(i));
    }
    // Cleared on each call, so overrides from an earlier call on the same object do not carry
    // over.
    m_nomFormulas.clear();
    m_valFormulas.clear();
    // The first empty name ends the list: {"A", "", "B"} overrides A alone.
    for (int k = 0; k < mFomuDef.size() && k < kMaxFormulas && !mFomuDef[k].isEmpty(); ++k) {
        m_nomFormulas << mFomuDef[k];
        m_valFormulas << mValFomuDef.value(k);
    }

    // 4. The template.
    const QString ruta = fRutaPlantilla(mListado);
    if (ruta.isEmpty()) {
        QString nombre = mListado;
        nombre.replace(QLatin1Char('\\'), QLatin1Char('/'));
        return fFalla(error, QStringLiteral("No se encuentra el listado %1").arg(QFileInfo(nombre).completeBaseName()));
    }
    auto informe = std::make_shared<clsInformePreparado>();
    auto plantilla = std::make_shared<clsPlantillaInforme>();
    if (!plantilla->fCargaFichero(ruta, error)) return false;
    informe->nombre = plantilla->nombre.isEmpty() ? QFileInfo(ruta).completeBaseName() : plantilla->nombre;
    clsMotorInforme& m = informe->motor;
    m.plantilla = plantilla;
    // A built-in template has a path starting with ':', where no pictures of the user's can lie,
    // so the program folder is used for it.
    m.mCarpetaImagenes = QFileInfo(ruta).absolutePath().startsWith(QLatin1Char(':')) ? fCarpetaPrograma()
                                                                                     : QFileInfo(ruta).absolutePath();

    // 6. Table locations.
    const bool servidor = m_servidor;
    // Captures the flag by value and calls static routines, because the engine may ask for
    // connections after this object has gone. It must be set before the sort fields, which use it
    // to check their columns.
    m.fConexion = [servidor](const clsTablaInforme& t, QString& e) {
        return servidor ? sbUbicacionesSQL(t, e) : sbUbicacionesAccess(t, e);
    };

    // 5. Sort fields in place of the template's.
    if (!mNomTablasOrden.isEmpty() && !mNomTablasOrden[0].trimmed().isEmpty()) {
        m.bSustituyeOrden = true;
        for (int j = 0; j < mNomTablasOrden.size() && j < kMaxOrden && !mNomTablasOrden[j].trimmed().isEmpty(); ++j) {
            const QString tabla = mNomTablasOrden[j].trimmed();
            QString campo = mNomCamposOrden.value(j).trimmed();
            clsOrdenInforme o;
            // Zero means descending; a missing entry counts as ascending.
            o.ascendente = csTipoOrde.value(j, 1) != 0;
            if (campo.startsWith(QLatin1String("{@"))) {
                // "{@Total}" becomes "Total". A formula sort still needs a non-blank table name in
                // its position, or the loop would have ended there.
                const QString nombre = campo.mid(2).chopped(campo.endsWith(QLatin1Char('}')) ? 1 : 0).trimmed();
                if (!plantilla->fFormula(nombre))
                    return fFalla(error, QStringLiteral("La fórmula de orden %1 no existe en el listado").arg(campo));
                o.ref = QStringLiteral("{@") + nombre + QLatin1Char('}');
            } else {
                const clsTablaInforme* t = plantilla->fTabla(tabla);
                if (!t) return fFalla(error, QStringLiteral("La tabla de orden %1 no existe en el listado").arg(tabla));
                if (campo.startsWith(QLatin1Char('{'))) campo = campo.mid(1).chopped(campo.endsWith(QLatin1Char('}')) ? 1 : 0);
                // The table comes from the caller's table list, so a prefix in the field is
                // discarded: "{Clientes.Nombre}" leaves "Nombre".
                if (campo.contains(QLatin1Char('.'))) campo = campo.section(QLatin1Char('.'), 1);
                static const QRegularExpression re(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
                QString e;
                // Only a plain identifier reaches the database check; any other text is reported
                // as a field that does not exist.
                clsConexionBD* con = re.match(campo).hasMatch() ? m.fConexion(*t, e) : nullptr;
                if (!con || !con->fExisteCampo(t->fOrigen(), campo))
                    return fFalla(error, QStringLiteral("El campo de orden %1.%2 no existe").arg(tabla, campo));
                o.ref = QLatin1Char('{') + t->nombre + QLatin1Char('.') + campo + QLatin1Char('}');
            }
            QString e;
            o.expr = clsFormulaInforme::fAnaliza(o.ref, e);
            if (!o.expr) return fFalla(error, e);
            m.mOrden << o;
        }
    }

    // 7. Selection formula.
    m.bSustituyeSeleccion = true;
    m.mSeleccion = mFormula;
    {
        QString e;
        clsFormulaInforme::fAnaliza(mFormula, e);
        if (!e.isEmpty()) return fFalla(error, e);
    }

    // 8. Parameters: the passed value, else the program's default, else the template's.
    const tConfiguracion& cfg = gConfiguracion();
    for (const auto& par : plantilla->parametros) {
        const QString clave = par.nombre.toLower();
        // Passed names match in any case, but the defaults below need the exact spelling. A
        // parameter that gets neither is not inserted, which leaves the template's value.
        if (pasados.contains(clave)) {
            m.parametros.insert(par.nombre, pasados.value(clave));
        } else if (par.nombre == QLatin1String("Empresa")) {
            // Padded with blanks to 40 characters; a longer name is not cut.
            m.parametros.insert(par.nombre, cfg.NombreExplotacion.leftJustified(40, QLatin1Char(' ')));
        } else if (par.nombre == QLatin1String("Fondo")) {
            m.parametros.insert(par.nombre, QStringLiteral("S"));
        } else if (par.nombre == QLatin1String("Titulo")) {
            m.parametros.insert(par.nombre, QString());
        } else if (par.nombre == QLatin1String("DeciPrec")) {
            m.parametros.insert(par.nombre, double(cfg.DecimalesPrecio));
        } else if (par.nombre == QLatin1String("DeciImp")) {
            m.parametros.insert(par.nombre, double(cfg.DecimalesImporte));
        } else if (par.nombre == QLatin1String("DeciCanti")) {
            m.parametros.insert(par.nombre, double(cfg.DecimalesCantidad));
        }
    }

    // 9. Formula overrides and 13. the logo (also after a change of the template).
    if (!fAjusta(*plantilla, error)) return false;
    // A copy taken once the override lists are filled. The viewer can call this after the caller
    // has let the object go, so capturing `this` would leave a dangling pointer.
    const clsCrystal11 copia = *this;
    informe->pAjustaPlantilla = [copia](clsPlantillaInforme& p, QString& e) { return copia.fAjusta(p, e); };

    // 10. Subreports named by the caller, with their extra formulas.
    const QString subs[6] = {mNomSubInf1, mNomSubInf2, mNomSubInf3, mNomSubInf4, mNomSubInf5, mNomSubInf6};
    const QString extras[4] = {mFormulaSubR1, mFormulaSubR2, mFormulaSubR3, mFormulaSubR4};
    for (int i = 0; i < 6; ++i) {
        if (subs[i].trimmed().isEmpty()) continue;
        // A misspelt subreport name stops the listing instead of being ignored.
        if (!plantilla->fSubinforme(subs[i].trimmed()))
            return fFalla(error, QStringLiteral("El subinforme %1 no existe en el listado").arg(subs[i].trimmed()));
        // Only the first four subreports have a selection formula; the fifth and sixth are just
        // checked for existence.
        if (i < 4 && !extras[i].trimmed().isEmpty()) {
            QString e;
            clsFormulaInforme::fAnaliza(extras[i], e);
            if (!e.isEmpty()) return fFalla(error, e);
            m.mSeleccionSubinforme.insert(subs[i].trimmed().toLower(), extras[i]);
        }
    }

    // 11. The extra SQL condition of the server back-end.
    if (servidor) m.mCondicionSQL = mCriteFec;

    // 12. Printer.
    pEligeImpre(informe->impresora);

    // The pages.
    m.pProgreso = [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
    // Everything above must be in the engine by now; all three outputs use the pages made here.
    if (!informe->fGenera(error)) return false;

    // 14. Output.
    IPresentacionInformes* pr = fPresentacionInformes();
    // Printing takes precedence over exporting when both flags are set.
    if (bImpresora) {
        if (!pr) return fFalla(error, QStringLiteral("No se puede imprimir: no hay impresión disponible"));
        // Zero or negative copies print one.
        if (!pr->fImprime(informe->documento, informe->impresora, qMax(1, iCopias), error)) return false;
        return true;
    }
    if (bExporta) {
        // The extension is appended, not replaced, so a path given as "C:\x\A.pdf" would be
        // written as "C:/x/A.pdf.pdf".
        QString destino = mRuta.trimmed();
        destino.replace(QLatin1Char('\\'), QLatin1Char('/'));
        // without a path the file takes the listing's own name, in the program folder
        if (destino.isEmpty()) destino = fRutaEnCarpeta(fCarpetaPrograma(), QFileInfo(ruta).completeBaseName());
        if (iFormato == 0) {
            if (!informe->documento.fGuardaPdf(destino + QStringLiteral(".pdf"), error)) return false;
        } else if (iFormato == 2) {
            if (!informe->documento.fGuardaXlsx(destino + QStringLiteral(".xlsx"), error)) return false;
        } else {
            return fFalla(error, QStringLiteral("La exportación a documento de Word no está disponible. "
                                                "Exporte el listado a PDF o a Excel."));
        }
        return true;
    }
    if (!pr) return fFalla(error, QStringLiteral("No se puede mostrar el listado: no hay visor disponible"));
    // Passes the shared pointer, so a viewer that is not modal can keep the listing after this
    // call returns. `ruta` is the resolved template, not mListado.
    if (!pr->fMuestra(informe, ruta, bEsModal)) return fFalla(error, QStringLiteral("No se puede mostrar el listado"));
    return true;
}

bool clsCrystal11::pNuevoInforme(clsAvisos& avisos) {
    IPresentacionInformes* pr = fPresentacionInformes();
    auto informe = std::make_shared<clsInformePreparado>();
    auto plantilla = std::make_shared<clsPlantillaInforme>();
    QString error;
    // Without a presentation side nothing is loaded and the failure notice is given. The detail in
    // `error` is not shown; the notice has a fixed text.
    bool ok = pr && plantilla->fCarga(clsPlantillaInforme::fXmlNuevo(QStringLiteral("Nuevo")), error);
    if (ok) {
        informe->nombre = QString();
        informe->motor.plantilla = plantilla;
        informe->motor.parametros.insert(QStringLiteral("Empresa"), gConfiguracion().NombreExplotacion);
        // The empty template path tells the viewer that this is a new listing with no file behind
        // it.
        ok = informe->fGenera(error) && pr->fMuestra(informe, QString(), false);
    }
    if (!ok)
        avisos.pAnade(QStringLiteral("Error en la creación del nuevo informe"), QStringLiteral("Error"), Icono::Error,
                      QStringLiteral("No se creará el mismo"));
    return ok;
}

bool clsCrystal11::pMuestraInforme(QString& error) {
    error.clear();
    IPresentacionInformes* pr = fPresentacionInformes();
    if (!pr) return true;
    const QString fichero = pr->fPideFicheroListado();
    if (fichero.isEmpty()) return true;
    // Replaces the object's listing, while its other options, such as mFormula and the output
    // flags, still apply to the chosen file.
    mListado = fichero;
    // Blank lists pass nothing: empty names are skipped, so parameters take their defaults, the
    // template's order stays and no formula is overridden.
    return fnCRView(QStringList(kMaxParametros), QVariantList(kMaxParametros), error, QStringList(kMaxOrden),
                    QStringList(kMaxOrden), QVector<int>(kMaxOrden), QStringList(kMaxFormulas),
                    QVariantList(kMaxFormulas));
}
