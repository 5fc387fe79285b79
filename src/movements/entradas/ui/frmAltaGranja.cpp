#include "movements/entradas/ui/frmAltaGranja.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <QVBoxLayout>
#include <algorithm>

#include "breeding/clsMadres.h"
#include "book/ServiciosLibro.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "common/LecturaCrotal.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "feeding/clsPesos.h"
#include "framework/RutinasForm.h"
#include "framework/ui/Formularios.h"
#include "platform/ui/Medidas.h"
#include "herd/TramosAltBaja.h"
#include "movements/entradas/EntradaCompra.h"
#include "movements/entradas/ImportaAltas.h"
#include "movements/entradas/ImprimeAltas.h"
#include "movements/entradas/ui/LineasAlta.h"
#include "platform/ui/clsReportControl.h"
#include "platform/ui/clsTaskPanel.h"
#include "masters/Explotaciones.h"
#include "movements/entradas/GastosEntrada.h"
#include "movements/entradas/ComprobacionLector.h"
#include <QPrinter>
#include "reports/clsCrystal11.h"

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

int fRespuesta(const QString& mensaje, const QString& titulo, int icono, int botones, const QString& texto = QString()) {
    return fMuestraMensaje(mensaje, titulo, icono, texto, QString(), botones);
}

void pAviso(const QString& mensaje, const QString& titulo = S("ERROR"), int icono = Icono::Error) {
    fRespuesta(mensaje, titulo, icono, Boton::Aceptar);
}

QDate fFecha(const QString& t) { return QDate::fromString(t.trimmed(), S("dd/MM/yyyy")); }

// The fields in tab order: the header, the guide and the line's farm, then the line.
const int kOrdenTab[] = {0, 1, 2, 3, 4, 6, 7, 8, 9, 20, 22, 10, 11, 12, 13, 14, 15, 16, 23, 24, 18, 19};

// The grid cells of a line, column by column (the last: the reader-file mark).
QStringList fCeldasLinea(const tLineaAlta& l) {
    return {l.Codigo,      l.FechaNac,      l.Sexo,     l.Raza,     l.NumLote,  l.NumAbre,
            l.ClavControl, QString::number(l.Edad), l.CodMadre, l.ExplotaOrigen, QString::number(l.Ganancia),
            QString::number(l.PesoSalida), l.GuiaAlta, l.IdExp, l.TipoAnimal, l.RazaTrabajo, l.Marca};
}

}  // namespace

frmAltaGranja::frmAltaGranja(QWidget* parent) : clsVentanaDatos(S("frmAltaGranja"), parent) {
    setWindowTitle(S("Entrada por Compras."));
    pCreaBarras({0, 2, 7}, false);
    for (int i = 0; i <= 24; ++i) fAnadeCampo();
    auto* fondo = new QVBoxLayout(Fondo);
    auto* titulo = new QLabel(S("Entrada Masiva de Animales"), Fondo);
    QFont f = titulo->font();
    f.setBold(true);
    titulo->setFont(f);
    fondo->addWidget(titulo);
    fondo->addWidget(new QLabel(S("Introduzca los Datos de la entrada"), Fondo));

    auto* cab = new QGridLayout;
    const char* rotulos[] = {"Granja..:", "Fecha..:", "Lote..:", "Procedencia..:", "Causa...:"};
    for (int i = 0; i < 5; ++i) {
        cab->addWidget(new QLabel(S(rotulos[i]), Fondo), i, 0);
        cab->addWidget(Campo[i], i, 1);
    }
    CampoLabel3 = new QLabel(Fondo);
    CampoLabel4 = new QLabel(Fondo);
    cab->addWidget(CampoLabel3, 3, 2);
    cab->addWidget(CampoLabel4, 4, 2);
    const char* numeros[] = {"Peso Total Kgs..:", "Precio Kg..:", "Importe..:", "Imp Total Transporte..:"};
    for (int i = 0; i < 4; ++i) {
        cab->addWidget(new QLabel(S(numeros[i]), Fondo), i, 3);
        cab->addWidget(Campo[6 + i], i, 4);
    }
    cab->addWidget(new QLabel(S("Peso Rectificado..:"), Fondo), 4, 3);
    cab->addWidget(Campo[21], 4, 4);
    Campo[21]->setReadOnly(true);
    cab->addWidget(new QLabel(S("Observaciones..:"), Fondo), 5, 0);
    // the observations are several lines: a text box stands for field 5, which keeps its text
    Observa = new QTextEdit(Fondo);
    Observa->setObjectName(S("Observa"));
    Observa->setMaximumHeight(48);
    Campo[5]->setVisible(false);
    cab->addWidget(Observa, 5, 1, 1, 4);
    fondo->addLayout(cab);
    fondo->addWidget(new QLabel(S("* Campos Obligatorios"), Fondo));

    auto* lin = new QGridLayout;
    const char* cab1[] = {"Num. Identificativo*", "F. Nac *", "Sexo *", "Raza *", "Nº Abre", "Edad", "Cod. Madre",
                          "Cod. Expt. Origen"};
    const int campos1[] = {10, 11, 12, 13, 15, 17, 18, 19};
    for (int i = 0; i < 8; ++i) {
        lin->addWidget(new QLabel(S(cab1[i]), Fondo), 0, i);
        lin->addWidget(Campo[campos1[i]], 1, i);
    }
    const char* cab2[] = {"IExp*", "Corral", "Clav. Con", "Tipo Ani", "Raza Trab", "Guia Alta *"};
    const int campos2[] = {22, 14, 16, 23, 24, 20};
    for (int i = 0; i < 6; ++i) {
        lin->addWidget(new QLabel(S(cab2[i]), Fondo), 2, i);
        lin->addWidget(Campo[campos2[i]], 3, i);
    }
    // the animal's and the dam's ear tags and the farm of origin show whole
    for (int i : {10, 18, 19}) pAnchoCrotal(Campo[i]);
    Campo[12]->setToolTip(S("M=Macho / H=Hembra"));
    Campo[17]->setReadOnly(true);
    fondo->addLayout(lin);
    Label3 = new QLabel(Fondo);
    fondo->addWidget(Label3);

    // tab order: header, guide, then the line fields, then ElUltimo
    pCierraCampos();
    for (int i = 0; i + 1 < int(std::size(kOrdenTab)); ++i) setTabOrder(Campo[kOrdenTab[i]], Campo[kOrdenTab[i + 1]]);
    setTabOrder(Campo[kOrdenTab[std::size(kOrdenTab) - 1]], ElUltimo);

    auto* opciones = new QHBoxLayout;
    SSCheckValidLin = new QCheckBox(S("Validación de Líneas"), Fondo);
    SSCheckValidLin->setChecked(true);
    chkCambio = new QCheckBox(S("Cambio de Datos"), Fondo);
    chkHistor = new QCheckBox(S("Incluir en el Histórico"), Fondo);
    chkDocCompra = new QCheckBox(S("Imprimir Documento de Compra"), Fondo);
    optOrdena0 = new QRadioButton(S("Ordenar por Código"), Fondo);
    optOrdena1 = new QRadioButton(S("Ordenar por Num. Abreviado"), Fondo);
    optOrdena0->setChecked(true);
    // the order of the lines stands in the footer, so that the window fits a screen 1024 wide
    for (QWidget* w : std::initializer_list<QWidget*>{SSCheckValidLin, chkCambio, chkHistor, chkDocCompra})
        opciones->addWidget(w);
    opciones->addStretch(1);
    fondo->addLayout(opciones);
    // the weighing options stand in the task panel's third group
    auto* pesos = new QWidget(Fondo);
    pesos->setObjectName(S("panelPesos"));
    auto* pl = new QVBoxLayout(pesos);
    optPesos0 = new QRadioButton(S("Mostrar la Pantalla de Pesos"), pesos);
    optPesos1 = new QRadioButton(S("Insertar Pesos de la Raza"), pesos);
    optPesos0->setChecked(true);
    chkPesada = new QCheckBox(S(" Incluir Peso como Primera Pesada"), pesos);
    // the weight typed for the entry is each animal's first weighing unless the user says not
    chkPesada->setChecked(true);
    pl->addWidget(optPesos0);
    pl->addWidget(optPesos1);
    pl->addWidget(chkPesada);
    TaskPanel = new clsTaskPanel(Fondo);
    TaskPanel->setObjectName(S("TaskPanel"));
    pCreaPanel(pesos);

    Grid = new clsReportControl(Fondo);
    Grid->setObjectName(S("Grid"));
    const char* columnas[] = {"Num. Identif.", "Fec. Nac.", "Sexo", "Raza", "Corral", "Num. Abre.", "ClaveC", "Edad",
                              "Codido Madre", "Cod. Explot. Origen", "Ganancia Diaria", "Peso Final", "GuiaAlta",
                              "idExp", "Tipo Animal", "Raza Trabajo", ""};
    const int anchos[] = {135, 66, 54, 58, 61, 62, 62, 34, 135, 120, 100, 100, 100, 50, 50, 50, 20};
    for (int i = 0; i < 17; ++i) Grid->fAnadeColumna(S(columnas[i]), anchos[i] * 15);
    auto* centro = new QHBoxLayout;
    centro->addWidget(Grid, 1);
    centro->addWidget(TaskPanel);
    fondo->addLayout(centro, 1);

    auto* pie = new QHBoxLayout;
    LabelMachos = new QLabel(S("0"), Fondo);
    LabelHembras = new QLabel(S("0"), Fondo);
    LabelTotal = new QLabel(S("0"), Fondo);
    LabelMachos->setObjectName(S("Label21_2"));
    LabelHembras->setObjectName(S("Label21_3"));
    LabelTotal->setObjectName(S("Label21_4"));
    pie->addWidget(new QLabel(S("Machos...:"), Fondo));
    pie->addWidget(LabelMachos);
    pie->addWidget(new QLabel(S("Hembras..:"), Fondo));
    pie->addWidget(LabelHembras);
    pie->addWidget(new QLabel(S("Total .......:"), Fondo));
    pie->addWidget(LabelTotal);
    BotonDesel = new QPushButton(S("Borrar"), Fondo);
    BotonDesel->setObjectName(S("BotonDesel"));
    BotonDesel->setEnabled(false);
    pie->addWidget(BotonDesel);
    pie->addWidget(optOrdena0);
    pie->addWidget(optOrdena1);
    Progreso = new QProgressBar(Fondo);
    pie->addWidget(Progreso, 1);
    fondo->addLayout(pie);

    connect(BotonDesel, &QPushButton::clicked, this, &frmAltaGranja::pBorraLinea);
    connect(TaskPanel, &clsTaskPanel::ItemClick, this, [this](int g, int i) { pAccionPanel(g + 1, i); });
    connect(SSCheckValidLin, &QCheckBox::toggled, this, [this](bool v) { m_validacion = v; });
    connect(chkCambio, &QCheckBox::clicked, this, [this](bool v) { Campo[v ? 22 : 10]->setFocus(); });
    connect(optOrdena0, &QRadioButton::clicked, this, [this] { pRellenaGrid(); });
    connect(optOrdena1, &QRadioButton::clicked, this, [this] { pRellenaGrid(); });
    connect(Grid, &QTreeView::doubleClicked, this, [this](const QModelIndex&) {
        const int fila = Grid->fFilaActual();
        if (fila >= 0) pCambiaLinea(Grid->fModelo()->fValor(fila, 16).toInt());
    });
    resize(16155 / 15, 9840 / 15);
    fPideCodigoRaza = [this](const QString& nombre, const QString& propuesta, bool& aceptado) {
        return QInputDialog::getText(this, S("Raza ") + nombre, S("Código de raza"), QLineEdit::Normal, propuesta,
                                     &aceptado);
    };
}

// Forward and backward follow this window's tab order, not the field numbers: the guide and the
// line's farm come before the ear tag, the animal type and working breed before the dam. Going
// back to a field whose check failed is moving backward, so it checks nothing.
double frmAltaGranja::fPosicionTab(int campo) {
    for (int p = 0; p < int(std::size(kOrdenTab)); ++p)
        if (kOrdenTab[p] == campo) return p;
    if (campo == 5) return 4.5;    // the observations, after the cause
    if (campo == 21) return 8.5;   // the adjusted weight, after the transport
    if (campo == 17) return 14.5;  // the age, computed
    return -1;
}

void frmAltaGranja::pSalidaDeCampo(int i, QWidget* ahora) {
    if (i < 0 || i >= Campo.size() || !ahora || !isAncestorOf(ahora)) return;
    QLineEdit* campo = Campo[i];
    pColorCampo(campo);
    if (!campo->isEnabled()) return;
    const int destino = fIndiceCampo(ahora);
    // reaching ElUltimo starts nothing more than the check
    if (ahora != ElUltimo && (destino < 0 || fPosicionTab(destino) < fPosicionTab(i))) return;
    bool ack = true;
    QPointer<QLineEdit> vuelta(campo);
    LPVerifCampo(S("LostFocus"), i, ack);
    if (vuelta && !ack) campo->setFocus(Qt::OtherFocusReason);
}

QString frmAltaGranja::fTexto(int i) const {
    if (i == 5) return Observa->toPlainText();
    return Campo[i]->text();
}
void frmAltaGranja::pPonTexto(int i, const QString& t) {
    if (i == 5) Observa->setPlainText(t);
    else Campo[i]->setText(t);
}
double frmAltaGranja::fNumero(int i) const { return m_numeros.fNumero(i, fTexto(i)); }
void frmAltaGranja::pPonNumero(int i, double v, const QString& formato) { m_numeros.pPon(i, Campo[i], v, formato); }

void frmAltaGranja::pCarga() {
    m_machos = m_hembras = 0;
    pRellenaGrid();
}

bool frmAltaGranja::fAyudaCampo(int Index) {
    struct Ayuda {
        int campo;
        const char* sql;
        const char* tabla;
        int tipo;
    };
    static const Ayuda ayudas[] = {{0, "Select * From Granjas", "Granjas", 2},
                                   {3, "Select * From Procedencias", "Procedencias", 2},
                                   {4, "Select * From Causas", "Causas", 2},
                                   {13, "Select * From Razas", "Razas", 2},
                                   {14, "Select * From Lotes", "Lotes", 2},
                                   {16, "Select * From Claves", "Claves", 2},
                                   {23, "Select * From TipoAnimal", "TipoAnimal", 2},
                                   {24, "Select * From RazaTra", "RazaTra", 2}};
    for (const Ayuda& a : ayudas)
        if (a.campo == Index) {
            SQLAyuda = S(a.sql);
            TablaAyuda = S(a.tabla);
            TipoHelp = a.tipo;
            return true;
        }
    if (Index == 18) {
        SQLAyuda = S("Select * From Ganado Where Macho = 'H' And IdExp = ") + fEntreComillas(fTexto(22).trimmed());
        TablaAyuda = S("Ganado");
        TipoHelp = 3;
        return true;
    }
    if (Index == 22) {
        SQLAyuda = S("Select * From Explotaciones where Granja=") + fEntreComillas(fTexto(0).trimmed());
        TablaAyuda = S("Explotaciones");
        TipoHelp = 1;
        return true;
    }
    if (Index >= 6 && Index <= 8) mTipoFiltro = S("N");
    return false;
}

void frmAltaGranja::LPBoton(int Index) {
    if (Index == 0) {
        fMarco()->close();
    } else if (Index == 2) {
        pGrabaAltas();
    } else if (Index == 7) {
        pBotonEstandar(this, nullptr, 7, 24);
    }
}

void frmAltaGranja::pFalla(const QString& mensaje, bool& Ack) {
    pAviso(mensaje);
    Ack = false;
}

void frmAltaGranja::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    Ack = true;
    const bool alSalir = Tipo == QLatin1String("LostFocus");
    // the guide is the first line field checked: the header must hold first
    if (alSalir && Index == 20) {
        for (int i = 0; i <= 3; ++i) {
            LPVerifCampo(Tipo, i, Ack);
            if (!Ack) return;
        }
    }
    const QString texto = fTexto(Index).trimmed();
    auto maestro = [&](const char* tabla, QLabel* etiqueta, const char* mensaje, bool obligatorio) {
        bool hay = false;
        const QString nombre = texto.isEmpty() ? QString() : fNombreMaestro(S(tabla), texto, hay);
        if (etiqueta) etiqueta->setText(hay ? nombre.left(29).toUpper() : QString());
        if (!hay && (obligatorio || !texto.isEmpty())) pFalla(S(mensaje), Ack);
    };
    auto numero = [&](int decimales) {
        if (texto.isEmpty()) {
            pPonNumero(Index, 0, S("0"));
            return true;
        }
        const double v = fNumero(Index);
        if (!m_numeros.fEsNumero(Index, texto)) {
            pFalla(S("Este dato debe ser numérico"), Ack);
            return false;
        }
        pPonNumero(Index, v, decimales == 3 ? S("###,###,##0.000") : S("###,###,##0.00"));
        return true;
    };
    switch (Index) {
    case 0:
        if (texto.isEmpty()) {
            if (Tipo != QLatin1String("Carga")) pFalla(S("Código de Granja Incorrecta"), Ack);
            return;
        }
        {
            bool hay = false;
            fNombreMaestro(S("Granjas"), texto, hay);
            if (!hay) return pFalla(S("Código de Granja Incorrecta"), Ack);
            QString fecha = fTexto(1).trimmed();
            bool valida = false;
            if (!fecha.isEmpty()) {
                pValidaFecha(fecha, valida);
                if (valida) pSiguienteSerieLote();
            }
        }
        return;
    case 1: {
        QString fecha = texto;
        if (fecha.isEmpty()) {
            fecha = QDate::currentDate().toString(S("dd/MM/yyyy"));
        } else {
            bool valida = false;
            pValidaFecha(fecha, valida);
            if (!valida) return pFalla(S("Formato de Fecha Invalido"), Ack);
        }
        pPonTexto(1, fecha);
        if (fTexto(0).trimmed().isEmpty()) return pFalla(S("Para Asignar el Lote necesita una Granja"), Ack);
        pSiguienteSerieLote();
        return;
    }
    case 3:
        return maestro("Procedencias", CampoLabel3, "Código de Procedencia Incorrecta", true);
    case 4:
        return maestro("Causas", CampoLabel4, "Código de Causa Incorrecta", true);
    case 6:
    case 9:
        numero(Index == 6 ? 3 : 2);
        return;
    case 7:
    case 8:
        if (!numero(2)) return;
        {
            const double ajustado = fAjustaPesoMaximo(fNumero(6), LabelTotal->text().toInt());
            if (ajustado != 0) {
                if (Index == 7) pPonNumero(8, fNumero(7) * ajustado, S("###,###,##0.000"));
                else pPonNumero(7, fNumero(8) / ajustado, S("###,###,##0.000"));
            }
            pPonNumero(21, ajustado, gSesion().formatoCantidad);
        }
        return;
    case 10:
        return pVerificaCrotal(Tipo, Ack);
    case 11: {
        Campo[11]->selectAll();
        if (texto.isEmpty()) return pFalla(S("La Fecha de Nacimiento es un campo Obligatorio"), Ack);
        QString fecha = texto;
        // a scanner's birth data (ddmmyyyy, sex letter, foreign breed) split as the cards do
        const bool lectura = texto.size() > 10 && texto.at(0).isDigit();
        if (lectura) {
            QString sexo, raza;
            bool correcto = true;
            pDesglosaFechaSexoRaza(texto, fecha, sexo, raza, correcto);
            if (!correcto) {
                Ack = false;
                return;
            }
            pPonTexto(12, sexo == QLatin1String("M") ? S("MACHO") : sexo == QLatin1String("F") ? S("HEMBRA") : QString());
            pPonTexto(13, raza);
        }
        bool valida = false;
        pValidaFecha(fecha, valida);
        if (!valida) return pFalla(S("Formato de Fecha Invalido"), Ack);
        pPonTexto(11, fecha);
        if (fFecha(fecha) > fFecha(fTexto(1))) {
            fRespuesta(S("Fecha de nacimiento superior a fecha de alta"), S("ATENCIÓN"), Icono::Aviso, Boton::Aceptar);
            Ack = false;
            return;
        }
        if (!fEdadYLimites()) {
            Ack = false;
            return;
        }
        if (lectura && m_validacion && !fTexto(13).trimmed().isEmpty()) {
            if (fTexto(12).trimmed().isEmpty()) {
                pAviso(S("El Campo Sexo no puede estar vacío"));
            } else if (m_cambiando >= 0) {
                LPModificar();
            } else {
                pAnadeLineaAlta();  // (the focus goes back to the emptied ear tag)
            }
        }
        return;
    }
    case 12: {
        QString sexo = texto.toUpper();
        if (sexo == QLatin1String("M")) sexo = S("MACHO");
        if (sexo == QLatin1String("H")) sexo = S("HEMBRA");
        pPonTexto(12, sexo);
        if (sexo != QLatin1String("MACHO") && sexo != QLatin1String("HEMBRA")) return pFalla(S("Sexo Incorrecto"), Ack);
        QString mensaje;
        bool admitido = true;
        pCompruebaSexoLibro(sexo.left(1), admitido, mensaje);
        if (!admitido) pFalla(mensaje, Ack);
        return;
    }
    case 13:
        return maestro("Razas", Label3, "Código de Raza Incorrecta", true);
    case 14:
        return maestro("Lotes", Label3, "Código de Corral Incorrecta", false);
    case 15:
        if (texto.isEmpty()) pPonTexto(15, fTexto(10).trimmed().right(4));
        return;
    case 16:
        return maestro("Claves", Label3, "Código de Clave de Control Incorrecta", false);
    case 18:
        if (texto.isEmpty()) return;
        if (!fCrotalEnCensoDe(texto, fTexto(22))) return pFalla(S("CÓDIGO NO EXISTE"), Ack);
        {
            clsMadres madre;
            madre.mCodMadre = texto;
            madre.mFecAlta = fTexto(1).trimmed();
            madre.mIdExp = fTexto(22).trimmed();
            if (!madre.fCompruebaMadre()) Ack = false;
        }
        return;
    case 19:
        pPonTexto(19, texto.toUpper());
        if (!alSalir) return;
        if (m_cambiando >= 0) LPModificar();
        else pAnadeLineaAlta();
        return;
    case 20:
        if (texto.isEmpty()) pFalla(S("Este campo no puede ser vacio"), Ack);
        return;
    case 22: {
        if (texto.isEmpty()) {
            pFalla(S("Este campo es Obligatorio"), Ack);
            if (m_cambiando < 0 && !m_lineas.isEmpty()) {
                if (fTexto(12).trimmed().isEmpty()) pPonTexto(12, m_lineas.first().Sexo);
                if (fTexto(13).trimmed().isEmpty()) pPonTexto(13, m_lineas.first().Raza);
            }
            return;
        }
        const QString codigo = fCodigoGranjaAlta(texto);
        if (!codigo.isEmpty()) pPonTexto(22, codigo);
        QString granja;
        if (codigo.isEmpty() || !fGranjaDeExplotacion(codigo, granja)) return pFalla(S("Explotacion Incorrecta"), Ack);
        if (granja != fTexto(0).trimmed()) pFalla(S("Explotación no pertenece a esta granja"), Ack);
        return;
    }
    case 23:
        return maestro("TipoAnimal", Label3, "Tipo de Animal Incorrecta", false);
    case 24:
        return maestro("RazaTra", Label3, "Código de Raza de Trabajo Incorrecta", false);
    default:
        return;
    }
}

// Age at the entry date and the farm's entry limits; false when the user stops.
// An animal whose age the user has already accepted is not asked about again (the ear-tag and
// the birth-date checks both reach here for the same line).
bool frmAltaGranja::fEdadYLimites() {
    const double edad = fMesesEntre(fFecha(fTexto(1)), fFecha(fTexto(11)));
    pPonTexto(17, QString::number(edad));
    const QString clave = fTexto(10).trimmed().toUpper() + QLatin1Char('|') + fTexto(11).trimmed() + QLatin1Char('|') +
                          fTexto(22).trimmed() + QLatin1Char('|') + fTexto(1).trimmed();
    if (clave == m_edadAceptada) return true;
    const bool seguir = fConfirmaLimitesAlta(fTexto(22), edad);
    if (!seguir) Campo[10]->setFocus();
    m_edadAceptada = seguir ? clave : QString();
    return seguir;
}

void frmAltaGranja::pVerificaCrotal(const QString&, bool& Ack) {
    // 1
    pPonTexto(10, fTexto(10).toUpper());
    if (fTexto(10).trimmed().isEmpty()) return pFalla(S("Este campo no puede ser vacio"), Ack);
    // 2: already in this entry
    QString lectura = fTexto(10).trimmed(), codigo, fecha, sexo, raza, resto;
    fLeeCrotalLector(lectura, codigo, fecha, sexo, raza, false, resto);
    const QString leido = codigo.trimmed().toUpper();
    if (!leido.isEmpty()) {
        for (int i = 0; i < m_lineas.size(); ++i)
            if (i != m_cambiando && m_lineas[i].Codigo.trimmed().toUpper() == leido)
                return pFalla(S("¡¡Codigo ya Introducido en la compra!!.") + QLatin1Char('\r') + S("Inserte otro Nuevo."),
                              Ack);
    }
    // 3: read again over the line fields
    lectura = fTexto(10).trimmed();
    codigo = fTexto(10);
    fecha = fTexto(11);
    sexo.clear();
    raza = fTexto(13);
    fLeeCrotalLector(lectura, codigo, fecha, sexo, raza, false, resto);
    pPonTexto(10, codigo.trimmed());
    // 4: in the census of the line's farm
    if (fCrotalEnCensoDe(codigo, fTexto(22))) return pFalla(S("¡¡Error!!. Codigo ya Existe"), Ack);
    // 5
    if (m_cambiando < 0) {
        pPonTexto(11, fecha);
        pPonTexto(13, raza);
    }
    // 6
    bool fechaMala = false;
    if (!fTexto(11).trimmed().isEmpty()) {
        QString f = fTexto(11).trimmed();
        bool valida = false;
        pValidaFecha(f, valida);
        if (valida) {
            pPonTexto(11, f);
        } else {
            pAviso(S("Formato de Fecha Invalido"));
            pPonTexto(11, QString());
            fechaMala = true;
        }
    }
    // 7
    const QString crotal = fTexto(10).trimmed();
    if (crotal.startsWith(QLatin1String("FR")) && crotal.size() < 12) {
        if (!fechaMala) pAviso(S("Crotal Incorrecto, compruebe el D.I.B. antes de continuar"));
        Ack = false;
        return;
    }
    if (fechaMala) {
        Ack = false;
        return;
    }
    // 8
    pPonTexto(15, crotal.right(4));
    if (sexo == QLatin1String("01")) pPonTexto(12, S("MACHO"));
    else if (sexo == QLatin1String("02") || sexo == QLatin1String("04")) pPonTexto(12, S("HEMBRA"));
    // what the reading itself gives decides whether the line is complete (a value carried over
    // from the line added last is only a proposal the user confirms or types over)
    const bool lecturaCompleta =
        !fTexto(11).trimmed().isEmpty() && !fTexto(12).trimmed().isEmpty() && !fTexto(13).trimmed().isEmpty();
    // 9
    if (!m_lineas.isEmpty() && fTexto(11).trimmed().isEmpty()) pPonTexto(11, m_lineas.first().FechaNac);
    // 10
    if (!fTexto(11).trimmed().isEmpty()) {
        if (fFecha(fTexto(11)) > fFecha(fTexto(1))) {
            fRespuesta(S("Fecha de nacimiento superior a fecha de alta"), S("ATENCIÓN"), Icono::Aviso, Boton::Aceptar);
            Ack = false;
            return;
        }
        if (!fEdadYLimites()) {
            Ack = false;
            return;
        }
    }
    // 11: what the new line takes from the line added last
    if (!m_lineas.isEmpty() && !chkCambio->isChecked() && m_cambiando < 0) {
        const tLineaAlta& u = m_lineas.first();
        if (fTexto(12).trimmed().isEmpty()) pPonTexto(12, u.Sexo);
        if (fTexto(13).trimmed().isEmpty()) pPonTexto(13, u.Raza);
        pPonTexto(14, u.NumLote);
        pPonTexto(16, u.ClavControl);
        pPonTexto(19, u.ExplotaOrigen);
        pPonTexto(22, u.IdExp);
        pPonTexto(20, u.GuiaAlta);
        pPonTexto(23, u.TipoAnimal);
        pPonTexto(24, u.RazaTrabajo);
        pPonTexto(15, crotal.right(4));
    }
    // 12: line completion
    if (m_validacion && lecturaCompleta) {
        if (fTexto(12).trimmed().isEmpty()) {
            pAviso(S("El Campo Sexo no puede estar vacío"));
        } else if (fTexto(13).trimmed().isEmpty()) {
            pAviso(S("El Campo Raza no puede estar vacío"));
        } else if (SSCheckValidLin->isChecked()) {
            // a line being changed takes the fields back; it is not added a second time
            if (m_cambiando >= 0) LPModificar();
            else pAnadeLineaAlta();
            Ack = false;  // the focus stays on the (emptied) ear tag
        } else {
            Campo[11]->setFocus();
        }
    } else if (!m_lineas.isEmpty()) {
        Campo[11]->setFocus();
        Campo[11]->selectAll();
    }
}

tLineaAlta frmAltaGranja::fLineaDeCampos() const {
    tLineaAlta l;
    l.Codigo = fTexto(10).trimmed();
    l.FechaNac = fTexto(11).trimmed();
    l.Sexo = fTexto(12).trimmed().toUpper();
    l.Raza = fTexto(13).trimmed();
    l.NumLote = fTexto(14).trimmed();
    l.NumAbre = fTexto(15).trimmed();
    l.ClavControl = fTexto(16).trimmed();
    l.Edad = fValorNumero(fTexto(17));
    l.CodMadre = fTexto(18).trimmed();
    l.ExplotaOrigen = fTexto(19).trimmed();
    l.GuiaAlta = fTexto(20).trimmed();
    l.IdExp = fTexto(22).trimmed();
    l.TipoAnimal = fTexto(23).trimmed();
    l.RazaTrabajo = fTexto(24).trimmed();
    return l;
}

void frmAltaGranja::pAnadeLineaAlta() {
    if (fTexto(10).trimmed().isEmpty()) return;
    QString mensaje;
    bool admitido = true;
    pCompruebaSexoLibro(fTexto(12).trimmed().toUpper().left(1), admitido, mensaje);
    if (!admitido) pAviso(mensaje);
    tLineaAlta l = fLineaDeCampos();
    if (l.Sexo == QLatin1String("VACA")) l.Sexo = S("HEMBRA");
    const bool hay = fGananciaRaza(fTexto(12), l.RazaTrabajo, l.Raza, l.Ganancia, l.PesoSalida);
    if (hay && optPesos0->isChecked() && !m_enImportacion) {
        bool aceptado = true;
        if (gEnganches().pCapMasivaPesos) gEnganches().pCapMasivaPesos(l.PesoSalida, l.Ganancia, aceptado);
        if (!aceptado) {
            Campo[19]->setFocus();
            return;
        }
    }
    m_lineas.prepend(l);
    if (l.Sexo == QLatin1String("MACHO")) ++m_machos;
    else ++m_hembras;
    LabelMachos->setText(QString::number(m_machos));
    LabelHembras->setText(QString::number(m_hembras));
    LabelTotal->setText(QString::number(m_machos + m_hembras));
    pRellenaGrid();
    pAjustaPeso();
    for (int i = 10; i <= 19; ++i)
        if (i != 14 && i != 16) pPonTexto(i, QString());
    BotonDesel->setEnabled(true);
    Campo[10]->setFocus();
}

void frmAltaGranja::pAjustaPeso() {
    const double ajustado = fAjustaPesoMaximo(fNumero(6), LabelTotal->text().toInt());
    if (ajustado != 0) pPonNumero(8, fNumero(7) * ajustado, S("###,###,##0.000"));
    pPonNumero(21, ajustado, gSesion().formatoCantidad);
}

void frmAltaGranja::LPModificar() {
    if (m_cambiando < 0 || m_cambiando >= m_lineas.size()) return;
    tLineaAlta l = fLineaDeCampos();
    const tLineaAlta& antes = m_lineas[m_cambiando];
    l.Ganancia = antes.Ganancia;
    l.PesoSalida = antes.PesoSalida;
    l.Marca = antes.Marca;
    m_lineas[m_cambiando] = l;
    m_cambiando = -1;
    pRellenaGrid();
    for (int i = 10; i <= 24; ++i)
        if (i != 21) pPonTexto(i, QString());
    Campo[10]->setFocus();
}

void frmAltaGranja::pCambiaLinea(int posicion) {
    if (posicion < 0 || posicion >= m_lineas.size()) return;
    const tLineaAlta& l = m_lineas[posicion];
    const QString valores[] = {l.Codigo, l.FechaNac, l.Sexo, l.Raza, l.NumLote, l.NumAbre, l.ClavControl,
                               QString::number(l.Edad), l.CodMadre, l.ExplotaOrigen};
    for (int i = 0; i < 10; ++i) pPonTexto(10 + i, valores[i]);
    pPonTexto(20, l.GuiaAlta);
    pPonTexto(22, l.IdExp);
    pPonTexto(23, l.TipoAnimal);
    pPonTexto(24, l.RazaTrabajo);
    m_cambiando = posicion;
    Campo[10]->setFocus();
}

void frmAltaGranja::pBorraLinea() {
    const int fila = Grid->fFilaActual();
    if (fila < 0) return;
    const int posicion = Grid->fModelo()->fValor(fila, 16).toInt();
    if (posicion < 0 || posicion >= m_lineas.size()) return;
    const QString codigo = m_lineas[posicion].Codigo;
    if (fRespuesta(S("Desea realmente anular codigo ") + codigo, S("ATENCIÓN"), Icono::Aviso, Boton::SiNo) != Boton::Si)
        return;
    if (m_lineas[posicion].Sexo == QLatin1String("MACHO")) --m_machos;
    else --m_hembras;
    for (int i = 0; i < m_lineas.size(); ++i)
        if (m_lineas[i].Codigo == codigo) {
            m_lineas.removeAt(i);
            break;
        }
    LabelMachos->setText(QString::number(m_machos));
    LabelHembras->setText(QString::number(m_hembras));
    LabelTotal->setText(QString::number(m_machos + m_hembras));
    pRellenaGrid();
    BotonDesel->setEnabled(!m_lineas.isEmpty());
    pAjustaPeso();
}

// The grid shows the lines in the chosen order; the list keeps its own. Column 16 holds the
// mark of the reader-file check and, as value, the line's place in the list.
void frmAltaGranja::pRellenaGrid() {
    pLlenaGridAltas(Grid, m_lineas, optOrdena1 && optOrdena1->isChecked(), fCeldasLinea);
}

void frmAltaGranja::pSiguienteSerieLote() {
    if (!fTexto(2).trimmed().isEmpty()) return;
    pPonTexto(2, fSiguienteSerieLote(fTexto(0), fTexto(1)));
}

void frmAltaGranja::pGrabaAltas() {
    bool ack = true;
    for (int i : {0, 1, 2, 3}) {
        LPVerifCampo(QString(), i, ack);
        if (!ack) return;
    }
    LPVerifCampo(QString(), 6, ack);
    if (!ack) return;
    LPVerifCampo(QString(), 7, ack);
    if (!ack) return;
    pRellenaGrid();
    if (m_lineas.isEmpty() || m_lineas.first().Codigo.trimmed().isEmpty()) return;
    if (!fConfirmaGrabarAltas(int(m_lineas.size()))) return;
    tCabeceraAlta c;
    c.Granja = fTexto(0).trimmed();
    c.FechaAlt = fTexto(1).trimmed();
    c.SerieLote = fTexto(2).trimmed();
    c.Procedencia = fTexto(3).trimmed();
    c.CausaAlt = fTexto(4).trimmed();
    c.Observa = fTexto(5);
    c.PesoTotal = fNumero(6);
    c.Importe = fNumero(8);
    c.Transporte = fNumero(9);
    c.Definitiva = chkHistor->isChecked();
    c.PrimeraPesada = chkPesada->isChecked();
    if (!fGrabaAltasConProgreso(c, fLineasParaLibro(m_lineas, optOrdena1->isChecked()), m_machos + m_hembras, mGastos,
                                Progreso))
        return;
    pImprime(c, m_lineas);
    pVacia();
}

void frmAltaGranja::pImprime(const tCabeceraAlta& c, const QVector<tLineaAlta>& lineas) {
    tImpresoAlta d;
    d.Machos = QString::number(m_machos);
    d.Hembras = QString::number(m_hembras);
    d.Guia = fTexto(20);
    d.FechaAlt = c.FechaAlt;
    d.NombreCausa = CampoLabel4->text();
    d.NombreProcedencia = CampoLabel3->text();
    d.Observa = c.Observa;
    d.SerieLote = c.SerieLote;
    d.PesoReal = fNumero(21);
    pImprimeTrasAlta(lineas, d, chkDocCompra->isChecked());
}

void frmAltaGranja::pVacia() {
    for (int i : {0, 1, 2, 3, 4, 9, 12, 13, 14, 15, 21}) pPonTexto(i, QString());
    CampoLabel3->clear();
    CampoLabel4->clear();
    m_machos = m_hembras = 0;
    LabelMachos->setText(S("0"));
    LabelHembras->setText(S("0"));
    LabelTotal->setText(S("0"));
    m_lineas.clear();
    m_cambiando = -1;
    pRellenaGrid();
    BotonDesel->setEnabled(false);
    optPesos0->setChecked(true);
    Label3->clear();
    mGastos.pVacia();
}

void frmAltaGranja::pImportaExcelAltas(const QString& rutaDada) {
    QString ruta = rutaDada;
    if (ruta.isEmpty())
        ruta = QFileDialog::getOpenFileName(this, QString(), QString(), S("(*.xls;*.xlsx) (*.xls *.xlsx)"));
    if (ruta.isEmpty()) return;
    tCabeceraLibroAltas cab;
    QVector<tFilaLibroAltas> filas;
    QString motivo;
    if (!fLeeLibroAltas(ruta, cab, filas, motivo)) {
        fRespuesta(S("Ocurrió un error en la captura de ficheros"), S("Atención"), Icono::Aviso, Boton::Aceptar, motivo);
        return;
    }
    if (cab.Precio != 0) pPonNumero(7, cab.Precio, gSesion().formatoPrecio);
    if (cab.PesoTotal != 0) pPonNumero(6, cab.PesoTotal, gSesion().formatoImporte);
    QString guia = cab.Guia.isEmpty() ? fTexto(20) : cab.Guia;
    optPesos1->setChecked(true);
    m_enImportacion = true;
    for (const tFilaLibroAltas& r : filas) {
        if (fCrotalEnCenso(r.Codigo)) {
            if (fRespuesta(S("Nº de crotal ") + r.Codigo + S(" ya existe en la explotación") + QLatin1Char('\r') +
                               S("El Código no se incluirá"),
                           S("Atención"), Icono::Aviso, Boton::SiNo, S("¿Desa Continuar (S/N)")) != Boton::Si)
                break;
            continue;
        }
        const QString granja = fExplotacionPorCodigoOficial(r.CodigoOficial);
        if (granja.isEmpty()) {
            fRespuesta(S("Error en la búsquda de explotación") + QLatin1Char('\r') +
                           S("Select Id From Explotaciones Where Codigo_Oficial = ") + fEntreComillas(r.CodigoOficial),
                       S("Atención"), Icono::Error, Boton::Aceptar, S("El proceso se omitirá"));
            m_enImportacion = false;
            return;
        }
        pPonTexto(10, r.Codigo);
        pPonTexto(22, granja);
        pPonTexto(11, r.FechaNac);
        pPonTexto(12, r.Sexo);
        bool ok = false;
        QString raza = fCodigoRazaPorNombre(r.NombreRaza, ok);
        if (!ok) {
            fRespuesta(S("Este proceso se abortará"), S("ATENCIÓN"), Icono::Aviso, Boton::Aceptar);
            m_enImportacion = false;
            return;
        }
        if (raza.isEmpty()) {
            // an unknown breed name: the user gives an existing code, or ends the import
            QString propuesta = S("0000");
            while (true) {
                bool aceptado = false;
                const QString codigo = fPideCodigoRaza(r.NombreRaza, propuesta, aceptado);
                if (!aceptado) {
                    m_enImportacion = false;
                    return;
                }
                if (fExisteRaza(codigo)) {
                    raza = codigo.trimmed();
                    break;
                }
                fRespuesta(S("Código de raza no existe"), S("ATENCIÓN"), Icono::Error, Boton::Aceptar,
                           S("Introduzca uno nuevamente"));
                propuesta = codigo;
            }
        }
        pPonTexto(13, raza);
        if (!cab.TipoAnimal.isEmpty()) pPonTexto(23, cab.TipoAnimal);
        if (!cab.RazaTrabajo.isEmpty()) pPonTexto(24, cab.RazaTrabajo);
        if (!cab.Lote.isEmpty()) pPonTexto(14, cab.Lote);
        pPonTexto(15, r.Codigo.right(4).trimmed());
        pPonTexto(18, r.CodMadre);
        pPonTexto(19, r.ExplotaOrigen);
        if (!r.Guia.isEmpty()) guia = r.Guia;
        pPonTexto(20, guia);
        pPonTexto(17, QString::number(fMesesEntre(fFecha(fTexto(1)), fFecha(r.FechaNac))));
        bool ack = true;
        LPVerifCampo(S("LostFocus"), 7, ack);
        pAnadeLineaAlta();
    }
    m_enImportacion = false;
    fRespuesta(S("Proceso finalizado"), S("Atención"), Icono::Informacion, Boton::Aceptar,
               S("Proceso finalizado correctamente"));
}

// ---- task panel ----

void frmAltaGranja::pCreaPanel(QWidget* panelPesos) {
    TaskPanel->pBorra();
    TaskPanel->pColores(QColor(207, 225, 248), Qt::white, QColor(112, 135, 169));
    const char* iconos[] = {"applications_16", "MyDocsDropTarget(.mydocs)", "paste_16", "mdf_ndf_dbfiles", "Causas",
                            "Procedencias", "Razas", "comunes", "comunes", "Excel"};
    auto icono = [&](int n) { return fIconoRecurso(S(iconos[n - 1])); };
    const int g1 = TaskPanel->fAnadeGrupo(S("Opciones"), S("Opciones"));
    TaskPanel->fAnadeEnlace(g1, S("Verificación Mediante Ficheros M90"), icono(2));
    TaskPanel->fAnadeEnlace(g1, S("Imputación Gast. Entrada"), icono(9));
    TaskPanel->fAnadeEnlace(g1, S("Importar fichero Excel"), icono(10));
    const int g2 = TaskPanel->fAnadeGrupo(S("Tablas Asociadas"), S("Tablas Asociadas"));
    const struct {
        const char* texto;
        int icono;
    } tablas[] = {{"Corrales", 4}, {"Causas", 5},           {"Procedencias", 6}, {"Razas", 7},
                  {"Razas de Trabajo", 4}, {"Tipo Animal", 4}, {"Gastos Entrada", 8}};
    for (const auto& t : tablas) TaskPanel->fAnadeEnlace(g2, S(t.texto), icono(t.icono));
    const int g3 = TaskPanel->fAnadeGrupo(S("Opciones de Pesada"), S("Opciones de Pesada"));
    TaskPanel->fAnadeControl(g3, panelPesos);
    // the weighing panel and its controls take the group's back colour
    QList<QWidget*> pintados = panelPesos->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    pintados << panelPesos;
    for (QWidget* w : pintados) {
        w->setAutoFillBackground(true);
        QPalette pal = w->palette();
        pal.setColor(QPalette::Window, TaskPanel->fColorGrupo());
        w->setPalette(pal);
    }
    pHabilitaPanel();
}

void frmAltaGranja::pHabilitaPanel() {
    const clsEnganches& e = gEnganches();
    // the reader-file picker belongs to the data exchange: without it there is no check
    TaskPanel->pHabilitaEnlace(0, 1, static_cast<bool>(e.frmCompM90));
    TaskPanel->pHabilitaEnlace(0, 2, static_cast<bool>(e.fPreparaGastosEntrada));
    for (int i = 1; i <= 7; ++i) TaskPanel->pHabilitaEnlace(1, i, static_cast<bool>(e.pEjecutaOpcion));
}

void frmAltaGranja::pAccionPanel(int grupo, int item) {
    if (grupo == 1) {
        if (item == 1) pVerificacionM90();
        else if (item == 2) pImputacionGastos();
        else if (item == 3) pImportaExcelAltas();
    } else if (grupo == 2) {
        static const long comandos[] = {1057, 1059, 1060, 1056, 1254, 1255, 1169};
        if (item >= 1 && item <= 7 && gEnganches().pEjecutaOpcion) gEnganches().pEjecutaOpcion(comandos[item - 1]);
    }
}

void frmAltaGranja::pImputacionGastos() {
    if (m_lineas.isEmpty()) return;
    // 1: every farm of the lines has its file
    QStringList granjas;
    for (const tLineaAlta& l : m_lineas) granjas << l.IdExp;
    if (!fExistenBasesExplotacion(granjas)) return;
    // 2: the same cost concepts in every farm
    if (!fMismosGastosComunes(fGranjasDeLineas(m_lineas))) return;
    // 3-4
    const int clase = fClaseGastosEntrada(m_lineas, gConfiguracion().Explotacion);
    QVector<QPair<QString, QString>> animales;
    for (const tLineaAlta& l : m_lineas) animales.append({l.Codigo, fCodigoGranjaAlta(l.IdExp)});
    if (clase > 4) {
        if (fRespuesta(S("Tiene varias Explotaciones o una Explotación distinta a la Actual Seleccionada, Recuerde que "
                         "los Gastos Comunes se APLICARAN A TODAS ELLAS"),
                       S("Varias Explotaciones"), Icono::Informacion, Boton::SiNo, S("¿Desea Continuar?")) != Boton::Si)
            return;
        // the animals go to the grid by farm and ear tag
        std::stable_sort(animales.begin(), animales.end(), [](const auto& a, const auto& b) {
            return a.second != b.second ? a.second < b.second : a.first < b.first;
        });
    }
    // 5-6
    const tLineaAlta& primera = m_lineas.first();
    fPreparaGastosEntrada(animales, fCodigoGranjaAlta(primera.IdExp), clase < 5 ? primera.GuiaAlta : S("Varias Guias"),
                          clase, mGastos);
}

void frmAltaGranja::pVerificacionM90() {
    if (LabelTotal->text().toInt() == 0 || !gEnganches().frmCompM90) return;
    QStringList crotales;
    for (const tLineaAlta& l : m_lineas) crotales << l.Codigo;
    if (!fColeccionLector(crotales, mLector)) return;
    QString fichero;
    gEnganches().frmCompM90(mLector, fichero);
    if (!fichero.isEmpty()) pCompruebaFicheroM90(fichero);
}

bool frmAltaGranja::pCompruebaFicheroM90(const QString& fichero) {
    QVector<QStringList> celdas;
    for (const tLineaAlta& l : m_lineas) celdas << fCeldasLinea(l);
    // the entry's reference: the guide of its first line
    const QString guia = m_lineas.isEmpty() ? QString() : m_lineas.first().GuiaAlta.trimmed();
    auto impresora = [this]() -> QPagedPaintDevice* {
        if (fImpresoraLector) return fImpresoraLector();
        m_impresora = std::make_unique<QPrinter>();
        return m_impresora.get();
    };
    QVector<int> noLeidas;
    const bool ok = ::pCompruebaFicheroM90(fichero, celdas, tColumnasLector{0, 16}, guia, mListadoLector, impresora,
                                           noLeidas);
    for (int i : noLeidas) m_lineas[i].Marca = S("VERIFM90");
    pRellenaGrid();
    return ok;
}
