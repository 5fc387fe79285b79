/*
 * Edits one declaration, keyed by the mNumProvi and mFechaBaja that the opener sets before calling
 * pCarga. pCarga fills the window with values gathered from the farm, the exit and its animals,
 * and the first activation lays the stored declaration over them. The line edits in Campo stand
 * for the columns; multi-line editors and SI/NO pairs work on hidden ones, and fGraba collects
 * them together with the lines of two grids. LPVerifCampo checks a field both when it is left and
 * when saving, told apart by its Tipo text. m_saltando is raised while code changes the tab, so
 * that the focus handling does not act on top of it.
 */
#include "registers/anexoxi/ui/frmAnexoXI.h"

#include <QApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTextBlock>
#include <QVBoxLayout>

#include "common/DBAccess.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "framework/ui/Formularios.h"
#include "platform/clsConexionBD.h"
#include "platform/clsTablaBD.h"
#include "framework/RutinasForm.h"
#include "registers/anexoxi/DeclaracionAnexoXI.h"
#include "registers/cadena/DocCadAlimentaria.h"
#include "registers/ui/MarcoDeclaracion.h"
#include "registers/ui/PaginasAnexo.h"
#include "registers/ui/clsParSiNo.h"
#include "registers/ui/clsRejillaLineas.h"
#include "platform/TextoFuente.h"
#include "reports/ui/SacaListado.h"

namespace {

QString fExplo() { return gConfiguracion().Explotacion.trimmed(); }
const QString kContextoCarga = QStringLiteral("AnexoXI (Form Load)");

void pError(const QString& m) { fMuestraMensaje(m, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar); }

using F = frmAnexoXI;

// The column of each field and its length (0: no limit).
struct clsDefCampo {
    const char* columna;
    int largo;
};
// Indexed by the field enumeration, so the rows must keep its order. The empty names belong to the
// entry fields of the treatment and substance lines, whose contents are saved as grid lines and
// not as columns of the declaration.
const clsDefCampo kCampos[F::cNumCampos] = {
    {"NomEmp", 50},           {"CifEmp", 20},         {"DomEmp", 50},      {"TlfExpl", 50},
    {"NomExpl", 50},          {"CEAExpl", 20},        {"DomExpl", 50},     {"TlfEmp", 50},
    {"RespExp", 50},          {"DNIRespExp", 20},     {"CargoRespExp", 50}, {"TlfRespExp", 50},
    {"DocuTrasl", 20},        {"NumDocu", 20},        {"FechExp", 10},     {"ObservDatosEnv", 250},
    {"Anomalias", 250},       {"", 20},               {"", 50},            {"", 50},
    {"", 50},                 {"", 0},                {"ObservAniEnv", 250}, {"CalifExpl", 20},
    {"TipoAlteraciones", 250}, {"Enfermedades", 250}, {"", 20},            {"", 50},
    {"PermanUlt30Expl", 1},   {"InfoPropeAnt", 1},    {"Revi48Ant", 1},    {"LimpiezaPrevia", 1},
    {"Alteraciones", 1},      {"EnfermInocuCarne", 1}, {"InvestResid", 1}, {"NumProvi", 18},
    {"FechBaj", 10},          {"Anio", 4},            {"IdExp", 3}};

// The widths (twips) of the entry fields of a treatment line and of a substance line; the
// grids' columns follow them.
const int kAnchosTratamiento[5] = {2580, 3130, 3120, 2310, 2520};
const int kAnchosSustancia[2] = {3000, 5060};

bool fEnBlanco(const QLineEdit* c) { return c->text().trimmed().isEmpty(); }

}  // namespace

// Returned by reference so that a caller can set the path. This window and the history list both
// hand it to fImprimeAnexoXI.
QString& frmAnexoXI::sRutaExporta() {
    static QString ruta;
    return ruta;
}

std::function<QDateTime()>& frmAnexoXI::sAhora() {
    static std::function<QDateTime()> ahora;
    return ahora;
}

// An empty sAhora means the system clock. The default dates, the date given to the animal rows and
// the moment given to the recent-treatments query all come from here, so a clock set in sAhora
// moves them together.
static QDateTime fAhora() {
    const auto& reloj = frmAnexoXI::sAhora();
    return reloj ? reloj() : QDateTime::currentDateTime();
}

QDate frmAnexoXI::fHoy() const { return fAhora().date(); }

frmAnexoXI::frmAnexoXI(QWidget* parent) : clsVentanaDeclaracion(S("frmAnexoXI"), parent) { pConstruye(); }

frmAnexoXI::~frmAnexoXI() = default;

// ---- building ----

clsParSiNo* frmAnexoXI::fPregunta(QVBoxLayout* v, const char* nombre, const QString& pregunta, int campo,
                                  QWidget* padre) {
    v->addWidget(fEtiquetaAnexo(pregunta, padre));
    clsParSiNo* par = fPar(campo, padre);
    par->setObjectName(QString::fromLatin1(nombre));
    v->addWidget(par);
    return par;
}

void frmAnexoXI::pRotuloCampo(QVBoxLayout* v, int campo, const QString& rotulo, QWidget* padre, QWidget* debajo) {
    // The label is kept by field so that pAbre can grey it along with its editor. A null debajo
    // means that the caller adds the editor itself, as the anomalies do.
    lblCampo.insert(campo, fEtiquetaAnexo(rotulo, padre));
    v->addWidget(lblCampo[campo]);
    if (debajo) v->addWidget(debajo);
}

void frmAnexoXI::pPieObservaciones(QVBoxLayout* v, int campo, QWidget* padre) {
    v->addWidget(fEtiquetaAnexo(S("OBSERVACIONES:"), padre));
    v->addWidget(fMultilinea(campo, padre));
    v->addStretch(1);
}

QPlainTextEdit* frmAnexoXI::fMultilinea(int campo, QWidget* padre) {
    auto* t = new QPlainTextEdit(padre);
    t->setObjectName(S("txtCampo%1").arg(campo));
    t->setTabChangesFocus(true);
    t->setFixedHeight(fPixeles(690));
    // The filter gives this editor the focus colours and the Enter, arrow and Tab steps that
    // eventFilter handles.
    t->installEventFilter(this);
    pColorCampo(t);
    // the field holds the text, at most its column's length
    connect(t, &QPlainTextEdit::textChanged, this, [this, t, campo] {
        // A paste that brings a field of 250 to 300 characters keeps the first 250 and puts the
        // cursor at the end. QPlainTextEdit has no length limit of its own, so it is applied here.
        const int largo = kCampos[campo].largo;
        QString texto = t->toPlainText();
        if (texto.size() > largo) {
            texto.truncate(largo);
            // Without the blocker, setPlainText would emit textChanged and enter this handler
            // again.
            const QSignalBlocker bloqueo(t);
            t->setPlainText(texto);
            t->moveCursor(QTextCursor::End);
        }
        Campo[campo]->setText(texto);
    });
    txtMultilinea.insert(campo, t);
    return t;
}

// Gives the widget the user sees. Focus and enabling have to go through it, because for a
// multi-line text Campo holds only the hidden line edit.
QWidget* frmAnexoXI::fEditor(int campo) const {
    if (QPlainTextEdit* t = txtMultilinea.value(campo, nullptr)) return t;
    return Campo.value(campo, nullptr);
}

void frmAnexoXI::pConstruye() {
    setWindowTitle(S("ANEXO XI"));
    // The fields are created before the pages, whose builders place them in their layouts and tie
    // editors and answer pairs to them.
    for (int i = 0; i < cNumCampos; ++i) {
        QLineEdit* c = fAnadeCampo(S(kCampos[i].columna));
        if (kCampos[i].largo > 0) c->setMaxLength(kCampos[i].largo);
    }
    // the hidden fields: the multi-line texts (their editors show them), the answers (the
    // pairs show them) and the key's year and farm
    for (int i : {int(cObservDatosEnv), int(cAnomalias), int(cObservAniEnv), int(cAnio), int(cIdExp)}) Campo[i]->hide();
    for (int i = cPermanUlt30Expl; i <= cInvestResid; ++i) Campo[i]->hide();
    // The key is shown but cannot be typed over or reached with Tab: saving and deleting use
    // mNumProvi and mFechaBaja, which an edit here would not change.
    for (int i : {cNumProvi, cFechBaj}) {
        Campo[i]->setReadOnly(true);
        Campo[i]->setFocusPolicy(Qt::NoFocus);
    }

    auto* raiz = new QVBoxLayout(this);
    QHBoxLayout* cabecera = fCabeceraDeclaracion(this, S("Anexo XI Perteneciente al Numero Provisional: "),
                                                 Campo[cNumProvi], Campo[cFechBaj]);
    lblAnimales = new QLabel(S("Nº de animales..: "), this);
    lblAnimales->setObjectName(S("lblAnimales"));
    cabecera->addWidget(lblAnimales);
    cabecera->addStretch(1);
    raiz->addLayout(cabecera);
    raiz->addWidget(fPistaDeclaracion(this));
    auto* titulo = fEtiquetaAnexo(
        S("Datos relativos a los animales de la especie bovina, ovina o caprina destinados al matadero"), this, true);
    titulo->setAlignment(Qt::AlignCenter);
    raiz->addWidget(titulo);
    raiz->addWidget(fEtiquetaAnexo(S("1. La documentacion que acompaña el traslado  de los animales al matadero "
                                     "comprendera, al menos, la informacion que figura en el formato normalizado "
                                     "recogido en el punto 2 de este documento."),
                                   this));
    raiz->addWidget(fEtiquetaAnexo(S("2. Modelo de declaracion normalizada."), this));

    // The numbers beside the button captions are the ones LPBoton switches on: 2 saves, 3 deletes,
    // 6 prints, and 0 and 7 go to the standard handling.
    SSTab = fPestanasDeclaracion(
        this, raiz,
        {S("SSTab"),
         {{S("Datos Administrativo / Envio"), [this](QWidget* p) { pConstruyeDatos(p); }},
          {S("INFORMACION ANIMALES ENVIADOS"), [this](QWidget* p) { pConstruyeEnviados(p); }},
          {S("INFORMACION EXPLOTACION PROCEDENCIA"), [this](QWidget* p) { pConstruyeProcedencia(p); }}},
         {{0, S("Cancelar")}, {2, S("Aceptar")}, {3, S("    Borrar Anexo")}, {6, S("Imprimir")}, {7, S("Ayuda")}},
         &m_saltando,
         [this](int p) { pFocoPestana(p); }});
    // Needs the editors and pairs of all three pages, so it comes after the tabs are built.
    pOrdenFoco();
    connect(cmdBorrarEnviados, &QPushButton::clicked, this, [this] {
        elGridEnviados->fBorraLineaActual(S("¿Desea eliminar la fila seleccionada?"), S("ELIMINAR LINEA"));
    });
    connect(cmdBorrarResiduos, &QPushButton::clicked, this, [this] {
        elGridResiduos->fBorraLineaActual(S("¿Desea eliminar la fila seleccionada?"), S("ELIMINAR LINEA"));
    });
    // the answers whose SI opens a field of their own
    m_abreCampo = {{optRevision, cAnomalias}, {optAlteracion, cTipoAlteraciones}, {optEnfermedades, cEnfermedades}};
    // the treatment's other fields open once its animal is known
    for (int i = cMedicamento; i <= cFechaSupresion; ++i) Campo[i]->setEnabled(false);
    // Opened in the course of checking the substance, and closed again by fAnadeSustancia once the
    // line is in the grid.
    Campo[cResultado]->setEnabled(false);
}

void frmAnexoXI::pConstruyeDatos(QWidget* p) {
    QVBoxLayout* v = fColumnaAnexo(p, S("A. DATOS ADMINISTRATIVOS"));
    auto* a = new QGridLayout;
    // One row of the form: a caption and its field in columns 0 and 1, a second caption and field
    // in columns 2 and 3.
    auto fila = [&](int f, const char* c1, int campo1, const char* c2, int campo2) {
        a->addWidget(fEtiquetaAnexo(S(c1), p), f, 0);
        a->addWidget(Campo[campo1], f, 1);
        a->addWidget(fEtiquetaAnexo(S(c2), p), f, 2);
        a->addWidget(Campo[campo2], f, 3);
    };
    fila(0, "1. NOMBRE DE LA EMPRESA", cNomEmp, "CIF", cCifEmp);
    fila(1, "DOMICILIO", cDomEmp, "TFNO / FAX / MAIL", cTlfEmp);
    fila(2, "2. NOMBRE DE LA EXPLOTACION", cNomExpl, "CEA", cCEAExpl);
    fila(3, "DOMICILIO", cDomExpl, "TFNO / FAX / MAIL", cTlfExpl);
    fila(4, "3. RESPONSABLE DE LA EXPEDICION", cRespExp, "DNI", cDNIRespExp);
    fila(5, "CARGO", cCargoRespExp, "TFNO / FAX / MAIL", cTlfRespExp);
    fila(6, "4. DOCUMENTO DE TRASLADO", cDocuTrasl, "NUMERO DOCUMENTO", cNumDocu);
    a->addWidget(fEtiquetaAnexo(S("FECHA EXPEDICION"), p), 7, 2);
    a->addWidget(Campo[cFechExp], 7, 3);
    a->setColumnStretch(1, 3);
    a->setColumnStretch(3, 2);
    v->addLayout(a);
    v->addWidget(fEtiquetaAnexo(S("5. DECLARACION:"), p, true));
    optExplotacion = fPregunta(v, "optExplotacion",
        S("Los animales objeto de movimiento para sacrificio han permanecido en los ultimos 30 "
          "dias en la explotacion que se detalla en este documento"),
        cPermanUlt30Expl, p);
    // Built by hand and not with fPregunta, because pRegla has to grey this label together with
    // its pair.
    lblInformacion =
        fEtiquetaAnexo(S("Si responde no ¿Aporta informacion facilitada por el propetario anterior?"), p);
    v->addWidget(lblInformacion);
    optInformacion = fPar(cInfoPropeAnt, p);
    optInformacion->setObjectName(S("optInformacion"));
    v->addWidget(optInformacion);

    v->addWidget(fEtiquetaAnexo(S("B. DATOS DE ENVIO"), p, true));
    // The six columns are in the order in which fFilaAnimalAnexoXI delivers its cells, since
    // pCargaDatosAnexoXI puts those rows in unchanged.
    elGrid = fRejillaDeclaracion(p, S("elGrid"),
                                 {S("ESPECIE"), S("Nº ANIMALES (en letra)"), S("EDADES APROXIMADAS (grupo de edad)"),
                                  S("ANIMALES CON IDENTIFICACION INDIVIDUAL (SI / NO)"),
                                  S("ANIMALES CON IDENTIFICACION DE LOTES O COLECTIVA (SI / NO)"),
                                  S("RELACION DE CROTALES    (INDIVIDUALES O NO) O TATUAJES")},
                                 {1590, 2810, 1350, 1730, 2240, 3140}, 1800);
    v->addWidget(elGrid);
    pPieObservaciones(v, cObservDatosEnv, p);
}

void frmAnexoXI::pConstruyeEnviados(QWidget* p) {
    QVBoxLayout* v = fColumnaAnexo(p, S("C. INFORMACION SOBRE LOS ANIMALES ENVIADOS"));
    optRevision = fPregunta(v, "optRevision",
        S("1. Han sido objeto de una revision general en las 48 horas anteriores al traslado "
          "de la documentacion."),
        cRevi48Ant, p);
    pRotuloCampo(v, cAnomalias, S("2. En caso de haberse detectado anomalias, especificar cuales:"), p);
    v->addWidget(fMultilinea(cAnomalias, p));
    optLimpieza = fPregunta(v, "optLimpieza",
        S("3. Han sido objeto de una limpieza previa a la carga para favorecer su faenado"),
        cLimpiezaPrevia, p);
    v->addWidget(fEtiquetaAnexo(S("4. Detalle de los animales con tratamientos en los ultimos 30 dias ( anotar "
                                  "NINGUNO en su caso )"),
                                p));
    auto* lineas = new QGridLayout;
    const char* captions[5] = {"Animal", "Nombre Comercial", "Sustancia o Principio Activo",
                               "Fecha Ultima Administracion", "Periodo de supresion"};
    // cAnimal + c counts on the five entry fields being consecutive in the enumeration: c = 0 is
    // the animal and c = 4 is cFechaSupresion. The checks and fAnadeTratamiento loop over the same
    // range, so no other field may be put between them.
    for (int c = 0; c < 5; ++c) {
        lineas->addWidget(fEtiquetaAnexo(S(captions[c]), p), 0, c);
        lineas->addWidget(Campo[cAnimal + c], 1, c);
        Campo[cAnimal + c]->setFixedWidth(fPixeles(kAnchosTratamiento[c]));
    }
    // the columns follow the entry fields
    elGridEnviados = fRejillaDeclaracion(p, S("elGridEnviados"),
                                         {S("Animal"), S("Nombre Comercial"), S("Sustancia o Principio Activo"),
                                          S("Fecha Ultima Administracion"), S("Periodo de supresion")},
                                         {kAnchosTratamiento[0], kAnchosTratamiento[1] + 80, kAnchosTratamiento[2] + 60,
                                          kAnchosTratamiento[3] + 40, kAnchosTratamiento[4]},
                                         1800);
    lineas->addWidget(elGridEnviados, 2, 0, 1, 5);
    cmdBorrarEnviados = fBotonBorrarLinea(p, S("cmdBorrarEnviados"));
    lineas->addWidget(cmdBorrarEnviados, 2, 5, Qt::AlignTop);
    // An empty stretching column takes the spare width, which keeps the fixed entry fields lined
    // up with the grid's columns below.
    lineas->setColumnStretch(6, 1);
    v->addLayout(lineas);
    pPieObservaciones(v, cObservAniEnv, p);
}

void frmAnexoXI::pConstruyeProcedencia(QWidget* p) {
    QVBoxLayout* v = fColumnaAnexo(p, S("D. INFORMACION SOBRE LA EXPLOTACION DE PROCEDENCIA"));
    auto* uno = new QHBoxLayout;
    uno->addWidget(fEtiquetaAnexo(S("1. Calificacion sanitaria de la explotacion"), p));
    uno->addWidget(Campo[cCalifExpl], 1);
    v->addLayout(uno);
    optAlteracion = fPregunta(v, "optAlteracion",
        S("2. Alguna alteracion relevante del estado sanitario  de los demas animales en las "
          "ultimas 48 horas"),
        cAlteraciones, p);
    pRotuloCampo(v, cTipoAlteraciones, S("3. En caso de respuesta positiva especificar cuales"), p, Campo[cTipoAlteraciones]);
    optEnfermedades = fPregunta(v, "optEnfermedades",
        S("4. En los ultimos 12 meses anteriores al traslado se han diagnosticado "
          "enfermedades que pueden afectar a la inocuidad de la carne"),
        cEnfermInocuCarne, p);
    pRotuloCampo(v, cEnfermedades, S("5. Si la respuesta es positiva especificar que enfermedades"), p, Campo[cEnfermedades]);
    optResiduos = fPregunta(v, "optResiduos",
        S("6. En los ultimos meses se han tomado muestras en animales para investigar residuos"),
        cInvestResid, p);
    // The list is used by position: 0 is the question's text, 1 and 2 are the captions of the two
    // columns. pRegla greys all three together.
    lblResiduos << fEtiquetaAnexo(S("7. Si se han tomado muestras y se han obtenido resultados positivos indicar "
                                    "sustancia/s analizada/s y resultados:"),
                                  p);
    v->addWidget(lblResiduos.last());
    auto* residuos = new QGridLayout;
    lblResiduos << fEtiquetaAnexo(S("Sustancias"), p) << fEtiquetaAnexo(S("Resultados"), p);
    residuos->addWidget(lblResiduos[1], 0, 0);
    residuos->addWidget(lblResiduos[2], 0, 1);
    residuos->addWidget(Campo[cSustancia], 1, 0);
    residuos->addWidget(Campo[cResultado], 1, 1);
    Campo[cSustancia]->setFixedWidth(fPixeles(kAnchosSustancia[0]));
    Campo[cResultado]->setFixedWidth(fPixeles(kAnchosSustancia[1]));
    elGridResiduos = fRejillaDeclaracion(p, S("elGridResiduos"), {S("Sustancias"), S("Resultados")},
                                         {kAnchosSustancia[0], kAnchosSustancia[1] - 60}, 1500);
    residuos->addWidget(elGridResiduos, 2, 0, 1, 2);
    cmdBorrarResiduos = fBotonBorrarLinea(p, S("cmdBorrarResiduos"));
    residuos->addWidget(cmdBorrarResiduos, 2, 2, Qt::AlignTop);
    residuos->setColumnStretch(3, 1);
    v->addLayout(residuos);
    // the last field of the walk: reaching it asks to save
    pCierraCampos();
    v->addWidget(ElUltimo);
    v->addWidget(fEtiquetaAnexo(S("Notas:"), p, true));
    for (const char* nota :
         {"- Excepto en los campos de observaciones, todos los campos que son de obligado cumplimiento (no dejar en "
          "blanco, poner NO PROCEDE en su caso)",
          "- Esta declaracion no sustituye a los documentos de traslado e identificacion obligados para su traslado",
          "- La informacion podra facilitarse al matadero:",
          "   a) Acompañando a los animales.",
          "   b) Antes de la llegada de los animales, por fax, correo electronico u otro medio que permita su registro.",
          "   c) En el caso de envios regulares, mediante una declaracion unica que se actualice cuando cambien los "
          "datos."})
        v->addWidget(fEtiquetaAnexo(S(nota), p));
    v->addLayout(fFirmasDeclaracion(
        p, {S("Conformidad del titular de la explotacion de procedencia y fecha prevista de salida de los animales"),
            S("Conformidad del titular del matadero de destino y fecha de recepcion de los animales")}));
    v->addStretch(1);
}

void frmAnexoXI::pOrdenFoco() {
    // the walk of the keys in the order of the fields, 3 and 7 changed places; the answers
    // where their questions stand
    QList<QWidget*> orden;
    auto par = [&](clsParSiNo* p) { orden << p->optSi << p->optNo; };
    // Goes through fEditor so that the walk visits the visible multi-line editors and not the
    // hidden line edits behind them.
    auto campos = [&](std::initializer_list<int> l) {
        for (int i : l) orden << fEditor(i);
    };
    campos({cNomEmp, cCifEmp, cDomEmp, cTlfEmp, cNomExpl, cCEAExpl, cDomExpl, cTlfExpl, cRespExp, cDNIRespExp,
            cCargoRespExp, cTlfRespExp, cDocuTrasl, cNumDocu, cFechExp});
    par(optExplotacion);
    par(optInformacion);
    campos({cObservDatosEnv});
    par(optRevision);
    campos({cAnomalias});
    par(optLimpieza);
    campos({cAnimal, cMedicamento, cSustPrincipal, cFechaUltAdm, cFechaSupresion, cObservAniEnv, cCalifExpl});
    par(optAlteracion);
    campos({cTipoAlteraciones});
    par(optEnfermedades);
    campos({cEnfermedades});
    par(optResiduos);
    campos({cSustancia, cResultado});
    orden << ElUltimo;
    // The chain is made of neighbouring pairs, A to B and then B to C. Qt moves the second widget
    // behind the first at each call, so the pairs have to be set from the front.
    for (int i = 0; i + 1 < orden.size(); ++i) setTabOrder(orden[i], orden[i + 1]);
}

// ---- opening ----

void frmAnexoXI::pErrorCarga(const clsErrorAnexo& error) {
    // A lost connection would make query after query fail during the load. The first failure is
    // shown and the later ones are silent until pCarga lowers the flag.
    if (m_errorCarga) return;
    m_errorCarga = true;
    pMensajeErrorBD(error.numero, kContextoCarga, error.descripcion);
}

void frmAnexoXI::pCarga() {
    mNumProvi = mNumProvi.trimmed();
    mFechaBaja = mFechaBaja.trimmed();
    m_errorCarga = false;
    // The date is needed as text for the queries and as a QDate for the criterion and for opening
    // the table.
    const QDate baja = fFechaDeTexto(mFechaBaja);
    mCriteAux = fCriterioAnexoXI(mNumProvi, baja);
    clsErrorAnexo error;
    // the treatment lines of animals no longer on the exit go before anything is shown
    if (!fQuitaTratamientosAjenosAnexoXI(mNumProvi, mFechaBaja, error)) pErrorCarga(error);
    // The table pointer may be null after a failure, hence the -1 and the empty description. The
    // load carries on, and fGuardada then treats the declaration as not stored.
    if (!fAbreDeclaracionAnexoXI(m_tabla, mNumProvi, baja, fExplo()))
        pErrorCarga({m_tabla ? m_tabla->fUltimoError() : -1, m_tabla ? m_tabla->fUltimaDescripcion() : QString()});
    NomListado = S("LHistAnexoXI");
    elGrid->pVacia();
    elGridEnviados->pVacia();
    elGridResiduos->pVacia();
    // Fills in only the gathered values; a stored declaration replaces them later, in
    // pPrimeraActivacion.
    pCargaDatosAnexoXI();
    SSTab->setCurrentIndex(0);
    fMarco()->resize(fPixeles(15200), fPixeles(9960));
    pCentraForm(this);
    fMarco()->move(fMarco()->x(), 0);
    Campo[cNumProvi]->setText(mNumProvi);
    Campo[cFechBaj]->setText(mFechaBaja);
    // Counts the lines of elGrid, so it has to wait until that grid is filled.
    pPonAnimales();
    // always a new entry: the save writes the header again
    Tag = fConBit(0, EstadoTag::Alta);
    // Arms pPrimeraActivacion, which does its work once for each load.
    PrimeraVez = true;
}

void frmAnexoXI::pPonAnimales() { lblAnimales->setText(S("Nº de animales..: ") + QString::number(elGrid->fNumLineas())); }

// Gathers what a declaration can take from other data. The queries are independent: one that fails
// is reported through pErrorCarga and the rest still run, so the window opens with whatever could
// be read.
void frmAnexoXI::pCargaDatosAnexoXI() {
    clsErrorAnexo error;
    mAnio = fAnioAnexoXI(mFechaBaja);
    Campo[cAnio]->setText(mAnio);
    Campo[cIdExp]->setText(fExplo());
    // the answers a new declaration starts with
    optExplotacion->pPonValor(S("S"));
    optInformacion->pLimpia();
    optRevision->pPonValor(S("S"));
    optLimpieza->pPonValor(S("S"));
    optAlteracion->pPonValor(S("N"));
    optEnfermedades->pPonValor(S("N"));
    optResiduos->pPonValor(S("S"));
    // Setting a pair does not by itself open or close the controls that depend on it, so the rule
    // is applied to each. The false keeps the focus where it is, since no user clicked.
    for (clsParSiNo* par : {optRevision, optAlteracion, optEnfermedades, optResiduos}) pRegla(par, false);
    // the firm is the farm itself
    clsEmpresaAnexoXI empresa;
    bool hay = false;
    if (!fEmpresaAnexoXI(empresa, hay, error)) pErrorCarga(error);
    else if (hay) {
        for (int i : {cNomEmp, cNomExpl}) Campo[i]->setText(empresa.nombre);
        Campo[cCifEmp]->setText(empresa.cif);
        Campo[cCEAExpl]->setText(empresa.cea);
        for (int i : {cDomEmp, cDomExpl}) Campo[i]->setText(empresa.domicilio);
        for (int i : {cTlfEmp, cTlfExpl}) Campo[i]->setText(empresa.telefonos);
    }
    QHash<QString, QString> responsable;
    if (!fResponsableAnexoXI(responsable, error)) pErrorCarga(error);
    // The values come keyed by column name. Only the columns present are written, so a missing one
    // leaves its field as it was.
    for (int i : {cRespExp, cDNIRespExp, cCargoRespExp, cTlfRespExp, cDocuTrasl})
        if (responsable.contains(fDataField(i))) Campo[i]->setText(responsable.value(fDataField(i)));
    QString expedicion;
    if (!fFechaExpedicionAnexoXI(mNumProvi, mFechaBaja, expedicion, error)) pErrorCarga(error);
    else if (!expedicion.isEmpty()) Campo[cFechExp]->setText(expedicion);
    // the 30-day stay, as the user's answer; SI when it cannot be read
    bool permanecieron = true;
    if (!fPermanenciaSalida(mNumProvi, mFechaBaja, permanecieron, error)) {
        pErrorCarga(error);
        // Set again because the call may have changed it before failing.
        permanecieron = true;
    }
    optExplotacion->pPonValor(permanecieron ? S("S") : S("N"));
    // A computed NO opens the question about the previous owner with SI proposed; a SI empties and
    // closes it.
    pRegla(optExplotacion, false);
    QVector<clsAnimalAnexoXI> animales;
    if (!fAnimalesAnexoXI(mNumProvi, mFechaBaja, animales, error)) pErrorCarga(error);
    QVector<QStringList> filas;
    filas.reserve(animales.size());
    // Read once, so that the rows are all worked out for the same day even if midnight passes in
    // between.
    const QDate hoy = fHoy();
    for (const clsAnimalAnexoXI& a : animales) filas << fFilaAnimalAnexoXI(a, hoy);
    elGrid->pPonLineas(filas);
    QVector<QStringList> tratamientos;
    if (!fTratamientosRecientesAnexoXI(mNumProvi, mFechaBaja, fAhora(), tratamientos, error)) pErrorCarga(error);
    elGridEnviados->pPonLineas(tratamientos);
}

// The stored values go in at the first activation, after pCarga has put the gathered ones, so the
// stored ones win. Later activations return at once and leave what the user has typed.
void frmAnexoXI::pPrimeraActivacion() {
    if (!PrimeraVez) return;
    PrimeraVez = false;
    if (fGuardada()) LPCargaDatos();
    m_saltando = true;
    SSTab->setCurrentIndex(0);
    m_saltando = false;
    // The fields before this one in the walk have no check of their own; this is the first that
    // may not be left blank.
    Campo[cRespExp]->setFocus(Qt::OtherFocusReason);
}

// A null table, one with no rows and one past its end all count as not stored. Loading and
// printing both depend on this.
bool frmAnexoXI::fGuardada() const { return m_tabla && m_tabla->fHayRegistros() && !m_tabla->fEsFin(); }

void frmAnexoXI::LPCargaDatos() {
    if (!fGuardada()) return;
    pCargaCampos(this, m_tabla.get(), cIdExp);
    // the multi-line texts as stored, line breaks included
    for (auto it = txtMultilinea.cbegin(); it != txtMultilinea.cend(); ++it) {
        // The text is read again from the table and put in the editor, whose textChanged passes it
        // on to the hidden field.
        const QVariant v = m_tabla->fDameCampo(fDataField(it.key())).mValorCampo();
        it.value()->setPlainText(v.isNull() ? QString() : v.toString());
    }
    // the answers as stored, with the effects of the user's clicks
    QHash<clsParSiNo*, QString> guardados;
    const QList<clsParSiNo*> pares = {optExplotacion, optInformacion, optRevision, optLimpieza,
                                      optAlteracion,  optEnfermedades, optResiduos};
    // Copied out first, because the next steps clear the pairs, and the rule for optExplotacion
    // can set optInformacion before its own turn comes.
    for (clsParSiNo* par : pares) guardados.insert(par, par->fCampo()->text().trimmed());
    pLimpiaOpciones();
    for (clsParSiNo* par : pares) {
        const QString v = guardados.value(par);
        // Comes after optExplotacion in the list on purpose. With N stored for the stay and N for
        // the information, the rule for the stay first proposes SI and the stored N then replaces
        // it. An empty stored value leaves what the rule gave.
        if (par == optInformacion) {
            if (!v.isEmpty()) optInformacion->pPonValorSiNo(v);
            continue;
        }
        par->pPonValorSiNo(v);
        pRegla(par, false);
    }
    CargaHistoricos();
}

void frmAnexoXI::CargaHistoricos() {
    QVector<QStringList> tratamientos, sustancias;
    clsErrorAnexo error;
    // On failure the grids keep the lines they had, the gathered treatments among them.
    if (!fLeeLineasAnexoXI(mNumProvi, mFechaBaja, tratamientos, sustancias, error)) {
        pErrorCarga(error);
        return;
    }
    // Starts from the treatments already gathered and adds the stored ones missing there: gathered
    // A and B with stored B and C give A, B, C.
    QVector<QStringList> lineas = elGridEnviados->fLineas();
    // a treatment gathered again is shown once
    for (const QStringList& l : tratamientos)
        if (!elGridEnviados->fExisteLinea(l)) lineas << l;
    elGridEnviados->pPonLineas(lineas);
    elGridResiduos->pPonLineas(elGridResiduos->fLineas() + sustancias);
}

void frmAnexoXI::pLimpiaOpciones() {
    for (clsParSiNo* par :
         {optExplotacion, optInformacion, optRevision, optLimpieza, optAlteracion, optEnfermedades, optResiduos})
        par->pLimpia();
}

// ---- answers ----

void frmAnexoXI::pAbre(int campo, bool abrir, bool foco) {
    // Disabling covers the editor and its label but does not erase the text, so it is still there
    // if the answer goes back to SI.
    QWidget* w = fEditor(campo);
    w->setEnabled(abrir);
    if (QLabel* l = lblCampo.value(campo, nullptr)) l->setEnabled(abrir);
    // The focus is moved only when the field is on the page being shown; a widget on another tab
    // is not visible and cannot take it.
    if (abrir && foco && w->isVisible()) w->setFocus(Qt::OtherFocusReason);
}

// Applies what an answer implies for other controls. It is used with values set by code as well,
// where foco is false so that loading does not drag the focus about. A pair with no dependants,
// such as optLimpieza, matches no branch and changes nothing.
void frmAnexoXI::pRegla(clsParSiNo* par, bool foco) {
    const bool si = par->fEsSi();
    if (par == optExplotacion) {
        if (si) {
            optInformacion->pLimpia();
        } else if (par->fEsNo() && !optInformacion->fEsNo()) {
            // SI is only a proposal: a NO already given is kept, while an empty pair receives SI.
            optInformacion->pPonValor(S("S"));
        }
        const bool pregunta = par->fEsNo();
        optInformacion->setEnabled(pregunta);
        lblInformacion->setEnabled(pregunta);
    } else if (const int campo = m_abreCampo.value(par, -1); campo >= 0) {
        // m_abreCampo pairs the question with its field; a SI opens it, while a NO or no answer
        // closes it.
        pAbre(campo, si, foco);
    } else if (par == optResiduos) {
        for (QLabel* l : lblResiduos) l->setEnabled(si);
        elGridResiduos->setEnabled(si);
        cmdBorrarResiduos->setEnabled(si);
    }
}

// ---- checks ----

bool frmAnexoXI::fAyudaCampo(int Index) {
    // Only the animal and the medicine have a lookup. The animal's is narrowed to this provisional
    // number and farm, in line with the check in LPVerifCampo that refuses animals outside the
    // exit.
    if (Index == cAnimal) {
        SQLAyuda = fAyudaAnimalesAnexoXI(mNumProvi, fExplo());
        TablaAyuda = S("ClineGan");
        TipoHelp = 3;
        return true;
    }
    if (Index == cMedicamento) {
        SQLAyuda = fAyudaMedicamentosAnexoXI();
        TablaAyuda = S("Medicamentos");
        TipoHelp = 2;
        return true;
    }
    return false;
}

// Checks one field. "LostFocus" also moves the focus on, "Carga" skips the obligatory-field
// checks, and other texts, such as the "Actua" of fGraba, check without moving. Ack is only ever
// set to false here, so the caller must hand it in as true.
void frmAnexoXI::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    QLineEdit* c = Campo.value(Index, nullptr);
    if (!c) return;
    const bool saliendo = Tipo == QLatin1String("LostFocus");
    const bool carga = Tipo == QLatin1String("Carga");
    auto falla = [&](const QString& m) {
        Ack = false;
        pError(m);
    };
    auto fallaBD = [&](const clsErrorAnexo& error) {
        Ack = false;
        pMensajeErrorBD(error.numero, S("AnexoXI"), error.descripcion);
    };
    auto fecha = [&](const QString& mensaje) {
        if (fFechaCampo(Index, mensaje)) return true;
        Ack = false;
        return false;
    };
    switch (Index) {
    case cRespExp:
        if (!carga && fEnBlanco(c)) falla(S("Responsable de la expedición es obligatorio"));
        break;
    case cDNIRespExp:
        if (!carga && fEnBlanco(c)) falla(S("DNI/CIF del Responsable de la expedición es obligatorio"));
        break;
    case cCargoRespExp:
        if (!carga && fEnBlanco(c)) falla(S("Cargo del Responsable de la expedición es obligatorio"));
        break;
    case cFechExp:
        fecha(S("Formato de fecha inválido"));
        break;
    case cObservDatosEnv:
        // Turning the page belongs to leaving the field; in the pass made when saving it would
        // switch tabs with nobody moving.
        if (saliendo) pSaltaPagina(Index);
        break;
    case cObservAniEnv:
        if (saliendo) pSaltaPagina(Index);
        break;
    case cAnimal: {
        // A blank animal means that there is no treatment line: the four fields that depend on it
        // are emptied and closed, and the check passes.
        if (fEnBlanco(c)) {
            for (int i = cMedicamento; i <= cFechaSupresion; ++i) {
                Campo[i]->clear();
                Campo[i]->setEnabled(false);
            }
            break;
        }
        bool esta = false;
        clsErrorAnexo error;
        if (!fAnimalEnSalidaAnexoXI(mNumProvi, c->text(), esta, error)) {
            fallaBD(error);
            break;
        }
        if (!esta) {
            falla(S("Este código NO existe o no corresponde con este Nº provisional"));
            break;
        }
        // A check of a valid animal starts its line afresh and wipes the medicine, substance and
        // dates typed before. The pass made when saving does so too, which is why fGraba adds a
        // complete line before it runs the checks.
        for (int i = cMedicamento; i <= cFechaSupresion; ++i) {
            Campo[i]->setEnabled(true);
            Campo[i]->clear();
        }
        if (saliendo) Campo[cMedicamento]->setFocus(Qt::OtherFocusReason);
        break;
    }
    case cMedicamento: {
        // A blank medicine is accepted here; the line simply does not count as complete until it
        // has one.
        if (fEnBlanco(c)) break;
        QString naturaleza;
        bool hay = false;
        clsErrorAnexo error;
        if (!fNaturalezaMedicamentoAnexoXI(c->text(), naturaleza, hay, error)) {
            fallaBD(error);
            break;
        }
        if (!hay) {
            falla(S("Este código NO existe"));
            break;
        }
        // The substance comes from the medicine, so the focus skips that field and goes to the
        // date of administration.
        Campo[cSustPrincipal]->setText(naturaleza);
        if (saliendo) Campo[cFechaUltAdm]->setFocus(Qt::OtherFocusReason);
        break;
    }
    case cFechaUltAdm:
        fecha(S("Formato fecha no valido"));
        break;
    case cFechaSupresion:
        // The date has to be valid before the line is tried, since fAnadeTratamiento takes the
        // field's text as it stands. Leaving this last field is what moves the line into the grid.
        if (fecha(S("Formato fecha no valido")) && !fAnadeTratamiento(saliendo)) Ack = false;
        break;
    case cTipoAlteraciones:
        // The text is demanded only while the answer is SI; with NO the field is closed and may be
        // blank.
        if (optAlteracion->fEsSi() && fEnBlanco(c))
            falla(S("Debe especificar alguna alteración relevante") + S("\r") + S("O desmarcar esta opción"));
        break;
    case cEnfermedades:
        if (optEnfermedades->fEsSi() && fEnBlanco(c))
            falla(S("Debe especificar alguna enfermedad") + S("\r") + S("O desmarcar esta opción"));
        break;
    case cSustancia:
        pVerifSustancia(c, Campo[cResultado], saliendo);
        break;
    case cResultado:
        // An incomplete pair is no failure; the check fails only when the grid refuses the line.
        if (!fAnadeSustancia(saliendo)) Ack = false;
        break;
    default:
        break;
    }
}

bool frmAnexoXI::fFechaCampo(int Index, const QString& mensaje) {
    QLineEdit* c = Campo[Index];
    QString texto = c->text().trimmed();
    // A blank date is taken as today's and not as an error: leaving it empty on 5 March 2024
    // writes 05/03/2024.
    if (texto.isEmpty()) texto = fHoy().toString(S("dd/MM/yyyy"));
    bool correcto = false;
    pValidaFecha(texto, correcto);
    // The text has to pass the validation and also convert to a real date. The field is rewritten
    // only after both, so a rejected entry stays for the user to correct.
    if (!correcto || texto.isEmpty() || !fFechaDeTexto(texto).isValid()) {
        pError(mensaje);
        return false;
    }
    c->setText(texto);
    return true;
}

// True means that nothing stands in the way, which includes an incomplete line that is left in its
// fields. False comes only from the grid refusing the line, and then the entry is kept.
bool frmAnexoXI::fAnadeTratamiento(bool saliendo) {
    QStringList linea;
    for (int i = cAnimal; i <= cFechaSupresion; ++i) {
        if (fEnBlanco(Campo[i])) return true;
        linea << Campo[i]->text();
    }
    if (!elGridEnviados->fAnadeLinea(linea)) return false;
    // All five are emptied for the next line, and the four after the animal are closed again until
    // a new animal has been checked.
    for (int i = cAnimal; i <= cFechaSupresion; ++i) Campo[i]->clear();
    for (int i = cMedicamento; i <= cFechaSupresion; ++i) Campo[i]->setEnabled(false);
    if (saliendo) Campo[cAnimal]->setFocus(Qt::OtherFocusReason);
    return true;
}

// Works as fAnadeTratamiento does, with two fields. The grid keeps the texts as typed, and the
// result closes until another substance is entered.
bool frmAnexoXI::fAnadeSustancia(bool saliendo) {
    if (fEnBlanco(Campo[cSustancia]) || fEnBlanco(Campo[cResultado])) return true;
    if (!elGridResiduos->fAnadeLinea({Campo[cSustancia]->text(), Campo[cResultado]->text()})) return false;
    Campo[cSustancia]->clear();
    Campo[cResultado]->clear();
    Campo[cResultado]->setEnabled(false);
    if (saliendo) Campo[cSustancia]->setFocus(Qt::OtherFocusReason);
    return true;
}

// ---- buttons ----

bool frmAnexoXI::LPDataMov(int) {
    // This window shows a single declaration, so a request to move to another record closes it.
    fMarco()->close();
    return true;
}

void frmAnexoXI::LPBoton(int Index) {
    switch (Index) {
    case 0:
    case 7:
        pBotonEstandar(this, nullptr, Index, cIdExp);
        break;
    case 2:
        // A failed check or save returns false and leaves the window open with what was typed.
        if (fGraba()) fMarco()->close();
        break;
    case 3:
        pBorra();
        break;
    case 6:
        // only a stored declaration prints
        if (fGuardada()) pImprime(Campo[cNumProvi]->text().trimmed());
        break;
    default:
        break;
    }
}

// Pressing the save button can find a full treatment line that has not reached the grid. It gets
// the same checks of animal and dates as in LPVerifCampo, but without the step that wipes the
// line. False stops the save.
bool frmAnexoXI::fAnadeTratamientoPendiente() {
    for (int i = cAnimal; i <= cFechaSupresion; ++i)
        if (fEnBlanco(Campo[i])) return true;  // incomplete: the check pass empties it
    bool esta = false;
    clsErrorAnexo error;
    // Looked up again, as the text may have changed since the animal was last checked.
    if (!fAnimalEnSalidaAnexoXI(mNumProvi, Campo[cAnimal]->text(), esta, error)) {
        pMensajeErrorBD(error.numero, S("AnexoXI"), error.descripcion);
        return false;
    }
    if (!esta) {
        pError(S("Este código NO existe o no corresponde con este Nº provisional"));
        Campo[cAnimal]->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // Both dates are checked in place, which also writes back their accepted form before the line
    // is built.
    for (int i : {int(cFechaUltAdm), int(cFechaSupresion)})
        if (!fFechaCampo(i, S("Formato fecha no valido"))) return false;
    // The false leaves the focus alone, because the save goes on and the user is not entering
    // another line.
    return fAnadeTratamiento(false);
}

// The order matters: pending lines go to the grids first, then the fields are checked, the answers
// written to their fields, the values collected and the whole declaration saved. A false at any
// step before the save leaves the stored declaration untouched by this method.
bool frmAnexoXI::fGraba() {
    // complete lines still in the entry fields go in as leaving their last field would add them
    if (!fAnadeTratamientoPendiente()) return false;
    if (!fAnadeSustancia(false)) return false;
    // Runs in the order of the enumeration and stops at the first refusal, so the user gets one
    // message at a time.
    for (int i = 0; i < cNumCampos; ++i) {
        bool ack = true;
        LPVerifCampo(S("Actua"), i, ack);
        if (!ack) return false;
    }
    // the answers' fields as the pairs stand
    if (optExplotacion->fEsSi()) optInformacion->pLimpia();
    // A pair left unanswered is saved as N. The information question is the exception and keeps
    // its own value, which may be empty: a stay answered SI saves S for the stay and clears the
    // other.
    Campo[cPermanUlt30Expl]->setText(optExplotacion->fEsSi() ? S("S") : S("N"));
    Campo[cInfoPropeAnt]->setText(optInformacion->fValor());
    for (clsParSiNo* par : {optRevision, optLimpieza, optAlteracion, optEnfermedades, optResiduos})
        par->fCampo()->setText(par->fEsSi() ? S("S") : S("N"));
    // The key's year is worked out again from the exit date, and the farm is read again from the
    // configuration, so both are right even if loading the stored row wrote other text in those
    // fields.
    Campo[cAnio]->setText(fAnioAnexoXI(mFechaBaja));
    Campo[cIdExp]->setText(fExplo());
    clsDeclaracionAnexoXI d;
    d.numProvi = mNumProvi;
    d.fechaBaja = mFechaBaja;
    const QStringList& columnas = fColumnasAnexoXI();
    for (int i = 0; i < cNumCampos; ++i) {
        const QString columna = fDataField(i);
        // Fields without a column in the declaration are left out here; the treatment and
        // substance entries travel as grid lines below.
        if (!columnas.contains(columna)) continue;
        QPlainTextEdit* t = txtMultilinea.value(i, nullptr);
        // A multi-line text is taken from its editor, which holds it with its line breaks.
        d.valores.insert(columna, t ? t->toPlainText() : Campo[i]->text());
    }
    // The grids go in whole, including treatments gathered at opening that the user has not
    // removed.
    d.tratamientos = elGridEnviados->fLineas();
    d.sustancias = elGridResiduos->fLineas();
    clsErrorAnexo error;
    if (!fGrabaAnexoXI(d, error)) {
        pMensajeErrorBD(error.numero, S("AnexoXI (Grabar)"), error.descripcion);
        return false;
    }
    // Asked only once the save has succeeded. The result of the print does not change the return
    // value, so the window still closes.
    if (fMuestraMensaje(S("¿Desea Imprimir esta ficha?"), S("ATENCIÓN"), Icono::Aviso, QString(), QString(),
                        Boton::SiNo) == Boton::Si)
        pImprime(Campo[cNumProvi]->text().trimmed());
    return true;
}

void frmAnexoXI::pBorra() {
    // A refusal or a failed delete leaves the window open.
    if (fMuestraMensaje(S("¿Quiere eliminar esta ficha del Anexo XI?"), S("ATENCIÓN"), Icono::Aviso,
                        S("Eliminación de un Expediene"), QString(), Boton::SiNo) != Boton::Si)
        return;
    clsErrorAnexo error;
    if (!fBorraAnexoXI(mNumProvi, mFechaBaja, error)) {
        pMensajeErrorBD(error.numero, S("AnexoXI (Borrar)"), error.descripcion);
        return;
    }
    // When the history list opened this window, closing it is what makes that list read its rows
    // again.
    fMarco()->close();
}

bool frmAnexoXI::pImprime(const QString& numero) {
    return fSacaListado([&](QString& error) { return fImprimeAnexoXI(numero, error, sRutaExporta()); });
}

// ---- keys and focus ----

void frmAnexoXI::pSaltaPagina(int campo) {
    // The observations of the shipment close tab 0 and lead to tab 1; those of the animals close
    // tab 1 and lead to tab 2.
    const int pestana = campo == cObservDatosEnv ? 1 : 2;
    QWidget* destino = campo == cObservDatosEnv ? fEditor(cAnomalias) : Campo[cCalifExpl];
    // Marks the tab change as made by code. The page has to be in front before the focus is set,
    // because a widget on a hidden page cannot take it.
    m_saltando = true;
    SSTab->setCurrentIndex(pestana);
    m_saltando = false;
    // The anomalies are closed while the revision is answered NO, so the page's own choice of a
    // first control is used instead.
    if (destino->isEnabled()) destino->setFocus(Qt::OtherFocusReason);
    else pFocoPestana(pestana);
}

void frmAnexoXI::pFocoPestana(int pestana) {
    // The usual entry point of each page: the firm's name, the anomalies or the health
    // qualification.
    QWidget* destino = pestana == 0 ? Campo[cNomEmp] : pestana == 1 ? fEditor(cAnomalias) : Campo[cCalifExpl];
    // the field is closed: the page's first control
    if (!destino->isEnabled()) destino = fPrimerControlPagina(SSTab, pestana);
    if (destino) destino->setFocus(Qt::OtherFocusReason);
}

void frmAnexoXI::pSalidaDeCampo(int i, QWidget* ahora) { pSalidaCampoAnexo(this, i, ahora, m_saltando); }

// Returning true swallows the event and false lets the editor handle it as usual. Events that
// belong neither to these editors nor to Enter on an answer go on to the base class.
bool frmAnexoXI::eventFilter(QObject* obj, QEvent* ev) {
    // the multi-line fields
    if (auto* t = qobject_cast<QPlainTextEdit*>(obj)) {
        const int i = txtMultilinea.key(t, -1);
        if (i < 0) return clsVentanaDatos::eventFilter(obj, ev);
        if (ev->type() == QEvent::FocusIn) {
            // Clears the lookup left by the field visited before, as a multi-line text has none.
            IndexAyu = {i};
            SQLAyuda.clear();
            TablaAyuda.clear();
            pColorFoco(t);
            t->moveCursor(QTextCursor::End);
            if (!m_saltando) {
                // The observations that end pages 0 and 1 bring their own page to the front when
                // they get the focus from elsewhere, for instance when walking backwards. For the
                // other editors -1 leaves the tab alone.
                const int pestana = i == cObservDatosEnv ? 0 : i == cObservAniEnv ? 1 : -1;
                if (pestana >= 0 && SSTab->currentIndex() != pestana) SSTab->setCurrentIndex(pestana);
            }
            pCampoSinAyuda();
            return false;
        }
        if (ev->type() == QEvent::FocusOut) {
            pColorCampo(t);
            return false;
        }
        if (ev->type() != QEvent::KeyPress) return false;
        auto* k = static_cast<QKeyEvent*>(ev);
        const int clave = k->key();
        // With Ctrl, Alt or Shift held, Enter and the arrows stay with the editor.
        const bool sinModificador = !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier));
        const bool adelante = sinModificador && (clave == Qt::Key_Return || clave == Qt::Key_Enter || clave == Qt::Key_Down);
        const bool atras = sinModificador && clave == Qt::Key_Up;
        const bool tab = clave == Qt::Key_Tab && !(k->modifiers() & Qt::ShiftModifier);
        if (adelante || atras) {
            // the keys move on only from an empty field (a leading line break is dropped)
            const QString texto = t->toPlainText();
            // Once there is text, Enter adds a line and the arrows move the cursor inside it; Tab
            // still leaves the field.
            if (!texto.isEmpty() && !texto.startsWith(QLatin1Char('\n'))) return false;
            if (!texto.isEmpty()) t->clear();
        } else if (!tab) {
            return false;
        }
        if (atras) {
            focusNextPrevChild(false);
            return true;
        }
        // the last field of a page goes on to the next page
        if (i == cObservDatosEnv || i == cObservAniEnv) {
            bool ack = true;
            // Posing as a lost focus makes LPVerifCampo call pSaltaPagina. The answer is not
            // looked at, because these two cases do not set it.
            LPVerifCampo(S("LostFocus"), i, ack);
            return true;
        }
        // Follows the chain set in pOrdenFoco, skipping fields that are closed.
        focusNextPrevChild(true);
        return true;
    }
    // an answer: Enter moves on as in a field
    if (qobject_cast<QRadioButton*>(obj) && ev->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(ev);
        if (!(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier)) &&
            (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter)) {
            // A radio button does not move on with Enter by itself, so the step is made here to
            // let the whole form be walked with one key.
            focusNextChild();
            return true;
        }
    }
    return clsVentanaDatos::eventFilter(obj, ev);
}
