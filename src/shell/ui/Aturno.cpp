/*
 * Lets the user pick another farm, data folder and display options, and has the whole program
 * switch to them. pCarga reads the configuration record into m_cfg, and that copy is what later
 * edits are compared with and what the new record starts from. VerifCamp checks a typed farm code
 * and fills in its data, while pEligeCarpeta takes a folder found by browsing. Grabar, Aplicar and
 * Refrescar all go through LPBoton to pGraba, which makes the switch. m_aplicar tells pGraba
 * whether to keep the window open after a successful one.
 */
#include "shell/ui/Aturno.h"
#include "platform/ui/DialogosFichero.h"
#include "platform/ui/Medidas.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/RutinasForm.h"
#include "framework/ui/CabezaVentana.h"
#include "framework/ui/Formularios.h"
#include "framework/ui/DialogosNucleo.h"
#include "masters/Explotaciones.h"
#include "shell/AperturaInstalacion.h"
#include "shell/CambioExplotacion.h"
#include "shell/DatosTurno.h"
#include "common/Enganches.h"
#include "shell/Inicio.h"
#include "common/Avisos.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "shell/ui/frmEntradaInstalacion.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/FilaBotones.h"


namespace {
// Column of the farms table shown in the Campo of the same index. The null entries are the fields
// filled from elsewhere: 0, the farm code, and 10, the data folder. pLlenaExplotacion relies on
// this order.
const char* const kColumnasFicha[14] = {nullptr,        "Codigo_Oficial", "Nombre",        "Direccion_1",
                                        "Direccion_2",  "CodigoPostal",   "Localidad",     "Provincia",
                                        "NombreTitular", "CIF_Titular",   nullptr,         "UltimoNumeroPagina",
                                        "TotalMachos",  "TotalHembras"};

// The record keeps its flags as "S" or "N"; on loading, anything other than "S" shows as
// unchecked.
QString fSN(const QCheckBox* c) { return c->isChecked() ? QStringLiteral("S") : QStringLiteral("N"); }
// Drops the leading zero of the two-digit code for queries: "07" gives "7". Text that is not a
// number gives "0".
QString fNumeroExplotacion(const QString& codigo) { return QString::number(codigo.trimmed().toInt()); }
QString fTextoValor(const QVariant& v) {
    // Written without decimals or exponent, so a count stored as a floating value, such as 1250.0,
    // shows as "1250".
    if (v.typeId() == QMetaType::Double || v.typeId() == QMetaType::Float) return QString::number(v.toDouble(), 'f', 0);
    return v.toString();
}
}  // namespace

Aturno::Aturno(QWidget* parent) : clsVentanaDatos(QStringLiteral("Aturno"), parent) {
    setWindowTitle(QStringLiteral("Elección Empresa de Trabajo"));
    auto* raiz = new QVBoxLayout(this);
    auto* barra = new QHBoxLayout;
    pBotonesSinFoco(*this, this, barra, {{0, "Salir"}, {2, "Grabar"}, {7, "Ayuda"}});
    Aplicar = new QPushButton(QStringLiteral("Aplicar"), this);
    auto* Refrescar = new QPushButton(QStringLiteral("Refrescar"), this);
    // Without a focus policy, a click on these buttons leaves the keyboard focus in the field
    // being edited.
    for (QPushButton* b : {Aplicar, Refrescar}) {
        b->setFocusPolicy(Qt::NoFocus);
        barra->addWidget(b);
    }
    barra->addStretch();
    raiz->addLayout(barra);
    fTituloVentana(raiz, this, QStringLiteral("Elección de Explotación en Turno"),
                   QStringLiteral("Seleccione el código de explotación "));
    Fondo = new QWidget(this);
    raiz->addWidget(Fondo, 1);
    auto* r = new QGridLayout(Fondo);
    const char* const etiquetas[14] = {"Cod. Expltoación:", "Código........:", "Nombre..............:",
                                       "Dirección1.........:", "", "Codigo Postal.....:", "Localidad...........:",
                                       "Provincia............:", "Nombre Titular....:", "C.I.F. del Titular.:",
                                       "Camino...............:", "Ult. Num de Hoja", "Total Machos", "Total Hembras"};
    // The rest of the class addresses the fields by index, so all 36 are created here in one run:
    // 0 to 13 are laid out below with their captions and 14 to 35 stay hidden.
    for (int i = 0; i < 36; ++i) fAnadeCampo();
    Campo[0]->setMaxLength(2);
    for (int i = 0; i < 14; ++i) {
        r->addWidget(new QLabel(QString::fromUtf8(etiquetas[i]), Fondo), i, 0);
        r->addWidget(Campo[i], i, 1);
    }
    auto* Buscar = new QPushButton(QStringLiteral("..."), Fondo);
    Buscar->setFocusPolicy(Qt::NoFocus);
    r->addWidget(Buscar, 10, 2);
    // the hidden page: configuration values loaded and written back unchanged
    for (int i = 14; i < 36; ++i) Campo[i]->hide();

    chkActuBaja = new QCheckBox(QStringLiteral("Bajas sin provisionales"), Fondo);
    chkDiseno = new QCheckBox(QStringLiteral("Diseño de Informes"), Fondo);
    chlAnterior = new QCheckBox(QString(), Fondo);
    r->addWidget(chkActuBaja, 14, 0);
    r->addWidget(chkDiseno, 14, 1);
    r->addWidget(chlAnterior, 14, 2);
    auto* grupo = new QGroupBox(Fondo);
    auto* g = new QHBoxLayout(grupo);
    cmbFuentes = new QComboBox(grupo);
    cmbTamano = new QComboBox(grupo);
    chkItalic = new QCheckBox(QStringLiteral("Cursiva"), grupo);
    chkBold = new QCheckBox(QStringLiteral("Negrita"), grupo);
    // The casts give the braced list one common element type, which the loop needs to deduce it.
    for (QWidget* w : {static_cast<QWidget*>(cmbFuentes), static_cast<QWidget*>(cmbTamano),
                       static_cast<QWidget*>(chkItalic), static_cast<QWidget*>(chkBold)})
        g->addWidget(w);
    r->addWidget(grupo, 15, 0, 1, 3);
    pCierraCampos();

    // a font chosen without a size takes the desktop's size, so that choosing one applies it
    connect(cmbFuentes, &QComboBox::activated, this, [this] {
        // Index 0 is the empty entry and -1 means no selection. With a desktop font of 9 points,
        // "9" is found at index 4; a font sized in pixels reports -1 points and takes 6.
        // `activated` fires only on the user's choice, so filling the lists in pCarga does not run
        // this.
        if (!cmbFuentes->currentText().isEmpty() && cmbTamano->currentIndex() <= 0)
            cmbTamano->setCurrentIndex(qMax(0, cmbTamano->findText(QString::number(qMax(6, font().pointSize())))));
    });
    fMuestraEntrada = [](QDialog& d) { return d.exec() == QDialog::Accepted; };
    connect(Aplicar, &QPushButton::clicked, this, &Aturno::pAplicar);
    connect(Refrescar, &QPushButton::clicked, this, &Aturno::pRefrescar);
    connect(Buscar, &QPushButton::clicked, this, [this] {
        // The file picked only serves to find its folder; its name is not used.
        const QString fichero = fPideFicheroAbrir(this, QStringLiteral("Tablas"), QString(),
                                                  QStringLiteral("Bases de Datos (Tablas*.db)"), fCarpetaDatos());
        if (!fichero.isEmpty()) pEligeCarpeta(QFileInfo(fichero).absolutePath());
    });
}

Aturno::~Aturno() = default;

clsConexionBD& Aturno::fEmpresas() { return fEmpresasOSesion(m_empresas.get()); }

// Loads the window from the configuration file. The order matters: the record comes first, then
// the farm's row, then the animal counts that replace two of its values, and the window is sized
// last.
void Aturno::pCarga() {
    if (leLlaman && fForm) fForm->setEnabled(false);
    const QString ruta = fRutaConfiguracion(fCarpetaPrograma());
    fLeeConfiguracion(ruta, m_cfg);
    // A record without a farm is replaced by a blank one and saved at once. The farm code is
    // tested again below, because the blank record is now the one in use.
    if (fTextoEnBlanco(m_cfg.Explotacion)) {
        m_cfg = fConfiguracionEnBlanco();
        fGrabaConfiguracion(ruta, m_cfg);
    }
    // Starts on the session's farms connection; pEligeCarpeta may later put that of another folder
    // in its place.
    m_empresas = gSesion().con.empresas;
    Boton[7]->setVisible(fTablasAbiertas());
    if (!fTextoEnBlanco(m_cfg.Explotacion)) {
        QString oficial;
        // The code and official number are filled only when the farms table knows the farm.
        // Otherwise a message appears, and loading goes on with the folder and the options.
        if (fCodigoOficialExplotacion(fEmpresas(), fNumeroExplotacion(m_cfg.Explotacion), oficial)) {
            Campo[0]->setText(m_cfg.Explotacion.trimmed());
            Campo[1]->setText(oficial);
        } else {
            fMuestraMensaje(QStringLiteral("Error en fichero de Empresas"), QStringLiteral("ERROR"), Icono::Error,
                            QString(), QString(), Boton::Aceptar);
        }
        Campo[10]->setText(fCaminoDatosCompleto(m_cfg));
        pLlenaPagina();
        // `false` because the folder field has just been set.
        pLlenaExplotacion(m_cfg.Explotacion, false);
    }
    Aplicar->hide();
    m_aplicar = false;
    if (m_cfg.Explotacion.trimmed().toInt() != 0) {
        // Must follow pLlenaExplotacion, which has put the stored totals in fields 12 and 13.
        // Counts of the actual animals replace them; when a count fails, the stored total stays.
        for (const auto& [indice, sexo] : {QPair<int, QString>{12, QStringLiteral("M")}, {13, QStringLiteral("H")}}) {
            QString cuenta;
            if (fCuentaAnimalesSexo(sexo, cuenta))
                Campo[indice]->setText(cuenta);
        }
    }
    // The first, empty entry of each list chooses no font: the bars and grids keep the
    // desktop's (the record then holds size 0). A record without a font shows it so, and saving
    // without touching the lists applies nothing.
    cmbTamano->clear();
    // With the empty entry at 0, size 6 is at index 1 and size 10 at index 5. A stored size
    // outside 6 to 72 is not found and falls back to the empty entry.
    cmbTamano->addItem(QString());
    for (int t = 6; t <= 72; ++t) cmbTamano->addItem(QString::number(t));
    cmbTamano->setCurrentIndex(m_cfg.TamanoFuente > 0 ? qMax(0, cmbTamano->findText(QString::number(m_cfg.TamanoFuente))) : 0);
    QStringList fuentes = QFontDatabase::families();
    fuentes.sort(Qt::CaseInsensitive);
    const QString fuente = m_cfg.Fuente.trimmed();
    // a font the record names that this machine lacks stays named (it is kept when saving)
    if (!fuente.isEmpty() && !fuentes.contains(fuente)) fuentes.prepend(fuente);
    // Added after the sorting and after any missing font, so that the empty entry is always the
    // first.
    fuentes.prepend(QString());
    cmbFuentes->clear();
    cmbFuentes->addItems(fuentes);
    cmbFuentes->setCurrentIndex(qMax(0, cmbFuentes->findText(fuente)));
    chkItalic->setChecked(m_cfg.Cursiva == QLatin1String("S"));
    chkBold->setChecked(m_cfg.Negrita == QLatin1String("S"));
    // the font names shown whole (a list measured before it was filled keeps its former
    // minimum); the window is sized and centred only now, so that its frame takes the room
    // the filled lists and the captions need
    pAnchoLista(cmbFuentes);
    QWidget* m = fMarco();
    // The fixed size is only a lower bound: it grows in either direction to the frame's minimum
    // size hint.
    m->resize(QSize(fPixeles(6210), fPixeles(7080)).expandedTo(m->minimumSizeHint()));
    pCentraForm(this);
}

void Aturno::showEvent(QShowEvent* ev) {
    clsVentanaDatos::showEvent(ev);
    // Keeps the first two characters and replaces the rest: "0112345" becomes "0100005". It is
    // redone at each show event.
    gGrupoUsuario() = gGrupoUsuario().left(2) + QStringLiteral("00005");
}

// Copies the options of m_cfg into the hidden fields and the three check boxes. fRegistroNuevo
// reads the same indices back, so both must change together. The record's arrays count from 1:
// LongitudCampos(1) goes to Campo[14] and LongitudCampos(6) to Campo[19]. The font controls are
// not touched here.
void Aturno::pLlenaPagina() {
    for (int i = 1; i <= 6; ++i) Campo[13 + i]->setText(QString::number(m_cfg.LongitudCampos(i)));
    Campo[20]->setText(m_cfg.MarcasTurno(1));
    Campo[21]->setText(m_cfg.MarcasTurno(2));
    Campo[24]->setText(m_cfg.Monedas(1));
    Campo[25]->setText(m_cfg.Monedas(2));
    Campo[29]->setText(QString::number(m_cfg.DecimalesImporte));
    Campo[30]->setText(QString::number(m_cfg.DecimalesCantidad));
    Campo[31]->setText(QString::number(m_cfg.DecimalesPrecio));
    Campo[32]->setText(QString::number(m_cfg.NumeroTurno));
    Campo[33]->setText(m_cfg.TextoTurno1);
    Campo[34]->setText(m_cfg.TextoTurno2);
    Campo[35]->setText(m_cfg.TextoTurno3);
    chkActuBaja->setChecked(m_cfg.BajasSinProvisionales == QLatin1String("S"));
    chkDiseno->setChecked(m_cfg.DisenoInformes == QLatin1String("S"));
    chlAnterior->setChecked(m_cfg.FormatoAnterior == QLatin1String("S"));
}

// Fills the visible fields from the farm's row. When the row cannot be had, it returns before
// changing any field, so the former texts stay.
void Aturno::pLlenaExplotacion(const QString& id, bool conCarpeta) {
    QStringList columnas;
    for (const char* c : kColumnasFicha)
        if (c) columnas << QString::fromLatin1(c);
    QVector<QVariant> fila;
    if (!fColumnasExplotacion(fEmpresas(), fNumeroExplotacion(id), columnas, fila)) return;
    // `k` counts the columns asked for and `i` the fields. They drift apart at each null entry:
    // Campo[9] takes value 8, Campo[10] is passed over and Campo[11] takes value 9.
    int k = 0;
    for (int i = 0; i < 14; ++i)
        if (kColumnasFicha[i]) Campo[i]->setText(fTextoValor(fila.value(k++)));
    // The recorded folder belongs to the recorded farm, so it is put back only when that farm is
    // the one shown; for another code the folder field stays as it is.
    if (conCarpeta && Campo[0]->text() == m_cfg.Explotacion.trimmed())
        Campo[10]->setText(fCaminoDatosCompleto(m_cfg));
}

bool Aturno::fAyudaCampo(int Index) {
    // Only the farm code has a lookup; for other fields the first test ends it and no lookup is
    // opened.
    return Index == 0 && fPonAyuda(*this, QStringLiteral("Explotaciones"), QStringLiteral("Explotaciones"), 1);
}

void Aturno::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    Ack = true;
    // While loading, every value passes as it is: no capitals, no messages and no reading of the
    // farm.
    if (Tipo == QLatin1String("Carga")) return;
    if (Index == 1 || Index == 10) pMiraAplicar();
    VerifCamp(Index, Ack);
}

// Shows Aplicar when the farm code or the folder differs from the record. The codes are compared
// as text, so "1" against a recorded "01" counts as a change until VerifCamp has padded it. The
// folder comparison ignores case.
void Aturno::pMiraAplicar() {
    const bool cambio = Campo[0]->text().trimmed() != m_cfg.Explotacion.trimmed() ||
                        Campo[10]->text().trimmed().compare(fCaminoDatosCompleto(m_cfg), Qt::CaseInsensitive) != 0;
    Aplicar->setVisible(cambio);
}

// Puts the field in capitals and, for the farm code, requires that the farm exists in the farms
// table in use. `correcto` comes back false only for a farm not found or not readable. With
// `haciaBoton` it stops after that check and fills nothing in.
void Aturno::VerifCamp(int indice, bool& correcto, bool haciaBoton) {
    correcto = true;
    if (indice < 0 || indice >= Campo.size()) return;
    // capitals for the codes and names; a data folder or server location keeps its own case
    // (on this system a path or a server's user name in other capitals is another one)
    if (indice != 10) Campo[indice]->setText(Campo[indice]->text().toUpper());
    // The other fields have no check beyond this point.
    if (indice != 0) return;
    const QString codigo = Campo[0]->text().trimmed();
    if (clsErrorBD error; !fExisteExplotacionEn(fEmpresas(), fNumeroExplotacion(codigo), error)) {
        correcto = false;
        // a farms file that could not be read says so: the farm is not taken for missing
        if (error.fHay())
            pMensajeErrorBD(error, QStringLiteral("Verificación"));
        else
            fMuestraMensaje(QStringLiteral("Esta Empresa no existe"), QStringLiteral("ATENCIÓN"), Icono::Error,
                            QString(), QString(), Boton::Aceptar);
        Campo[0]->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (haciaBoton) return;
    const int numero = codigo.toInt();
    // "7" becomes "07", the two-digit form. This comes before pLlenaExplotacion, which compares
    // the text of the field with the recorded code to decide about the folder.
    if (numero < 10) Campo[0]->setText(QStringLiteral("%1").arg(numero, 2, 10, QLatin1Char('0')));
    pLlenaExplotacion(Campo[0]->text(), true);
    // Also returns the hidden fields and the three option boxes to the values of m_cfg.
    pLlenaPagina();
}

void Aturno::pEligeCarpeta(const QString& carpeta) {
    if (carpeta.trimmed().isEmpty()) return;
    // Trailing slashes are cut, but a lone "/" is kept: "/datos//" gives "/datos".
    QString c = carpeta.trimmed();
    while (c.size() > 1 && c.endsWith(QLatin1Char('/'))) c.chop(1);
    Campo[10]->setText(c);
    Campo[0]->setText(QStringLiteral("99"));
    // the farms of that folder, read beside the farm in force
    QString error;
    fAbreEmpresasUbicacion(c, m_empresas, error);
    // Called last, because it compares the code and folder texts set above with the record.
    pMiraAplicar();
}

// Builds the record to save from a copy of m_cfg, so whatever this window does not handle keeps
// its value. The farm code and the folder are not put in here: pGraba passes them separately.
tConfiguracion Aturno::fRegistroNuevo() const {
    tConfiguracion cfg = m_cfg;
    // Empty or non-numeric text gives 0, here and in the other numeric fields.
    for (int i = 1; i <= 6; ++i) cfg.LongitudCampos(i) = qint16(Campo[13 + i]->text().trimmed().toInt());
    cfg.LongitudCampos(7) = 0;
    cfg.MarcasTurno(1) = Campo[20]->text().trimmed();
    cfg.MarcasTurno(2) = Campo[21]->text().trimmed();
    cfg.Monedas(1) = Campo[24]->text();
    cfg.Monedas(2) = Campo[25]->text();
    cfg.DecimalesImporte = qint16(Campo[29]->text().trimmed().toInt());
    cfg.DecimalesCantidad = qint16(Campo[30]->text().trimmed().toInt());
    cfg.DecimalesPrecio = qint16(Campo[31]->text().trimmed().toInt());
    cfg.NumeroTurno = qint16(Campo[32]->text().trimmed().toInt());
    cfg.TextoTurno1 = Campo[33]->text();
    cfg.TextoTurno2 = Campo[34]->text();
    cfg.TextoTurno3 = Campo[35]->text();
    for (QString* r : {&cfg.Reservado6, &cfg.Reservado7, &cfg.Reservado8, &cfg.Reservado9, &cfg.Reservado10,
                       &cfg.Reservado11, &cfg.Reservado12, &cfg.Reservado13, &cfg.Reservado14, &cfg.Reservado15,
                       &cfg.Reservado16, &cfg.Reservado17, &cfg.Reservado18, &cfg.Reservado19, &cfg.Reservado27,
                       &cfg.Reservado28, &cfg.Reservado29, &cfg.Reservado30, &cfg.Reservado31, &cfg.Reservado32,
                       &cfg.Reservado41, &cfg.Reservado42, &cfg.Reservado43, &cfg.Reservado44})
        r->clear();
    for (int i = 1; i <= 3; ++i) cfg.Reservado45(i).clear();
    cfg.BajasSinProvisionales = fSN(chkActuBaja);
    cfg.DisenoInformes = fSN(chkDiseno);
    // The empty entry converts to 0, the value that stands for no chosen font size.
    cfg.TamanoFuente = qint16(cmbTamano->currentText().toInt());
    cfg.Fuente = cmbFuentes->currentText();
    cfg.Cursiva = fSN(chkItalic);
    cfg.Negrita = fSN(chkBold);
    cfg.FormatoAnterior = fSN(chlAnterior);
    return cfg;
}

// pAplicar and pRefrescar also enter here, with 2, and so take the same path as the Grabar button.
void Aturno::LPBoton(int Index) {
    if (Index == 7) pBotonEstandar(this, nullptr, 7, 36);
    else pBotonTarea(*this, Index, false, 2, [this] { pGraba(); });
}

void Aturno::pGraba() {
    // Checked before the prompt and the switch, so a refused path leaves the farm in force and the
    // typed text untouched.
    if (!fCaminoDatosCabe(Campo[10]->text().trimmed())) {
        fMuestraMensaje(QStringLiteral("No se encuentran los ficheros de la empresa seleccionada."),
                        QStringLiteral("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
        return;
    }
    // another installation: its user and password first (a cancelled prompt switches nothing)
    clsEntradaInstalacion entrada;
    const bool otra = fEsOtraInstalacion(Campo[10]->text());
    if (otra) {
        frmEntradaInstalacion d(fTextoUbicacion(Campo[10]->text()), gConfiguracion().Usuario.trimmed(), this);
        // A cancelled prompt, or an empty fMuestraEntrada, ends the save before the switch is
        // tried.
        if (!fMuestraEntrada || !fMuestraEntrada(d)) return;
        // Blanks around the user name are dropped; the password is taken exactly as typed.
        entrada.usuario = d.Campo[frmEntradaInstalacion::kUsuario]->text().trimmed();
        entrada.clave = d.Campo[frmEntradaInstalacion::kClave]->text();
    }
    // the new farm is opened completely before anything of the one in force is replaced;
    // a refused switch keeps the window with what the user typed
    clsAvisos avisos;
    // The credentials go along only for another installation; within the one in force the pointer
    // is null.
    const bool cambiada = fCambiaExplotacion(Campo[10]->text(), Campo[0]->text(), fRegistroNuevo(),
                                             Campo[2]->text(), avisos, otra ? &entrada : nullptr);
    // Shown before the result is looked at, so that the notices of a refused switch appear as
    // well.
    pMuestraAvisos(avisos);
    if (!cambiada) {
        // A refused switch asked for through Aplicar brings back the button that pAplicar hid, so
        // the user can correct the data and try again.
        if (m_aplicar) {
            m_aplicar = false;
            Aplicar->show();
        }
        return;
    }
    // The record and the farms connection are taken again from the session, so that pMiraAplicar
    // and the next save compare with the farm now in force and not with the one left behind.
    m_cfg = gConfiguracion();
    m_empresas = gSesion().con.empresas;
    // After Aplicar the window stays open and the flag is reset, so a later Grabar closes it.
    if (m_aplicar) {
        m_aplicar = false;
        return;
    }
    fMarco()->close();
}

void Aturno::pAplicar() {
    // Must be set before LPBoton, since pGraba reads it during that call.
    m_aplicar = true;
    Aplicar->hide();
    LPBoton(2);
    // pCarga shows this button only when tables are open, and the switch may have opened them
    // since.
    if (fTablasAbiertas()) Boton[7]->show();
}

void Aturno::pRefrescar() {
    bool ok = true;
    // For field 1 this only puts the text in capitals and always answers true, so `ok` needs no
    // test.
    VerifCamp(1, ok);
    LPBoton(2);
}

void Aturno::closeEvent(QCloseEvent* ev) {
    if (!m_preguntado) {
        // Set before the question is asked, so the window asks only once, even if another close
        // event arrives while the dialog is open.
        m_preguntado = true;
        if (fDeseaRestructurar(fPreguntasDialogo())) gEnganches().pRestructuraHistoricos();
    }
    clsVentanaDatos::closeEvent(ev);
}
