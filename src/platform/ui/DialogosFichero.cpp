/*
 * Each of the three request functions gets a start folder from fUltimaCarpeta, runs the modal
 * dialog in fDialogo and, when a path comes back, stores its folder with pRecuerdaCarpeta before
 * returning it. The settings entry of `clase` is the only state they share, so requests with the
 * same `clase` follow one another's folder.
 */
#include "platform/ui/DialogosFichero.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace {

// QSettings can be neither copied nor moved: returning it by value relies on the object being
// built directly in the caller.
QSettings fAjustes() { return QSettings(QStringLiteral("Pradomar"), QStringLiteral("Pradomar")); }
QString fClave(const QString& clase) { return QStringLiteral("Carpetas/") + clase; }

// The same dialog everywhere: Qt's own, so that its texts come from the program's translation.
QString fDialogo(QWidget* padre, QFileDialog::AcceptMode modo, QFileDialog::FileMode tipo, const QString& titulo,
                 const QString& carpeta, const QString& nombre, const QString& filtro) {
    QFileDialog d(padre, titulo, carpeta, filtro);
    d.setObjectName(QStringLiteral("DialogoFichero"));
    d.setOption(QFileDialog::DontUseNativeDialog, true);
    d.setAcceptMode(modo);
    d.setFileMode(tipo);
    if (tipo == QFileDialog::Directory) d.setOption(QFileDialog::ShowDirsOnly, true);
    if (!nombre.isEmpty()) d.selectFile(nombre);
    // Cancelling and an empty selection both give a null string, which the callers test with
    // isEmpty() before storing a folder.
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return QString();
    return d.selectedFiles().constFirst();
}

}  // namespace

QString fUltimaCarpeta(const QString& clase, const QString& porDefecto) {
    const QString guardada = fAjustes().value(fClave(clase)).toString();
    // A stored folder that has since been deleted or unmounted fails isDir() and the next
    // candidate is tried; its entry stays in the settings.
    if (!guardada.isEmpty() && QFileInfo(guardada).isDir()) return guardada;
    if (!porDefecto.isEmpty() && QFileInfo(porDefecto).isDir()) return porDefecto;
    const QString documentos = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documentos).isDir() ? documentos : QDir::homePath();
}

void pRecuerdaCarpeta(const QString& clase, const QString& carpeta) {
    if (carpeta.isEmpty()) return;
    QSettings s = fAjustes();
    s.setValue(fClave(clase), QDir::cleanPath(carpeta));
}

QString fPideFicheroAbrir(QWidget* padre, const QString& clase, const QString& titulo, const QString& filtro,
                          const QString& porDefecto) {
    const QString f = fDialogo(padre, QFileDialog::AcceptOpen, QFileDialog::ExistingFile, titulo,
                               fUltimaCarpeta(clase, porDefecto), QString(), filtro);
    // The folder is stored without the file name: "/datos/altas/a.txt" leaves "/datos/altas".
    if (!f.isEmpty()) pRecuerdaCarpeta(clase, QFileInfo(f).absolutePath());
    return f;
}

QString fPideFicheroGuardar(QWidget* padre, const QString& clase, const QString& titulo, const QString& nombre,
                            const QString& filtro, const QString& porDefecto) {
    const QString f = fDialogo(padre, QFileDialog::AcceptSave, QFileDialog::AnyFile, titulo,
                               fUltimaCarpeta(clase, porDefecto), nombre, filtro);
    if (!f.isEmpty()) pRecuerdaCarpeta(clase, QFileInfo(f).absolutePath());
    return f;
}

QString fPideCarpeta(QWidget* padre, const QString& clase, const QString& titulo, const QString& porDefecto) {
    const QString f = fDialogo(padre, QFileDialog::AcceptOpen, QFileDialog::Directory, titulo,
                               fUltimaCarpeta(clase, porDefecto), QString(), QString());
    // The result is already the folder; absolutePath() here would store its parent.
    if (!f.isEmpty()) pRecuerdaCarpeta(clase, f);
    return f;
}
