#include "feeding/ui/frmPesosDialogos.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDate>
#include <QEventLoop>
#include <QFont>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Avisos.h"
#include "common/Enganches.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "framework/RutinasForm.h"
#include "framework/ui/DialogosNucleo.h"
#include "framework/ui/Formularios.h"
#include "framework/ui/RotuloNegrita.h"
#include "platform/TextoFuente.h"

namespace {

QString fFormato(const QString& formato) { return formato.isEmpty() ? S("###,###,##0.00") : formato; }

}  // namespace

QLabel* fRotuloDialogo(const QString& texto, QWidget* padre, bool negrita) {
    return negrita ? fRotuloNegrita(texto, padre) : new QLabel(texto, padre);
}

QVBoxLayout* fDialogoCaptura(clsVentanaDatos* v, const QString& titulo, const QList<int>& botones) {
    v->setWindowTitle(titulo);
    v->setAttribute(Qt::WA_DeleteOnClose);
    v->pCreaBarras(botones, false);
    return new QVBoxLayout(v->Fondo);
}

QVBoxLayout* fDialogoBarras(clsVentanaDatos* v, const QString& titulo,
                            std::initializer_list<std::pair<int, const char*>> botones) {
    v->setWindowTitle(titulo);
    QList<int> lugares;
    for (const auto& b : botones) lugares << b.first;
    v->pCreaBarras(lugares, false);
    for (const auto& [lugar, ayuda] : botones) v->Boton[lugar]->setToolTip(QString::fromUtf8(ayuda));
    return new QVBoxLayout(v->Fondo);
}

QGridLayout* fCabezaDialogo(clsVentanaDatos* v, QVBoxLayout* raiz, const QString& titulo, const QString& pista,
                            QLabel** rotulo) {
    QLabel* l = fRotuloDialogo(titulo, v->Fondo, true);
    if (rotulo) *rotulo = l;
    raiz->addWidget(l);
    raiz->addWidget(fRotuloDialogo(pista, v->Fondo, false));
    auto* rejilla = new QGridLayout;
    raiz->addLayout(rejilla);
    return rejilla;
}

QGridLayout* fCamposDialogo(clsVentanaDatos* v, QVBoxLayout* raiz, const QString& titulo, const QString& pista,
                            std::initializer_list<clsCampoDialogo> campos) {
    QGridLayout* rejilla = fCabezaDialogo(v, raiz, titulo, pista);
    int i = 0;
    for (const clsCampoDialogo& c : campos) {
        auto* l = new QLabel(QString::fromUtf8(c.etiqueta), v->Fondo);
        v->Label.append(l);
        QLineEdit* e = v->fAnadeCampo();
        e->setMaxLength(c.longitud);
        l->setBuddy(e);
        rejilla->addWidget(l, i, 0);
        rejilla->addWidget(e, i, 1);
        ++i;
    }
    return rejilla;
}

bool fBotonGrabaDialogo(clsVentanaDatos* v, int Index, int desde, int hasta) {
    if (Index == 0) {
        v->fMarco()->close();
        return false;
    }
    if (Index != 2) {
        v->clsVentanaDatos::LPBoton(Index);
        return false;
    }
    return fVerificaCampos(v, desde, hasta);
}

bool fFechaCampo(QLineEdit* c) {
    QString t = c->text().trimmed();
    if (t.isEmpty()) t = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    bool bien = false;
    pValidaFecha(t, bien);
    if (!bien || t.isEmpty() || !fFechaDeTexto(t).isValid()) return false;
    c->setText(t);
    return true;
}

bool fImporteCampo(QLineEdit* c) {
    const QString t = c->text().trimmed();
    if (t.isEmpty()) {
        c->setText(QStringLiteral("0"));
        return true;
    }
    bool numero = false;
    const double v = fNumeroDeTexto(t, &numero);
    if (!numero) return false;
    // the amount format, with every decimal typed
    c->setText(fFormatoCampo(v, gSesion().formatoImporte.isEmpty() ? QStringLiteral("###,###,##0.00")
                                                                    : gSesion().formatoImporte));
    return true;
}

QString fFiltroCampoPiensos(int Index) { return Index == 0 || Index == 3 ? QString() : QStringLiteral("N"); }

QLineEdit* fCampoPiensos(clsVentanaDatos* v, const QString& Tipo, int Index) {
    QLineEdit* c = v->Campo.value(Index, nullptr);
    if (!c || !c->isEnabled()) return nullptr;
    if (Tipo == QLatin1String("LostFocus")) QApplication::processEvents();
    return c;
}

QLineEdit* fCampoEnVerificacion(clsVentanaDatos* v, const QString& Tipo, int Index, bool& Ack) {
    Ack = true;
    QLineEdit* c = v->Campo.value(Index, nullptr);
    if (c && Tipo == QLatin1String("LostFocus")) QApplication::processEvents();
    return c;
}

void pFallaPiensos(const char* mensaje, bool& Ack) {
    Ack = false;
    fMuestraMensaje(S(mensaje), S("Error"), Icono::Error, QString(), QString(), Boton::Aceptar);
}

void pErrorPiensos(const QString& texto) {
    fMuestraMensaje(texto, S("Error"), Icono::Aviso, S("Consulte con su Proveedor"), QString(), Boton::Aceptar);
}

bool fVerificaCampos(clsVentanaDatos* v, int desde, int hasta) {
    for (int i = desde; i <= hasta; ++i) {
        bool ack = true;
        v->LPVerifCampo(QStringLiteral("Actua"), i, ack);
        if (!ack) {
            if (QWidget* c = v->Campo.value(i, nullptr)) c->setFocus(Qt::OtherFocusReason);
            return false;
        }
    }
    return true;
}

void pMuestraFijo(clsVentanaDatos* v, long alto, long ancho) {
    v->resize(QSize(fPixeles(ancho), fPixeles(alto)).expandedTo(v->sizeHint()));
    v->pMuestra();
    pCentraForm(v);
    v->fMarco()->setFixedSize(v->fMarco()->size());
}

// ------------------------------------------------------------------ numeric captures

clsCapturaPesos::clsCapturaPesos(const QString& nombre, const QString& comentario, const QStringList& etiquetas,
                                 long alto, long ancho)
    : clsVentanaDatos(nombre), m_alto(alto), m_ancho(ancho) {
    setWindowTitle(S("Captura Pesos"));
    pCreaBarras({0, 2}, false);
    auto* raiz = new QVBoxLayout(Fondo);
    QGridLayout* rejilla = fCabezaDialogo(this, raiz, S("Imputación de Pesos"), comentario, &m_titulo);
    for (int i = 0; i < etiquetas.size(); ++i) {
        auto* l = new QLabel(etiquetas[i], Fondo);
        Label.append(l);
        QLineEdit* c = fAnadeCampo();
        l->setBuddy(c);
        rejilla->addWidget(l, i, 0);
        rejilla->addWidget(c, i, 1);
    }
    raiz->addStretch(1);
    pCierraCampos();
}

void clsCapturaPesos::pPonTitulo(const QString& titulo) { m_titulo->setText(titulo); }

double clsCapturaPesos::fValor(int i) const {
    const QLineEdit* c = Campo.value(i, nullptr);
    return c ? fNumeroDeTexto(c->text()) : 0;
}

QString clsCapturaPesos::fFormatoDe(int) const { return fFormato(gSesion().formatoCantidad); }

void clsCapturaPesos::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    Ack = true;
    QLineEdit* c = Campo.value(Index, nullptr);
    if (!c) return;
    const QString texto = c->text().trimmed();
    const QString formato = fFormatoDe(Index);
    if (texto.isEmpty()) {
        c->setText(fFormatoNumero(0, formato));
        return;
    }
    bool ok = false;
    const double valor = fNumeroDeTexto(texto, &ok);
    if (!ok || !fEsNumero(texto)) {
        Ack = false;
        fMuestraMensaje(S("Dato no numérico"), S("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
        if (Tipo == QLatin1String("Actua")) c->setFocus(Qt::OtherFocusReason);
        return;
    }
    // the value typed stays as typed, whatever decimals the format shows
    c->setText(fFormatoCampo(valor, formato));
}

bool clsCapturaPesos::fAyudaCampo(int) {
    mTipoFiltro = QStringLiteral("N");
    return false;
}

void clsCapturaPesos::LPTecla(int tecla) {
    if (tecla == Tecla::Esc) {
        close();
        return;
    }
    clsVentanaDatos::LPTecla(tecla);
}

bool clsCapturaPesos::fAceptaCaptura(int Index, int ultimo) {
    if (Index == 0) {
        close();
        return false;
    }
    if (Index != 2) return false;
    for (int i = 0; i <= ultimo; ++i) {
        bool ack = true;
        LPVerifCampo(S("Actua"), i, ack);
        if (!ack) return false;
    }
    return true;
}

void clsCapturaPesos::pPonNotaSustituye() {
    auto* nota = new QLabel(S("Tenga en cuenta que este dato sustituirá al anteriormente introducido"), Fondo);
    nota->setObjectName(S("lblNota"));
    nota->setWordWrap(true);
    if (auto* raiz = qobject_cast<QVBoxLayout*>(Fondo->layout())) raiz->insertWidget(raiz->count() - 1, nota);
}

void clsCapturaPesos::pMuestraModal() {
    pIniciaForm(this, m_alto, m_ancho);
    setFixedSize(size());
    pEsperaModal(this);
}

// ------------------------------------------------------------------ frmCapPesos

frmCapPesos::frmCapPesos()
    : clsCapturaPesos(S("frmCapPesos"), S("Modifique los Pesos (Peso Totales de la partida)"),
                      {S("Peso de Compra...........:"), S("Peso Venta Canal........:"), S("Peso Venta Vivo..........:")},
                      3405, 5880) {
    pPonNotaSustituye();
    ElCodigo = S("NULL");
}

void frmCapPesos::pInicia(QVector<clsPesos>* coleccion, bool alta) {
    m_coleccion = coleccion;
    m_alta = alta;
    LPIniciaTodo();
}

void frmCapPesos::LPIniciaTodo() {
    for (QLineEdit* c : Campo) c->clear();
    Campo[1]->setEnabled(!m_alta);
    Campo[2]->setEnabled(!m_alta);
}

void frmCapPesos::pPrepara(QVector<clsPesos>& mColet, bool bAlta) {
    frmCapPesos f;
    f.pInicia(&mColet, bAlta);
    f.pMuestraModal();
}

void frmCapPesos::LPBoton(int Index) {
    if (!fAceptaCaptura(Index, 2)) return;
    QVector<clsPesos>& items = *m_coleccion;
    const int n = static_cast<int>(items.size());
    for (clsPesos& p : items) {
        p.dPesoCompra = clsPesos::fReparte(fValor(0), n);
        p.dPesoCanal = clsPesos::fReparte(fValor(1), n);
        p.dPesoVivo = clsPesos::fReparte(fValor(2), n);
    }
    // the whole batch in one unit; the row replaced keeps its prices and slaughter number. What
    // an animal's save tells is shown once the unit has been undone, before the batch's error.
    clsAvisos avisos;
    const bool ok = clsPesos::fGrabaReparto(items, avisos);
    pMuestraAvisos(avisos);
    if (ok)
        fMuestraMensaje(S("Proceso finalizado correctamente"), S("ATENCIÓN"), Icono::Informacion, QString(), QString(),
                        Boton::Aceptar);
    else
        fMuestraMensaje(S("Ocurrió un error cargando los Pesos"), S("ERROR"), Icono::Error, QString(), QString(),
                        Boton::Aceptar);
    close();
}

// ------------------------------------------------------------------ frmCapMasivaPesos

frmCapMasivaPesos::frmCapMasivaPesos()
    : clsCapturaPesos(S("frmCapMasivaPesos"), S("Introduzca los diferentes datos"),
                      {S("Ganancia Media Diaria.................:"), S("Peso Final Estimado......................:")},
                      3315, 4095) {
    ElCodigo = S("NULL");
}

void frmCapMasivaPesos::pInicia(double peso, double ganancia) {
    mPeso = peso;
    mGanancia = ganancia;
    mAceptado = false;
    LPIniciaTodo();
}

void frmCapMasivaPesos::LPIniciaTodo() {
    Campo[1]->setText(fFormatoCampo(mPeso, fFormatoDe(1)));
    Campo[0]->setText(fFormatoCampo(mGanancia, fFormatoDe(0)));
}

void frmCapMasivaPesos::pPrepara(double& peso, double& ganancia, bool& ok) {
    frmCapMasivaPesos f;
    f.pInicia(peso, ganancia);
    f.pMuestraModal();
    peso = f.mPeso;
    ganancia = f.mGanancia;
    ok = f.mAceptado;
}

void frmCapMasivaPesos::LPBoton(int Index) {
    if (Index == 0) {
        mPeso = 0;
        mGanancia = 0;
        mAceptado = false;
    }
    if (!fAceptaCaptura(Index, 1)) return;
    mPeso = fValor(1);
    mGanancia = fValor(0);
    mAceptado = true;
    close();
}

void frmCapMasivaPesos::LPTecla(int tecla) {
    if (tecla == Tecla::Esc) mAceptado = false;
    clsCapturaPesos::LPTecla(tecla);
}

// ------------------------------------------------------------------ frmConsPesos

frmConsPesos::frmConsPesos(QWidget* parent) : QDialog(parent) {
    setObjectName(S("frmConsPesos"));
    setWindowTitle(S("Consulta de Pesos."));
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(fRotuloDialogo(S("Se muestra los pesos del crotal y la evolución de los mismos"), this, true));
    auto* rejilla = new QGridLayout;
    raiz->addLayout(rejilla);
    int fila = 0;
    const auto linea = [&](const char* texto, const char* nombre, const char* inicial) {
        rejilla->addWidget(new QLabel(S(texto), this), fila, 0);
        auto* l = new QLabel(S(inicial), this);
        l->setObjectName(S(nombre));
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        rejilla->addWidget(l, fila++, 1);
        return l;
    };
    lblCompra = linea("Peso de Compra............:", "lblCompra", "0,00");
    lblPCanal = linea("Peso de Venta Canal.....:", "lblPCanal", "0,00");
    lblPvivo = linea("Peso de Venta Vivo......:", "lblPvivo", "0,00");
    lblDias = linea("Dias en Explotación.......:", "lblDias", "0");
    lblEvoCanal = linea("Evolución por día Peso en Canal...:", "lblEvoCanal", "0,00");
    lblPorcenCanal = linea("", "lblPorcenCanal", "0,00");
    lblEvovivo = linea("Evolución por día Peso en Vivo....:", "lblEvovivo", "0,00");
    lblPorcenVivo = linea("", "lblPorcenVivo", "0,00");
    auto* cerrar = new QPushButton(S("Salir"), this);
    cerrar->setObjectName(S("cmdSalir"));
    connect(cerrar, &QPushButton::clicked, this, &QDialog::accept);
    raiz->addWidget(cerrar, 0, Qt::AlignRight);
    // the form's size, grown where its captions need more room in this font
    setFixedSize(QSize(fPixeles(5805), fPixeles(4350)).expandedTo(minimumSizeHint()));
    move(fPixeles(200), fPixeles(200));
}

void frmConsPesos::pCarga() {
    const QString formato = fFormato(gSesion().formatoCantidad);
    lblCompra->setText(fFormatoNumero(dPCompra, formato));
    lblPCanal->setText(fFormatoNumero(dVentaCanal, formato));
    lblPvivo->setText(fFormatoNumero(dVentaVivo, formato));
    lblDias->setText(QString::number(dDiasExp));
    const auto evolucion = [&](double venta, QLabel* ganancia, QLabel* porcentaje) {
        if (venta == 0 || dDiasExp == 0) return;
        const double diferencia = venta - dPCompra;
        const double diaria = diferencia / dDiasExp;
        ganancia->setText(fFormatoNumero(diaria, formato));
        if (diferencia != 0) porcentaje->setText(fFormatoNumero(diaria * 100 / diferencia, formato) + S(" %"));
    };
    evolucion(dVentaCanal, lblEvoCanal, lblPorcenCanal);
    evolucion(dVentaVivo, lblEvovivo, lblPorcenVivo);
}

void pRegistraVentanasPesos() {
    gEnganches().pMuestraConsultaPesos = [](double compra, double canal, double vivo, double dias) {
        frmConsPesos f;
        f.dPCompra = compra;
        f.dVentaCanal = canal;
        f.dVentaVivo = vivo;
        f.dDiasExp = dias;
        f.pCarga();
        f.exec();
    };
    gEnganches().pCapMasivaPesos = [](double& peso, double& ganancia, bool& ok) {
        frmCapMasivaPesos::pPrepara(peso, ganancia, ok);
    };
}
