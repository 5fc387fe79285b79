#include "shell/ui/frmIniEmpre.h"
#include "platform/ui/DialogosFichero.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRegularExpression>
#include <QStyle>
#include <QVBoxLayout>

#include "common/Globales.h"
#include "common/Mensajes.h"

frmIniEmpre::frmIniEmpre(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmIniEmpre"));
    setWindowTitle(QStringLiteral("Elección de Empresa"));
    setModal(true);
    auto* raiz = new QVBoxLayout(this);
    raiz->addWidget(new QLabel(QStringLiteral("Elija el Camino de la Base de Datos"), this));
    auto* fila = new QHBoxLayout;
    txtCamino = new QLineEdit(this);
    PushButton1 = new QPushButton(QStringLiteral("..."), this);
    auto* PushButton2 = new QPushButton(QStringLiteral("Vista"), this);
    fila->addWidget(txtCamino, 1);
    fila->addWidget(PushButton1);
    fila->addWidget(PushButton2);
    raiz->addLayout(fila);
    raiz->addWidget(new QLabel(QStringLiteral("Clicke sobre la Empresa a tratar"), this));
    ListViewIcons = new QListWidget(this);
    ListViewIcons->setViewMode(QListView::IconMode);
    ListViewIcons->setResizeMode(QListView::Adjust);
    raiz->addWidget(ListViewIcons, 1);
    auto* botones = new QHBoxLayout;
    SSCommand1 = new QPushButton(QStringLiteral("Aceptar"), this);
    SSCommand2 = new QPushButton(QStringLiteral("Cancelar"), this);
    botones->addStretch();
    botones->addWidget(SSCommand1);
    botones->addWidget(SSCommand2);
    raiz->addLayout(botones);
    resize(520, 380);

    connect(PushButton1, &QPushButton::clicked, this, [this] {
        const QString carpeta = fPideCarpeta(this, QStringLiteral("CarpetaDatos"), QString(), QDir::rootPath());
        if (carpeta.isEmpty()) return;
        txtCamino->setText(QDir::toNativeSeparators(carpeta));
        pListaExplotaciones();
    });
    connect(PushButton2, &QPushButton::clicked, this, [this] {
        ListViewIcons->setViewMode(ListViewIcons->viewMode() == QListView::IconMode ? QListView::ListMode
                                                                                     : QListView::IconMode);
    });
    connect(ListViewIcons, &QListWidget::itemDoubleClicked, this, [this] { fAcepta(); });
    connect(SSCommand1, &QPushButton::clicked, this, [this] { fAcepta(); });
    connect(SSCommand2, &QPushButton::clicked, this, &QDialog::reject);
}

void frmIniEmpre::pListaExplotaciones() {
    ListViewIcons->clear();
    const QString carpeta = txtCamino->text().trimmed();
    if (carpeta.isEmpty()) return;
    // "Fiches" + a two-digit farm code, names matched without regard to case
    static const QRegularExpression fichero(QStringLiteral("^fiches[0-9]{2}\\.db$"),
                                            QRegularExpression::CaseInsensitiveOption);
    const QIcon icono = style()->standardIcon(QStyle::SP_DriveHDIcon);
    const QStringList nombres = QDir(carpeta).entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);
    for (const QString& n : nombres) {
        if (!fichero.match(n).hasMatch() || n.mid(6, 2) == QLatin1String("00")) continue;
        auto* item = new QListWidgetItem(icono, n, ListViewIcons);
        item->setData(Qt::UserRole, n);
    }
}

bool frmIniEmpre::fAcepta() {
    QListWidgetItem* item = ListViewIcons->currentItem();
    if (!item) {
        fMuestraMensaje(QStringLiteral("Clicke sobre la Empresa a tratar"), QStringLiteral("ATENCIÓN"), Icono::Aviso,
                        QString(), QString(), Boton::Aceptar);
        return false;
    }
    const QString carpeta = QDir::fromNativeSeparators(txtCamino->text().trimmed());
    if (!fCaminoDatosCabe(carpeta)) {
        fMuestraMensaje(QStringLiteral("Debe elegir el camino de la base de datos"), QStringLiteral("ATENCIÓN"),
                        Icono::Aviso, QString(), QString(), Boton::Aceptar);
        return false;
    }
    mEmpre = item->data(Qt::UserRole).toString().mid(6, 2);
    mCamino = carpeta;
    // no built-in user: the user of the record, if any, is proposed to the login
    const QString ruta = fRutaConfiguracion(fCarpetaPrograma());
    tConfiguracion cfg;
    fLeeConfiguracion(ruta, cfg);
    cfg.Explotacion = mEmpre;
    pPonCaminoDatos(cfg, mCamino);
    mLogin = cfg.Usuario.trimmed();
    if (!fGrabaConfiguracion(ruta, cfg)) {
        fMuestraMensaje(QStringLiteral("Ha ocurrido un error grabe al abrir la base de datos"),
                        QStringLiteral("ATENCIÓN"), Icono::Error, QString(), QString(), Boton::Aceptar);
        return false;
    }
    gConfiguracion().Explotacion = cfg.Explotacion;
    pPonCaminoDatos(gConfiguracion(), mCamino);
    accept();
    return true;
}

void frmIniEmpre::pPrepara(QString& camino, QString& empre, QString& login, QString& pas, QWidget* parent) {
    Q_UNUSED(pas);
    frmIniEmpre w(parent);
    if (w.exec() == QDialog::Accepted) {
        camino = w.mCamino;
        empre = w.mEmpre;
        login = w.mLogin;
    } else {
        camino.clear();
        empre.clear();
        login.clear();
    }
}
