/*
 * Creates or edits a farm on four tabbed pages and saves it as one row. One table, kCampos, drives
 * everything: a position in it is at once the box, the label, the column and the number used in
 * the checks. Lists and check boxes are a second view of hidden fields: the user's choice writes
 * the field, and loading sets the list from it while m_cargando keeps the handlers quiet. The
 * caller sets laExplo, fForm and leLlaman, then calls pCarga; the record's values arrive at the
 * first activation, and LPBoton checks and saves.
 */
#include "masters/ui/frmExplotacion.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "common/Avisos.h"
#include "framework/ConsultasCatalogo.h"
#include "framework/ui/DialogosNucleo.h"
#include "framework/NumeroLlano.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CabezaVentana.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/ColoresCampo.h"
#include "framework/ui/Formularios.h"
#include "masters/Explotaciones.h"
#include "reports/clsCrystal11.h"
#include "reports/ui/SacaListado.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "platform/TextoFuente.h"

// Stands outside the unnamed namespace because Q_INIT_RESOURCE cannot be used inside a namespace.
static void pIniciaRecursosExplotaciones() { Q_INIT_RESOURCE(farms); }

namespace {


struct CampoExplotacion {
    const char* columna;
    int max;
    int pagina;  // 0 farm, 1 holder, 2 responsible, 3 technical, -1 hidden
    const char* etiqueta;
};

// The order is part of the code: numbers such as 17, 25 or 43 further down are positions here, and
// so are the places in kColocacion0. The column names serve both to load and to save, so they must
// match the table letter by letter.
const CampoExplotacion kCampos[44] = {
    {"Id", 3, 0, "Id..:"},
    {"Codigo_oficial", 20, 0, "Código.:"},
    {"Nombre", 50, 0, "Nombre.............:"},
    {"Direccion_1", 50, 0, "Dirección..........:"},
    {"Direccion_2", 50, 0, ""},
    {"CodigoPostal", 5, 0, "Codigo Postal...:"},
    {"Localidad", 20, 0, "Localidad.........:"},
    {"Provincia", 20, 0, "Provincia:"},
    {"Telefono_1", 12, 0, "Telefonos.........:"},
    {"Telefono_2", 12, 0, ""},
    {"Fax", 12, 0, "Fax.....:"},
    {"UbicacionA", 10, 0, "Ubicacion........:"},
    {"UbicacionB", 10, 0, ""},
    {"CoordX", 10, 0, "Coord. X"},
    {"CoordY", 10, 0, "Coord. Y"},
    {"AltaBajaSN", 6, -1, ""},
    {"CertificaSN", 6, -1, ""},
    {"UltimoNumeroPagina", 9, 0, "Num de Hoja"},
    {"TotalMachos", 5, 0, "Machos"},
    {"TotalHembras", 5, 0, "Hembras"},
    {"PassW1", 8, -1, ""},
    {"PassW", 8, -1, ""},
    {"NumeroProvisionalSalidas", 4, -1, ""},
    {"FormatoLibro", 50, -1, ""},
    {"Comunidad", 2, -1, ""},
    {"CIF_Explotacion", 10, 1, "CIF.....................:"},
    {"NombreTitular", 50, 1, "Nombre.............:"},
    {"DireccionTitu", 50, 1, "Dirección..........:"},
    {"CPtitular", 5, 1, "Codigo Postal...:"},
    {"LocalildadTitu", 10, 1, "Localidad.........:"},
    {"ProvinciaTitu", 10, 1, "Provincia........:"},
    {"TelfEmpre", 12, 1, "Telefono..........:"},
    {"CIF_Titular", 10, 2, "CIF....................:"},
    {"NombreResp", 50, 2, "Nombre.............:"},
    {"TipoLibro", 6, 0, "Tipo Sexo..:"},
    {"Clasifica", 50, -1, ""},
    {"TipoExplota", 50, -1, ""},
    {"Plazas", 12, 3, "Nº Máximo de Plazas......:"},
    {"Especie", 50, -1, ""},
    {"Excretas", 12, 3, "Máximo producción de excretas (Tm/año)...:"},
    {"Almacenamiento", 12, 3, "Tipo de almacenamiento....:"},
    {"CapacidadUni", 12, 3, "Capacidad Unitaria.........:"},
    {"CapacidadTotal", 12, 3, "Capacidad Total.............:"},
    {"Granja", 4, 0, "Granja................:"},
};

// Where each field of the farm's page stands: row, label column and the columns its field takes
// (the page has four: label, field, label, field).
struct Colocacion {
    int fila;
    int columna;
    // Grid columns taken by the box alone, without its label: 3 lets the name run to the right
    // edge.
    int ancho;
};
// Runs parallel to kCampos. The empty entries just hold the places of fields that lie on other
// pages, are hidden or go into the book's frame, and they are not read.
const Colocacion kColocacion0[44] = {
    {0, 0, 1}, {0, 2, 1},                       // Id, official code
    {1, 0, 3}, {2, 0, 3}, {3, 0, 3},            // name, address (two lines)
    {4, 0, 1}, {4, 2, 1}, {5, 0, 1},            // postcode, town, province
    {6, 0, 1}, {6, 2, 1}, {7, 0, 1},            // telephones, fax
    {8, 0, 1}, {8, 2, 1}, {9, 0, 1}, {9, 2, 1}, // location, coordinates
    {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
    {7, 2, 1},                                  // sex of the book
    {}, {}, {}, {}, {}, {}, {}, {},
    {5, 2, 1},                                  // farm unit
};

// These fields are loaded and saved as numbers, the rest as trimmed text. A numeric column left
// out here would be sent to the table as text.
bool fEsNumerico(int i) { return i == 17 || i == 18 || i == 19 || i == 37 || i == 39 || i == 41 || i == 42; }

// Field 24 stores the position in this list, without the leading zero: the second entry is saved
// as "1".
const char* const kRegiones[] = {"00 | Castilla-La Mancha", "01 | Junta de Extremadura", "02 | Junta de Castilla y León"};
// Stored by first letter, so the four initials must differ and keep the order of the "RNCO"
// searched in LPCargaDatos.
const char* const kLibros[] = {"Reproductor", "No Reproductor", "Cebo", "Otro"};
// Here and in the two lists below, the whole text is stored and its two leading digits are read
// back as the position. An entry's number must therefore equal its place, and a new one goes at
// the end with the next number.
const char* const kClasificaciones[] = {"00 Otros",
                                        "01  Producción de Carne",
                                        "02  Producción de Leche",
                                        "03 Producción Mixta (Carne y Leche)",
                                        "04 Recría de novillas",
                                        "05 Cebadero",
                                        "06 Pre cebo"};
const char* const kTiposExplotacion[] = {
    "00 Otros",
    "01 Explotaciones ganaderas de producción y de reproducción",
    "02 Explotaciones de tratantes u operadores comerciales",
    "03 Centros de testaje y/o selección y reproducción animal",
    "04 Certamen ganadero permanente Nacional",
    "05 Certamen ganadero permanente Comarcal",
    "06 Certamen ganadero permanente Local",
    "07 Certamen ganadero no permanente Nacional",
    "08 Certamen ganadero no permanente Comarcal",
    "09 Certamen ganadero no permanente Local",
    "10 Centros de agrupamiento de reproductores porcinos para desvieje",
    "11 Centro de tipificación de ovino o bovino",
    "12 Concentraciones de équidos de concurso o competición",
    "13 Otros centros de concentración de animales",
    "14 Centros de enseñanza",
    "15 Centros de investigación",
    "16 Parques zoológicos",
    "17 Explotaciones para la práctica ecuestre",
    "18 Otras explotaciones de ocio",
    "19 Matadero Homologado",
    "20 Matadero no Homologado",
    "21 Plaza de toros permanente",
    "22 Plaza de toros móvil",
    "23 Centros de inspección",
    "24 Centros de cuarentena",
    "25 Punto de parada",
    "26 Pasto con aprovechamiento colectivo",
    "27 Pasto sin aprovechamiento colectivo",
    "28 Centros de sacrificio domiciliarios"};
const char* const kEspecies[] = {"00 Otros", "01 Bovino", "02 Ovino", "03 Caprino", "04 Porcino"};

template <size_t N>
void pLlena(QComboBox* c, const char* const (&entradas)[N]) {
    // Filling an empty combo box selects its first entry and emits currentIndexChanged, so callers
    // hold m_cargando to keep the hidden fields unwritten.
    c->clear();
    for (const char* e : entradas) c->addItem(QString::fromUtf8(e));
}

// Position that the first two characters of a stored list value give; -1 when none.
int fPosicionLista(const QString& valor, int entradas) {
    // "05 Cebadero" gives 5 and a bare "1" gives 1. An empty text or a number beyond the list
    // gives -1, and the caller then leaves the list alone.
    bool ok = false;
    const int n = valor.left(2).toInt(&ok);
    return ok && n >= 0 && n < entradas ? n : -1;
}

bool fEsIntroOAbajo(const QKeyEvent* k) {
    // The keypad modifier is not among those tested, so the keypad's Enter counts as a plain key.
    const bool sin = !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier));
    return sin && (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter || k->key() == Qt::Key_Down);
}

}  // namespace

frmExplotacion::frmExplotacion(QWidget* parent) : clsVentanaDatos(QStringLiteral("frmExplotacion"), parent) {
    NomListado = S("LExplota");
    pConstruye();
}

frmExplotacion::~frmExplotacion() {
    // Covers a window destroyed without having been closed; LaTabla is null if pCarga was never
    // called.
    if (LaTabla) LaTabla->pCierra();
}

void frmExplotacion::pConstruye() {
    setWindowTitle(S("Maestro de Explotaciones"));
    pCreaBarras({0, 1, 2, 6, 7}, false);
    Boton[1]->setToolTip(S("Anexo I-A"));
    Boton[6]->setToolTip(S("Ficha de la Explotación"));
    auto* fondo = new QVBoxLayout(Fondo);
    fTituloVentana(fondo, Fondo, S("Mantenimiento de Explotaciones"),
                   S("Introduzca los datos correspondientes para las Explotaciones"))->setObjectName(S("lblTitulo"));

    XpTab1 = fNombrado<QTabWidget>("XpTab1", Fondo);
    fondo->addWidget(XpTab1, 1);
    const char* nombresPaneles[4] = {"SSExplota", "SSEmpre", "SSResp", "ssTecnico"};
    const char* pestanas[4] = {"Explotación", "Titular", "Responsable", "Datos Técnicos"};
    QGridLayout* rejilla[4];
    for (int p = 0; p < 4; ++p) {
        auto* panel = new QWidget(XpTab1);
        panel->setObjectName(S(nombresPaneles[p]));
        rejilla[p] = new QGridLayout(panel);
        XpTab1->addTab(panel, S(pestanas[p]));
    }

    // The fields, in their order; the hidden ones carry their values.
    int fila[4] = {0, 0, 0, 0};
    // Hidden fields get a box as well, which keeps Campo and Label in step with kCampos and
    // carries their values from loading to saving.
    for (int i = 0; i < 44; ++i) {
        const CampoExplotacion& d = kCampos[i];
        QLineEdit* c = fAnadeCampo(S(d.columna));
        c->setMaxLength(d.max);
        auto* l = new QLabel(S(d.etiqueta), Fondo);
        l->setBuddy(c);
        Label.append(l);
        // Fields 17 to 19 are left out of the page's grid because they move into the book's frame
        // further down.
        if (d.pagina < 0 || i == 17 || i == 18 || i == 19) {
            c->setVisible(d.pagina >= 0);
            l->setVisible(d.pagina >= 0);
            continue;
        }
        QWidget* panel = XpTab1->widget(d.pagina);
        c->setParent(panel);
        l->setParent(panel);
        if (d.pagina == 0) {
            // the farm's page holds two fields a row where they go together, so that the whole
            // window fits a screen of 768 lines
            const Colocacion& k = kColocacion0[i];
            rejilla[0]->addWidget(l, k.fila, k.columna);
            rejilla[0]->addWidget(c, k.fila, k.columna + 1, 1, k.ancho);
            // Keeps the first free row under the placed fields. The lowest ones stand in row 9, so
            // the book's frame takes row 10, the three lists 11 to 13 and the check boxes 14.
            fila[0] = qMax(fila[0], k.fila + 1);
            continue;
        }
        rejilla[d.pagina]->addWidget(l, fila[d.pagina], 0);
        rejilla[d.pagina]->addWidget(c, fila[d.pagina], 1);
        ++fila[d.pagina];
    }

    // Page 0: the register book, the lists and the check boxes.
    QWidget* p0 = XpTab1->widget(0);
    auto* libro = new QGroupBox(S(" Datos del Libro"), p0);
    auto* ll = new QGridLayout(libro);
    for (int i : {17, 18, 19}) {
        Campo[i]->setParent(libro);
        Label[i]->setParent(libro);
        // Two grid columns a field, label and box: 17 starts at 0, 18 at 2 and 19 at 4.
        const int col = (i - 17) * 2;
        ll->addWidget(Label[i], 0, col);
        ll->addWidget(Campo[i], 0, col + 1);
    }
    int r = fila[0];
    rejilla[0]->addWidget(libro, r++, 0, 1, 4);
    // Adds a labelled list in row fl and moves fl on, so the calls that follow stack downwards. On
    // the farm's page the list takes the three columns beside its label.
    auto lista = [&](QComboBox*& combo, const char* nombre, const QString& etiqueta, QWidget* panel, QGridLayout* g,
                     int& fl) {
        combo = new QComboBox(panel);
        combo->setObjectName(S(nombre));
        auto* l = new QLabel(etiqueta, panel);
        l->setBuddy(combo);
        g->addWidget(l, fl, 0);
        g->addWidget(combo, fl, 1, 1, g == rejilla[0] ? 3 : 1);
        ++fl;
    };
    lista(CmbFormato, "CmbFormato", S("Comunidad Autónoma.:"), p0, rejilla[0], r);
    lista(cmbLibro, "cmbLibro", S("Tipo de Libro....:"), p0, rejilla[0], r);
    lista(cmbClasifica, "cmbClasifica", S("Clasifiación Zootécnica...:"), p0, rejilla[0], r);
    chkCertifica = fNombrado<QCheckBox>("chkCertifica", S("Certifica(S/N)..:"), p0);
    chkListados = fNombrado<QCheckBox>("chkListados", S("Mostrar en Listados Bajas/Altas(S/N)..:"), p0);
    rejilla[0]->addWidget(chkCertifica, r, 0, 1, 2);
    rejilla[0]->addWidget(chkListados, r++, 2, 1, 2);
    // Page 3: the type of holding and the species before the technical fields.
    QWidget* p3 = XpTab1->widget(3);
    int r3 = fila[3];
    lista(ComboBox1, "ComboBox1", S("Tipo de Explotación........:"), p3, rejilla[3], r3);
    lista(cmbEspecie, "cmbEspecie", S("Especie Animal...............:"), p3, rejilla[3], r3);
    // The first row after the content takes the spare height, which keeps the fields together at
    // the top of their page.
    for (int p = 0; p < 4; ++p) rejilla[p]->setRowStretch(p == 0 ? r : (p == 3 ? r3 : fila[p]), 1);

    // Choices write the hidden fields.
    connect(CmbFormato, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!m_cargando && i >= 0) Campo[24]->setText(QString::number(i));
    });
    connect(cmbLibro, &QComboBox::currentIndexChanged, this, [this](int i) {
        // Also waits for PrimeraVez to be cleared, so until the first activation has finished a
        // change of this list leaves field 23 alone.
        if (!m_cargando && !PrimeraVez && i >= 0) Campo[23]->setText(cmbLibro->itemText(i).left(1));
    });
    connect(cmbClasifica, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!m_cargando && i >= 0) Campo[35]->setText(cmbClasifica->itemText(i));
    });
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!m_cargando && i >= 0) Campo[36]->setText(ComboBox1->itemText(i));
    });
    connect(cmbEspecie, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (!m_cargando && i >= 0) Campo[38]->setText(cmbEspecie->itemText(i));
    });
    connect(chkCertifica, &QCheckBox::toggled, this, [this](bool si) {
        if (!m_cargando) Campo[16]->setText(si ? S("S") : S("N"));
    });
    connect(chkListados, &QCheckBox::toggled, this, [this](bool si) {
        if (!m_cargando) Campo[15]->setText(si ? S("S") : S("N"));
    });
    // A click on a tab goes through pMuestraPagina to put the focus in the page. That method
    // changes the tab itself, and the flag stops it from being called again from here.
    connect(XpTab1, &QTabWidget::currentChanged, this, [this](int p) {
        if (!m_cargando) pMuestraPagina(p);
    });

    // Tab order: the farm page, then the holder, the responsible person and the technical page.
    pCierraCampos();
    QList<QWidget*> orden;
    // Fields 34 and 43 are placed after the fax although they come late in kCampos. The book's
    // three fields are left out, as pCarga disables them.
    for (int i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 34, 43, 11, 12, 13, 14}) orden << Campo[i];
    orden << CmbFormato << cmbLibro << cmbClasifica << chkCertifica << chkListados;
    for (int i = 25; i <= 33; ++i) orden << Campo[i];
    orden << cmbEspecie << ComboBox1;
    for (int i : {37, 39, 40, 41, 42}) orden << Campo[i];
    orden << ElUltimo;
    for (int i = 1; i < orden.size(); ++i) setTabOrder(orden[i - 1], orden[i]);
    // The lists' key presses pass through eventFilter like those of the fields.
    for (QComboBox* c : {CmbFormato, cmbLibro, cmbClasifica, ComboBox1, cmbEspecie}) c->installEventFilter(this);
}

void frmExplotacion::pCargaListas() {
    pLlena(cmbClasifica, kClasificaciones);
    pLlena(ComboBox1, kTiposExplotacion);
    pLlena(cmbEspecie, kEspecies);
    cmbClasifica->setCurrentIndex(0);
    ComboBox1->setCurrentIndex(0);
    cmbEspecie->setCurrentIndex(0);
}

void frmExplotacion::pCarga() {
    // The Id can be typed for a new farm only. A disabled box is also skipped by LPVerifCampo, so
    // an existing farm's Id is not checked against itself.
    Campo[0]->setEnabled(laExplo.trimmed().isEmpty());
    LaTabla = std::make_unique<clsTablaBD>();
    // A failed opening is reported and the window still appears, with its fields unloaded.
    if (!fAbreFichaExplotacion(*LaTabla, laExplo.trimmed()))
        pMensajeErrorBD(LaTabla->fUltimoError(), S("Explotacion Porcina (Form Load)"), LaTabla->fUltimaDescripcion());
    else if (LaTabla->fHayRegistros())
        LaTabla->pPrimero();
    // A plain pointer to the table that LaTabla owns; it must not outlive it.
    mTabla = LaTabla.get();
    // Moved out of sight and not hidden, because a hidden widget cannot take the focus, and
    // pSalidaDeCampo relies on it arriving here.
    ElUltimo->move(-1000, -1000);
    XpTab1->setCurrentIndex(0);
    PrimeraVez = true;
    // From here to the reset the lists are filled and set to their opening entries without
    // touching the hidden fields.
    m_cargando = true;
    pLlena(CmbFormato, kRegiones);
    CmbFormato->setCurrentIndex(1);
    pLlena(cmbLibro, kLibros);
    cmbLibro->setCurrentIndex(2);
    for (int i : {17, 18, 19}) Campo[i]->setEnabled(false);
    pCargaListas();
    m_cargando = false;
    // The handlers were silent while the lists were set, so the fields are written by hand. "1"
    // and "C" must agree with the positions 1 and 2 chosen above; otherwise a farm saved untouched
    // would differ from what is shown.
    if (laExplo.trimmed().isEmpty()) {
        // A new farm keeps what its lists show.
        Campo[24]->setText(S("1"));
        Campo[23]->setText(S("C"));
        Campo[35]->setText(cmbClasifica->currentText());
        Campo[36]->setText(ComboBox1->currentText());
        Campo[38]->setText(cmbEspecie->currentText());
    }
    fMarco()->resize(fPixeles(8415), fPixeles(7620));
    QWidget* marco = fMarco();
    // Grows to the smallest size the layout needs before it is fixed, so that large fonts do not
    // cut off controls.
    marco->setFixedSize(marco->size().expandedTo(marco->minimumSizeHint()));
    pCentraForm(this);
    // The caller is disabled while the farm is open, so the same list cannot open or delete
    // another meanwhile.
    if (leLlaman && fForm) fForm->setEnabled(false);
}

// The record is loaded here and not in pCarga, once only. PrimeraVez is cleared after the load,
// and the focus goes to the first page last, when the boxes already have their texts.
void frmExplotacion::pPrimeraActivacion() {
    if (!PrimeraVez) return;
    if (!laExplo.trimmed().isEmpty()) LPCargaDatos();
    PrimeraVez = false;
    pMuestraPagina(0);
}

void frmExplotacion::LPCargaDatos() {
    if (!LaTabla || !LaTabla->fHayRegistros()) return;
    for (int i = 0; i < 44; ++i) {
        clsCampoBD& c = LaTabla->fDameCampo(S(kCampos[i].columna));
        // A column the table does not have leaves its box as it was.
        if (c.mNombreCampo().isEmpty()) continue;
        const QVariant v = c.mValorCampo();
        QString texto;
        if (v.isNull()) {
            texto.clear();
        } else if (fEsNumerico(i)) {
            const double d = v.toDouble();
            // The page number and the two totals are shown whole, so 3.0 becomes "3"; the other
            // numbers keep their decimals.
            texto = (i >= 17 && i <= 19) ? QString::number(static_cast<qint64>(d)) : fNumeroLlano(d);
        } else {
            texto = v.toString().trimmed();
        }
        Campo[i]->setText(texto);
    }
    // Runs after all the boxes are filled. With "Carga" the checks mostly tidy up: blanks get
    // their defaults, such as S for field 15 or N for 16, and the technical figures get their
    // format. The result is ignored because nothing can be refused while loading.
    for (int i = 0; i < 44; ++i) {
        bool ack = true;
        LPVerifCampo(S("Carga"), i, ack);
    }
    m_cargando = true;
    // A stored value that matches no entry leaves the list at its opening entry and the hidden
    // field untouched, so saving keeps the old value unless the user picks another.
    const int clasifica = fPosicionLista(Campo[35]->text(), cmbClasifica->count());
    if (clasifica >= 0) cmbClasifica->setCurrentIndex(clasifica);
    const int tipo = fPosicionLista(Campo[36]->text(), ComboBox1->count());
    if (tipo >= 0) ComboBox1->setCurrentIndex(tipo);
    const int especie = fPosicionLista(Campo[38]->text(), cmbEspecie->count());
    if (especie >= 0) cmbEspecie->setCurrentIndex(especie);
    const int region = fPosicionLista(Campo[24]->text(), CmbFormato->count());
    if (region >= 0) CmbFormato->setCurrentIndex(region);
    // The letter's place is the list's position: "C" gives 2, Cebo. The test for an empty text is
    // needed because indexOf finds an empty string at 0, which would select Reproductor.
    const int libro = QStringLiteral("RNCO").indexOf(Campo[23]->text().left(1));
    if (!Campo[23]->text().isEmpty() && libro >= 0) cmbLibro->setCurrentIndex(libro);
    chkCertifica->setChecked(Campo[16]->text() == QLatin1String("S"));
    chkListados->setChecked(Campo[15]->text() == QLatin1String("S"));
    m_cargando = false;
}

// Shows a page and puts the focus in its first usable control. For an existing farm the Id is
// disabled, so the first page starts at the official code. The flag keeps the tab's own signal
// from running this a second time.
void frmExplotacion::pMuestraPagina(int pagina) {
    if (pagina < 0 || pagina > 3) return;
    m_cargando = true;
    XpTab1->setCurrentIndex(pagina);
    m_cargando = false;
    QWidget* foco = nullptr;
    switch (pagina) {
    case 0: foco = Campo[0]->isEnabled() ? Campo[0] : Campo[1]; break;
    case 1: foco = Campo[25]; break;
    case 2: foco = Campo[32]; break;
    case 3: foco = cmbEspecie; break;
    }
    if (foco) foco->setFocus(Qt::OtherFocusReason);
}

bool frmExplotacion::fAyudaCampo(int Index) {
    if (Index == 0 || Index == 5) mTipoFiltro = S("N");
    if (Index == 43) {
        return fPonAyuda(*this, S("Granjas"), S("Granjas"), 2);
    }
    if (Index == 34 || Index == 16) {
        // For these two the method just prepares the kind of help and its options, the same
        // strings LPVerifCampo checks against, and returns false.
        TipoAyuda = S("ALPHA");
        gParametrosAyuda = S("ALPHA") + S(Index == 34 ? kOpcionesSexoExplotacion : kOpcionesCertificacion);
    }
    return false;
}

void frmExplotacion::pFalla(int Index, const QString& mensaje, bool& Ack) {
    Ack = false;
    fMuestraMensaje(mensaje, S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
    // Only the farm's code takes the focus back by itself, from whatever page is showing. For the
    // other fields Ack tells the caller to stay.
    if (Index == 0) {
        XpTab1->setCurrentIndex(0);
        Campo[0]->setFocus(Qt::OtherFocusReason);
    }
}

// The checks of all fields, with Tipo as the occasion: "LostFocus" on leaving, "Actua", or "Carga"
// when a record is loaded. Besides setting Ack it rewrites the box, in capitals, with defaults or
// formatted. Disabled boxes are accepted unseen. Duplicates and empty required fields are tested
// on the first two occasions only.
void frmExplotacion::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    Ack = true;
    QLineEdit* c = Campo.value(Index, nullptr);
    if (!c || !c->isEnabled()) return;
    // the hidden password and exit-number fields are carried as they are
    if (Index < 20 || Index > 22) c->setText(c->text().toUpper());
    const QString t = c->text().trimmed();
    const bool saliendo = Tipo == QLatin1String("LostFocus");
    const bool comprobando = saliendo || Tipo == QLatin1String("Actua");
    const bool nueva = laExplo.trimmed().isEmpty();
    switch (Index) {
    case 0: {
        if (t.isEmpty()) {
            if (comprobando) pFalla(Index, S("Este campo no puede ser vacio"), Ack);
            return;
        }
        const QString codigo = fCodigoFicheroExplotacion(t);
        if (codigo.isEmpty()) {
            // more than two digits, or no farm number at all
            pFalla(Index, S("Este código ya existe"), Ack);
            return;
        }
        // Kept for fCreaExplotacion, so field 0 must have been checked before a new farm is
        // created.
        m_codigo = codigo;
        c->setText(fIdExplotacion(codigo));  // "07" is kept as 7
        if (comprobando && fExisteIdExplotacion(fIdExplotacion(codigo), codigo))
            pFalla(Index, S("Este código ya existe"), Ack);
        return;
    }
    case 1:
        if (!comprobando) return;
        if (t.isEmpty()) {
            pFalla(Index, S("Este campo no puede ser vacio"), Ack);
            return;
        }
        // A repeated official code is allowed if the user agrees, and the question is put for new
        // farms alone. Answering no refuses the field without a further message.
        if (nueva && fExisteCodigoOficial(t) &&
            fMuestraMensaje(S("Este código de Explotación ya existe. ¿Desea crear este con el mismo código (S/N)?"),
                            S("ATENCIÓN"), Icono::Aviso, QString(), QString(), Boton::SiNo) != Boton::Si)
            Ack = false;
        return;
    case 15:
        if (t.isEmpty()) c->setText(S("S"));
        if (c->text() != QLatin1String("S") && c->text() != QLatin1String("N"))
            pFalla(Index, S("Tiene que ser S-> Sí ó N-> No"), Ack);
        return;
    case 16:
    case 34: {
        // A blank takes the default before the options are tested, so it is not refused.
        if (t.isEmpty()) c->setText(Index == 16 ? S("N") : S("A"));
        QString mensaje;
        if (!fCompruebaOpcion(S(Index == 16 ? kOpcionesCertificacion : kOpcionesSexoExplotacion), c->text(), mensaje))
            pFalla(Index, mensaje, Ack);
        return;
    }
    case 17:
        if (fNumeroDeTexto(t) == 0) pFalla(Index, S("Número de Hoja debe de ser mayor que 0"), Ack);
        return;
    case 25:
    case 32: {
        // Checked just on leaving the field, so loading a farm or saving it does not bring the
        // warning up again.
        if (!saliendo || t.isEmpty()) return;
        QString nif = t;
        bool correcto = true;
        QList<clsDialogo> avisos;
        pValidaNif(S("ES"), nif, correcto, avisos);
        pMuestraAvisos(avisos);
        // The number is accepted all the same: the warning shows beside the field, where it takes
        // no keys, as the user is already typing into the next field (a message box would take
        // the first word typed there, and close on the blank after it).
        if (!correcto) pMuestraGloboError(c, Index == 25 ? S("Cif Empresa Incorrecto") : S("Cif Responsable Incorrecto"));
        return;
    }
    case 37:
    case 39:
    case 41:
    case 42: {
        // A blank counts as 0. Field 37 is shown without decimals and the others with three. The
        // box then holds formatted text, which is why it is read back with fNumeroDeTexto and not
        // with a plain conversion.
        if (t.isEmpty()) c->setText(S("0"));
        bool ok = false;
        const double v = fNumeroDeTexto(c->text(), &ok);
        if (!ok) {
            pFalla(Index, S("Este dato debe ser numérico"), Ack);
            return;
        }
        c->setText(fFormatoNumero(v, Index == 37 ? S("#,##0") : S("#,##0.000")));
        return;
    }
    case 43:
        // An empty farm unit passes here; LPBoton asks about it when a new farm is saved.
        if (!t.isEmpty() && !fExisteCatalogo(S("Granjas"), t))
            pFalla(Index, S("Esta Granja NO Existe"), Ack);
        return;
    default:
        return;
    }
}

void frmExplotacion::pSalidaDeCampo(int i, QWidget* ahora) {
    QLineEdit* c = Campo.value(i, nullptr);
    // The special case needs all three signs: the focus landed on ElUltimo, the field is no longer
    // visible, and it is enabled. Anything else is an ordinary exit for the base.
    if (!c || ahora != ElUltimo || c->isVisible() || !c->isEnabled()) {
        clsVentanaDatos::pSalidaDeCampo(i, ahora);
        return;
    }
    // Another page was chosen (its tab clicked) and the page of the field went away under it:
    // the keys did not go past the last field, so no save is offered. The field is checked as
    // left forward once the page chosen shows, when that page comes after the field's.
    pColorCampo(c);
    const int pagina = kCampos[i].pagina;
    // Waits for the event loop, since the tab has not finished changing while the focus is being
    // lost. Going from page 0 to 2 checks the field; going from 2 back to 0 does not.
    QTimer::singleShot(0, this, [this, i, pagina] {
        if (XpTab1->currentIndex() <= pagina) return;
        bool ack = true;
        LPVerifCampo(S("LostFocus"), i, ack);
        if (ack || i == 0) return;  // the code's refusal goes back to it by itself
        // The page is set directly under the flag, because pMuestraPagina would put the focus on
        // the page's first field and not on the one refused.
        m_cargando = true;
        XpTab1->setCurrentIndex(pagina);
        m_cargando = false;
        Campo[i]->setFocus(Qt::OtherFocusReason);
    });
}

void frmExplotacion::LPBoton(int Index) {
    switch (Index) {
    case 0:
        fMarco()->close();
        return;
    case 1:
        pImprimeAnexoIA();
        return;
    case 6:
        pImprimeFichaExplotacion();
        return;
    case 2:
        // Button 2 saves and goes on below the switch; all the other buttons end inside it.
        break;
    default:
        pBotonEstandar(this, LaTabla.get(), Index, 43);
        return;
    }
    // All 44 fields must pass before anything is written. The question about the farm unit comes
    // afterwards, so it is put only when the rest is in order.
    if (!fVerificaCamposConsulta(*this, 44)) return;
    const bool nueva = laExplo.trimmed().isEmpty();
    if (nueva && Campo[43]->text().trimmed().isEmpty() && !fGranjaDeNueva()) return;
    // The first page handed to fCreaExplotacion is at least 1: an empty or zero box gives 1.
    const double pagina = fNumeroDeTexto(Campo[17]->text()) > 0 ? fNumeroDeTexto(Campo[17]->text()) : 1;
    FilaExplotacion fila;
    // The row takes in every field of kCampos, so the hidden ones go back with the values they
    // were loaded with.
    for (int i = 0; i < 44; ++i) {
        const QString columna = S(kCampos[i].columna);
        QVariant valor = fEsNumerico(i) ? QVariant(fNumeroDeTexto(Campo[i]->text())) : QVariant(Campo[i]->text().trimmed());
        // A new farm's own row starts at page 1 whatever the box says; the figure in pagina is
        // passed separately.
        if (i == 17 && nueva) valor = 1.0;
        if (i == 23) valor = Campo[i]->text().trimmed().left(1);
        fila.append({columna, valor});
    }
    bool ok;
    clsAvisos avisos;
    if (nueva)
        ok = fCreaExplotacion(fila, m_codigo, pagina, fNumeroDeTexto(Campo[18]->text()),
                              fNumeroDeTexto(Campo[19]->text()), avisos);
    else
        ok = fModificaExplotacion(laExplo.trimmed(), fila, Campo[43]->text().trimmed(), avisos);
    pMuestraAvisos(avisos);
    // The hook is optional and is called after a successful save, before the window closes. If the
    // save fails the window stays open with what was typed.
    if (ok && gEnganches().pExplotacionGrabada) gEnganches().pExplotacionGrabada();
    if (ok) fMarco()->close();
}

// A new farm without its farm unit ("Granja"): every purchase line of the farm would be refused
// ("Explotación no pertenece a esta granja") until it had one. The one unit there is offered;
// otherwise the user saves it without one or goes to the field.
bool frmExplotacion::fGranjaDeNueva() {
    QVector<QPair<QString, QString>> granjas;
    // The result is not tested: a failed read leaves the list empty, and the user gets the general
    // question below.
    fCodigosYTextos(S("Granjas"), S("Descripcion"), granjas);
    if (granjas.size() == 1) {
        const QString codigo = granjas.first().first.trimmed();
        const QString pregunta = S("La explotación no tiene Granja. ¿Desea asignarle la Granja %1 %2 (S/N)?")
                                     .arg(codigo, granjas.first().second.trimmed());
        // Yes is the default here, as it completes the farm; in the next question it is No, so a
        // careless Enter does not save the farm without its unit.
        if (fMuestraMensaje(pregunta, S("ATENCIÓN"), Icono::Aviso, QString(), QString(), Boton::Si | Boton::No,
                            Boton::Si) == Boton::Si) {
            Campo[43]->setText(codigo);
            return true;
        }
    }
    if (fMuestraMensaje(S("La explotación no tiene Granja: las altas por compra piden la Granja de la explotación. "
                          "¿Desea grabarla sin Granja (S/N)?"),
                        S("ATENCIÓN"), Icono::Aviso, QString(), QString(), Boton::Si | Boton::No, Boton::No) == Boton::Si)
        return true;
    // The page comes first because pMuestraPagina moves the focus to its own first field; the next
    // line then takes it to the farm unit.
    pMuestraPagina(0);
    Campo[43]->setFocus(Qt::OtherFocusReason);
    return false;
}

bool frmExplotacion::fImprime(const QString& listado) {
    // A static local is set once, so the resources are registered at the first print and not
    // again.
    static const bool recursos = (pIniciaRecursosExplotaciones(), true);
    Q_UNUSED(recursos);
    clsCrystal11 cr;
    cr.mListado = fCarpetaPrograma() + S("\\") + listado + S(".RPT");
    // Limits the report to the farm on screen by the Id in its box, quoted because the report
    // compares it as text.
    cr.mFormula = (S("{Explotaciones.Id} = ") + fEntreComillas(Campo[0]->text().trimmed())).trimmed();
    cr.pExportaPDF(mRutaExporta);
    return fSacaListado([&](QString& error) { return cr.fnCRView({}, {}, error); });
}

void frmExplotacion::pImprimeAnexoIA() { fImprime(S("LAnexoIA")); }

void frmExplotacion::pImprimeFichaExplotacion() {
    // The working farm's region chooses the sheet, whichever farm is shown.
    const QString region = fDameComunidad();
    // Regions 0 and 1 share a sheet and 2 has its own; with any other region nothing is printed.
    if (region == QLatin1String("0") || region == QLatin1String("1"))
        fImprime(S("LExplotacion"));
    else if (region == QLatin1String("2"))
        fImprime(S("LLibRegCL"));
}

// Joins the pages for the keyboard: Enter or Down in a page's last field opens the next page, and
// Up in the first field of pages 1 and 2 goes back. Returning true consumes the key, so the base
// does not move the focus as well; all other keys go on to the base.
bool frmExplotacion::eventFilter(QObject* obj, QEvent* ev) {
    if (ev->type() == QEvent::KeyPress) {
        auto* k = static_cast<QKeyEvent*>(ev);
        const int i = fIndiceCampo(qobject_cast<QWidget*>(obj));
        const bool arriba = k->key() == Qt::Key_Up && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier));
        if (fEsIntroOAbajo(k)) {
            // The first page is not left this way while the farm has no Id; the key then follows
            // the base's ordinary path.
            if (i == 14 && !Campo[0]->text().trimmed().isEmpty()) {
                pMuestraPagina(1);
                return true;
            }
            if (i == 31) {
                pMuestraPagina(2);
                return true;
            }
            if (i == 33) {
                bool ack = true;
                // Field 33 is checked here by hand before the technical page opens, and a refusal
                // keeps the user where he is.
                LPVerifCampo(S("LostFocus"), 33, ack);
                if (ack) pMuestraPagina(3);
                return true;
            }
        } else if (arriba && (i == 25 || i == 32)) {
            // Going back must end in the last field of the earlier page, 25 to 14 and 32 to 31.
            // The flag stops the tab's signal from sending the focus to that page's first field.
            m_cargando = true;
            XpTab1->setCurrentIndex(i == 25 ? 0 : 1);
            m_cargando = false;
            Campo[i == 25 ? 14 : 31]->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return clsVentanaDatos::eventFilter(obj, ev);
}

void frmExplotacion::closeEvent(QCloseEvent* ev) {
    // Caller and flag are copied before the base handles the close, so the refresh does not depend
    // on the members afterwards. The QPointer turns null if the caller has been destroyed.
    QPointer<QWidget> llamador = fForm;
    const bool llaman = leLlaman;
    clsVentanaDatos::closeEvent(ev);
    if (LaTabla) LaTabla->pCierra();
    // The caller's grid is refreshed whether or not anything was saved. A caller of another class
    // fails the cast and is left alone.
    if (llaman && llamador)
        if (auto* lista = qobject_cast<clsVentanaDatos*>(llamador.data())) lista->pActualizaGrid();
}
