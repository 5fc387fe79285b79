/*
 * Edits one food-chain document on four pages and saves, deletes or prints it. The values live in
 * the line edits of Campo; yes/no pairs, boxes and the species list stand in front of hidden ones
 * that are brought up to date before the save. The caller sets the number, the date and ElCodigo,
 * then calls pCarga, which reads the document and decides in m_nuevo between insert and update.
 * pRegla opens or closes the detail fields that depend on an answer. fGraba repeats the checks of
 * LPVerifCampo, gathers the fields with fDocumento and stores them in one call.
 */
#include "registers/cadena/ui/frmDocCadAlimenta.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "framework/RutinasForm.h"
#include "framework/ui/Formularios.h"
#include "registers/ui/MarcoDeclaracion.h"
#include "registers/ui/PaginasAnexo.h"
#include "registers/ui/clsParSiNo.h"
#include "registers/ui/clsRejillaLineas.h"
#include "platform/TextoFuente.h"

namespace {

QString fHoy() { return QDate::currentDate().toString(S("dd/MM/yyyy")); }
const QString kContextoCarga = QStringLiteral("Documento de la Cadena Alimentaria (Form Load)");

void pError(const QString& m) { fMuestraMensaje(m, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar); }

// The column of each field and its width in characters (0: a field without column).
struct clsDefCampo {
    const char* columna;
    int ancho;
};
// Entry i describes Campo[i], so the entries must stand in the order of the field constants; one
// inserted in the middle shifts those after it. The entries from PerExplotacion on are created
// hidden, so a field the user types in belongs before it. The two entries with an empty column are
// the typing fields for an analysis line, which reaches the database through the grid instead.
const clsDefCampo kCampos[frmDocCadAlimenta::cNumCampos] = {
    {"Documento", 30},     {"Titular", 100},      {"DNIRespon", 20},    {"CargoRespon", 50},  {"TlfRespon", 50},
    {"DocTraslado", 30},   {"Declaracion", 100},  {"EdadAprox", 10},    {"NumAnimales", 100}, {"EspecAnomalias", 250},
    {"ObsTratam", 250},    {"ObsTratam90", 250},  {"EspecSalud", 100},  {"EspecTransp", 100}, {"Calificacion", 50},
    {"EspecAlteracion", 100}, {"EspecDiagnostico", 100}, {"", 20},      {"", 50},             {"EspecOtros", 100},
    {"EspecMatadero", 100}, {"NombreVeter", 100}, {"DirecVeter", 100},  {"FechaSali", 10},    {"FechaRecep", 10},
    {"NumRegistro", 18},   {"Fecha", 10},         {"PerExplotacion", 1}, {"Informacion", 1},  {"Revision", 1},
    {"Tratamientos", 1},   {"Supresion", 1},      {"Tratamientos90", 1}, {"Supresion90", 1},  {"SaludCorrecta", 1},
    {"CondTransp", 1},     {"Alteracion", 1},     {"Enfermedades", 1},  {"Zoonosis", 1},      {"Residuos", 1},
    {"Otros", 1},          {"Matadero", 1},       {"IndenIndividual", 1}, {"IndenLotes", 1},  {"RelaCrotales", 1},
    {"Arti33", 1},         {"Extensivo", 1},      {"Especie", 10},      {"Control", 9},       {"IdExp", 3}};

}  // namespace

// One path for the whole program, returned by reference so that a caller can set it. While it is
// empty, printing does not go to a PDF file.
QString& frmDocCadAlimenta::sRutaExporta() {
    static QString ruta;
    return ruta;
}

frmDocCadAlimenta::frmDocCadAlimenta(QWidget* parent) : clsVentanaDeclaracion(S("frmDocCadAlimenta"), parent) {
    pConstruye();
}

clsParSiNo* frmDocCadAlimenta::fPregunta(QVBoxLayout* v, const QString& pregunta, int campo, QWidget* padre) {
    v->addWidget(fEtiquetaAnexo(pregunta, padre));
    clsParSiNo* par = fPar(campo, padre);
    v->addWidget(par);
    return par;
}

clsParSiNo* frmDocCadAlimenta::fParEnFila(QGridLayout* rejilla, int fila, const QString& pregunta, int campo,
                                          QWidget* padre) {
    rejilla->addWidget(fEtiquetaAnexo(pregunta, padre), fila, 0);
    clsParSiNo* par = fPar(campo, padre);
    rejilla->addWidget(par, fila, 1);
    return par;
}

// Puts the pair and its detail field on one row but does not tie them together: the field opens
// and closes only if the pair is also listed in m_abreCampo or handled in pRegla.
clsParSiNo* frmDocCadAlimenta::fPreguntaConCampo(QVBoxLayout* v, const QString& pregunta, int campo, int detalle,
                                                 QWidget* padre, const QString& etiqueta) {
    v->addWidget(fEtiquetaAnexo(pregunta, padre));
    auto* fila = new QHBoxLayout;
    clsParSiNo* par = fPar(campo, padre);
    fila->addWidget(par);
    if (!etiqueta.isEmpty()) fila->addWidget(fEtiquetaAnexo(etiqueta, padre));
    fila->addWidget(Campo[detalle], 1);
    v->addLayout(fila);
    return par;
}

void frmDocCadAlimenta::pConstruye() {
    setWindowTitle(S("Documento para Transmisión de Información de la Cadena Alimentaria"));
    // The fields are created before the pages because the page builders only place existing
    // entries of Campo in their layouts.
    for (int i = 0; i < cNumCampos; ++i) {
        QLineEdit* c = fAnadeCampo(S(kCampos[i].columna));
        c->setMaxLength(kCampos[i].ancho);
        // the answers' fields stay hidden: the pairs show them
        if (i >= cPerExplotacion) c->hide();
    }
    // Number and date are the key of the stored row, so they can be read but neither edited nor
    // reached with the keyboard.
    for (int i : {cNumRegistro, cFecha}) {
        Campo[i]->setReadOnly(true);
        Campo[i]->setFocusPolicy(Qt::NoFocus);
    }

    auto* raiz = new QVBoxLayout(this);
    auto* titulo = fEtiquetaAnexo(S("INFORMACIÓN SOBRE LA CADENA ALIMENTARIA"), this, true);
    titulo->setAlignment(Qt::AlignCenter);
    raiz->addWidget(titulo);
    auto* decreto = fEtiquetaAnexo(S("DE ACUERDO CON EL REAL DECRETO 361/2009, DE 20 DE MARZO, POR EL QUE SE REGULA LA "
                                "INFORMACIÓN SOBRE LA CADENA ALIMENTARIA QUE DEBE ACOMPAÑAR A LOS ANIMALES DESTINADOS "
                                "A SACRIFICIO (BOE Nº 75, del 208/03/2009)"),
                              this);
    decreto->setAlignment(Qt::AlignCenter);
    QFont pequena = decreto->font();
    pequena.setPointSizeF(pequena.pointSizeF() * 0.85);
    decreto->setFont(pequena);
    raiz->addWidget(decreto);
    raiz->addLayout(fCabeceraDeclaracion(this, S("Documento Perteneciente al Numero Provisional: "),
                                         Campo[cNumRegistro], Campo[cFecha]));
    raiz->addWidget(fPistaDeclaracion(this));

    // The number beside each button text is the Index that LPBoton receives, so the two lists must
    // change together.
    TabControl = fPestanasDeclaracion(
        this, raiz,
        {S("TabControl"),
         {{S("Datos Administrativos"), [this](QWidget* p) { pConstruyePagina1(p); }},
          {S("Inf. Sobre los Animales Enviados"), [this](QWidget* p) { pConstruyePagina2(p); }},
          {S("Inf. Sobre la Explotación de Procedencia"), [this](QWidget* p) { pConstruyePagina3(p); }},
          {S("Conformidad"), [this](QWidget* p) { pConstruyePagina4(p); }}},
         {{0, S("Cancelar")}, {2, S("Aceptar")}, {3, S("Borrar")}, {6, S("Imprimir")}, {7, S("Ayuda")}},
         &m_saltando,
         [this](int p) { pFocoPagina(p); }});
    // the four pages' tabs always in sight, their titles shortened when they do not fit
    TabControl->setElideMode(Qt::ElideRight);
    // The page builders have run by now. The focus order and the connections below use the pairs,
    // the species list and the buttons they create, so these lines cannot move above the tabs.
    pOrdenFoco();
    connect(cmbEspecie, &QComboBox::currentTextChanged, this,
            [this](const QString& t) { Campo[cEspecie]->setText(t); });
    // clicked comes from the user and not from setChecked, so loading a document does not pass
    // through here and does not move the focus.
    connect(chkOtros, &QCheckBox::clicked, this, [this] { pReglaOtros(true); });
    connect(cmdBorrarResiduos, &QPushButton::clicked, this, [this] { pBorraResiduo(); });
    // The extensive-farming question stands on two pages. The pair on page 3 has no field of its
    // own and is linked to the one on page 4, whose field is saved.
    optExtensivo->pEnlaza(optExtensivoPag3);
    // the answers whose SI opens a field of their own
    m_abreCampo = {{optRevision, cEspecAnomalias},
                   {optCondTransp, cEspecTransp},
                   {optAlteracion, cEspecAlteracion},
                   {optEnfermedades, cEspecDiagnostico},
                   {optMatadero, cEspecMatadero}};
}

// A new visible control has to be added to this list at its place among the questions, otherwise
// the keyboard walk does not follow the page.
void frmDocCadAlimenta::pOrdenFoco() {
    // the walk of the keys, page by page in the order of the questions; the hidden answers and
    // the header take no part in it
    QList<QWidget*> orden;
    auto par = [&](clsParSiNo* p) { orden << p->optSi << p->optNo; };
    auto campos = [&](std::initializer_list<int> l) {
        for (int i : l) orden << Campo[i];
    };
    campos({cDocumento, cTitular, cDNIRespon, cCargoRespon, cTlfRespon, cDocTraslado});
    par(optPerExplotacion);
    par(optInformacion);
    campos({cDeclaracion});
    orden << cmbEspecie;
    campos({cEdadAprox});
    par(optIndenIndividual);
    par(optIndenLotes);
    par(optRelaCrotales);
    campos({cNumAnimales});
    par(optRevision);
    campos({cEspecAnomalias});
    par(optTratamientos);
    par(optSupresion);
    campos({cObsTratam});
    par(optTratamientos90);
    par(optSupresion90);
    campos({cObsTratam90});
    par(optSaludCorrecta);
    campos({cEspecSalud});
    par(optCondTransp);
    campos({cEspecTransp, cCalificacion});
    par(optAlteracion);
    campos({cEspecAlteracion});
    par(optEnfermedades);
    campos({cEspecDiagnostico});
    par(optZoonosis);
    par(optResiduos);
    campos({cSustancia, cResultado});
    orden << chkOtros;
    campos({cEspecOtros});
    par(optMatadero);
    campos({cEspecMatadero});
    for (QCheckBox* c : chkControl) orden << c;
    par(optExtensivoPag3);
    campos({cNombreVeter, cDirecVeter});
    par(optArti33);
    par(optExtensivo);
    campos({cFechaSali, cFechaRecep});
    orden << ElUltimo;
    // setTabOrder links two widgets at a time: a list of n widgets needs n - 1 calls, and the loop
    // stops one short of the end so that orden[i + 1] exists.
    for (int i = 0; i + 1 < orden.size(); ++i) setTabOrder(orden[i], orden[i + 1]);
}

void frmDocCadAlimenta::pConstruyePagina1(QWidget* p) {
    QVBoxLayout* v = fColumnaAnexo(p, S("A. DATOS ADMINISTRATIVOS"));
    auto* a = new QGridLayout;
    a->addWidget(fEtiquetaAnexo(S("Nº DOCUMENTO / CÓD. REMO:"), p), 0, 0);
    a->addWidget(Campo[cDocumento], 0, 1, 1, 3);
    a->addWidget(fEtiquetaAnexo(S("RESPONSABLE DE EXPLOTACIÓN.:"), p), 1, 0);
    a->addWidget(Campo[cTitular], 1, 1, 1, 3);
    a->addWidget(fEtiquetaAnexo(S("DNI.:"), p), 2, 0);
    a->addWidget(Campo[cDNIRespon], 2, 1);
    a->addWidget(fEtiquetaAnexo(S("CARGO.:"), p), 2, 2);
    a->addWidget(Campo[cCargoRespon], 2, 3);
    a->addWidget(fEtiquetaAnexo(S("TLF.FAX.MAIL.:"), p), 3, 0);
    a->addWidget(Campo[cTlfRespon], 3, 1, 1, 3);
    a->addWidget(fEtiquetaAnexo(S("Nº DOCUMENTO DE TRASLADO.:"), p), 4, 0);
    a->addWidget(Campo[cDocTraslado], 4, 1, 1, 3);
    v->addLayout(a);
    optPerExplotacion = fPregunta(
        v, S("1. ¿Los animales han permanecido durante los últimos 30 días en la explotación detallada?"),
        cPerExplotacion, p);
    // The label is kept in a member because pRegla hides and shows it together with its pair.
    lblInformacion = fEtiquetaAnexo(S("En caso negativo, ¿aporta información facilitada por el propietario anterior?"), p);
    v->addWidget(lblInformacion);
    optInformacion = fPar(cInformacion, p);
    v->addWidget(optInformacion);
    v->addWidget(fEtiquetaAnexo(S("Observaciones:"), p));
    v->addWidget(Campo[cDeclaracion]);

    v->addWidget(fEtiquetaAnexo(S("B. DATOS DEL ENVÍO"), p, true));
    auto* b = new QGridLayout;
    b->addWidget(fEtiquetaAnexo(S("ESPECIE...:"), p), 0, 0);
    // The list stays empty here; LPIniciaTodo fills it each time the window is reset.
    cmbEspecie = new QComboBox(p);
    cmbEspecie->setObjectName(S("cmbEspecie"));
    b->addWidget(cmbEspecie, 0, 1);
    b->addWidget(fEtiquetaAnexo(S("EDAD APROX. o GRUPO DE EDAD...:"), p), 1, 0);
    b->addWidget(Campo[cEdadAprox], 1, 1);
    optIndenIndividual = fParEnFila(b, 2, S("ANIMALES CON IDENTIFICACIÓN INDIVIDUAL (SÍ/NO)"), cIndenIndividual, p);
    optIndenLotes = fParEnFila(b, 3, S("ANIMALES CON IDENTIFICACIÓN DE LOTES O COLECTIVA (SÍ/NO)"), cIndenLotes, p);
    optRelaCrotales = fParEnFila(b, 4, S("RELACIÓN DE CROTALES (INDIVIDUALES O NO)"), cRelaCrotales, p);
    b->addWidget(fEtiquetaAnexo(S("Nº ANIMALES EN LETRA...:"), p), 5, 0);
    b->addWidget(Campo[cNumAnimales], 5, 1);
    b->setColumnStretch(0, 3);
    b->setColumnStretch(1, 2);
    v->addLayout(b);
    v->addStretch(1);
}

void frmDocCadAlimenta::pConstruyePagina2(QWidget* p) {
    QVBoxLayout* v = fColumnaAnexo(p, S("C. INFORMACIÓN SOBRE LOS ANIMALES ENVIADOS"));
    optRevision = fPregunta(v,
                            S("2.- ¿Han sido objeto de una revisión general por un veterinario en las 48 horas "
                              "anteriores al traslado de la documentación?"),
                            cRevision, p);
    v->addWidget(fEtiquetaAnexo(S("En caso de haberse detectado anomalías, especificar cuales:"), p));
    v->addWidget(Campo[cEspecAnomalias]);
    const QString supresion = S("En caso afirmativo indicar ¿Se han respetado los períodos de supresión?");
    const QString obs = S("En caso afirmativo indicar nombre, fecha de administración y tiempo de espera");
    optTratamientos =
        fPregunta(v, S("3. ¿Los animales se han sometido a algún tratamiento en los últimos 30 días? "), cTratamientos, p);
    optSupresion = fPregunta(v, supresion, cSupresion, p);
    v->addWidget(fEtiquetaAnexo(obs, p));
    v->addWidget(Campo[cObsTratam]);
    optTratamientos90 = fPregunta(v,
                                  S("3.1. ¿Ha habido algún tratamiento dentro de los ultimos 90 días cuyo periodo de "
                                    "supresión sea mayor a 30 días?"),
                                  cTratamientos90, p);
    optSupresion90 = fPregunta(v, supresion, cSupresion90, p);
    v->addWidget(fEtiquetaAnexo(obs, p));
    v->addWidget(Campo[cObsTratam90]);
    optSaludCorrecta = fPregunta(v, S("4. ¿El estado de salud de los animales es correcto? "), cSaludCorrecta, p);
    v->addWidget(fEtiquetaAnexo(S("En caso negativo especificar:"), p));
    v->addWidget(Campo[cEspecSalud]);
    optCondTransp = fPreguntaConCampo(
        v, S("5. ¿Se requieren condiciones específicas para el transporte de los animales?"), cCondTransp, cEspecTransp, p);
    v->addStretch(1);
}

void frmDocCadAlimenta::pConstruyePagina3(QWidget* p) {
    QVBoxLayout* v = fColumnaAnexo(p, S("D. INFORMACIÓN SOBRE LA EXPLOTACIÓN DE PROCEDENCIA"));
    v->addWidget(fEtiquetaAnexo(S("6.- Calificación sanitaria de la explotación (Si no consta en la guía):"), p));
    v->addWidget(Campo[cCalificacion]);
    optAlteracion = fPreguntaConCampo(
        v, S("7. ¿Se han detectado alteraciones en el estado sanitario del resto de animales en las últimas 48 h? "),
        cAlteracion, cEspecAlteracion, p);
    optEnfermedades = fPreguntaConCampo(
        v, S("8. En los últimos 12 meses, ¿se han diagnosticado enfermedades por parte de un veterinario?"),
        cEnfermedades, cEspecDiagnostico, p);
    v->addWidget(fEtiquetaAnexo(S("9. Resultados de análisis pertinentes para la protección de la salud pública:"), p));
    auto* nueve = new QGridLayout;
    optZoonosis =
        fParEnFila(nueve, 0, S("a) Enfermedades incluidas en el marco de vigilancia y control de zoonosis? "), cZoonosis, p);
    optResiduos = fParEnFila(nueve, 1, S("b) Residuos de sustancias químicas? "), cResiduos, p);
    nueve->setColumnStretch(0, 1);
    v->addLayout(nueve);
    auto* residuos = new QGridLayout;
    residuos->addWidget(fEtiquetaAnexo(S("SUSTANCIAS"), p), 0, 0);
    residuos->addWidget(fEtiquetaAnexo(S("RESULTADOS"), p), 0, 1);
    residuos->addWidget(Campo[cSustancia], 1, 0);
    residuos->addWidget(Campo[cResultado], 1, 1);
    elGrid = fRejillaDeclaracion(p, S("elGrid"), {S("Sustancias"), S("Resultados")}, {200 * 15, 200 * 15}, 1500);
    residuos->addWidget(elGrid, 2, 0, 1, 2);
    cmdBorrarResiduos = fBotonBorrarLinea(p, S("cmdBorrarResiduos"));
    residuos->addWidget(cmdBorrarResiduos, 2, 2, Qt::AlignTop);
    v->addLayout(residuos);
    auto* otros = new QHBoxLayout;
    chkOtros = new QCheckBox(S("Otros..:"), p);
    chkOtros->setObjectName(S("chkOtros"));
    otros->addWidget(chkOtros);
    otros->addWidget(Campo[cEspecOtros], 1);
    v->addLayout(otros);
    optMatadero = fPreguntaConCampo(v,
                                    S("10. ¿Dispone de notificaciones de algún matadero sobre hallazgos con relevancia "
                                      "sanitaria en otros animales de esta explotación en los últimos 24 meses?"),
                                    cMatadero, cEspecMatadero, p, S(" En caso afirmativo indicar: "));
    v->addWidget(fEtiquetaAnexo(S("11. La explotación participa en los siguientes programas de control o vigilancia de "
                             "enfermedades (marcar):"),
                           p));
    // three rows of three boxes, as on the print; the order of the characters of Control
    auto* programas = new QGridLayout;
    const QStringList& nombres = fProgramasControl();
    for (int i = 0; i < nombres.size(); ++i) {
        auto* c = new QCheckBox(nombres[i], p);
        c->setObjectName(S("chkControl"));
        // The position in chkControl is also the position of the character in Control, since
        // composing and marking both go by index.
        chkControl << c;
        // Row i / 3 and column i % 3, both from 0: the fifth box has i = 4 and lands in row 1,
        // column 1.
        programas->addWidget(c, i / 3, i % 3);
    }
    v->addLayout(programas);
    auto* doce = new QHBoxLayout;
    doce->addWidget(fEtiquetaAnexo(S("12. ¿La explotación es de régimen extensivo?:"), p));
    // Built without a field, since the answer is stored through the linked pair of page 4.
    optExtensivoPag3 = new clsParSiNo(nullptr, p);
    doce->addWidget(optExtensivoPag3);
    v->addLayout(doce);
    v->addWidget(fEtiquetaAnexo(S("13. Identificación del veterinario privado que atiende la explotación."), p));
    auto* trece = new QGridLayout;
    trece->addWidget(fEtiquetaAnexo(S("Nombre y apellidos:"), p), 0, 0);
    trece->addWidget(Campo[cNombreVeter], 0, 1);
    trece->addWidget(fEtiquetaAnexo(S("Teléfono: "), p), 1, 0);
    trece->addWidget(Campo[cDirecVeter], 1, 1);
    v->addLayout(trece);
    v->addStretch(1);
}

void frmDocCadAlimenta::pConstruyePagina4(QWidget* p) {
    auto* v = new QVBoxLayout(p);
    optArti33 = fPregunta(v,
                          S("10. La explotación se encuentra en uno de los supuestos contemplados en el artículo 3.3 "
                            "(ver observaciones más abajo) en los que la información de la cadena alimentaria debe "
                            "enviarse 24 horas antes hasta el matadero"),
                          cArti33, p);
    optExtensivo = fPregunta(v, S("11. Los animales proceden de explotaciones en régimen extensivo"), cExtensivo, p);
    txtObservaciones = new QPlainTextEdit(p);
    txtObservaciones->setObjectName(S("txtObservaciones"));
    txtObservaciones->setReadOnly(true);
    txtObservaciones->setFocusPolicy(Qt::NoFocus);
    txtObservaciones->setPlainText(
        S("OBSERVACIONES (artículo 3.3 del Anexo IV):\n"
          "La información sobre la cadena alimentaria debe llegar al matadero 24 horas antes que los animales cuando "
          "la explotación de procedencia se encuentra en alguno de los supuestos que contempla el artículo 3.3; en "
          "los demás casos puede acompañar a los animales."));
    txtObservaciones->setFixedHeight(fPixeles(1300));
    v->addWidget(txtObservaciones);
    auto* fechas = new QGridLayout;
    fechas->addWidget(fEtiquetaAnexo(S("Fecha Expedición Animales:"), p), 0, 0);
    fechas->addWidget(Campo[cFechaSali], 0, 1);
    fechas->addWidget(fEtiquetaAnexo(S("Fecha prevista de sacrificio de los animales:"), p), 1, 0);
    fechas->addWidget(Campo[cFechaRecep], 1, 1);
    Campo[cFechaSali]->setFixedWidth(fPixeles(1400));
    Campo[cFechaRecep]->setFixedWidth(fPixeles(1400));
    fechas->setColumnStretch(2, 1);
    v->addLayout(fechas);
    // the last field of the walk, on this page: reaching it asks to save
    pCierraCampos();
    v->addWidget(ElUltimo);
    v->addLayout(fFirmasDeclaracion(p, {S("Conformidad del titular de la explotación de procedencia"),
                                        S("Conformidad del titular del matadero destino")}));
    v->addStretch(1);
}

// ---- opening ----

void frmDocCadAlimenta::pCarga() {
    // Both texts are trimmed before the read because they are the lookup key and are later copied
    // into the header fields that the save uses.
    mNumProvi = mNumProvi.trimmed();
    mFechaBaja = mFechaBaja.trimmed();
    // the document is found by its number, date and farm; ElCodigo only marks a new one
    bool existe = false;
    clsErrorCadena error;
    if (!fLeeDocCadAlimentaria(mNumProvi, mFechaBaja, m_doc, existe, error))
        pMensajeErrorBD(error.numero, kContextoCarga, error.descripcion);
    // A document that is not stored counts as new whatever ElCodigo says, and so does a selection
    // containing NULL in upper or lower case. ElCodigo is reduced to exactly "NULL" so that the
    // plain comparison below is enough to set m_nuevo.
    if (!existe || ElCodigo.contains(QLatin1String("NULL"), Qt::CaseInsensitive)) ElCodigo = S("NULL");
    m_nuevo = ElCodigo == QLatin1String("NULL");
    NomListado = S("LCadAlimen");
    PrimeraVez = true;
    TabControl->setCurrentIndex(0);
    LPIniciaTodo();
    pIniciaForm(this, 9765, 10065);
    // Esc asks to leave, for a new document too: the window has no "new entry" to interrupt
    Tag = 0;
    fMarco()->setFixedSize(fMarco()->size());
    pPrepara();
    // These three fields are filled here because LPIniciaTodo and LPCargaDatos both pass over
    // them.
    Campo[cNumRegistro]->setText(mNumProvi);
    Campo[cFecha]->setText(mFechaBaja);
    Campo[cIdExp]->setText(gConfiguracion().Explotacion.trimmed());
    // The holder is mandatory at the save, so an empty one marks a document still to be
    // pre-filled, while a filled one keeps its values. This comes last because the pre-fill
    // replaces some of the defaults set by LPIniciaTodo.
    if (Campo[cTitular]->text().trimmed().isEmpty()) pCargaDatosSalida();
}

void frmDocCadAlimenta::pPrepara() { pFormateaGrid(elGrid); }

void frmDocCadAlimenta::LPIniciaTodo() {
    Campo[cDocumento]->setEnabled(true);
    elGrid->pVacia();
    // Number, date and farm survive the reset because they identify the document and are not part
    // of its answers.
    for (int i = 0; i < cNumCampos; ++i)
        if (i != cNumRegistro && i != cFecha && i != cIdExp) Campo[i]->clear();
    for (QCheckBox* c : chkControl) c->setChecked(false);
    chkOtros->setChecked(false);
    // Starting answers: the animals stayed on the farm, are healthy, are identified one by one and
    // have an ear-tag list; the other questions start at NO. The follow-up about the previous
    // owner and the two about withdrawal periods start blank, since they only matter after another
    // answer.
    optPerExplotacion->pPonValor(S("S"));
    optInformacion->pLimpia();
    for (clsParSiNo* par : {optRevision, optTratamientos, optAlteracion, optEnfermedades, optZoonosis, optResiduos,
                            optMatadero, optArti33, optExtensivo, optIndenLotes, optCondTransp, optTratamientos90})
        par->pPonValor(S("N"));
    for (clsParSiNo* par : {optSaludCorrecta, optIndenIndividual, optRelaCrotales}) par->pPonValor(S("S"));
    optSupresion->pLimpia();
    optSupresion90->pLimpia();
    Campo[cOtros]->setText(S("N"));
    // With signals blocked, emptying and refilling the list does not write passing texts into
    // Campo[cEspecie]. Choosing BOVINO happens with signals on again, which is why the field is
    // cleared once more afterwards.
    cmbEspecie->blockSignals(true);
    cmbEspecie->clear();
    cmbEspecie->addItems(fEspeciesCadena());
    cmbEspecie->blockSignals(false);
    cmbEspecie->setCurrentIndex(static_cast<int>(fEspeciesCadena().indexOf(S("BOVINO"))));
    // Especie is stored from the combo at the save
    Campo[cEspecie]->clear();
    // Runs after the answers are set, so that the detail fields open or close according to them.
    pPonPares();
    // The exit window hands over the count and the average age. An empty count or an age of 0
    // means that nothing was given and leaves the field alone.
    if (!numAnimales.trimmed().isEmpty()) Campo[cNumAnimales]->setText(numAnimales.trimmed());
    if (edadMedia != 0) Campo[cEdadAprox]->setText(fFormatoNumero(edadMedia, S("##0")));
}

void frmDocCadAlimenta::LPCargaDatos() {
    // Copies the stored columns into their fields. A column missing from the document gives an
    // empty text, so no default from the reset stays behind in these fields.
    for (int i = 0; i < cNumCampos; ++i) {
        const QString columna = fDataField(i);
        if (columna.isEmpty() || i == cNumRegistro || i == cFecha || i == cIdExp) continue;
        Campo[i]->setText(m_doc.valores.value(columna));
    }
    // The checks run here for what they do to the texts, and ack is dropped: dates are put in
    // their normal form and an empty one becomes today. "Carga" also keeps the missing-holder
    // message away while a document is only being shown. The exit date comes before the reception
    // date in the field order, so it is already in form when the two are compared.
    for (int i = 0; i < cNumCampos; ++i) {
        bool ack = true;
        LPVerifCampo(S("Carga"), i, ack);
    }
    // the answers: "S" is SI, anything else NO; three may stand unanswered
    const QList<clsParSiNo*> pares = {optPerExplotacion, optRevision,      optTratamientos, optTratamientos90,
                                      optSaludCorrecta,  optCondTransp,    optAlteracion,   optEnfermedades,
                                      optZoonosis,       optResiduos,      optMatadero,     optIndenIndividual,
                                      optIndenLotes,     optRelaCrotales,  optArti33,       optExtensivo};
    for (clsParSiNo* par : pares) par->pPonValorSiNo(par->fCampo()->text().trimmed());
    // These three use pPonValor because a blank must stay blank; pPonValorSiNo would turn it into
    // a NO.
    for (clsParSiNo* par : {optInformacion, optSupresion, optSupresion90}) par->pPonValor(par->fCampo()->text());
    chkOtros->setChecked(Campo[cOtros]->text().trimmed() == QLatin1String("S"));
    Campo[cOtros]->setText(chkOtros->isChecked() ? S("S") : S("N"));
    // the numeric value of the age
    const QString edad = Campo[cEdadAprox]->text().trimmed();
    // Counts the leading digits: "18 meses" gives n = 2 and shows 18. A text that starts with a
    // letter gives n = 0, and the empty piece converts to 0. An empty age is left empty.
    int n = 0;
    while (n < edad.size() && edad[n].isDigit()) ++n;
    if (!edad.isEmpty()) Campo[cEdadAprox]->setText(fFormatoNumero(edad.left(n).toDouble(), S("##0")));
    // The figures from the exit window win over the stored ones, so these two lines must follow
    // the copying of the columns.
    if (!numAnimales.trimmed().isEmpty()) Campo[cNumAnimales]->setText(numAnimales.trimmed());
    if (edadMedia != 0) Campo[cEdadAprox]->setText(fFormatoNumero(edadMedia, S("##0")));
    const int especie = static_cast<int>(fEspeciesCadena().indexOf(Campo[cEspecie]->text().trimmed().toUpper()));
    // The stored species is kept aside because changing the list's selection also rewrites
    // Campo[cEspecie]. A species outside the list has index -1, which deselects the list and
    // empties the field; the next lines then put the stored text back, so that a save does not
    // lose it.
    const QString guardada = Campo[cEspecie]->text().trimmed();
    cmbEspecie->setCurrentIndex(especie);
    Campo[cEspecie]->setText(especie >= 0 ? cmbEspecie->currentText() : guardada);
    pMarcaProgramas();
    pPonPares();
    pCargaSustancias();
}

void frmDocCadAlimenta::pCargaSustancias() {
    QVector<QStringList> lineas;
    clsErrorCadena error;
    // A failure here only brings a message: the rest of the document stays on screen, and the grid
    // keeps the lines it had.
    if (!fLeeSustanciasCadena(mNumProvi, mFechaBaja, lineas, error)) {
        fMuestraMensaje(S("Ocurrió un error en la carga de datos"), S("ATENCIÓN"), Icono::Aviso, QString(), QString(),
                        Boton::Aceptar);
        return;
    }
    elGrid->pPonLineas(lineas);
}

// Pre-fills in steps, and the order decides who wins: the name from the farm's record comes first
// and is replaced by the holder of the latest document when that has one. The first step that
// fails shows its error and ends the pre-fill, with the fields filled so far left in place.
void frmDocCadAlimenta::pCargaDatosSalida() {
    Campo[cDocTraslado]->setText(mNumProvi);
    clsErrorCadena error;
    auto falla = [&] { pMensajeErrorBD(error.numero, kContextoCarga, error.descripcion); };
    QString nombre;
    bool hay = false;
    if (!fNombreResponsable(nombre, hay, error)) return falla();
    if (hay) Campo[cTitular]->setText(nombre);
    QHash<QString, QString> ultimo;
    if (!fUltimoDocCadena(ultimo, hay, error)) return falla();
    const QList<QPair<const char*, int>> copia = {
        {"Titular", cTitular},         {"Documento", cDocumento},     {"Declaracion", cDeclaracion},
        {"Calificacion", cCalificacion}, {"NombreVeter", cNombreVeter}, {"DirecVeter", cDirecVeter},
        {"Control", cControl},         {"DNIRespon", cDNIRespon},     {"CargoRespon", cCargoRespon},
        {"TlfRespon", cTlfRespon},     {"EspecMedidas", cEspecOtros}};
    // Only columns that the latest document really gives are copied. A null column is absent from
    // ultimo, so its field keeps what the earlier steps put there.
    for (const auto& [columna, campo] : copia)
        if (ultimo.contains(S(columna))) Campo[campo]->setText(ultimo.value(S(columna)));
    // The boxes must follow the copied text, because the save composes Control again from the
    // boxes and would otherwise overwrite it.
    if (ultimo.contains(S("Control"))) pMarcaProgramas();
    bool permanecieron = true;
    if (!fPermanenciaSalida(mNumProvi, mFechaBaja, permanecieron, error)) return falla();
    // An animal that entered exactly 30 days before the exit date still counts as having stayed;
    // with 29 days the answer becomes NO. The rule is then applied without moving the focus, so
    // that a NO shows the follow-up question.
    optPerExplotacion->pPonValor(permanecieron ? S("S") : S("N"));
    pRegla(optPerExplotacion, false);
    // Counted back from today and not from the exit date: on 31 March a treatment of 2 March is 29
    // days old and counts, while one of 1 March is 30 days old and does not.
    bool tratados = false;
    if (!fTratamientosSalida(mNumProvi, mFechaBaja, QDate::currentDate(), tratados, error)) return falla();
    optTratamientos->pPonValor(tratados ? S("S") : S("N"));
    pRegla(optTratamientos, false);
}

// ---- answers and their fields ----

void frmDocCadAlimenta::pAbre(int campo, bool abrir, bool foco) {
    QLineEdit* c = Campo[campo];
    // A field that closes also loses its text, so a detail typed under an earlier answer is not
    // saved beside an answer that no longer asks for it.
    if (!abrir) c->clear();
    c->setEnabled(abrir);
    // A field on another page is not visible, and taking the focus there would pull the user out
    // of the current page.
    if (abrir && foco && c->isVisible()) c->setFocus(Qt::OtherFocusReason);
}

void frmDocCadAlimenta::pRegla(clsParSiNo* par, bool foco) {
    // Decides by which pair was answered; a pair without a branch here or an entry in m_abreCampo
    // changes nothing. foco is false when the program sets the answer and true when the cursor
    // should go to the field that opens.
    const bool si = par->fEsSi();
    if (par == optPerExplotacion) {
        // the follow-up is asked only when the animals did not stay
        const bool pregunta = !si;
        if (!pregunta) optInformacion->pLimpia();
        optInformacion->setVisible(pregunta);
        lblInformacion->setVisible(pregunta);
    } else if (par == optTratamientos || par == optTratamientos90) {
        // Treatments form a chain of three: the treatment answer, the withdrawal-period answer and
        // the notes. SI to a treatment only enables the second question, and the notes wait until
        // that one is SI as well. Anything else clears the second answer, disables it and closes
        // the notes.
        clsParSiNo* supresion = par == optTratamientos ? optSupresion : optSupresion90;
        const int obs = par == optTratamientos ? cObsTratam : cObsTratam90;
        if (!si) supresion->pLimpia();
        supresion->setEnabled(si);
        if (!si) pAbre(obs, false, false);
    } else if (par == optSupresion || par == optSupresion90) {
        pAbre(par == optSupresion ? cObsTratam : cObsTratam90, si, foco);
    } else if (par == optSaludCorrecta) {
        // This question works the other way round: the detail is asked for when the health is not
        // correct. Testing for NO, and not for the absence of SI, keeps the field closed while
        // there is no answer.
        pAbre(cEspecSalud, par->fEsNo(), foco);
    } else if (const int campo = m_abreCampo.value(par, -1); campo >= 0) {
        pAbre(campo, si, foco);
    } else if (par == optResiduos) {
        // The result opens first and without focus, so the cursor ends in the substance, which is
        // typed first. Closing these two fields does not touch the lines already in the grid.
        pAbre(cResultado, si, false);
        pAbre(cSustancia, si, foco);
    }
}

void frmDocCadAlimenta::pReglaOtros(bool foco) {
    const bool si = chkOtros->isChecked();
    // This question has a box and no pair, so its hidden field is written here with the same S and
    // N that the pairs use.
    Campo[cOtros]->setText(si ? S("S") : S("N"));
    pAbre(cEspecOtros, si, foco);
}

// Each treatment question is handled before its withdrawal question: a NO clears the second
// answer, and the second rule then sees it cleared and closes the notes. The focus stays where it
// is.
void frmDocCadAlimenta::pPonPares() {
    // the rules of the answers as they stand, in the order the questions are asked
    for (clsParSiNo* par : {optPerExplotacion, optRevision, optTratamientos, optSupresion, optTratamientos90,
                            optSupresion90, optSaludCorrecta, optCondTransp, optAlteracion, optEnfermedades,
                            optResiduos, optMatadero})
        pRegla(par, false);
    pReglaOtros(false);
}

// With only boxes 1 and 3 ticked, the nine characters are SNSNNNNNN. Ticking a box does not update
// the field by itself, so this has to run before the document is gathered.
void frmDocCadAlimenta::pComponeProgramas() {
    QVector<bool> marcados;
    for (QCheckBox* c : chkControl) marcados << c->isChecked();
    Campo[cControl]->setText(fComponeProgramas(marcados));
}

// value(i) gives false beyond the end of the list, so an empty or short Control leaves the
// remaining boxes unticked.
void frmDocCadAlimenta::pMarcaProgramas() {
    const QVector<bool> marcados = fMarcaProgramas(Campo[cControl]->text());
    for (int i = 0; i < chkControl.size(); ++i) chkControl[i]->setChecked(marcados.value(i));
}

void frmDocCadAlimenta::pBorraResiduo() {
    elGrid->fBorraLineaActual(S("Está seguro de borrar esta línea (S/N)?"), S("ATENCIÓN"));
}

// ---- checks ----

void frmDocCadAlimenta::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    // Tipo tells the occasion: "Carga" while loading, "Actua" at the save and "LostFocus" when the
    // user leaves a field. Callers pass Ack as true and it is only ever lowered here, so an index
    // without a field counts as accepted.
    QLineEdit* c = Campo.value(Index, nullptr);
    if (!c) return;
    const bool saliendo = Tipo == QLatin1String("LostFocus");
    auto falla = [&](const QString& m) {
        Ack = false;
        pError(m);
    };
    switch (Index) {
    case cTitular:
        // a stored document is shown as it is; the save asks for it
        if (Tipo != QLatin1String("Carga") && c->text().trimmed().isEmpty()) falla(S("Este dato es obligatorio"));
        break;
    case cFechaSali:
    case cFechaRecep: {
        QString texto = c->text().trimmed();
        // An empty date is never an error: it becomes today's, when loading and saving as well as
        // on leaving the field.
        if (texto.isEmpty()) texto = fHoy();
        bool correcto = false;
        pValidaFecha(texto, correcto);
        c->setText(texto);
        // The text must pass the validation and also convert to a real date. It has already been
        // written back to the field, so the user sees the form that was judged.
        if (!correcto || fFechaDeTexto(texto).isNull()) {
            falla(S("Formato fecha no valido"));
            break;
        }
        if (Index == cFechaRecep) {
            const QDate salida = fFechaDeTexto(Campo[cFechaSali]->text().trimmed());
            // The same day is accepted: with an exit on 10/05/2024, a reception on 10/05/2024
            // passes and one on 09/05/2024 fails. The comparison runs only for the reception date;
            // an exit date moved later is caught at the save, which checks every field again.
            if (salida.isValid() && fFechaDeTexto(texto) < salida)
                falla(S("La fecha de recepción no debe ser menos que la de salida"));
        }
        break;
    }
    case cSustancia:
        pVerifSustancia(c, Campo[cResultado], saliendo);
        break;
    case cResultado: {
        const QString sustancia = Campo[cSustancia]->text(), resultado = c->text();
        // A line needs both parts. With one of them blank the field may be left freely and nothing
        // is added.
        if (sustancia.trimmed().isEmpty() || resultado.trimmed().isEmpty()) break;
        if (!elGrid->fAnadeLinea({sustancia, resultado})) {
            Ack = false;
            break;
        }
        // Both fields are emptied once the line is in the grid, so running this check again does
        // not add the same line twice.
        Campo[cSustancia]->clear();
        c->clear();
        // The focus goes back to the substance for the next line, but only when the user was
        // leaving the field; during a save it must not move.
        if (saliendo) Campo[cSustancia]->setFocus(Qt::OtherFocusReason);
        break;
    }
    default:
        break;
    }
}

// ---- buttons ----

void frmDocCadAlimenta::LPBoton(int Index) {
    switch (Index) {
    case 0:
        fMarco()->close();
        break;
    case 2:
        // The window stays open with its entries when a check or the database refuses the save.
        if (fGraba()) fMarco()->close();
        break;
    case 3: {
        if (fMuestraMensaje(S("¿Quiere eliminar esta ficha del Anexo?"), S("ATENCIÓN"), Icono::Aviso, QString(),
                            QString(), Boton::SiNo, Boton::No) != Boton::Si)
            break;
        clsErrorCadena error;
        if (!fBorraDocCadAlimentaria(Campo[cNumRegistro]->text(), Campo[cFecha]->text(), error)) {
            pMensajeErrorBD(error.numero, S("Documento de la Cadena Alimentaria (Borrar)"), error.descripcion);
            break;
        }
        fMarco()->close();
        break;
    }
    case 6:
        // only a stored document prints: one not saved yet is saved first, as "Aceptar" does
        // (its checks, the save, the question to print it), and the window closes
        if (m_nuevo) {
            if (fGraba()) fMarco()->close();
        } else {
            // The print is made from the stored row, so changes on screen that have not been saved
            // do not appear on it.
            pImprime(Campo[cNumRegistro]->text().trimmed());
        }
        break;
    case 7:
        clsVentanaDatos::LPBoton(Index);
        break;
    default:
        break;
    }
}

bool frmDocCadAlimenta::fAnadePendiente() {
    // a substance and result typed and not yet added go in as leaving the result would add them
    const QString sustancia = Campo[cSustancia]->text(), resultado = Campo[cResultado]->text();
    // A substance without a result, or the reverse, is not a line: it is left out and the save
    // goes on. Only a line that the grid refuses stops it.
    if (sustancia.trimmed().isEmpty() || resultado.trimmed().isEmpty()) return true;
    if (!elGrid->fAnadeLinea({sustancia, resultado})) return false;
    Campo[cSustancia]->clear();
    Campo[cResultado]->clear();
    return true;
}

// Takes the texts as they stand in the fields, so fGraba must first write the boxes, the species
// and the farm into them.
clsDocCadAlimentaria frmDocCadAlimenta::fDocumento() const {
    clsDocCadAlimentaria d;
    d.numRegistro = Campo[cNumRegistro]->text().trimmed();
    d.fecha = Campo[cFecha]->text().trimmed();
    const QStringList& columnas = fColumnasCadAlimentaria();
    for (int i = 0; i < cNumCampos; ++i) {
        const QString columna = fDataField(i);
        // Only the editable columns go into valores. Number and date travel in their own members,
        // and fields without a column are left out because their name is not in the list.
        if (columnas.contains(columna)) d.valores.insert(columna, Campo[i]->text());
    }
    d.sustancias = elGrid->fLineas();
    return d;
}

// Returns true only when the document is stored, which is what the buttons use to decide whether
// to close. The steps have a fixed order: the pending line, the checks, the hidden fields, and
// only then the gathering.
bool frmDocCadAlimenta::fGraba() {
    if (!fAnadePendiente()) return false;
    // Checks the fields in their order and stops at the first refusal, so the user gets one
    // message at a time and nothing has been written yet.
    for (int i = 0; i < cNumCampos; ++i) {
        bool ack = true;
        LPVerifCampo(S("Actua"), i, ack);
        if (!ack) return false;
    }
    // From here on the hidden fields receive what the visible controls show; a control left out of
    // this step would be saved with its old text.
    pComponeProgramas();
    Campo[cPerExplotacion]->setText(optPerExplotacion->fEsSi() ? S("S") : S("N"));
    // Without a selection the field keeps its text, so a stored species that is not in the list
    // goes back unchanged.
    Campo[cEspecie]->setText(cmbEspecie->currentIndex() >= 0 ? cmbEspecie->currentText() : Campo[cEspecie]->text());
    Campo[cIdExp]->setText(gConfiguracion().Explotacion.trimmed());
    clsDocCadAlimentaria d = fDocumento();
    clsErrorCadena error;
    // d goes in by reference and may come back with another number: if C000008 was proposed and
    // another window has stored it meanwhile, this document becomes C000009.
    if (!fGrabaDocCadAlimentaria(d, m_nuevo, error)) {
        pMensajeErrorBD(error.numero, S("Documento de la Cadena Alimentaria (Grabar)"), error.descripcion);
        return false;
    }
    // From now on the row exists, so a second save must update it. The number really stored
    // replaces the proposed one in the header and in mNumProvi.
    m_nuevo = false;
    Campo[cNumRegistro]->setText(d.numRegistro);
    mNumProvi = d.numRegistro;
    // The question comes after the save, and the outcome of the print is not looked at: a failed
    // print leaves the document stored and the result true.
    if (fMuestraMensaje(S("¿Desea Imprimir esta ficha?"), S("ATENCIÓN"), Icono::Aviso, QString(), QString(),
                        Boton::SiNo) == Boton::Si)
        pImprime(d.numRegistro);
    return true;
}

bool frmDocCadAlimenta::pImprime(const QString& numero) { return fImprimeDocumento(numero, Campo[cFecha]->text().trimmed()); }

// Needs no open window, which lets the history print directly. With an empty error text it returns
// false without a message. The icon follows the title that came back: "ERROR" takes the error
// icon, another title the warning one.
bool frmDocCadAlimenta::fImprimeDocumento(const QString& numero, const QString& fecha) {
    QString error, titulo;
    if (fImprimeDocCadAlimentaria(numero, fecha, sRutaExporta(), error, titulo)) return true;
    if (!error.isEmpty())
        fMuestraMensaje(error, titulo, titulo == S("ERROR") ? Icono::Error : Icono::Aviso, QString(), QString(),
                        Boton::Aceptar);
    return false;
}

// ---- keys and focus ----

void frmDocCadAlimenta::pSalidaDeCampo(int i, QWidget* ahora) {
    // a jump across pages checks the field itself; a page left by a click is checked at the save
    pSalidaCampoAnexo(this, i, ahora, m_saltando || !Campo[i]->isVisible());
}

// Pages are counted from 0. Chooses the field where typing starts on each page and passes over
// those that an answer has closed.
void frmDocCadAlimenta::pFocoPagina(int pagina) {
    QWidget* destino = nullptr;
    switch (pagina) {
    case 0: destino = Campo[cDocumento]->isEnabled() ? Campo[cDocumento] : Campo[cTitular]; break;
    case 1:
        // Both candidates on this page depend on answers and may be closed; destino then stays
        // null and the page's first control is used.
        if (Campo[cEspecAnomalias]->isEnabled()) destino = Campo[cEspecAnomalias];
        else if (Campo[cObsTratam]->isEnabled()) destino = Campo[cObsTratam];
        break;
    case 2: destino = Campo[cCalificacion]; break;
    case 3: destino = Campo[cFechaSali]; break;
    default: break;
    }
    // neither field is open: the page's first control
    if (!destino) destino = fPrimerControlPagina(TabControl, pagina);
    if (destino) destino->setFocus(Qt::OtherFocusReason);
}

void frmDocCadAlimenta::pSalta(int pagina, int campo) {
    // The flag stays up during the tab change and the focus move, because pSalidaDeCampo reads it
    // while the old field loses the focus. Lowered too early, the field would be treated as an
    // ordinary exit.
    m_saltando = true;
    TabControl->setCurrentIndex(pagina);
    // A field of -1 or one that is closed falls back to the page's own starting field, so callers
    // need not test it first.
    if (campo >= 0 && Campo[campo]->isEnabled()) Campo[campo]->setFocus(Qt::OtherFocusReason);
    else pFocoPagina(pagina);
    m_saltando = false;
}

bool frmDocCadAlimenta::eventFilter(QObject* obj, QEvent* ev) {
    if (ev->type() != QEvent::KeyPress) return clsVentanaDatos::eventFilter(obj, ev);
    auto* k = static_cast<QKeyEvent*>(ev);
    // With Ctrl, Alt or Shift held down the key is neither forward nor back and goes on to the
    // base window.
    const bool sinModificador = !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier));
    const int clave = k->key();
    const bool adelante = sinModificador && (clave == Qt::Key_Return || clave == Qt::Key_Enter || clave == Qt::Key_Down);
    const bool atras = sinModificador && clave == Qt::Key_Up;
    // an answer: Enter moves on as in a field
    if (auto* b = qobject_cast<QRadioButton*>(obj)) {
        // focusNextChild follows the chain set by pOrdenFoco. Returning true consumes the key; the
        // arrows still go to the base window.
        if (sinModificador && (clave == Qt::Key_Return || clave == Qt::Key_Enter)) {
            focusNextChild();
            return true;
        }
        Q_UNUSED(b);
        return clsVentanaDatos::eventFilter(obj, ev);
    }
    const int i = fIndiceCampo(qobject_cast<QWidget*>(obj));
    if (i < 0 || (!adelante && !atras)) return clsVentanaDatos::eventFilter(obj, ev);
    // the jumps across pages
    auto avanza = [&](int pagina, int campo) {
        // Going forward checks the field first, since the flag in pSalta replaces the usual check
        // on leaving. A refused value keeps the cursor where it is, and the key is consumed in
        // both cases.
        bool ack = true;
        LPVerifCampo(S("LostFocus"), i, ack);
        if (ack) pSalta(pagina, campo);
        return true;
    };
    if (adelante) {
        // From the last field of the first page the target depends on the answers: the anomalies
        // if open, else the treatment notes, else -1, which lets the page choose.
        if (i == cNumAnimales)
            return avanza(1, Campo[cEspecAnomalias]->isEnabled() ? cEspecAnomalias
                             : Campo[cObsTratam]->isEnabled()    ? cObsTratam
                                                                 : -1);
        if (i == cObsTratam) return avanza(2, cCalificacion);
        if (i == cDirecVeter) return avanza(3, cFechaSali);
        return clsVentanaDatos::eventFilter(obj, ev);
    }
    // Going back jumps without checking the field that is left; its value is looked at again at
    // the save. The first field swallows the key because nothing comes before it.
    switch (i) {
    case cDocumento: return true;
    case cFechaSali: pSalta(2, cDirecVeter); return true;
    // The treatment notes may be closed, and pSalta then uses the starting field of that page.
    case cCalificacion: pSalta(1, cObsTratam); return true;
    case cEspecAnomalias: pSalta(0, cNumAnimales); return true;
    case cObsTratam:
        if (!Campo[cEspecAnomalias]->isEnabled()) pSalta(0, cDeclaracion);
        return true;
    default: return clsVentanaDatos::eventFilter(obj, ev);
    }
}
