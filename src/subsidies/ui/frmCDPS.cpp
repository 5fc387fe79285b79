/*
 * Builds a modal form of seven document boxes, five counts and a year, and prints its content as a
 * report. Each box keeps its mark in mMarcas and opens or shuts the count that belongs to it, if
 * it has one. The event filter moves between the fields and has LPVerifCampo fill blanks when one
 * is left. Accepting runs the same check over the six fields before the report reads them, and
 * then closes the dialog. The constructor, the marks and the report's value list all depend on the
 * same order of boxes and fields.
 */
#include "subsidies/ui/frmCDPS.h"

#include <QCheckBox>
#include <QDate>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include "common/Globales.h"
#include "common/Rutinas.h"
#include "framework/ui/Formularios.h"
#include "framework/ui/DialogoModal.h"
#include "reports/clsCrystal11.h"
#include "reports/ui/SacaListado.h"
#include "subsidies/SolicitudPrimas.h"
#include "platform/TextoFuente.h"

namespace {
}  // namespace

frmCDPS::frmCDPS(QWidget* parent) : QDialog(parent) {
    pPreparaDialogo(*this, S("frmCDPS"), S("C.D.P.S"));
    auto* raiz = new QVBoxLayout(this);
    auto* t1 = new QLabel(S("Prima por sacrificio de bovinos y pago adicional a la producción de carne de vacuno de calidad"), this);
    auto* t2 = new QLabel(S("Documentación aportada con las declaraciones complementarias del año"), this);
    QFont f = t1->font();
    f.setBold(true);
    t1->setFont(f);
    t2->setFont(f);
    raiz->addWidget(t1);
    raiz->addWidget(t2);
    // The fields are created before any layout because the year row and the boxes below take them
    // from Campo by index.
    for (int i = 0; i < 6; ++i) {
        auto* c = new QLineEdit(this);
        c->setObjectName(S("Campo_") + QString::number(i));
        // The pattern also accepts an empty text, so a blank field can be left; LPVerifCampo then
        // gives it a value.
        c->setValidator(new QRegularExpressionValidator(QRegularExpression(S("[0-9]*")), c));
        // Four digits for the year, six for a count.
        c->setMaxLength(i == 5 ? 4 : 6);
        c->installEventFilter(this);
        Campo << c;
    }
    auto* anio = new QHBoxLayout;
    anio->addWidget(new QLabel(S("DOCUMENTACIÓN QUE SE APORTA PARA EL AÑO..:"), this));
    anio->addWidget(Campo[5]);
    anio->addStretch(1);
    raiz->addLayout(anio);

    auto* g = new QGridLayout;
    raiz->addLayout(g);
    int fila = 0;
    // Both lambdas share fila, the next free grid row, and advance it themselves, so the order of
    // the calls is the order on screen.
    const auto seccion = [&](const char* texto) {
        auto* l = new QLabel(S(texto), this);
        l->setFont(f);
        l->setWordWrap(true);
        g->addWidget(l, fila++, 0, 1, 3);
    };
    // Takes the member pointer by reference so that the new box lands in chkA, chkA2 and so on. A
    // box with a count uses two rows and one with campo -1 uses a single row: title A is on row 0,
    // chkA on 1, chkA2 on 2 with its count on 3, and title B on row 4.
    const auto caja = [&](QCheckBox*& chk, const char* nombre, const char* texto, int campo, const char* etiqueta) {
        chk = new QCheckBox(this);
        chk->setObjectName(S(nombre));
        auto* l = new QLabel(S(texto), this);
        l->setWordWrap(true);
        l->setBuddy(chk);
        g->addWidget(chk, fila, 0, Qt::AlignTop);
        g->addWidget(l, fila++, 1, 1, 2);
        if (campo >= 0) {
            g->addWidget(new QLabel(S(etiqueta), this), fila, 1, Qt::AlignRight);
            g->addWidget(Campo[campo], fila++, 2);
        }
    };
    seccion("A. EN TODOS LOS CASOS");
    caja(chkA, "chkA",
         "Fotocopia del Libro de Registro de la Explotación (portada, hojas de apertura y actualización, así como las "
         "hojas de incidencias, correspondientes a los animales por los que se solicita la prima y siempre que los "
         "mismos hayan permanecido durante el período de retanción en unidades de producción que esten ubicadas fuera "
         "de la Comunidad Autónoma de Castilla y León).",
         -1, "");
    caja(chkA2, "chkA2",
         "Copias legibles de los ejemplares 2 <<para el interesado>> , de los Documentos de Identificación de los "
         "animales objeto de solicitud de prima por sacrificio, que hayan sido sacrificados en otros Estados miembros o "
         "exportados vivos a terceros paises.",
         0, "Número Documentos Presentados..:");
    seccion("B. EN EL CASO DE SOLICITAR LA PRIMA PARA ANIMALES SACRIFICADOS EN OTRO ESTADO MIEMBRO DE LA U.E.");
    caja(chkB, "chkB",
         "Certificados de Sacrificio emitidos por los establecimientos por los establecimientos de sacrificio de otros "
         "Estados miembros de la U.E.",
         1, "Num. Certificados de Presentados..:");
    caja(chkB2, "chkB2",
         "Copia legible de los Documentos de Identificación para intercambios que incluyan la identificación de los "
         "animales objeto de la solicitud de prima que han sido sacrificados en otro Estado  miembro.",
         2, "Num. Documentos Presentados......:");
    seccion("C. EN EL CASO DE SOLICITAR LA PRIMA PARA ANIMALES EXPORTADOS VIVOS A TERCEROS PAISES");
    caja(chkC, "chkC",
         "Copia legible del documento de exportación (D.U.A) de los animales exportados vivos a terceros paises, por "
         "los que se solicita la prima.",
         3, "Num. Documentos de Exportación Presentados....................................:");
    caja(chkC2, "chkC2",
         " Certificado Sanitario Internacional que contenga una relación expresa de los números de identificación "
         "auricular de los animales    exportados.",
         -1, "");
    seccion("D. EN EL CASO DE SOLICITAR EL PAGO ADICIONAL A LA PRODUCCIÓN DE CARNE DE VACUNO DE CALIDAD OFICIALMENTE      "
            "RECONOCIDA.");
    caja(chkD, "chkD",
         "(*) Certificación de incripción de una figura de calidad oficialmente reconocida, en la que se incluyan los "
         "números de identificación de los animales sacrificados bajo esa figura de calidad durante el año natural "
         "2009.",
         4, "Num. Certificados Presentados.......:");

    // The toggled signal comes only on a change, so the marks must start at "N" for the boxes the
    // user never touches.
    mMarcas = QStringList(7, S("N"));
    // This order is that of mMarcas, which the report reads by position; index 3, for instance, is
    // chkB2.
    QCheckBox* cajas[7] = {chkA, chkA2, chkB, chkB2, chkC, chkC2, chkD};
    // The count of each box, -1 for none. It repeats the field numbers given to caja above, and
    // the two must agree, or ticking a box would open a count placed under another.
    const int campos[7] = {-1, 0, 1, 2, 3, -1, 4};
    for (int i = 0; i < 7; ++i) {
        const int campo = campos[i];
        connect(cajas[i], &QCheckBox::toggled, this, [this, i, campo](bool marcada) {
            mMarcas[i] = marcada ? S("S") : S("N");
            if (campo < 0) return;
            QLineEdit* c = Campo[campo];
            // Enabled before setFocus, since a disabled widget cannot take the focus.
            c->setEnabled(marcada);
            if (marcada) {
                // Starts at "0" and selected, so the first digit typed replaces it.
                c->setText(S("0"));
                c->setFocus();
                c->selectAll();
            } else {
                // An unticked document prints an empty count, not a zero. A number typed earlier
                // is lost: ticking the box again starts from "0".
                c->clear();
            }
        });
    }
    // The boxes start unticked, so their counts start shut. The year, field 5, is left out of the
    // loop and stays open.
    for (int i = 0; i < 5; ++i) Campo[i]->setEnabled(false);

    auto* botones = new QHBoxLayout;
    botones->addStretch(1);
    Boton[2] = new QPushButton(S("Aceptar"), this);
    Boton[0] = new QPushButton(S("Cancelar"), this);
    Boton[7] = new QPushButton(S("Ayuda"), this);  // kept out of view
    Boton[7]->hide();
    for (int i : {2, 0, 7}) Boton[i]->setObjectName(S("Boton") + QString::number(i));
    // Push buttons in a dialog are auto-default. With that switched off, Enter pressed on a check
    // box does not print or close the form.
    Boton[2]->setAutoDefault(false);
    Boton[0]->setAutoDefault(false);
    botones->addWidget(Boton[2]);
    botones->addWidget(Boton[0]);
    raiz->addLayout(botones);
    connect(Boton[2], &QPushButton::clicked, this, &frmCDPS::pAcepta);
    connect(Boton[0], &QPushButton::clicked, this, &QDialog::reject);
    Campo[5]->setFocus();
}

// Fills blanks instead of refusing them, and Tipo plays no part. In 2009 a blank year becomes
// "2009"; a blank count becomes "0" only while its box is ticked, so a disabled count stays blank
// for the report.
void frmCDPS::LPVerifCampo(const QString&, int Index, bool& Ack) {
    Ack = true;
    if (Index < 0 || Index >= Campo.size()) return;
    QLineEdit* c = Campo[Index];
    if (!c->text().trimmed().isEmpty()) return;
    if (Index == 5)
        c->setText(QDate::currentDate().toString(S("yyyy")));
    else if (c->isEnabled())
        c->setText(S("0"));
}

bool frmCDPS::eventFilter(QObject* objeto, QEvent* evento) {
    // An object that is not a line edit casts to nullptr, which Campo does not hold, so i is -1
    // and the event goes to the base class untouched.
    const int i = Campo.indexOf(qobject_cast<QLineEdit*>(objeto));
    if (i >= 0 && evento->type() == QEvent::FocusIn) {
        Campo[i]->selectAll();
    } else if (i >= 0 && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Down) {
            bool ack = true;
            // Moving the focus brings a FocusOut that checks the field again. The second pass
            // changes nothing, because the field is no longer blank.
            LPVerifCampo(S("LostFocus"), i, ack);
            focusNextChild();
            // Returning true consumes the key, so neither the field nor the dialog acts on Enter
            // as well.
            return true;
        }
        // Up in field 0 is not taken here and goes on to the line edit.
        if (tecla == Qt::Key_Up && i != 0) {
            focusPreviousChild();
            return true;
        }
    } else if (i >= 0 && evento->type() == QEvent::FocusOut) {
        bool ack = true;
        LPVerifCampo(S("LostFocus"), i, ack);
    }
    return QDialog::eventFilter(objeto, evento);
}

void frmCDPS::pAcepta() {
    // Covers the counts 0 to 4 and the year, so that no enabled field reaches the report blank.
    for (int i = 0; i <= 5; ++i) {
        bool ack = true;
        LPVerifCampo(S("Actua"), i, ack);
    }
    pImprimeAnexoCDPS(S("LAnexoCDPS"));
    accept();
}

// Hands the form to the report as two parallel lists, names and values, paired by position. Both
// have 17 entries, and one added or moved in a single list would shift the values after it. The
// names do not always resemble their source: "Titular" takes nombreResp and "Explotacion" takes
// nombreTitular. The farm's data are read at each printing.
void frmCDPS::pImprimeAnexoCDPS(const QString& listado) {
    const clsDatosGranjaPrima g = fDatosGranjaPrima();
    clsCrystal11 informe;
    informe.mListado = fCarpetaPrograma().trimmed() + S("\\") + listado + S(".rpt");
    informe.bEsModal = true;
    fSacaListado([&](QString& error) {
        return informe.fnCRView(
            {S("Año"), S("Titular"), S("Nif"), S("Explotacion"), S("Poblacion"), S("A"), S("A2"), S("NumA"), S("B"),
             S("B2"), S("NumB"), S("NumB2"), S("C"), S("C2"), S("NumC"), S("D"), S("NumD")},
            {Campo[5]->text(), g.nombreResp, g.cifExplotacion, g.nombreTitular, g.localidad, mMarcas[0], mMarcas[1],
             Campo[0]->text(), mMarcas[2], mMarcas[3], Campo[1]->text(), Campo[2]->text(), mMarcas[4], mMarcas[5],
             Campo[3]->text(), mMarcas[6], Campo[4]->text()},
            error);
    });
}
