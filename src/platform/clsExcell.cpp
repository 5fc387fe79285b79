#include "platform/clsExcell.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QSet>
#include <QTemporaryFile>
#include <QUrl>
#include <cmath>
#include <cstdio>
#include <xlsxwriter.h>

namespace {
std::function<bool(const QString&)>& fVisor() {
    static std::function<bool(const QString&)> visor;
    return visor;
}
}  // namespace

void clsExcell::pInstalaVisor(std::function<bool(const QString&)> visor) { fVisor() = std::move(visor); }

QString clsExcell::fColorRGB(const QString& numero) {
    bool ok = false;
    const qint64 n = numero.trimmed().toLongLong(&ok);
    if (!ok || n < 0) return QString();
    // the number keeps red lowest
    return QStringLiteral("%1%2%3")
        .arg(n & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((n >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((n >> 16) & 0xFF, 2, 16, QLatin1Char('0'))
        .toUpper();
}

void clsExcell::LPNuevoLibro() {
    m_hojas = {Hoja()};
    m_actual = 0;
    m_ruta.clear();
    m_error.clear();
    m_escrito = false;
}

clsExcell::Celda& clsExcell::fCeldaNueva(int fila, int col) { return fHoja().celdas[qMakePair(fila, col)]; }

const clsExcell::Celda* clsExcell::fCelda(int fila, int col) const {
    const auto& celdas = fHoja().celdas;
    const auto it = celdas.constFind(qMakePair(fila, col));
    return it == celdas.constEnd() ? nullptr : &*it;
}

void clsExcell::LPNombreHoja(const QString& nombre) { fHoja().nombre = nombre; }

void clsExcell::LPNuevaHoja(const QString& nombre) {
    Hoja h;
    h.nombre = nombre;
    m_hojas.append(h);
    m_actual = int(m_hojas.size()) - 1;
}

void clsExcell::pPonValorTipado(int fila, int col, const QVariant& valor) {
    if (fila < 1 || col < 1) return;
    Celda& c = fCeldaNueva(fila, col);
    const int t = valor.typeId();
    if (t == QMetaType::QDate && valor.toDate().isValid())
        c.valor = valor.toDate();
    else if (t == QMetaType::Int || t == QMetaType::LongLong || t == QMetaType::Double || t == QMetaType::UInt)
        c.valor = valor.toDouble();
    else
        c.valor = valor.isNull() ? QString() : valor.toString();
}

void clsExcell::LPPonValor(int fila, int col, const QString& valor) {
    if (fila < 1 || col < 1) return;
    QString t = valor;
    if (t.contains(QLatin1Char('%'))) t.replace(QLatin1Char(','), QLatin1Char('.'));
    Celda& c = fCeldaNueva(fila, col);
    double n = 0;
    bool numero = false;
    if (!t.trimmed().isEmpty()) {
        if (fLeeNumero) numero = fLeeNumero(t, n);
        else n = QLocale::c().toDouble(t.trimmed(), &numero);
    }
    const QDate d = QDate::fromString(t.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (numero && std::isfinite(n)) c.valor = n;
    else if (d.isValid()) c.valor = d;
    else c.valor = t;
}

void clsExcell::LPFormatoCelda(int fila, int col, const QString& color) {
    if (fila < 1 || col < 1 || color.trimmed() == QLatin1String("-1")) return;
    fCeldaNueva(fila, col).relleno = fColorRGB(color);
}

void clsExcell::LPFormatoTexto(int fila, int col, const QString& color, bool bBold, int iAlineado) {
    if (fila < 1 || col < 1) return;
    Celda& c = fCeldaNueva(fila, col);
    c.negrita = bBold;
    if (color.trimmed() != QLatin1String("-1")) c.colorTexto = fColorRGB(color);
    c.alineacion = iAlineado == -1 ? Alineacion::Centro : iAlineado == 0 ? Alineacion::Izquierda : Alineacion::Derecha;
    c.alineada = true;
}

void clsExcell::LPTamanoAltoCelda(int fila, int tamano) {
    if (fila >= 1) fHoja().altos[fila] = tamano * 10.0;
}

void clsExcell::LPTamanoAnchoCelda(int col, int tamano) {
    if (col >= 1) fHoja().anchos[col] = std::nearbyint(tamano / 6.0);
}

void clsExcell::LPTamanoAnchoCeldaPorPalabra(int col, int tamano) {
    if (col >= 1) fHoja().anchos[col] = tamano * 2.0;
}

bool clsExcell::fEscribe(const QString& ruta) {
    const QByteArray nombre = QFile::encodeName(ruta);
    lxw_workbook* libro = workbook_new(nombre.constData());
    if (!libro) {
        m_error = QStringLiteral("No se pudo crear el libro ") + QDir::toNativeSeparators(ruta);
        return false;
    }
    // one format per different look
    QHash<QString, lxw_format*> formatos;
    const auto fFormato = [&](const Celda& c, bool fecha, bool arriba) {
        const QString clave = QStringLiteral("%1|%2|%3|%4|%5|%6|%7")
                                  .arg(c.relleno, c.colorTexto)
                                  .arg(c.negrita)
                                  .arg(c.alineada ? int(c.alineacion) : -1)
                                  .arg(fecha)
                                  .arg(arriba)
                                  .arg(0);
        auto it = formatos.constFind(clave);
        if (it != formatos.constEnd()) return *it;
        lxw_format* f = workbook_add_format(libro);
        format_set_text_wrap(f);
        if (c.negrita) format_set_bold(f);
        if (!c.colorTexto.isEmpty()) format_set_font_color(f, c.colorTexto.toUInt(nullptr, 16));
        if (!c.relleno.isEmpty()) {
            format_set_pattern(f, LXW_PATTERN_SOLID);
            format_set_bg_color(f, c.relleno.toUInt(nullptr, 16));
        }
        if (c.alineada)
            format_set_align(f, c.alineacion == Alineacion::Centro      ? LXW_ALIGN_CENTER
                                : c.alineacion == Alineacion::Izquierda ? LXW_ALIGN_LEFT
                                                                        : LXW_ALIGN_RIGHT);
        if (arriba) format_set_align(f, LXW_ALIGN_VERTICAL_TOP);
        if (fecha) format_set_num_format(f, "dd/mm/yyyy");
        formatos.insert(clave, f);
        return f;
    };
    lxw_error e = LXW_NO_ERROR;
    for (const Hoja& h : m_hojas) {
        const QByteArray nombreHoja = h.nombre.toUtf8();
        lxw_worksheet* hoja = workbook_add_worksheet(libro, nombreHoja.constData());
        if (!hoja) {
            e = LXW_ERROR_SHEETNAME_ALREADY_USED;
            break;
        }
        for (auto it = h.altos.constBegin(); it != h.altos.constEnd() && e == LXW_NO_ERROR; ++it)
            e = worksheet_set_row(hoja, lxw_row_t(it.key() - 1), it.value(), nullptr);
        for (auto it = h.anchos.constBegin(); it != h.anchos.constEnd() && e == LXW_NO_ERROR; ++it)
            e = worksheet_set_column(hoja, lxw_col_t(it.key() - 1), lxw_col_t(it.key() - 1), it.value(), nullptr);
        for (auto it = h.celdas.constBegin(); it != h.celdas.constEnd() && e == LXW_NO_ERROR; ++it) {
            const lxw_row_t r = lxw_row_t(it.key().first - 1);
            const lxw_col_t k = lxw_col_t(it.key().second - 1);
            const Celda& c = *it;
            const bool arriba = h.altos.contains(it.key().first);
            if (c.valor.typeId() == QMetaType::Double) {
                e = worksheet_write_number(hoja, r, k, c.valor.toDouble(), fFormato(c, false, arriba));
            } else if (c.valor.typeId() == QMetaType::QDate) {
                const QDate d = c.valor.toDate();
                lxw_datetime dt = {d.year(), d.month(), d.day(), 0, 0, 0};
                e = worksheet_write_datetime(hoja, r, k, &dt, fFormato(c, true, arriba));
            } else {
                const QByteArray t = c.valor.toString().toUtf8();
                e = t.isEmpty() ? worksheet_write_blank(hoja, r, k, fFormato(c, false, arriba))
                                : worksheet_write_string(hoja, r, k, t.constData(), fFormato(c, false, arriba));
            }
        }
        if (e != LXW_NO_ERROR) break;
    }
    const lxw_error cierre = workbook_close(libro);
    if (e == LXW_NO_ERROR) e = cierre;
    if (e != LXW_NO_ERROR) {
        m_error = QStringLiteral("No se pudo escribir el libro ") + QDir::toNativeSeparators(ruta) +
                  QStringLiteral(": ") + QString::fromUtf8(lxw_strerror(e));
        QFile::remove(ruta);
        return false;
    }
    return true;
}

bool clsExcell::fEscribeSustituyendo(const QString& ruta) {
    m_error.clear();
    // a name of its own beside the target, renamed over it once the workbook is whole
    QTemporaryFile temporal(QFileInfo(ruta).absoluteDir().filePath(QStringLiteral(".~XXXXXX.xlsx")));
    if (!temporal.open()) {
        m_error = QStringLiteral("No se puede escribir el fichero ") + QDir::toNativeSeparators(ruta);
        return false;
    }
    const QString nueva = temporal.fileName();
    temporal.close();
    if (!fEscribe(nueva)) return false;
    temporal.setAutoRemove(false);
    if (std::rename(QFile::encodeName(nueva).constData(), QFile::encodeName(ruta).constData()) != 0) {
        QFile::remove(nueva);
        m_error = QStringLiteral("No se puede escribir el fichero ") + QDir::toNativeSeparators(ruta);
        return false;
    }
    return true;
}

bool clsExcell::LPMuestraLibro() {
    m_error.clear();
    m_escrito = false;
    // a new name in the user's temporary folder, never an existing file
    QTemporaryFile reserva(QDir::temp().filePath(QStringLiteral("Libro_XXXXXX.xlsx")));
    reserva.setAutoRemove(false);
    if (!reserva.open()) {
        m_error = QStringLiteral("No se pudo crear el libro en ") + QDir::toNativeSeparators(QDir::tempPath());
        return false;
    }
    m_ruta = reserva.fileName();
    reserva.close();
    if (!fEscribe(m_ruta)) return false;
    m_escrito = true;
    const bool abierto = fVisor() ? fVisor()(m_ruta) : QDesktopServices::openUrl(QUrl::fromLocalFile(m_ruta));
    if (!abierto) {
        m_error = QStringLiteral("No se pudo abrir el libro ") + QDir::toNativeSeparators(m_ruta);
        return false;
    }
    return true;
}
