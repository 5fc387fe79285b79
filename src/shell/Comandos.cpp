/*
 * Runs a menu command from its id: the command table gives its guard and its kind, and the kind
 * decides between a generic table window, a named window and code written here. Windows are
 * created through the registry and shown by the host, which has to be installed first. A window
 * that cannot be created is thrown as an error up to pEjecutaComando, which turns it into a
 * notice; the other messages are gathered in one list and handed to the host at the end. The
 * availability test reads the same table without running anything.
 */
#include "shell/Comandos.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QPointer>
#include <QSettings>
#include <QStandardPaths>
#include <exception>

#include "platform/clsConexionBD.h"
#include "reports/IPresentacionInformes.h"
#include "reports/clsCrystal11.h"
#include "common/AjustesInstalacion.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "shell/IAnfitrionComandos.h"
#include "common/Avisos.h"
#include "common/Preguntas.h"
#include "common/Rutinas.h"
#include "shell/TablaComandos.h"
#include "platform/Cp1252.h"
#include "common/clsPeriodosConta.h"
#include "common/clsRegistroVentanas.h"

bool gSalirParaActualizar = false;

namespace {

// Null until the main window installs itself and again after it withdraws, so each use tests it
// first.
IAnfitrionComandos* gAnfitrion = nullptr;

// The one instance of each single-instance window while it lives.
QHash<QString, QPointer<QObject>>& fInstanciasUnicas() {
    // A QPointer turns null when its window is destroyed, so a stale entry does no harm and the
    // next opening overwrites it.
    static QHash<QString, QPointer<QObject>> h;
    return h;
}

const QString kCR = QStringLiteral("\r");

// An error while dispatching: its description and number, shown as the dispatcher shows them.
struct clsErrorComando {
    QString descripcion;
    long numero;
};

QString fComunidad() { return fDameComunidad(); }

// "LHojaDiligencias" becomes LHojaDiligencias.rpt in the program folder.
QString fFicheroListado(const QString& listado) {
    return fCarpetaPrograma().trimmed() + QStringLiteral("/") + listado + QStringLiteral(".rpt");
}

clsConexionBD* fConexion(ConexionComando c) {
    switch (c) {
    case ConexionComando::Tablas: return &gConTablas();
    case ConexionComando::Fiches: return &gConFiches();
    case ConexionComando::Empresas: return &gConEmpresas();
    case ConexionComando::Ninguna: break;
    }
    return nullptr;
}

// Creates and shows a window of the registry (or brings the single instance to the front).
void pAbreVentana(const QString& ventana, const QString& titulo, long id, bool unica = false,
                  bool entregaBarras = true, const QString& elCodigo = QString()) {
    // Tested before anything is created, as a window made without a host would have nobody to show
    // it.
    if (!gAnfitrion) return;
    if (unica) {
        // Keys are in lower case, here and at the insertion, so the same name in another case
        // finds the same window. A missing entry and a destroyed window both give null, and a new
        // one is made.
        QPointer<QObject> abierta = fInstanciasUnicas().value(ventana.toLower());
        if (abierta) {
            gAnfitrion->pActivaVentana(abierta);
            return;
        }
    }
    clsPeticionVentana p;
    p.id = id;
    p.ventana = ventana;
    p.titulo = titulo;
    p.ElCodigo = elCodigo;
    QObject* w = clsRegistroVentanas::fCrea(p);
    // 91: the window object could not be created (its subsystem is not installed)
    if (!w) throw clsErrorComando{QStringLiteral("No se puede crear la ventana ") + ventana, 91};
    // Entered only after the creation succeeded, so a failed attempt leaves no entry behind.
    if (unica) fInstanciasUnicas().insert(ventana.toLower(), w);
    gAnfitrion->pMuestraVentana(w, entregaBarras);
}

void pAbreGenerico(const clsDestinoComando& c) {
    if (!gAnfitrion) return;
    clsPeticionVentana p;
    p.id = c.id;
    p.ventana = fVentanaGenerica();
    p.LaTabla = c.tabla;
    // The criterion is built with the farm in force at this moment; a window already open keeps
    // the one it was given.
    p.elCrite = fCriterioGenerico(c, gConfiguracion().Explotacion.trimmed());
    p.NomListado = c.listado;
    p.DBAux = fConexion(c.conexion);
    p.mTitulo = c.titulo;
    p.titulo = c.titulo;
    QObject* w = clsRegistroVentanas::fCrea(p);
    if (!w) throw clsErrorComando{QStringLiteral("No se puede crear la ventana ") + p.ventana, 91};
    gAnfitrion->pMuestraVentana(w, true);
}

// Without a main window there is nobody to ask: every question goes unanswered.
class clsSinPreguntas : public IPreguntas {
public:
    int fPregunta(const clsPregunta&) override { return 0; }
};

IPreguntas& fPreguntasAnfitrion() {
    static clsSinPreguntas ninguna;
    return gAnfitrion ? gAnfitrion->fPreguntas() : ninguna;
}

// True means the command goes on. A refusal is not always an error: the prompts refuse without a
// notice, and the Net guard also gives false when the companion program has taken the task.
bool fPasaGuarda(GuardaComando g, clsAvisos& avisos) {
    switch (g) {
    case GuardaComando::Ninguna: return true;
    case GuardaComando::PantallasAbiertas:
        // One active window is still allowed; the second makes the command refuse. Without a host
        // there is nothing to count and the guard passes.
        if (gAnfitrion && gAnfitrion->fVentanasActivas() >= 2) {
            avisos.pAnade(QStringLiteral("Existen pantallas abiertas, no se puede ejecutar la opción"),
                          QStringLiteral("ATENCIÓN"), Icono::Aviso);
            return false;
        }
        return true;
    case GuardaComando::ClaveAcceso:
        // A prompt that is not installed counts as refused, so the protected command stays closed.
        return gEnganches().fPideClaveAcceso && gEnganches().fPideClaveAcceso();
    case GuardaComando::ClaveAccesoFija:
        return gEnganches().fPideClaveAccesoFija && gEnganches().fPideClaveAccesoFija();
    case GuardaComando::Net: {
        clsPeriodosConta net;
        int ejecuta = 1;
        QString error;
        // The companion program took the task: nothing more to do here.
        const bool tomada = net.bExisteNet(ejecuta, error);
        // The main window tells it at once, before the window the command opens all the same.
        if (!error.isEmpty() && gAnfitrion) {
            // A list of its own, because `avisos` reaches the main window only when the whole
            // command has ended.
            clsAvisos aviso;
            aviso.pAnade(error, QStringLiteral("Atención"), Icono::Error);
            gAnfitrion->pAvisosDelComando(aviso);
        }
        return !tomada;
    }
    }
    return true;
}

bool fAbreEnShell(const QString& ruta) {
    // fromLocalFile escapes the path, so a space or a # in the folder name does not break the
    // address.
    return gAnfitrion && gAnfitrion->fAbreEnShell(QUrl::fromLocalFile(ruta));
}

// The desktop's calculator and editor unless the installation names its own.
QString fProgramaDe(const QString& clave) {
    const QString propio = fAjusteMenu(clave);
    // A program named in the settings is the only one tried: if it is not found the result is
    // empty, with no return to the list below.
    if (!propio.isEmpty()) return QStandardPaths::findExecutable(propio);
    // Any key other than "Calculadora" gets the list of editors.
    const QStringList candidatos =
        clave == QLatin1String("Calculadora")
            ? QStringList{QStringLiteral("gnome-calculator"), QStringLiteral("kcalc"),
                          QStringLiteral("galculator"), QStringLiteral("mate-calc"),
                          QStringLiteral("xcalc")}
            : QStringList{QStringLiteral("gnome-text-editor"), QStringLiteral("gedit"),
                          QStringLiteral("kwrite"), QStringLiteral("mousepad"),
                          QStringLiteral("pluma"), QStringLiteral("xed")};
    // The order of the list is the preference: the first program found on the search path is
    // taken.
    for (const auto& p : candidatos) {
        const QString r = QStandardPaths::findExecutable(p);
        if (!r.isEmpty()) return r;
    }
    return QString();
}

// The commands with their own behaviour.
void pComandoPropio(const clsDestinoComando& c, clsAvisos& avisos) {
    const QString region = fComunidad();
    switch (c.id) {
    case 1044: {
        // Only the configured download address is opened; no local program is started.
        const QString direccion = fAjusteMenu(QStringLiteral("DireccionDescarga"));
        if (direccion.isEmpty()) return;
        if (gAnfitrion) gAnfitrion->fAbreEnShell(QUrl(direccion));
        // Set before the host is asked to close, since the shut-down reads it to decide whether to
        // ask.
        gSalirParaActualizar = true;
        if (gAnfitrion) gAnfitrion->pDescargaPrincipal();
        return;
    }
    case 1045:
        fAbreEnShell(fCarpetaPrograma() + QStringLiteral("/Manual/manual.pdf"));
        return;
    case 1046: {
        if (!gAnfitrion) return;
        clsPeticionVentana p;
        p.id = c.id;
        p.ventana = QStringLiteral("frmAcercaDe");
        // A missing window is passed over in silence here, unlike in pAbreVentana, which throws
        // error 91.
        if (QObject* w = clsRegistroVentanas::fCrea(p)) gAnfitrion->pMuestraModal(w);
        return;
    }
    case 1047:
        if (gAnfitrion) gAnfitrion->pDescargaPrincipal();
        return;
    case 1114:
    case 1115: {
        const QString programa =
            fProgramaDe(c.id == 1114 ? QStringLiteral("Calculadora") : QStringLiteral("Editor"));
        if (!programa.isEmpty() && gAnfitrion) gAnfitrion->fEjecutaPrograma(programa);
        return;
    }
    case 1119:
        // The guard depends on the region, so it is called here and not left to the table alone.
        // For region "2" the && stops before the call and the window opens directly.
        if (region != QLatin1String("2") && !fPasaGuarda(GuardaComando::Net, avisos)) return;
        pAbreVentana(QStringLiteral("ARegConta"), QString(), c.id);
        return;
    case 1138:
        // Regions "0" and "1" share a window behind the Net guard, region "2" has its own without
        // it, and any other region opens nothing.
        if (region == QLatin1String("0") || region == QLatin1String("1")) {
            if (!fPasaGuarda(GuardaComando::Net, avisos)) return;
            pAbreVentana(QStringLiteral("ActCenso"), QString(), c.id);
        } else if (region == QLatin1String("2")) {
            pAbreVentana(QStringLiteral("frmLibroCyL"), QString(), c.id);
        }
        return;
    case 1154:
        if (region == QLatin1String("0") || region == QLatin1String("1"))
            pAbreVentana(QStringLiteral("AConLiCe"), QStringLiteral("Histórico Hojas de Censo."), c.id);
        else if (region == QLatin1String("2"))
            pAbreVentana(QStringLiteral("frmConLibCyL"), QString(), c.id);
        return;
    case 1195:
        pActualizaRazas(fPreguntasAnfitrion(), avisos);
        return;
    case 1196: {
        // The kind of database is looked at first: outside Access the region does not matter. With
        // Access, region "2" has its own import and the rest share one.
        const QString ventana = !gEsAccess()                     ? QStringLiteral("ImportarSQL")
                                : region == QLatin1String("2") ? QStringLiteral("ImportarCyL")
                                                               : QStringLiteral("Importar");
        pAbreVentana(ventana, QString(), c.id, false, false);
        return;
    }
    case 1236:
        pImprimeListadoComunidad(QStringLiteral("LHojaControlOficial"), avisos);
        return;
    case 1237:
        // Only an exact "N" leads to the companion form; an empty setting prints the listing.
        if (gConfiguracion().FormatoAnterior != QLatin1String("N"))
            pImprimeListadoComunidad(QStringLiteral("LHojaDiligencias"), avisos);
        else
            pAbreFormularioNet(QStringLiteral("Q5Pradomar"),
                               QStringLiteral("Q5Pradomar.InfDiligencias"), nullptr, avisos);
        return;
    case 1244:
        if (region == QLatin1String("2")) {
            const QString direccion = fAjusteMenu(QStringLiteral("DireccionComunidad"));
            if (!direccion.isEmpty() && gAnfitrion) gAnfitrion->fAbreEnShell(QUrl(direccion));
        }
        return;
    case 1278: {
        clsCrystal11 informe;
        informe.pNuevoInforme(avisos);
        return;
    }
    case 1279: {
        clsCrystal11 informe;
        // The failure text comes back in `error`, declared in the condition so that it lives just
        // for this test.
        if (QString error; !informe.pMuestraInforme(error)) avisos.pAnade(fAvisoListado(error));
        return;
    }
    default:
        // 1286, 1289, 1292, 1293: the guard alone; 1287, 1288, 1291, 1294: nothing.
        return;
    }
}

}  // namespace

void pInstalaAnfitrion(IAnfitrionComandos* anfitrion) {
    gAnfitrion = anfitrion;
    // Forgets the single instances without destroying them, as the table does not own the windows.
    // A new host then starts with none to bring forward.
    if (!anfitrion) fInstanciasUnicas().clear();
}

IAnfitrionComandos* fAnfitrion() { return gAnfitrion; }

namespace {
void pEjecutaComando(long id, clsAvisos& avisos) {
    const clsDestinoComando* c = fBuscaComando(id);
    if (!c) return;
    try {
        // Inside the try, so an error raised while a guard asks or checks is also told as a
        // notice.
        if (!fPasaGuarda(c->guarda, avisos)) return;
        switch (c->tipo) {
        case TipoComando::Generico:
            pAbreGenerico(*c);
            break;
        case TipoComando::Ventana:
            // The census card opens on no animal.
            pAbreVentana(c->ventana, c->titulo, c->id, c->unicaInstancia, true,
                         c->id == 1075 ? QStringLiteral(" WHERE CODIGO IS NULL") : QString());
            break;
        case TipoComando::Propio:
            pComandoPropio(*c, avisos);
            break;
        }
    } catch (const clsErrorComando& e) {
        avisos.pAnade(e.descripcion + QStringLiteral(" ") + QString::number(e.numero), QStringLiteral("Atención"),
                      Icono::Error);
    } catch (const std::exception& e) {
        // 440: an error raised inside the window being opened
        avisos.pAnade(QString::fromLocal8Bit(e.what()) + QStringLiteral(" 440"), QStringLiteral("Atención"),
                      Icono::Error);
    }
}
}  // namespace

void pEjecutaOpcion(long id) {
    clsAvisos avisos;
    pEjecutaComando(id, avisos);
    // the main window shows what the command had to tell, once it has ended
    if (gAnfitrion && !avisos.fVacio()) gAnfitrion->pAvisosDelComando(avisos);
}

// Only looks whether the pieces exist: it asks for no password and opens nothing, so it can be
// called while the bars are built.
bool fComandoDisponible(long id) {
    const clsDestinoComando* c = fBuscaComando(id);
    if (!c) return false;
    if (c->guarda == GuardaComando::ClaveAcceso && !gEnganches().fPideClaveAcceso) return false;
    if (c->guarda == GuardaComando::ClaveAccesoFija && !gEnganches().fPideClaveAccesoFija)
        return false;
    auto hay = [](const char* v) { return clsRegistroVentanas::fRegistrada(QString::fromLatin1(v)); };
    switch (c->tipo) {
    case TipoComando::Generico:
    case TipoComando::Ventana:
        return clsRegistroVentanas::fRegistrada(c->ventana);
    case TipoComando::Propio:
        break;
    }
    switch (id) {
    case 1044: return !fAjusteMenu(QStringLiteral("DireccionDescarga")).isEmpty();
    case 1046: return hay("frmAcercaDe");
    case 1114: return !fProgramaDe(QStringLiteral("Calculadora")).isEmpty();
    case 1115: return !fProgramaDe(QStringLiteral("Editor")).isEmpty();
    case 1119: return hay("ARegConta");
    // Either window is enough for the offer; the region picks between them when the command runs.
    case 1138: return hay("ActCenso") || hay("frmLibroCyL");
    case 1154: return hay("AConLiCe") || hay("frmConLibCyL");
    case 1196: return hay("Importar") || hay("ImportarCyL") || hay("ImportarSQL");
    // The region sheets are offered once their templates are there.
    case 1236: return !clsCrystal11::fRutaPlantilla(fFicheroListado(QStringLiteral("LHojaControlOficial"))).isEmpty();
    case 1237: return !clsCrystal11::fRutaPlantilla(fFicheroListado(QStringLiteral("LHojaDiligencias"))).isEmpty();
    case 1244: return !fAjusteMenu(QStringLiteral("DireccionComunidad")).isEmpty();
    case 1278:
    case 1279: return fPresentacionInformes() != nullptr;
    default: return true;
    }
}

QString fAjusteMenu(const QString& clave) {
    // Opened anew at each call, so a value changed by pPonAjusteMenu is seen without a restart. A
    // missing key reads as empty text, which callers take as not set.
    QSettings s(fRutaAjustesInstalacion(), QSettings::IniFormat);
    return s.value(QStringLiteral("Menu/") + clave).toString().trimmed();
}

void pPonAjusteMenu(const QString& clave, const QString& valor) {
    // The QSettings object writes the pending change to the file when it is destroyed at the end
    // of the function.
    QSettings s(fRutaAjustesInstalacion(), QSettings::IniFormat);
    s.setValue(QStringLiteral("Menu/") + clave, valor);
}

// ---- breeds ----

int fImportaRazas(clsConexionBD& con, const QByteArray& datos, clsAvisos& avisos) {
    int escritos = 0;
    qsizetype pos = 0;
    while (pos < datos.size()) {
        // A record is 46 bytes of data and its line end; a shorter line ends at its CR LF and
        // the next record starts after it, so one short line does not shift the rest.
        // A longer line keeps its first 46 bytes. The last record may lack its line end.
        const qsizetype fin = datos.indexOf("\r\n", pos);
        QByteArray registro;
        // With a line end at byte 20, the record is those 20 bytes and the next starts at 22; with
        // one at byte 60, the first 46 are kept and the next starts at 62.
        if (fin >= 0) {
            registro = datos.mid(pos, qMin<qsizetype>(fin - pos, 46));
            pos = fin + 2;
        } else {
            // With no line end left, the rest is cut every 46 bytes: 92 bytes make two records.
            // mid stops at the end of the data, so a short tail is accepted.
            registro = datos.mid(pos, 46);
            pos += 46;
        }
        if (registro.endsWith('\x1a')) registro.chop(1);  // end-of-file mark of old editors
        // The cut is made on bytes before decoding, and cp1252 has one byte per character, so the
        // columns stay in place. The padding turns fields missing from a short line into blanks.
        const QString linea = fDeCp1252(registro).leftJustified(46, QLatin1Char(' '));
        const QString codigo = linea.left(4).trimmed();
        // Blank lines, and a last line that held just the end-of-file mark, end here without a
        // notice.
        if (codigo.isEmpty()) continue;
        // Columns 0 to 3 hold the code, 4 to 29 the name and 30 to 45 the abbreviation. The name
        // is stored padded to 35 characters and only the first 12 of the abbreviation are kept.
        const QString nombre = linea.mid(4, 26).leftJustified(35, QLatin1Char(' '));
        const QString abreviatura = linea.mid(30, 16).left(12);
        bool ok;
        // A known code is updated rather than inserted, so the file can be imported again; if a
        // code comes twice, the later record wins.
        if (con.fExiste(QStringLiteral("Select Codigo from Razas where Codigo = ?"), {codigo}))
            ok = con.fEjecuta(
                QStringLiteral("Update Razas set Nombre = ?, Abreviatura = ? where Codigo = ?"),
                {nombre, abreviatura, codigo});
        else
            ok = con.fEjecuta(
                QStringLiteral("Insert into Razas (Codigo, Nombre, Abreviatura) values (?, ?, ?)"),
                {codigo, nombre, abreviatura});
        if (ok) {
            ++escritos;
        } else {
            // One failed record does not stop the import: the loop goes on and the breeds already
            // written stay.
            avisos.pAnade(QStringLiteral("Error al incluir la raza...: ") + codigo + kCR +
                              QStringLiteral("Nombre............: ") + nombre,
                          QStringLiteral("ERROR"), Icono::Error);
        }
    }
    return escritos;
}

void pActualizaRazas(IPreguntas& preguntas, clsAvisos& avisos) {
    // Any answer but Si leaves before the file or the table is touched.
    if (preguntas.fPregunta({QStringLiteral("Se procede a la actualización del fichero de Razas") + kCR +
                                 QStringLiteral("¿Está seguro de la actualización (S/N)?"),
                             QStringLiteral("ATENCIÓN"), Icono::Informacion}) != Boton::Si)
        return;
    const QString ruta = fRutaEnCarpeta(fCarpetaPrograma(), QStringLiteral("RAZAS.PRN"));
    QFile f(ruta);
    if (!QFileInfo::exists(ruta) || !f.open(QIODevice::ReadOnly)) {
        avisos.pAnade(QStringLiteral("No Existe el fichero de Razas 'RAZAS.PRN' en el directorio de Trabajo") + kCR +
                          QStringLiteral("Copie éste en dicho directorio y vuelva a intentarlo"),
                      QStringLiteral("ERROR"), Icono::Error);
        return;
    }
    const QByteArray datos = f.readAll();
    f.close();
    fImportaRazas(gConTablas(), datos, avisos);
    avisos.pAnade(QStringLiteral("Proceso concluido"), QStringLiteral("ATENCIÓN"), Icono::Informacion);
}

// ---- region listings and companion forms ----

void pImprimeListadoComunidad(const QString& listado, clsAvisos& avisos) {
    clsCrystal11 informe;
    informe.mListado = fFicheroListado(listado);
    if (QString error; !informe.fnCRView({QStringLiteral("Comunidad")}, {fDameComunidad()}, error)) {
        avisos.pAnade(fAvisoListado(error));
        // Takes one override cursor off after a failure; Qt does nothing if none is set.
        QGuiApplication::restoreOverrideCursor();
    }
}

void pAbreFormularioNet(const QString& /*ensamblado*/, const QString& /*tipo*/, QObject* /*objeto*/, clsAvisos& avisos) {
    // The companion program's bridge is an outside component that this installation does not
    // hold: creating it fails as it would on a machine without the companion program.
    avisos.pAnadeErrorBD(clsErrorBD::fCon(429, QStringLiteral("El programa complementario no está instalado")));
}
