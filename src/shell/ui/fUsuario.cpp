#include "shell/ui/fUsuario.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/ConsultasCatalogo.h"
#include "framework/ui/CabezaVentana.h"
#include "framework/ui/Formularios.h"
#include "masters/Fichas.h"
#include "platform/clsTablaBD.h"
#include "common/ClavesUsuario.h"
#include "common/Globales.h"
#include "common/Mensajes.h"
#include "common/Rutinas.h"
#include "shell/Login.h"
#include "shell/UsuariosServidor.h"
#include "framework/ui/FilaBotones.h"

namespace {
const char* const kColumnas[15] = {"Login", "Nombre", "NIF", "AbrePostal", "Direccion", "Numero", "CodPostal",
                                   "Telefono", "Nivel", "Reserva2", "Reserva", "MotBloqueo", "RiesgoPermi",
                                   "DeudaPermi", "Pais"};
const QString kAsteriscos = QStringLiteral("*********");

// The country of the row: a blank country is Spain.
QString fPais(const QLineEdit* c) {
    const QString p = c->text().trimmed().toUpper();
    return p.isEmpty() ? QStringLiteral("ES") : p;
}

bool fEsNumero(const QString& texto) {
    QString t = texto.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    t.toDouble(&ok);
    return ok;
}
}  // namespace

fUsuario::fUsuario(QWidget* parent) : clsVentanaDatos(QStringLiteral("fUsuario"), parent) {
    setWindowTitle(QStringLiteral("Mantenimiento de Usuarios"));
    auto* raiz = new QVBoxLayout(this);
    fTituloVentana(raiz, this, QStringLiteral("Mantenimiento de Usuarios"), QStringLiteral("Introduzca los datos de Usuarios"));
    Fondo = new QWidget(this);
    Fondo->setObjectName(QStringLiteral("Fondo"));
    raiz->addWidget(Fondo, 1);
    for (int i = 0; i < 17; ++i) fAnadeCampo(i < 15 ? QString::fromLatin1(kColumnas[i]) : QString());
    const int longitudes[15] = {20, 50, 20, 2, 50, 10, 12, 25, 2, 255, 255, 0, 0, 0, 2};
    for (int i = 0; i < 15; ++i)
        if (longitudes[i] > 0) Campo[i]->setMaxLength(longitudes[i]);
    Campo[9]->hide();
    Campo[10]->hide();
    Campo[15]->setEchoMode(QLineEdit::Password);
    Campo[16]->setEchoMode(QLineEdit::Password);
    for (int i : {15, 16})
        connect(Campo[i], &QLineEdit::textEdited, this, [this] { m_claveTecleada = true; });
    LabelPob = new QLabel(Fondo);
    LabelPro = new QLabel(Fondo);
    LabelPob->setObjectName(QStringLiteral("LabelPob"));
    LabelPro->setObjectName(QStringLiteral("LabelPro"));

    auto* r = new QGridLayout(Fondo);
    int fila = 0;
    auto etiqueta = [this](const char* texto) {
        auto* l = new QLabel(QString::fromUtf8(texto), Fondo);
        Label.append(l);
        return l;
    };
    r->addWidget(etiqueta("Usuario......:"), fila, 0);
    r->addWidget(Campo[0], fila++, 1, 1, 3);
    r->addWidget(etiqueta("Nombre.....:"), fila, 0);
    r->addWidget(Campo[1], fila++, 1, 1, 3);
    r->addWidget(etiqueta("N.I.F.....:"), fila, 0);
    r->addWidget(Campo[2], fila++, 1, 1, 3);
    r->addWidget(etiqueta("Dirección....:"), fila, 0);
    r->addWidget(Campo[3], fila, 1);
    r->addWidget(Campo[4], fila, 2);
    r->addWidget(Campo[5], fila++, 3);
    r->addWidget(etiqueta("Población...:"), fila, 0);
    r->addWidget(Campo[6], fila, 1);
    r->addWidget(LabelPob, fila++, 2, 1, 2);
    r->addWidget(etiqueta("Provincia....:"), fila, 0);
    r->addWidget(LabelPro, fila++, 1, 1, 3);
    r->addWidget(etiqueta("Teléfono.....:"), fila, 0);
    r->addWidget(Campo[7], fila++, 1, 1, 3);
    r->addWidget(etiqueta("Nivel........:"), fila, 0);
    r->addWidget(Campo[8], fila++, 1);
    r->addWidget(etiqueta("Motivos desbloqueo:"), fila, 0);
    r->addWidget(Campo[11], fila++, 1, 1, 3);
    r->addWidget(etiqueta("Máximo riesgo en curso:"), fila, 0);
    r->addWidget(Campo[12], fila++, 1);
    r->addWidget(etiqueta("Máxima deuda en curso:"), fila, 0);
    r->addWidget(Campo[13], fila++, 1);
    r->addWidget(etiqueta("Pais............:"), fila, 0);
    r->addWidget(Campo[14], fila++, 1);
    r->addWidget(etiqueta("Password.......................:"), fila, 0);
    r->addWidget(Campo[15], fila++, 1, 1, 2);
    r->addWidget(etiqueta("Confirmar Password.......:"), fila, 0);
    r->addWidget(Campo[16], fila++, 1, 1, 2);

    auto* botones = new QHBoxLayout;
    botones->addStretch();
    pBotonesSinFoco(*this, Fondo, botones, {{0, "Cancelar"}, {2, "Aceptar"}, {3, "Borrar"}, {7, "Ayuda"}});
    r->addLayout(botones, fila, 0, 1, 4);
    pCierraCampos();
}

fUsuario::~fUsuario() = default;

void fUsuario::pCarga() {
    m_usuarios = std::make_unique<clsTablaBD>();
    if (fAbreUsuariosSesion(*m_usuarios, ElCodigo)) {
        mTabla = m_usuarios.get();
    } else {
        fMuestraMensaje(QStringLiteral("No se han podido recuperar los datos de los usuarios"), QStringLiteral("ERROR"),
                        Icono::Error, windowTitle(), QString(), Boton::Aceptar);
    }
    pColorCampo(LabelPob);
    pColorCampo(LabelPro);
    pIniciaForm(this, 5850, 5670);
}

void fUsuario::LPIniciaTodo() {
    Campo[0]->setEnabled(true);
    for (QLineEdit* c : std::as_const(Campo)) c->clear();
    LabelPob->clear();
    LabelPro->clear();
    m_claveTecleada = false;
}

void fUsuario::LPCargaDatos() {
    Campo[0]->setEnabled(false);
    if (mTabla && mTabla->fHayRegistros()) pCargaCampos(this, mTabla, 14);
    Campo[15]->setText(kAsteriscos);
    Campo[16]->setText(kAsteriscos);
    m_claveTecleada = false;
}

bool fUsuario::fAyudaCampo(int Index) {
    TipoHelp = 2;
    switch (Index) {
    case 3:
        SQLAyuda = QStringLiteral("AbrePost");
        TablaAyuda = QStringLiteral("AbrePost");
        return true;
    case 6:
        SQLAyuda = QStringLiteral("CodPos");
        TablaAyuda = QStringLiteral("CodPos");
        return true;
    case 14:
        SQLAyuda = QStringLiteral("Paises");
        TablaAyuda = QStringLiteral("Paises");
        return true;
    case 5: case 8: case 12: case 13:
        mTipoFiltro = QStringLiteral("R");
        return false;
    default:
        return false;
    }
}

void fUsuario::pError(int index, const QString& mensaje) {
    fMuestraMensaje(mensaje, QStringLiteral("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
    if (index >= 0 && index < Campo.size() && Campo[index]->isEnabled()) Campo[index]->setFocus(Qt::OtherFocusReason);
}

void fUsuario::LPVerifCampo(const QString& Tipo, int Index, bool& Ack) {
    Ack = true;
    if (Index < 0 || Index >= Campo.size()) return;
    QLineEdit* c = Campo[Index];
    const QString texto = c->text().trimmed();
    const bool carga = Tipo == QLatin1String("Carga");
    auto rechaza = [&](const QString& m) {
        Ack = false;
        pError(Index, m);
    };
    switch (Index) {
    case 0:
        if (Tipo != QLatin1String("LostFocus")) return;
        if (texto.isEmpty()) return rechaza(QStringLiteral("Este campo no puede ser vacío"));
        if (fExisteUsuario(texto))
            return rechaza(QStringLiteral("Código usuario ya existe"));
        return;
    case 2: {
        if (carga) return;
        QString nif = c->text().toUpper();
        c->setText(nif);
        bool ok = true;
        QList<clsDialogo> avisos;
        pValidaNif(fPais(Campo[14]), nif, ok, avisos);
        pMuestraAvisos(avisos);
        if (!ok) rechaza(QStringLiteral("Nif Incorrecto"));
        return;
    }
    case 3:
        if (carga) return;
        c->setText(c->text().toUpper());
        if (!texto.isEmpty() &&
            !fExisteCatalogo(QStringLiteral("AbrePost"), texto.toUpper()))
            rechaza(QStringLiteral("Abreviatura Postal No Existente"));
        return;
    case 5: case 12: case 13:
        if (carga) return;
        if (texto.isEmpty()) c->setText(QStringLiteral("0"));
        else if (!fEsNumero(texto)) rechaza(QStringLiteral("El campo no es numérico"));
        return;
    case 6: {
        LabelPob->clear();
        LabelPro->clear();
        if (texto.isEmpty()) return;
        clsPoblacionCodPos poblacion;
        if (fPrimeraPoblacionCodPos(fPais(Campo[14]), texto, poblacion)) {
            LabelPob->setText(poblacion.poblacion);
            LabelPro->setText(poblacion.provincia);
        } else if (!carga) {
            rechaza(QStringLiteral("Código postal incorrecto"));
        }
        return;
    }
    case 8: {
        if (carga) return;
        if (texto.isEmpty()) {
            c->setText(QStringLiteral("01"));
            return;
        }
        if (!fEsNumero(texto)) return rechaza(QStringLiteral("El campo no es numérico"));
        bool entero = false;
        const int nivel = texto.toInt(&entero);
        if (!entero || nivel < 1 || nivel > 20) return rechaza(QStringLiteral("El nivel ha de estar entre 1 y 20"));
        c->setText(QStringLiteral("%1").arg(nivel, 2, 10, QLatin1Char('0')));
        return;
    }
    case 14:
        if (carga) return;
        c->setText(texto.isEmpty() ? QStringLiteral("ES") : texto.toUpper());
        return;
    default:
        return;
    }
}

void fUsuario::LPBoton(int Index) {
    switch (Index) {
    case 2: {
        for (int i = 0; i <= 14; ++i) {
            bool ok = true;
            LPVerifCampo(QStringLiteral("Verif"), i, ok);
            if (!ok) return;
        }
        const bool alta = (Tag & 128) != 0;
        const QString login = Campo[0]->text().trimmed();
        if (alta && login.isEmpty()) return pError(0, QStringLiteral("Este campo no puede ser vacío"));
        const bool codificar = alta || m_claveTecleada;
        if (Campo[15]->text() != Campo[16]->text()) {
            fMuestraMensaje(QStringLiteral("La confirmación del password no es incorrecta, vuelva a intentarlo."),
                            QStringLiteral("ERROR"), Icono::Error, QString(), QString(), Boton::Aceptar);
            return;
        }
        if (codificar) {
            // an empty password is never kept
            if (Campo[15]->text().isEmpty()) return pError(15, QStringLiteral("Este campo no puede ser vacío"));
            Campo[9]->setText(fResumenClave(Campo[15]->text()));
        }
        const QString codigo = Campo[9]->text();
        Campo[10]->setText(fSelloUsuario(login, codigo, Campo[8]->text()));
        pBotonEstandar(this, mTabla, 2, 14);
        const bool guardado = fUsuarioGuardado(login, codigo);
        if (!guardado) return;
        pCreaIniSesion(login);
        m_claveTecleada = false;
        return;
    }
    case 4:
        NomListado = QStringLiteral("LUsuarios");
        pBotonEstandar(this, mTabla, 4, 16);
        return;
    default:
        pBotonEstandar(this, mTabla, Index, 16);
        return;
    }
}
