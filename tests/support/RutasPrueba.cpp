#include "RutasPrueba.h"

#include <QDir>

QString fRutaPrueba(const QString& relativa) {
    return QDir(QStringLiteral(PRADOMAR_FUENTES_PRUEBAS)).filePath(relativa);
}
