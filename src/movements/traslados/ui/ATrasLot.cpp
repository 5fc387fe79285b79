/*
 * Moves animals between pens of the working farm. They enter the list one by one, from a reader
 * file or as a whole origin pen, and each of these ways uses the check of Campo[2], which finds
 * the animal in the census, fills the line fields and has pAnadeCrotalLista turn them into a row.
 * Saving copies the list with its ticks, makes the transfer, and only then fills the work table,
 * asks for the feed captures, resets the window and prints. During that reset m_grabando silences
 * the pen checks.
 */
#include "movements/traslados/ui/ATrasLot.h"

#include <QApplication>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "common/Enganches.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "framework/RutinasForm.h"
#include "framework/ui/CabezaVentana.h"
#include "framework/ui/CuerpoConsulta.h"
#include "framework/ui/Formularios.h"
#include "framework/ui/LecturaTerminal.h"
#include "framework/ui/LecturaCrotalVentana.h"
#include "masters/AyudasGanado.h"
#include "masters/Comprobaciones.h"
#include "platform/clsConexionBD.h"
#include "platform/TextoFuente.h"
#include "reports/ui/SacaListado.h"

namespace {
QString fExplo() { return gConfiguracion().Explotacion.trimmed(); }
constexpr int kMarca = 5;
}  // namespace

ATrasLot::ATrasLot(QWidget* parent) : clsVentanaDatos(S("ATrasLot"), parent) { pConstruye(); }

void ATrasLot::pConstruye() {
    setWindowTitle(S("Traspaso Entre Corrales"));
    pCreaBarras({0, 2, 7}, false);
    auto* raiz = new QVBoxLayout(Fondo);
    fTituloVentana(raiz, Fondo, S("Traspaso entre Corrales"),
                   S("Intorduzca un lote completo o crotales independientes"));
    for (int i = 0; i < 8; ++i) fAnadeCampo();
    // The limits fit what the checks write back: 10 for a date as dd/MM/yyyy and 6 for HEMBRA. A
    // shorter one would also cut text that is set by code.
    const int largos[8] = {4, 10, 20, 10, 6, 4, 4, 4};
    for (int i = 0; i < 8; ++i) Campo[i]->setMaxLength(largos[i]);
    auto* cab = new QGridLayout;
    raiz->addLayout(cab);
    Label2[0] = new QLabel(Fondo);
    Label2[1] = new QLabel(Fondo);
    Label2[0]->setObjectName(S("Label2_0"));
    Label2[1]->setObjectName(S("Label2_1"));
    cab->addWidget(new QLabel(S("Numero de Corral Destino.:"), Fondo), 0, 0);
    cab->addWidget(Campo[0], 0, 1);
    cab->addWidget(Label2[0], 0, 2);
    cab->addWidget(new QLabel(S("Fecha...............................:"), Fondo), 1, 0);
    cab->addWidget(Campo[1], 1, 1);
    CheckLote = fNombrado<QCheckBox>("CheckLote", S("Corral Completo"), Fondo);
    cab->addWidget(CheckLote, 2, 0);
    cab->addWidget(new QLabel(S("Numero de Corral Origen..:"), Fondo), 3, 0);
    cab->addWidget(Campo[7], 3, 1);
    cab->addWidget(Label2[1], 3, 2);
    chkSupr = fNombrado<QCheckBox>("chkSupr", S("Sin Suprimir simbolos"), Fondo);
    chkPiensos = fNombrado<QCheckBox>("chkPiensos", S("Captura de Piensos"), Fondo);
    btnTerminal = fNombrado<QPushButton>("btnTerminal", S("Terminal"), Fondo);
    cab->addWidget(chkSupr, 4, 0);
    cab->addWidget(chkPiensos, 4, 1);
    cab->addWidget(btnTerminal, 4, 2);

    auto* linea = new QHBoxLayout;
    raiz->addLayout(linea);
    for (int i = 2; i <= 6; ++i) linea->addWidget(Campo[i]);
    Label3 = fNombrado<QLabel>("Label3", Fondo);
    linea->addWidget(Label3);
    BotonDesel = fNombrado<QPushButton>("BotonDesel", S("Quitar"), Fondo);
    linea->addWidget(BotonDesel);
    Campo[4]->setToolTip(S("M=Macho / H=Hembra"));

    Grid = fNombrado<QTableWidget>("Grid", 0, 6, Fondo);
    Grid->horizontalHeader()->hide();
    pRejillaLectura(Grid, false);
    const int anchos[6] = {135, 66, 54, 58, 64, 25};
    for (int c = 0; c < 6; ++c) Grid->setColumnWidth(c, anchos[c]);
    Grid->horizontalHeader()->setSectionResizeMode(kMarca, QHeaderView::Fixed);
    raiz->addWidget(Grid, 1);
    Progreso = fNombrado<QProgressBar>("Progreso", Fondo);
    Progreso->setValue(0);
    raiz->addWidget(Progreso);
    pCierraCampos();
    // the tab order: destination, date, whole pen, then the line
    const int orden[] = {0, 1, 7, 2, 3, 4, 5, 6};
    for (int i = 0; i + 1 < 8; ++i) setTabOrder(Campo[orden[i]], Campo[orden[i + 1]]);
    // Tab from the last line field goes to ElUltimo, so Campo[6] loses the focus, the event on
    // which its check may add the line.
    setTabOrder(Campo[6], ElUltimo);

    connect(CheckLote, &QCheckBox::toggled, this, [this](bool on) { pModoLoteCompleto(on); });
    connect(btnTerminal, &QPushButton::clicked, this, [this] { pCargaTerminal(); });
    connect(BotonDesel, &QPushButton::clicked, this, [this] { pQuitaLinea(); });
}

void ATrasLot::pCarga() {
    pIniciaForm(this, 7170, 7815);
    pFijaTamanoForm(this, 7170, 7815);
    Tag = 0;
    // ElUltimo is moved out of sight and not hidden, because a hidden widget cannot take the focus
    // that the tab order gives it.
    if (ElUltimo) ElUltimo->move(-1000, -1000);
    BotonDesel->setEnabled(false);
    Label2[1]->setEnabled(false);
    Campo[7]->setEnabled(false);
    // the feed capture and the reader files come with their subsystems
    chkPiensos->setEnabled(static_cast<bool>(gEnganches().pPiensosTraspaso));
    btnTerminal->setEnabled(static_cast<bool>(gEnganches().frmDatTerminal));
}

bool ATrasLot::fAyudaCampo(int Index) {
    // Cleared on each call, because only the sex list sets it and its value would otherwise stay
    // for the next field.
    TipoAyuda.clear();
    switch (Index) {
    case 0:
    case 7:
        return fPonAyuda(*this, S("Lotes"), S("Lotes"), 2);
    case 2:
        return fPonAyuda(*this, fAyudaFueraDeLoteCenso(Campo[0]->text().trimmed(), fExplo()), S("Ganado"), 3);
    case 5:
        return fPonAyuda(*this, S("Razas"), S("Razas"), 2);
    case 4:
        TipoAyuda = S("ALPHA");
        gParametrosAyuda = S("ALPHAM|Macho|H|Hembra|");
        return true;
    default:
        return false;
    }
}

bool ATrasLot::fFalla(const QString& mensaje, bool& Ack) {
    Ack = false;
    if (!mensaje.isEmpty()) fMuestraMensaje(mensaje, S("Error"), Icono::Error, QString(), QString(), Boton::Aceptar);
    return false;
}

// Checks a field, completes it and may do more: field 2 adds a row to the list and field 7 loads a
// whole pen. Tipo matters only for field 6, where LostFocus lets the line be added.
void ATrasLot::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    Ack = true;
    QLineEdit* c = Campo.value(Index, nullptr);
    if (!c) return;
    const QString t = c->text().trimmed();
    // The date is written back only when both tests pass, so a refused text stays in the field for
    // the user to correct.
    const auto fecha = [&]() {
        QString texto = c->text().trimmed();
        bool bien = false;
        pValidaFecha(texto, bien);
        if (!bien || !fFechaDeTexto(texto).isValid()) return false;
        c->setText(texto);
        return true;
    };
    switch (Index) {
    case 0: {
        QString nombre;
        if (!fNombreLote(t, nombre)) {
            Label2[0]->clear();
            // While pGraba empties the window the pen is blank, and a check set off then must not
            // complain, so Ack stays true.
            if (m_grabando) return;
            fFalla(S("Nº de lote Incorrecto."), Ack);
            return;
        }
        Label2[0]->setText(nombre.toUpper().left(20));
        return;
    }
    case 1:
        // A blank date means today, also when pGraba makes the check, so a save without a date is
        // dated today.
        if (t.isEmpty()) {
            c->setText(QDate::currentDate().toString(S("dd/MM/yyyy")));
            return;
        }
        if (!fecha()) fFalla(S("Formato de Fecha Invalido"), Ack);
        return;
    case 2: {
        c->setText(c->text().toUpper());
        if (c->text().trimmed().isEmpty()) {
            fFalla(S("Este campo no puede ser vacio"), Ack);
            return;
        }
        QString lectura = c->text().trimmed(), codigo = lectura, nac, sexo, raza, resto;
        // Only the code is used from the reading: the birth date, sex and breed of the list come
        // from the census, and what the reading gave for them is dropped.
        fLeeCrotalVentana(lectura, codigo, nac, sexo, raza, chkSupr->isChecked(), resto);
        codigo = codigo.trimmed();
        c->setText(codigo);
        tLineaTraspaso l;
        QString error;
        if (!fLeeAnimalTraspaso(codigo, l, error)) {
            // The plus signs bind tighter than the conditional, so a census read error is shown
            // alone, and the code with the hint appears only when the animal is not there.
            fFalla(!error.isEmpty() ? error : S("¡¡Error!!. Codigo no Existe.- ") + codigo +
                       S("\r Si el código tiene espacios o símbolos distintos de caracteres \r elija el Check de no "
                         "suprimir símbolos."),
                   Ack);
            return;
        }
        Campo[3]->setText(l.fechaNac);
        Campo[4]->setText(l.sexo);
        Campo[5]->setText(l.raza);
        Campo[6]->setText(l.loteOri);
        // On success the line fields are blank again when this returns; a repeated code leaves
        // them filled and refuses the field.
        if (!pAnadeCrotalLista()) Ack = false;
        return;
    }
    case 3:
        if (t.isEmpty()) {
            fFalla(S("La Fecha de Nacimiento es un campo Obligatorio"), Ack);
            return;
        }
        if (!fecha()) fFalla(S("Formato de Fecha Invalido"), Ack);
        return;
    case 4: {
        // For example, h becomes HEMBRA and m becomes MACHO; a blank counts as male.
        QString s = t.toUpper();
        if (s.isEmpty()) s = S("Macho");
        else if (s == QLatin1String("M")) s = S("MACHO");
        else if (s == QLatin1String("H")) s = S("HEMBRA");
        else if (s != QLatin1String("MACHO") && s != QLatin1String("HEMBRA")) {
            fFalla(S("Sexo Incorrecto"), Ack);
            return;
        }
        c->setText(s);
        return;
    }
    case 5: {
        if (t.isEmpty()) {
            Label3->clear();
            return;
        }
        QString nombre;
        if (!fValorCatalogo(S("Razas"), S("Nombre"), t, nombre)) {
            fFalla(S("Código de Raza Incorrecta"), Ack);
            return;
        }
        Label3->setText(nombre.toUpper());
        return;
    }
    case 6: {
        if (t.isEmpty()) return;
        QString nombre;
        if (!fNombreLote(t, nombre)) {
            fFalla(S("Código de Lote Incorrecta"), Ack);
            return;
        }
        Label3->setText(nombre.toUpper());
        // The row goes in only when the focus leaves the pen with a code in Campo[2]. A successful
        // add blanks that field, so checking again adds nothing.
        if (Tipo == QLatin1String("LostFocus") && !Campo[2]->text().trimmed().isEmpty() && !pAnadeCrotalLista())
            Ack = false;
        return;
    }
    case 7:
        pCompruebaLoteCompleto(Ack);
        return;
    default:
        return;
    }
}

// Loads the animals of the origin pen into the list. A pen that cannot be read and one without
// animals give different messages, since fCodigosLote does not treat an empty pen as a failure.
void ATrasLot::pCompruebaLoteCompleto(bool& Ack) {
    const QString lote = Campo[7]->text().trimmed();
    QString nombre;
    if (!fNombreLote(lote, nombre)) {
        if (m_grabando) return;
        fFalla(S("Nº de lote Incorrecto."), Ack);
        return;
    }
    if (lote == Campo[0]->text().trimmed()) {
        fFalla(S("Nº de lote Origen igual al Destino."), Ack);
        return;
    }
    Label2[1]->setText(nombre.toUpper().left(20));
    QVector<QString> codigos;
    QString error;
    if (!fCodigosLote(lote, codigos, error)) {
        fFalla(error, Ack);
        return;
    }
    if (codigos.isEmpty()) {
        fFalla(S("No existen ningun Crotal en este Lote."), Ack);
        return;
    }
    // Each code takes the path of a typed one, and ok is dropped, so a refused animal shows its
    // message and the rest still go in. New rows enter at the top: codes A, B, C end up as C, B,
    // A.
    for (const QString& c : codigos) {
        Campo[2]->setText(c);
        bool ok = true;
        LPVerifCampo(S("Actu"), 2, ok);
    }
}

// Turns the line fields into a new ticked row, or returns false when the code is already listed. A
// code may appear only once, as each row stands for one animal to transfer.
bool ATrasLot::pAnadeCrotalLista() {
    const QString codigo = Campo[2]->text().trimmed();
    for (int r = 0; r < Grid->rowCount(); ++r)
        if (Grid->item(r, 0)->text().trimmed() == codigo) {
            fMuestraMensaje(S("Número ya introducido..: ") + codigo + S("\rEste línea no se incorporará."), S("Error"),
                            Icono::Error, QString(), QString(), Boton::Aceptar);
            Campo[2]->setEnabled(!CheckLote->isChecked());
            if (!CheckLote->isChecked()) Campo[2]->setFocus(Qt::OtherFocusReason);
            return false;
        }
    Grid->insertRow(0);
    // Column k takes Campo[2 + k], and the tick goes in kMarca. fLineas reads the cells without
    // testing for null, so a row must be filled completely here.
    for (int k = 0; k < 5; ++k) Grid->setItem(0, k, new QTableWidgetItem(Campo[2 + k]->text()));
    auto* marca = new QTableWidgetItem;
    marca->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    marca->setCheckState(Qt::Checked);
    Grid->setItem(0, kMarca, marca);
    for (int i = 2; i <= 6; ++i) Campo[i]->clear();
    if (!CheckLote->isChecked()) Campo[2]->setFocus(Qt::OtherFocusReason);
    BotonDesel->setEnabled(true);
    return true;
}

// Switches between a whole pen and single animals. Turning it on empties the list, so that earlier
// lines are not mixed with the pen; turning it off keeps the list and blanks the origin pen.
void ATrasLot::pModoLoteCompleto(bool activo) {
    Campo[7]->setEnabled(activo);
    Label2[1]->setEnabled(activo);
    for (int i = 2; i <= 6; ++i) {
        Campo[i]->clear();
        Campo[i]->setEnabled(!activo);
    }
    if (activo) {
        Grid->setRowCount(0);
        BotonDesel->setEnabled(false);
        Campo[7]->setFocus(Qt::OtherFocusReason);
    } else {
        Campo[7]->clear();
        Label2[1]->clear();
    }
}

void ATrasLot::pCargaTerminal() {
    QStringList crotales;
    bool aceptado = false;
    QString fichero;
    if (!fPideTerminal(*this, S("Lotes"), crotales, aceptado, fichero) || !aceptado) return;
    // The codes read are checked as if typed; a refused one shows its message and the loop goes
    // on.
    for (const QString& c : crotales) {
        Campo[2]->setText(c);
        bool ok = true;
        LPVerifCampo(S("LostFocus"), 2, ok);
    }
}

void ATrasLot::pQuitaLinea() {
    // Without a current row the top one is taken, which is the latest added; with an empty list r
    // is -1 and nothing happens.
    const int r = Grid->currentRow() >= 0 ? Grid->currentRow() : (Grid->rowCount() ? 0 : -1);
    if (r < 0) return;
    if (fMuestraMensaje(S("Desea realmente anular codigo ") + Grid->item(r, 0)->text(), S("ATENCIÓN"), Icono::Aviso,
                        QString(), QString(), Boton::SiNo) != Boton::Si)
        return;
    Grid->removeRow(r);
    BotonDesel->setEnabled(Grid->rowCount() > 0);
}

// Returns every row, ticked or not, with the tick in marcada. Being a copy, it stays valid after
// pGraba empties Grid.
QVector<tLineaTraspaso> ATrasLot::fLineas() const {
    QVector<tLineaTraspaso> r;
    for (int i = 0; i < Grid->rowCount(); ++i) {
        tLineaTraspaso l;
        l.codigo = Grid->item(i, 0)->text();
        l.fechaNac = Grid->item(i, 1)->text();
        l.sexo = Grid->item(i, 2)->text();
        l.raza = Grid->item(i, 3)->text();
        l.loteOri = Grid->item(i, 4)->text();
        l.marcada = Grid->item(i, kMarca)->checkState() == Qt::Checked;
        r << l;
    }
    return r;
}

void ATrasLot::LPBoton(int Index) {
    switch (Index) {
    case 0:
        if (QWidget* m = fMarco()) m->close();
        return;
    case 2: pGraba(); return;
    case 7: pBotonEstandar(this, nullptr, 7, fUltimoCampo()); return;
    default: return;
    }
}

void ATrasLot::pGraba() {
    bool ok = true;
    LPVerifCampo(S("Actu"), 1, ok);
    if (!ok) return;
    // the destination must be a pen: without one the animals would be left in none
    LPVerifCampo(S("Actu"), 0, ok);
    if (!ok) return;
    const QVector<tLineaTraspaso> lineas = fLineas();
    QString error;
    // The work table is made before any animal moves, so a failure here leaves the pens untouched.
    if (!pCreaTempLotes(error)) {
        fMuestraMensaje(S("Ha ocurrido un error al General el Temporal.\rError Nº..: ") + error, S("Error"),
                        Icono::Error, QString(), QString(), Boton::Aceptar);
        return;
    }
    // An empty list ends here without a message; past this point the bar's maximum is at least 1.
    if (lineas.isEmpty()) return;
    Progreso->setMaximum(lineas.size());
    const QString destino = Campo[0]->text().trimmed();
    const QString fechaTexto = Campo[1]->text().trimmed();
    if (!fTraspasaLotes(lineas, destino, fFechaDeTexto(fechaTexto), error)) {
        // An empty error means that the message was already shown. The list and the fields are
        // kept, so the user can correct and try again.
        if (!error.isEmpty()) fMuestraMensaje(error, S("Error"), Icono::Error, QString(), QString(), Boton::Aceptar);
        Progreso->setValue(0);
        return;
    }
    Progreso->setValue(lineas.size());
    // The animals have moved by now, so a failure here is only reported and the remaining steps
    // still run.
    if (!fLlenaTempLotes(lineas, error))
        fMuestraMensaje(S("Ha ocurrido un error al General el Temporal.\rError Nº..: ") + error, S("Error"),
                        Icono::Error, QString(), QString(), Boton::Aceptar);
    if (chkPiensos->isChecked() && gEnganches().pPiensosTraspaso) {
        bool aviso = false;
        const QVector<tLlamadaPiensos> llamadas = fLlamadasPiensos(lineas, CheckLote->isChecked(), destino, aviso);
        if (aviso)
            fMuestraMensaje(S("Primero Cambiaremos los Piensos de los Corrales de Origen"), S("CORRECTO"),
                            Icono::Informacion,
                            S("Posteriormente cambiaremos los Piensos del ultimo Corral de Origen y el de Destino"),
                            QString(), Boton::Aceptar);
        for (const tLlamadaPiensos& l : llamadas)
            gEnganches().pPiensosTraspaso(l.loteViejo, l.loteNuevo, fFechaDeTexto(fechaTexto), l.animales);
    }
    Grid->setRowCount(0);
    BotonDesel->setEnabled(false);
    fMuestraMensaje(S("Traspaso realizado."), S("ATENCIÓN"), Icono::Informacion, QString(), QString(), Boton::Aceptar);
    // Until the reset ends the pens go blank, and a check set off by that must stay silent.
    m_grabando = true;
    Progreso->setValue(0);
    Campo[0]->clear();
    Campo[1]->clear();
    // Kept before the label is blanked, because the printed list needs the name.
    const QString nombreDestino = Label2[0]->text();
    Label2[0]->clear();
    Label2[1]->clear();
    Campo[7]->clear();
    // toggled also fires when code changes the box, so unticking it runs pModoLoteCompleto(false),
    // which opens the line fields again.
    CheckLote->setChecked(false);
    m_grabando = false;
    // The report works with the name and date copied earlier, as the fields are blank by now.
    fSacaListado([&](QString& error) { return fImprimeTraspasoLotes(nombreDestino, fechaTexto, error, mRutaExporta); });
}
