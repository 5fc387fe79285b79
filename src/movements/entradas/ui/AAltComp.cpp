#include "movements/entradas/ui/AAltComp.h"

#include <QApplication>
#include <QCheckBox>
#include <QDate>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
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
#include "herd/TramosAltBaja.h"
#include "movements/entradas/EntradaCompra.h"
#include "movements/entradas/GastosEntrada.h"
#include "common/NumeroGeneral.h"
#include "movements/entradas/ImprimeAltas.h"
#include "movements/entradas/ui/LineasAlta.h"
#include "platform/ui/Medidas.h"
#include "platform/ui/clsReportControl.h"
#include "reports/clsCrystal11.h"

namespace {

QString S(const char* t) { return QString::fromUtf8(t); }

int fRespuesta(const QString& mensaje, const QString& titulo, int icono, int botones) {
    return fMuestraMensaje(mensaje, titulo, icono, QString(), QString(), botones);
}
void pAviso(const QString& mensaje, const QString& titulo = S("ERROR"), int icono = Icono::Error) {
    fRespuesta(mensaje, titulo, icono, Boton::Aceptar);
}
QDate fFecha(const QString& t) { return QDate::fromString(t.trimmed(), S("dd/MM/yyyy")); }

// The grid cells of a line, column by column (the last: the reader-file mark); the numbers as
// plain numbers in the installation's marks.
QStringList fCeldasLinea(const tLineaAlta& l) {
    return {l.Codigo,  l.FechaNac, l.Sexo,          l.Raza,          l.NumLote,
            l.NumAbre, l.ClavControl, fNumeroGeneral(l.Edad), l.CodMadre, l.ExplotaOrigen,
            fNumeroGeneral(l.Ganancia), fNumeroGeneral(l.PesoSalida), l.Marca};
}

// The fields in the order the user goes through them: header, then the line.
const int kOrden[] = {0, 1, 2, 3, 13, 14, 15, 17, 4, 5, 6, 7, 8, 9, 10, 12, 18};
int fPosicion(int campo) {
    for (int i = 0; i < int(std::size(kOrden)); ++i)
        if (kOrden[i] == campo) return i;
    return -1;
}

}  // namespace

AAltComp::AAltComp(QWidget* parent) : clsVentanaDatos(S("AAltComp"), parent) {
    setWindowTitle(S("Entrada por Compras."));
    pCreaBarras({0, 2, 7}, false);
    for (int i = 0; i <= 18; ++i) fAnadeCampo();
    auto* raiz = new QHBoxLayout(Fondo);
    auto* fondo = new QVBoxLayout;
    raiz->addLayout(fondo, 1);
    auto* titulo = new QLabel(S("Entrada Masiva de Animales"), Fondo);
    QFont f = titulo->font();
    f.setBold(true);
    titulo->setFont(f);
    fondo->addWidget(titulo);
    fondo->addWidget(new QLabel(S("Introduzca los Datos de la entrada"), Fondo));

    auto* cab = new QGridLayout;
    const char* rotulos[] = {"Nº. Docum. Sanitario....:", "Fecha de Alta...............:",
                             "Causa...........................:", "Procedencia.................:",
                             "Observaciones..............:"};
    const int campos[] = {0, 1, 2, 3, 13};
    for (int i = 0; i < 5; ++i) {
        cab->addWidget(new QLabel(S(rotulos[i]), Fondo), i, 0);
        cab->addWidget(Campo[campos[i]], i, 1);
    }
    CampoLabel2 = new QLabel(Fondo);
    CampoLabel3 = new QLabel(Fondo);
    cab->addWidget(CampoLabel2, 2, 2);
    cab->addWidget(CampoLabel3, 3, 2);
    const char* numeros[] = {"Peso Total en Kgms.....:", "Precio Kilo...........:", "Peso Rectificado..:",
                             "Imp Total Transporte....:"};
    for (int i = 0; i < 4; ++i) {
        cab->addWidget(new QLabel(S(numeros[i]), Fondo), i, 3);
        cab->addWidget(Campo[14 + i], i, 4);
    }
    Campo[16]->setReadOnly(true);
    cab->addWidget(new QLabel(S("Importe.......:"), Fondo), 4, 3);
    lblImporte = new QLabel(S("0"), Fondo);
    lblImporte->setObjectName(S("lblImporte"));
    cab->addWidget(lblImporte, 4, 4);
    fondo->addLayout(cab);

    auto* lin = new QGridLayout;
    const char* cabLin[] = {"Num. Identif.", "Fec. Nac", "Sexo", "Raza", "Lote", "Num. Abre.", "ClaveC", "Edad",
                            "Codido Madre", "Cod. Explot. Origen"};
    const int camposLin[] = {4, 5, 6, 7, 8, 9, 10, 11, 12, 18};
    // two rows of line fields: three whole ear tags side by side do not fit a screen 1024 wide
    for (int i = 0; i < 10; ++i) {
        const int fila = i < 6 ? 0 : 2, columna = i < 6 ? i : i - 6;
        lin->addWidget(new QLabel(S(cabLin[i]), Fondo), fila, columna);
        lin->addWidget(Campo[camposLin[i]], fila + 1, columna);
    }
    // the animal's and the dam's ear tags and the farm of origin show whole
    for (int i : {4, 12, 18}) pAnchoCrotal(Campo[i]);
    Campo[6]->setToolTip(S("M=Macho / H=Hembra"));
    Campo[11]->setReadOnly(true);
    fondo->addLayout(lin);
    Label3 = new QLabel(Fondo);
    fondo->addWidget(Label3);
    // the hidden last field first, then the order the user goes through the fields
    pCierraCampos();
    for (int i = 0; i + 1 < int(std::size(kOrden)); ++i) setTabOrder(Campo[kOrden[i]], Campo[kOrden[i + 1]]);
    setTabOrder(Campo[kOrden[std::size(kOrden) - 1]], ElUltimo);

    auto* opciones = new QHBoxLayout;
    SSCheckValidLin = new QCheckBox(S("Validación de Líneas"), Fondo);
    SSCheckValidLin->setChecked(true);
    optPesos0 = new QRadioButton(S("Mostrar Pantalla Pesos"), Fondo);
    optPesos1 = new QRadioButton(S("Insertar Pesos de la Raza"), Fondo);
    optPesos0->setChecked(true);
    chkHistor = new QCheckBox(S("Incluir en el Histórico"), Fondo);
    chkPesada = new QCheckBox(S(" Incluir Peso como Primera Pesada"), Fondo);
    // the weighing options stand in the side panel, so that the window fits a screen 1024 wide
    for (QWidget* w : std::initializer_list<QWidget*>{SSCheckValidLin, chkHistor}) opciones->addWidget(w);
    opciones->addStretch(1);
    fondo->addLayout(opciones);
    auto* impresion = new QGroupBox(S("     Impresión de Docuentos "), Fondo);
    auto* il = new QHBoxLayout(impresion);
    chkDocCompra = new QCheckBox(S("Imprimir Documento de Compra"), impresion);
    optOrdena0 = new QRadioButton(S("Ordenar por Código"), impresion);
    optOrdena1 = new QRadioButton(S("Ordenar por Num. Abreviado"), impresion);
    optOrdena0->setChecked(true);
    il->addWidget(chkDocCompra);
    il->addWidget(optOrdena0);
    il->addWidget(optOrdena1);
    fondo->addWidget(impresion);

    Grid = new clsReportControl(Fondo);
    Grid->setObjectName(S("Grid"));
    const char* columnas[] = {"Num. Identif.", "Fec. Nac", "Sexo", "Raza", "Lote", "Num. Abre.", "ClaveC",
                              "Edad", "Codido Madre", "Cod. Explot. Origen", "Ganancia Diaria", "Peso Final", ""};
    const int anchos[] = {135, 66, 54, 58, 61, 62, 62, 34, 135, 120, 100, 100, 20};
    for (int i = 0; i < 13; ++i) Grid->fAnadeColumna(S(columnas[i]), anchos[i] * 15);
    fondo->addWidget(Grid, 1);

    auto* pie = new QHBoxLayout;
    LabelMachos = new QLabel(S("0"), Fondo);
    LabelHembras = new QLabel(S("0"), Fondo);
    LabelTotal = new QLabel(S("0"), Fondo);
    pie->addWidget(new QLabel(S("Total Machos......:"), Fondo));
    pie->addWidget(LabelMachos);
    pie->addWidget(new QLabel(S("Total Hembras.....:"), Fondo));
    pie->addWidget(LabelHembras);
    pie->addWidget(new QLabel(S("Total ...................:"), Fondo));
    pie->addWidget(LabelTotal);
    BotonDesel = new QPushButton(S("Borrar"), Fondo);
    BotonDesel->setObjectName(S("BotonDesel"));
    BotonDesel->setEnabled(false);
    pie->addWidget(BotonDesel);
    Progreso = new QProgressBar(Fondo);
    pie->addWidget(Progreso, 1);
    fondo->addLayout(pie);

    // task panel
    auto* lado = new QVBoxLayout;
    raiz->addLayout(lado);
    auto enlace = [&](const QString& texto) {
        auto* b = new QPushButton(texto, Fondo);
        b->setFlat(true);
        b->setObjectName(S("tarea_") + texto);
        lado->addWidget(b);
        return b;
    };
    lado->addWidget(new QLabel(S("Opciones"), Fondo));
    tareaM90 = enlace(S("Verificación Mediante Ficheros M90"));
    tareaM90->setEnabled(bool(gEnganches().frmCompM90));  // until the reader-file picker is installed
    connect(tareaM90, &QPushButton::clicked, this, &AAltComp::pVerificacionM90);
    tareaGastos = enlace(S("Imputación Gast. Entrada"));
    connect(tareaGastos, &QPushButton::clicked, this, &AAltComp::pGastosEntrada);
    lado->addWidget(new QLabel(S("Tablas Asociadas"), Fondo));
    const QPair<const char*, long> tablas[] = {
        {"Corrales/Lotes", 1057}, {"Causas", 1059}, {"Procedencias", 1060}, {"Razas", 1056}, {"Gastos Entrada", 1169}};
    for (const auto& t : tablas) {
        const long id = t.second;
        connect(enlace(S(t.first)), &QPushButton::clicked, this, [id] {
            if (gEnganches().pEjecutaOpcion) gEnganches().pEjecutaOpcion(id);
        });
    }
    lado->addWidget(new QLabel(S("Pesos"), Fondo));
    for (QWidget* w : std::initializer_list<QWidget*>{optPesos0, optPesos1, chkPesada}) lado->addWidget(w);
    lado->addStretch(1);

    connect(BotonDesel, &QPushButton::clicked, this, &AAltComp::pBorraLinea);
    connect(optOrdena0, &QRadioButton::clicked, this, [this] { pRellenaGrid(); });
    connect(optOrdena1, &QRadioButton::clicked, this, [this] { pRellenaGrid(); });
    resize(16155 / 15, 9840 / 15);
}

QString AAltComp::fTexto(int i) const { return Campo[i]->text(); }
void AAltComp::pPonTexto(int i, const QString& t) { Campo[i]->setText(t); }

double AAltComp::fNumero(int i) const { return m_numeros.fNumero(i, fTexto(i)); }
void AAltComp::pPonNumero(int i, double v, const QString& formato) { m_numeros.pPon(i, Campo[i], v, formato); }

void AAltComp::pCarga() {
    m_machos = m_hembras = 0;
    pCuentas();
    pRellenaGrid();
}

bool AAltComp::fAyudaCampo(int Index) {
    struct Ayuda {
        int campo;
        const char* sql;
        const char* tabla;
    };
    static const Ayuda ayudas[] = {{2, "Select * From Causas", "Causas"},
                                   {3, "Select * From Procedencias", "Procedencias"},
                                   {7, "Select * From Razas", "Razas"},
                                   {8, "Select * From Lotes", "Lotes"},
                                   {10, "Select * From Claves", "Claves"}};
    for (const Ayuda& a : ayudas)
        if (a.campo == Index) {
            SQLAyuda = S(a.sql);
            TablaAyuda = S(a.tabla);
            TipoHelp = 2;
            return true;
        }
    if (Index == 12) {
        SQLAyuda = S("Select * From Ganado Where Macho = 'H' And IdExp = ") +
                   fEntreComillas(gConfiguracion().Explotacion.trimmed());
        TablaAyuda = S("Ganado");
        TipoHelp = 3;
        return true;
    }
    if (Index == 14 || Index == 15) mTipoFiltro = S("N");
    return false;
}

void AAltComp::pSalidaDeCampo(int i, QWidget* ahora) {
    if (!ahora || !isAncestorOf(ahora)) return;
    pColorCampo(Campo[i]);
    if (!Campo[i]->isEnabled()) return;
    const int destino = fIndiceCampo(ahora);
    if (ahora != ElUltimo && (destino < 0 || fPosicion(destino) < fPosicion(i))) return;
    bool ack = true;
    LPVerifCampo(S("LostFocus"), i, ack);
    if (ack) return;
    // the field entered gives the focus back, and its focus colours with it
    if (destino >= 0 && destino != i) pColorCampo(Campo[destino]);
    Campo[i]->setFocus(Qt::OtherFocusReason);
}

void AAltComp::LPBoton(int Index) {
    if (Index == 0) fMarco()->close();
    else if (Index == 2) pGraba();
    else if (Index == 7) pBotonEstandar(this, nullptr, 7, 18);
}

void AAltComp::pFalla(const QString& mensaje, bool& Ack) {
    pAviso(mensaje);
    Ack = false;
}

void AAltComp::pCuentas() {
    LabelMachos->setText(QString::number(m_machos));
    LabelHembras->setText(QString::number(m_hembras));
    LabelTotal->setText(QString::number(m_machos + m_hembras));
}

void AAltComp::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    Ack = true;
    const bool alSalir = Tipo == QLatin1String("LostFocus");
    const QString texto = fTexto(Index).trimmed();
    auto maestro = [&](const char* tabla, QLabel* etiqueta, const char* mensaje, bool obligatorio) {
        bool hay = false;
        const QString nombre = texto.isEmpty() ? QString() : fNombreMaestro(S(tabla), texto, hay);
        if (etiqueta) etiqueta->setText(hay ? nombre.left(29).toUpper() : QString());
        if (!hay && (obligatorio || !texto.isEmpty())) pFalla(S(mensaje), Ack);
    };
    auto numero = [&](int decimales) {
        if (texto.isEmpty()) {
            pPonNumero(Index, 0, decimales == 3 ? S("###,###,##0.000") : S("###,###,##0.00"));
            return true;
        }
        if (!m_numeros.fEsNumero(Index, texto)) {
            pFalla(S("Este dato debe ser numérico"), Ack);
            return false;
        }
        pPonNumero(Index, fNumero(Index), decimales == 3 ? S("###,###,##0.000") : S("###,###,##0.00"));
        return true;
    };
    switch (Index) {
    case 0:
        if (texto.isEmpty()) pFalla(S("Este campo no puede ser vacio"), Ack);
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
        return;
    }
    case 2:
        return maestro("Causas", CampoLabel2, "Código de Causa Incorrecta", true);
    case 3:
        return maestro("Procedencias", CampoLabel3, "Código de Procedencia Incorrecta", true);
    case 4:
        if (alSalir)
            for (int i = 0; i <= 3; ++i) {
                LPVerifCampo(Tipo, i, Ack);
                if (!Ack) return;
            }
        return pVerificaCrotal(Ack);
    case 5: {
        if (texto.isEmpty()) return pFalla(S("La Fecha de Nacimiento es un campo Obligatorio"), Ack);
        QString fecha = texto;
        bool valida = false;
        pValidaFecha(fecha, valida);
        if (!valida) return pFalla(S("Formato de Fecha Invalido"), Ack);
        pPonTexto(5, fecha);
        if (fFecha(fecha) > fFecha(fTexto(1))) {
            pAviso(S("Fecha de nacimiento superior a fecha de alta"), S("ATENCIÓN"), Icono::Aviso);
            Ack = false;
            return;
        }
        if (!fEdadYLimites()) Ack = false;
        return;
    }
    case 6: {
        QString sexo = texto.toUpper();
        if (sexo == QLatin1String("M")) sexo = S("MACHO");
        if (sexo == QLatin1String("H")) sexo = S("HEMBRA");
        pPonTexto(6, sexo);
        if (sexo != QLatin1String("MACHO") && sexo != QLatin1String("HEMBRA")) return pFalla(S("Sexo Incorrecto"), Ack);
        QString mensaje;
        bool admitido = true;
        pCompruebaSexoLibro(sexo.left(1), admitido, mensaje);
        if (!admitido) pFalla(mensaje, Ack);
        return;
    }
    case 7:
        return maestro("Razas", Label3, "Código de Raza Incorrecta", false);
    case 8:
        return maestro("Lotes", Label3, "Código de Lote Incorrecta", false);
    case 9:
        if (texto.isEmpty()) pPonTexto(9, fTexto(4).trimmed().right(4));
        return;
    case 10:
        maestro("Claves", Label3, "Código de Clave de Control Incorrecta", false);
        if (Ack && alSalir && !texto.isEmpty() && fTexto(6).trimmed().isEmpty())
            pAviso(S("El Campo Sexo no puede estar vacío"));
        return;
    case 12:
        // a dam outside the census is taken as typed
        if (texto.isEmpty() || !fCrotalEnCensoDe(texto, gConfiguracion().Explotacion)) return;
        {
            clsMadres madre;
            madre.mCodMadre = texto;
            madre.mFecAlta = fTexto(1).trimmed();
            madre.mIdExp = gConfiguracion().Explotacion.trimmed();
            if (!madre.fCompruebaMadre()) Ack = false;
        }
        return;
    case 14:
    case 17:
        numero(Index == 14 ? 3 : 2);
        return;
    case 15:
        if (numero(2)) pAjustaPeso();
        return;
    case 18:
        pPonTexto(18, texto.toUpper());
        if (alSalir) pAnadeLineaAlta();
        return;
    default:
        return;
    }
}

// Age at the entry date and the farm's entry limits; false when the user stops.
bool AAltComp::fEdadYLimites() {
    const double edad = fMesesEntre(fFecha(fTexto(1)), fFecha(fTexto(5)));
    pPonTexto(11, QString::number(edad));
    const bool seguir = fConfirmaLimitesAlta(gConfiguracion().Explotacion, edad);
    if (!seguir) Campo[4]->setFocus();
    return seguir;
}

void AAltComp::pVerificaCrotal(bool& Ack) {
    const QString granja = gConfiguracion().Explotacion.trimmed();
    // 1
    pPonTexto(4, fTexto(4).toUpper());
    if (fTexto(4).trimmed().isEmpty()) return pFalla(S("Este campo no puede ser vacio"), Ack);
    // 2: already in this entry
    QString lectura = fTexto(4).trimmed(), codigo, fecha, sexo, raza, resto;
    fLeeCrotalLector(lectura, codigo, fecha, sexo, raza, false, resto);
    const QString leido = codigo.trimmed().toUpper();
    if (!leido.isEmpty())
        for (const tLineaAlta& l : m_lineas)
            if (l.Codigo.trimmed().toUpper() == leido)
                return pFalla(S("¡¡Codigo ya Introducido en la compra!!.") + QLatin1Char('\r') + S("Inserte otro denuevo."),
                              Ack);
    // 3: read again over the typed fields
    lectura = fTexto(4).trimmed();
    codigo = fTexto(4);
    fecha = fTexto(5);
    sexo = fTexto(6);
    raza = fTexto(7);
    resto.clear();
    fLeeCrotalLector(lectura, codigo, fecha, sexo, raza, false, resto);
    pPonTexto(4, codigo.trimmed());
    if (fCrotalEnCensoDe(codigo, granja)) return pFalla(S("¡¡Error!!. Codigo ya Existe"), Ack);
    // 4
    pPonTexto(5, fecha);
    pPonTexto(7, raza);
    pPonTexto(12, resto.trimmed());
    if (!fTexto(5).trimmed().isEmpty()) {
        QString f = fTexto(5).trimmed();
        bool valida = false;
        pValidaFecha(f, valida);
        if (!valida) {
            pPonTexto(5, QString());
            return pFalla(S("Formato de Fecha Invalido"), Ack);
        }
        pPonTexto(5, f);
    }
    // 5
    const QString crotal = fTexto(4).trimmed();
    if (crotal.startsWith(QLatin1String("FR")) && crotal.size() < 12)
        return pFalla(S("Crotal Incorrecto, compruebe el D.I.B. antes de continuar"), Ack);
    // 6
    pPonTexto(9, crotal.right(4));
    if (sexo == QLatin1String("01")) pPonTexto(6, S("MACHO"));
    else if (sexo == QLatin1String("02") || sexo == QLatin1String("04")) pPonTexto(6, S("HEMBRA"));
    // 7: a birth date the reading or the user gave completes the line at once (10); one
    // carried over from the line before is only offered, selected, for the user to keep or type over
    const bool fechaDada = !fTexto(5).trimmed().isEmpty();
    if (!m_lineas.isEmpty() && !fechaDada) pPonTexto(5, m_lineas.first().FechaNac);
    // 8
    if (!fTexto(5).trimmed().isEmpty()) {
        if (fFecha(fTexto(5)) > fFecha(fTexto(1))) {
            pAviso(S("Fecha de nacimiento superior a fecha de alta"), S("ATENCIÓN"), Icono::Aviso);
            Ack = false;
            return;
        }
        if (!fEdadYLimites()) {
            Ack = false;
            return;
        }
    }
    // 9: what the new line takes from the line added last
    if (!m_lineas.isEmpty()) {
        const tLineaAlta& u = m_lineas.first();
        if (fTexto(6).trimmed().isEmpty()) pPonTexto(6, u.Sexo);
        if (fTexto(7).trimmed().isEmpty()) pPonTexto(7, u.Raza);
        pPonTexto(8, u.NumLote);
        pPonTexto(10, u.ClavControl);
        pPonTexto(18, u.ExplotaOrigen);
        pPonTexto(9, crotal.right(4));
    }
    // 10: line completion
    if (SSCheckValidLin->isChecked() && fechaDada) {
        if (fTexto(6).trimmed().isEmpty()) {
            pAviso(S("El Campo Sexo no puede estar vacío"));
        } else {
            pAnadeLineaAlta();
            Ack = false;  // the focus stays on the (emptied) ear tag
        }
        return;
    }
    Campo[5]->setFocus();
    Campo[5]->selectAll();
}

void AAltComp::pAnadeLineaAlta() {
    if (fTexto(4).trimmed().isEmpty()) return;
    tLineaAlta l;
    l.Codigo = fTexto(4).trimmed();
    l.FechaNac = fTexto(5).trimmed();
    l.Sexo = fTexto(6).trimmed().toUpper();
    l.Raza = fTexto(7).trimmed();
    l.NumLote = fTexto(8).trimmed();
    l.NumAbre = fTexto(9).trimmed();
    l.ClavControl = fTexto(10).trimmed();
    l.Edad = fValorNumero(fTexto(11));
    l.CodMadre = fTexto(12).trimmed();
    l.ExplotaOrigen = fTexto(18).trimmed();
    l.IdExp = gConfiguracion().Explotacion.trimmed();
    // the gain of the line's own breed code: as a working breed first, then as a breed
    const bool hay = fGananciaRaza(l.Sexo, l.Raza, l.Raza, l.Ganancia, l.PesoSalida);
    if (hay && optPesos0->isChecked()) {
        bool aceptado = true;
        if (gEnganches().pCapMasivaPesos) gEnganches().pCapMasivaPesos(l.PesoSalida, l.Ganancia, aceptado);
        if (!aceptado) {
            Campo[18]->setFocus();
            return;
        }
    }
    m_lineas.prepend(l);
    if (l.Sexo == QLatin1String("MACHO")) ++m_machos;
    else ++m_hembras;
    pCuentas();
    pRellenaGrid();
    pAjustaPeso();
    for (int i : {4, 5, 6, 7, 8, 9, 10, 11, 12, 18}) pPonTexto(i, QString());
    BotonDesel->setEnabled(true);
    // the weights prompt took the focus from the field being entered, which kept its focus
    // colours; only the ear tag, where the keys go now, shows them
    for (QLineEdit* c : Campo) pColorCampo(c);
    Campo[4]->setFocus();
    if (Campo[4]->hasFocus()) pColorFoco(Campo[4]);
}

void AAltComp::pAjustaPeso() {
    const double ajustado = fAjustaPesoMaximo(fNumero(14), m_machos + m_hembras);
    pPonNumero(16, ajustado, gSesion().formatoCantidad);
    if (ajustado != 0) {
        m_importe = fNumero(15) * ajustado;
        lblImporte->setText(fFormatoNumero(m_importe, S("###,###,##0.000")));
    }
}

void AAltComp::pBorraLinea() {
    const int fila = Grid->fFilaActual();
    if (fila < 0) return;
    const int posicion = Grid->fModelo()->fValor(fila, 12).toInt();
    if (posicion < 0 || posicion >= m_lineas.size()) return;
    if (fRespuesta(S("Desea realmente anular codigo ") + m_lineas[posicion].Codigo, S("ATENCIÓN"), Icono::Aviso,
                   Boton::SiNo) != Boton::Si)
        return;
    (m_lineas[posicion].Sexo == QLatin1String("MACHO") ? m_machos : m_hembras)--;
    m_lineas.removeAt(posicion);
    pCuentas();
    pRellenaGrid();
    BotonDesel->setEnabled(!m_lineas.isEmpty());
    pAjustaPeso();
}

// The grid shows the lines in the chosen order; the list keeps its own. Column 12 holds the
// mark of the reader-file check and, as value, the line's place in the list.
void AAltComp::pRellenaGrid() {
    pLlenaGridAltas(Grid, m_lineas, optOrdena1 && optOrdena1->isChecked(), fCeldasLinea);
}

void AAltComp::pGastosEntrada() {
    if (fTexto(0).trimmed().isEmpty()) {
        pAviso(S("Debe Digitar Guia de Alta"));
        return;
    }
    if (m_lineas.isEmpty()) return;
    const QString granja = gConfiguracion().Explotacion.trimmed();
    QVector<QPair<QString, QString>> animales;
    for (const tLineaAlta& l : m_lineas) animales.append({l.Codigo, granja});
    fPreparaGastosEntrada(animales, granja, fTexto(0).trimmed(), 0, mGastos);
}

void AAltComp::pVerificacionM90() {
    if (m_machos + m_hembras == 0 || !gEnganches().frmCompM90) return;
    QStringList crotales;
    for (const tLineaAlta& l : m_lineas) crotales << l.Codigo;
    if (!fColeccionLector(crotales, mLector)) return;
    QString fichero;
    gEnganches().frmCompM90(mLector, fichero);
    if (!fichero.isEmpty()) pCompruebaFicheroM90(fichero);
}

bool AAltComp::pCompruebaFicheroM90(const QString& fichero) {
    QVector<QStringList> celdas;
    for (const tLineaAlta& l : m_lineas) celdas << fCeldasLinea(l);
    auto impresora = [this]() -> QPagedPaintDevice* {
        if (fImpresoraLector) return fImpresoraLector();
        m_impresora = std::make_unique<QPrinter>();
        return m_impresora.get();
    };
    QVector<int> noLeidas;
    const bool ok = ::pCompruebaFicheroM90(fichero, celdas, tColumnasLector{0, 12}, fTexto(0).trimmed(), mListadoLector,
                                           impresora, noLeidas);
    for (int i : noLeidas) m_lineas[i].Marca = S("VERIFM90");
    pRellenaGrid();
    return ok;
}

void AAltComp::pGraba() {
    bool ack = true;
    for (int i : {0, 1, 2, 3, 14, 15}) {
        LPVerifCampo(QString(), i, ack);
        if (!ack) return;
    }
    pRellenaGrid();
    if (m_lineas.isEmpty() || m_lineas.first().Codigo.trimmed().isEmpty()) return;
    if (!fConfirmaGrabarAltas(int(m_lineas.size()))) return;
    tCabeceraAlta c;
    c.FechaAlt = fTexto(1).trimmed();
    c.CausaAlt = fTexto(2).trimmed();
    c.Procedencia = fTexto(3).trimmed();
    c.Observa = fTexto(13);
    c.PesoTotal = fNumero(14);
    c.Importe = m_importe;
    c.Transporte = fNumero(17);
    c.Definitiva = chkHistor->isChecked();
    c.PrimeraPesada = chkPesada->isChecked();
    c.SumaGuia = true;
    c.MensajeHojaCenso = S("error en adaptación de NUm. Hoja de censo");
    QVector<tLineaAlta> lineas = fLineasParaLibro(m_lineas, optOrdena1->isChecked());
    for (tLineaAlta& l : lineas) l.GuiaAlta = fTexto(0).trimmed();
    if (!fGrabaAltasConProgreso(c, lineas, m_machos + m_hembras, mGastos, Progreso)) return;
    pImprime(c, lineas);
    pVacia();
}

void AAltComp::pImprime(const tCabeceraAlta& c, const QVector<tLineaAlta>& lineas) {
    tImpresoAlta d;
    d.Machos = QString::number(m_machos);
    d.Hembras = QString::number(m_hembras);
    d.Guia = fTexto(0).trimmed();
    d.FechaAlt = c.FechaAlt;
    d.NombreCausa = CampoLabel2->text();
    d.NombreProcedencia = CampoLabel3->text();
    d.Observa = c.Observa;
    d.PesoReal = fNumero(16);
    d.PorGuia = true;
    pImprimeTrasAlta(lineas, d, chkDocCompra->isChecked());
}

void AAltComp::pVacia() {
    for (int i : {0, 1, 2, 3, 12, 13, 14, 15, 16, 17}) pPonTexto(i, QString());
    CampoLabel2->clear();
    CampoLabel3->clear();
    m_machos = m_hembras = 0;
    m_importe = 0;
    lblImporte->setText(S("0"));
    pCuentas();
    m_lineas.clear();
    pRellenaGrid();
    BotonDesel->setEnabled(false);
    optPesos0->setChecked(true);
    Label3->clear();
    mGastos.pVacia();
}
