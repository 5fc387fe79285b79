/*
 * Reads, writes and searches the command layout held in three lists: menus, tool bars and hidden
 * commands. Loading replaces all three and leaves them empty when it fails. Entries nest through
 * `hijos`, so reading, writing, searching and collecting each use one recursive helper that serves
 * the three lists alike. The lookups return pointers into those lists, which stay valid only while
 * the lists are unchanged.
 */
#include "shell/clsDisenoMenu.h"

#include <QFile>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

namespace {

// Reads the children of the element the reader stands on, up to its end tag. Each branch must
// consume its own element to the end, by skipping the rest or by recursing; otherwise the next
// readNextStartElement would go down into it instead of on to its sibling.
bool fLeeElementos(QXmlStreamReader& x, QVector<clsElementoMenu>& destino) {
    while (x.readNextStartElement()) {
        clsElementoMenu e;
        const auto a = x.attributes();
        if (x.name() == QLatin1String("command")) {
            bool ok = false;
            e.tipo = clsElementoMenu::Comando;
            e.id = a.value(QLatin1String("id")).toLong(&ok);
            // A missing or non-numeric id leaves `ok` false, and zero or a negative number is
            // refused too. raiseError puts the reader in its error state, which ends the loops of
            // the enclosing levels and reaches fLeeDatos with the line number.
            if (!ok || e.id <= 0) {
                x.raiseError(QStringLiteral("id de comando no válido: %1")
                                 .arg(a.value(QLatin1String("id")).toString()));
                return false;
            }
            e.titulo = a.value(QLatin1String("caption")).toString();
            e.icono = a.value(QLatin1String("icon")).toString();
            x.skipCurrentElement();
        } else if (x.name() == QLatin1String("separator")) {
            e.tipo = clsElementoMenu::Separador;
            x.skipCurrentElement();
        } else if (x.name() == QLatin1String("menu")) {
            e.tipo = clsElementoMenu::Submenu;
            e.titulo = a.value(QLatin1String("caption")).toString();
            e.icono = a.value(QLatin1String("icon")).toString();
            if (!fLeeElementos(x, e.hijos)) return false;
        } else {
            x.skipCurrentElement();
            // An unknown element is passed over with all its content and adds no entry, so it does
            // not make the load fail.
            continue;
        }
        destino.append(e);
    }
    // The loop ends both at the parent's end tag and on malformed XML; only the error state tells
    // the two apart.
    return !x.hasError();
}

// Mirror of fLeeElementos: an element or attribute name changed in one must change in the other.
// Empty captions and icons of commands are left out and read back as empty strings.
void pEscribeElementos(QXmlStreamWriter& x, const QVector<clsElementoMenu>& elementos) {
    for (const auto& e : elementos) {
        switch (e.tipo) {
        case clsElementoMenu::Separador:
            x.writeEmptyElement(QStringLiteral("separator"));
            break;
        case clsElementoMenu::Comando:
            x.writeEmptyElement(QStringLiteral("command"));
            x.writeAttribute(QStringLiteral("id"), QString::number(e.id));
            if (!e.titulo.isEmpty()) x.writeAttribute(QStringLiteral("caption"), e.titulo);
            if (!e.icono.isEmpty()) x.writeAttribute(QStringLiteral("icon"), e.icono);
            break;
        case clsElementoMenu::Submenu:
            x.writeStartElement(QStringLiteral("menu"));
            x.writeAttribute(QStringLiteral("caption"), e.titulo);
            if (!e.icono.isEmpty()) x.writeAttribute(QStringLiteral("icon"), e.icono);
            pEscribeElementos(x, e.hijos);
            x.writeEndElement();
            break;
        }
    }
}

// Depth-first search for the first command with this id. `camino`, when given, holds the captions
// of the submenus open at the moment: each is added before going down and removed when nothing was
// found there. For a command in "Fichas" > "Fichas Comunes" it ends with those two, and after a
// failed search it is as it came.
const clsElementoMenu* fBusca(const QVector<clsElementoMenu>& v, long id, QStringList* camino) {
    for (const auto& e : v) {
        if (e.tipo == clsElementoMenu::Comando && e.id == id) return &e;
        if (e.tipo == clsElementoMenu::Submenu) {
            if (camino) camino->append(e.titulo);
            if (auto r = fBusca(e.hijos, id, camino)) return r;
            if (camino) camino->removeLast();
        }
    }
    return nullptr;
}

// Submenus add only the ids of their commands, none of their own.
void pRecoge(const QVector<clsElementoMenu>& v, QList<long>& ids) {
    for (const auto& e : v) {
        if (e.tipo == clsElementoMenu::Comando) ids.append(e.id);
        else if (e.tipo == clsElementoMenu::Submenu) pRecoge(e.hijos, ids);
    }
}

}  // namespace

bool clsDisenoMenu::fLee(const QString& ruta, QString* error) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error) *error = f.errorString();
        return false;
    }
    return fLeeDatos(f.readAll(), error);
}

bool clsDisenoMenu::fLeeDatos(const QByteArray& datos, QString* error) {
    // Cleared before the first check, so even a file with the wrong root element leaves no entries
    // of an earlier load.
    menus.clear();
    barras.clear();
    ocultos.clear();
    QXmlStreamReader x(datos);
    if (!x.readNextStartElement() || x.name() != QLatin1String("frmMenuPrin")) {
        if (error) *error = QStringLiteral("no es un fichero de menús");
        return false;
    }
    while (x.readNextStartElement()) {
        if (x.name() == QLatin1String("menubar")) {
            if (!fLeeElementos(x, menus)) break;
        } else if (x.name() == QLatin1String("toolbar")) {
            clsBarraMenu b;
            // Name and caption are taken before the children are read, because reading them moves
            // the reader away from this start tag.
            b.nombre = x.attributes().value(QLatin1String("name")).toString();
            b.titulo = x.attributes().value(QLatin1String("caption")).toString();
            if (!fLeeElementos(x, b.elementos)) break;
            barras.append(b);
        } else if (x.name() == QLatin1String("hidden")) {
            if (!fLeeElementos(x, ocultos)) break;
        } else {
            x.skipCurrentElement();
        }
    }
    // Also catches a document cut short inside the root, where the loop simply ends. The menus and
    // bars read up to then are dropped, so that no half layout stays in use.
    if (x.hasError()) {
        if (error)
            *error = QStringLiteral("línea %1: %2").arg(x.lineNumber()).arg(x.errorString());
        menus.clear();
        barras.clear();
        ocultos.clear();
        return false;
    }
    return true;
}

QByteArray clsDisenoMenu::fDatos() const {
    QByteArray datos;
    QXmlStreamWriter x(&datos);
    x.setAutoFormatting(true);
    x.setAutoFormattingIndent(1);
    x.writeStartDocument();
    x.writeStartElement(QStringLiteral("frmMenuPrin"));
    x.writeAttribute(QStringLiteral("version"), QString::number(kVersion));
    x.writeStartElement(QStringLiteral("menubar"));
    pEscribeElementos(x, menus);
    x.writeEndElement();
    for (const auto& b : barras) {
        x.writeStartElement(QStringLiteral("toolbar"));
        x.writeAttribute(QStringLiteral("name"), b.nombre);
        x.writeAttribute(QStringLiteral("caption"), b.titulo);
        pEscribeElementos(x, b.elementos);
        x.writeEndElement();
    }
    x.writeStartElement(QStringLiteral("hidden"));
    pEscribeElementos(x, ocultos);
    x.writeEndElement();
    x.writeEndElement();
    x.writeEndDocument();
    return datos;
}

bool clsDisenoMenu::fGraba(const QString& ruta) const {
    // QSaveFile writes to a temporary file and replaces the target only in commit(), which returns
    // false when a write failed; the former layout file then remains.
    QSaveFile f(ruta);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(fDatos());
    return f.commit();
}

const clsElementoMenu* clsDisenoMenu::fBuscaEnMenus(long id) const {
    return fBusca(menus, id, nullptr);
}

QString clsDisenoMenu::fTituloDe(long id) const {
    // The menu entry decides even when its caption is empty; hidden entries are looked at only for
    // a command without a menu entry.
    if (auto e = fBusca(menus, id, nullptr)) return e->titulo;
    if (auto e = fBusca(ocultos, id, nullptr)) return e->titulo;
    return QString();
}

QString clsDisenoMenu::fIconoDe(long id) const {
    // Unlike the caption, an empty icon does not end the search: the tool bars are then tried in
    // order.
    if (auto e = fBusca(menus, id, nullptr); e && !e->icono.isEmpty()) return e->icono;
    for (const auto& b : barras)
        if (auto e = fBusca(b.elementos, id, nullptr); e && !e->icono.isEmpty()) return e->icono;
    return QString();
}

QString clsDisenoMenu::fMenuDe(long id) const {
    QStringList camino;
    // The result is also empty for a command placed directly in the menu bar, since no submenu
    // leads to it.
    if (!fBusca(menus, id, &camino)) return QString();
    return camino.join(QStringLiteral(" > "));
}

QList<long> clsDisenoMenu::fComandos() const {
    // Repeats are kept: a command with both a menu entry and a tool-bar button is listed twice.
    QList<long> ids;
    pRecoge(menus, ids);
    for (const auto& b : barras) pRecoge(b.elementos, ids);
    pRecoge(ocultos, ids);
    return ids;
}
