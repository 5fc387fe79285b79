/*
 * Lets the user choose a folder in a tree and a file in a list, and gives the choice back as a
 * folder, name or path. Two file system models feed the views, one with folders and one with
 * files. Tree moves and pPonCarpeta both end in pMuestraCarpeta, which keeps m_carpeta, the list
 * and the label in step and emits carpetaCambiada. Pattern changes go through pAplicaPatron.
 */
#include "maintenance/ui/SelectorFicheros.h"

#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QRegularExpression>
#include <QTreeView>
#include "platform/TextoFuente.h"

namespace {
}  // namespace

clsSelectorFicheros::clsSelectorFicheros(QWidget* parent) : QWidget(parent) {
    setObjectName(S("SelectorFicheros"));
    auto* rejilla = new QGridLayout(this);
    rejilla->setContentsMargins(0, 0, 0, 0);
    auto* lNombre = new QLabel(S("Nombre de archivo"), this);
    auto* lDirectorio = new QLabel(S("Directorio:"), this);
    auto* lTipo = new QLabel(S("Mostrar archivos de tipo"), this);
    for (int i = 0; i < 2; ++i) {
        CampoTExto[i] = new QLineEdit(this);
        CampoTExto[i]->setObjectName(S("CampoTExto%1").arg(i));
    }
    lNombre->setBuddy(CampoTExto[0]);
    lTipo->setBuddy(CampoTExto[1]);
    Label2_3 = new QLabel(this);
    Label2_3->setObjectName(S("Label2_3"));
    Label2_3->setWordWrap(true);

    m_carpetas = new QFileSystemModel(this);
    m_carpetas->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    m_carpetas->setRootPath(QDir::rootPath());
    Dir1 = new QTreeView(this);
    Dir1->setObjectName(S("Dir1"));
    Dir1->setModel(m_carpetas);
    // Only the name column stays visible; the others hold file details.
    for (int c = 1; c < m_carpetas->columnCount(); ++c) Dir1->hideColumn(c);
    Dir1->header()->hide();

    m_ficheros = new QFileSystemModel(this);
    m_ficheros->setFilter(QDir::Files | QDir::NoDotAndDotDot);
    // Files that do not match the pattern are hidden; by default the model would show them
    // disabled.
    m_ficheros->setNameFilterDisables(false);
    Ficheros = new QListView(this);
    Ficheros->setObjectName(S("Ficheros"));
    Ficheros->setModel(m_ficheros);

    rejilla->addWidget(lNombre, 0, 0);
    rejilla->addWidget(lDirectorio, 0, 1);
    rejilla->addWidget(CampoTExto[0], 1, 0);
    rejilla->addWidget(Label2_3, 1, 1);
    rejilla->addWidget(Ficheros, 2, 0);
    rejilla->addWidget(Dir1, 2, 1);
    rejilla->addWidget(lTipo, 3, 0);
    rejilla->addWidget(CampoTExto[1], 4, 0);
    rejilla->setRowStretch(2, 1);

    // Connected after setModel, which gives the view a new selection model. Following the current
    // item covers keyboard moves as well as clicks.
    connect(Dir1->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& actual) {
                if (actual.isValid()) pMuestraCarpeta(m_carpetas->filePath(actual));
            });
    connect(Ficheros, &QListView::clicked, this, [this](const QModelIndex& i) {
        if (!i.isValid()) return;
        CampoTExto[0]->setText(m_ficheros->fileName(i));
        Label2_3->setText(QDir::toNativeSeparators(m_carpeta));
    });
    connect(CampoTExto[1], &QLineEdit::textChanged, this, [this] { pAplicaPatron(); });
}

void clsSelectorFicheros::pPonCarpeta(const QString& carpeta) {
    const QModelIndex i = m_carpetas->index(carpeta);
    if (i.isValid()) {
        // Making the folder current already calls pMuestraCarpeta through the connection above.
        // The direct call below then finds the same folder and returns, but it is needed when the
        // tree has no index for the path.
        Dir1->setCurrentIndex(i);
        Dir1->scrollTo(i);
    }
    pMuestraCarpeta(carpeta);
}

void clsSelectorFicheros::pPonPatron(const QString& patron) { CampoTExto[1]->setText(patron); }

void clsSelectorFicheros::pMuestraCarpeta(const QString& carpeta) {
    const QString c = QDir::cleanPath(carpeta);
    // The path is compared once cleaned, so "C:/datos/" and "C:/datos" count as one folder and the
    // signal is not sent twice.
    if (c == m_carpeta) return;
    m_carpeta = c;
    // Drops the choice made in the previous folder, so it cannot be combined with the new path.
    Ficheros->clearSelection();
    // setRootPath returns the folder's index, which makes the list show that folder's contents.
    Ficheros->setRootIndex(m_ficheros->setRootPath(c));
    Label2_3->setText(QDir::toNativeSeparators(c));
    emit carpetaCambiada(c);
}

void clsSelectorFicheros::pAplicaPatron() {
    const QStringList patrones =
        CampoTExto[1]->text().trimmed().split(QRegularExpression(S("[;\\s]+")), Qt::SkipEmptyParts);
    m_ficheros->setNameFilters(patrones.isEmpty() ? QStringList{S("*")} : patrones);
}

QString clsSelectorFicheros::fFicheroElegido() const {
    const QModelIndex i = Ficheros->currentIndex();
    // The current item can outlive clearSelection, so it counts only while it is also selected.
    if (!i.isValid() || !Ficheros->selectionModel()->isSelected(i)) return QString();
    return m_ficheros->fileName(i);
}

QString clsSelectorFicheros::fRutaElegida() const {
    if (m_carpeta.isEmpty()) return QString();
    QString nombre = fFicheroElegido();
    if (nombre.isEmpty()) {
        nombre = CampoTExto[0]->text().trimmed();
        // A typed wildcard is a pattern, not a file. In folder "C:/datos", "*.Xls" gives an empty
        // path and "censo.xls" gives "C:/datos/censo.xls".
        if (nombre.contains(QLatin1Char('*')) || nombre.contains(QLatin1Char('?'))) return QString();
    }
    // A name with a slash would lead out of the listed folder, so it is refused. Whether the file
    // exists is not checked here and is left to the caller.
    if (nombre.isEmpty() || nombre.contains(QLatin1Char('/'))) return QString();
    return QDir(m_carpeta).filePath(nombre);
}
