/*
 * Turns the XML text of a listing template into page settings, tables, formulas, groups, bands and
 * nested subreports, and then answers look-ups on them by name. Control runs from fCargaFichero to
 * fCarga, which opens one QXmlStreamReader and hands it to LectorPlantilla; there fInforme walks
 * the elements and calls fBanda, fObjeto and, for subreports, itself. These methods share the
 * reader's position, so on success each has to finish on the closing tag of the element it was
 * given. Formulas are parsed while reading, so a bad one stops the load.
 */
#include "platform/report/clsPlantillaInforme.h"

#include <QDir>
#include <QFile>
#include <QPageSize>
#include <QXmlStreamReader>

namespace {

// Case and outer spaces are ignored. A missing attribute arrives as empty text and counts as no.
bool fSi(const QString& v) {
    const QString s = v.trimmed().toLower();
    return s == QLatin1String("si") || s == QLatin1String("sí") || s == QLatin1String("s") ||
           s == QLatin1String("true") || s == QLatin1String("1");
}

// Recursive-descent reader with a method for each level of nesting. It fills objects owned by the
// caller and holds no template data of its own.
class LectorPlantilla {
public:
    explicit LectorPlantilla(QXmlStreamReader& x) : m_x(x) {}

    // Expects the reader on the opening tag of <informe>. Elements are appended to the lists of p
    // in file order and nothing is cleared first, so p should be a new object. After a failure p
    // keeps whatever was read up to that point.
    bool fInforme(clsPlantillaInforme& p, QString& error) {
        const auto a = m_x.attributes();
        p.nombre = a.value(QStringLiteral("nombre")).toString();
        while (m_x.readNextStartElement()) {
            const auto n = m_x.name();
            const auto at = m_x.attributes();
            if (n == QLatin1String("pagina")) {
                if (at.hasAttribute(QStringLiteral("papel"))) p.papel = at.value(QStringLiteral("papel")).toString();
                p.apaisado = at.value(QStringLiteral("orientacion")).toString().toLower() == QLatin1String("horizontal");
                // A margin that is missing or unreadable keeps the value p already has, 10 mm in a
                // new template.
                p.margenIzq = fNum(at.value(QStringLiteral("izquierda")).toString(), p.margenIzq);
                p.margenSup = fNum(at.value(QStringLiteral("superior")).toString(), p.margenSup);
                p.margenDer = fNum(at.value(QStringLiteral("derecha")).toString(), p.margenDer);
                p.margenInf = fNum(at.value(QStringLiteral("inferior")).toString(), p.margenInf);
                if (at.hasAttribute(QStringLiteral("fuente"))) p.fuente = at.value(QStringLiteral("fuente")).toString();
                p.tamano = fNum(at.value(QStringLiteral("tamano")).toString(), p.tamano);
                // The element has to be consumed even though only its attributes matter: otherwise
                // the next readNextStartElement would meet this closing tag, return false and end
                // the loop before the remaining elements.
                m_x.skipCurrentElement();
            } else if (n == QLatin1String("tabla")) {
                clsTablaInforme t;
                t.nombre = at.value(QStringLiteral("nombre")).toString().trimmed();
                t.origen = at.value(QStringLiteral("origen")).toString().trimmed();
                t.fichero = at.value(QStringLiteral("fichero")).toString().trimmed();
                t.union_ = at.value(QStringLiteral("union")).toString().trimmed().toLower();
                t.enlace = at.value(QStringLiteral("enlace")).toString();
                if (t.nombre.isEmpty()) return fFalla(QStringLiteral("tabla sin nombre"), error);
                // The join condition is optional, so enlaceExpr stays null when the attribute is
                // missing.
                if (!t.enlace.isEmpty() && !fFormula(t.enlace, t.enlaceExpr, error)) return false;
                p.tablas.append(t);
                m_x.skipCurrentElement();
            } else if (n == QLatin1String("seleccion")) {
                p.seleccion = m_x.readElementText();
                if (!fFormula(p.seleccion, p.seleccionExpr, error)) return false;
            } else if (n == QLatin1String("parametro")) {
                clsParametroInforme par;
                par.nombre = at.value(QStringLiteral("nombre")).toString().trimmed();
                par.tipo = at.value(QStringLiteral("tipo")).toString().trimmed().toLower();
                if (at.hasAttribute(QStringLiteral("defecto"))) {
                    const QString d = at.value(QStringLiteral("defecto")).toString();
                    // Only "numero" converts its default, and text that is not a number becomes 0.
                    // The other types, dates included, keep the default as text. Without the
                    // attribute, defecto stays an invalid QVariant.
                    par.defecto = par.tipo == QLatin1String("numero") ? QVariant(d.toDouble()) : QVariant(d);
                }
                if (par.nombre.isEmpty()) return fFalla(QStringLiteral("parámetro sin nombre"), error);
                p.parametros.append(par);
                m_x.skipCurrentElement();
            } else if (n == QLatin1String("formula")) {
                clsFormulaCampoInforme f;
                f.nombre = at.value(QStringLiteral("nombre")).toString().trimmed();
                // readElementText already leaves the reader on the closing tag, so this branch
                // must not call skipCurrentElement as well.
                f.texto = m_x.readElementText();
                if (f.nombre.isEmpty()) return fFalla(QStringLiteral("fórmula sin nombre"), error);
                if (!fFormula(f.texto, f.nodo, error)) return false;
                p.formulas.append(f);
            } else if (n == QLatin1String("orden")) {
                clsOrdenInforme o;
                if (!fCampoOrdenado(at, o, QStringLiteral("orden sin campo"), error)) return false;
                p.orden.append(o);
                m_x.skipCurrentElement();
            } else if (n == QLatin1String("grupo")) {
                clsGrupoInforme g;
                g.nuevaPagina = fSi(at.value(QStringLiteral("nuevaPagina")).toString());
                if (!fCampoOrdenado(at, g, QStringLiteral("grupo sin campo"), error)) return false;
                p.grupos.append(g);
                m_x.skipCurrentElement();
            } else if (n == QLatin1String("enlace")) {
                clsEnlaceSubinforme e;
                e.campo = at.value(QStringLiteral("campo")).toString().trimmed();
                e.con = at.value(QStringLiteral("con")).toString();
                if (!fFormula(e.con, e.conExpr, error)) return false;
                // A link needs both sides: the subreport's field and a formula that yields a node.
                if (e.campo.isEmpty() || !e.conExpr) return fFalla(QStringLiteral("enlace incompleto"), error);
                p.enlaces.append(e);
                m_x.skipCurrentElement();
            } else if (n == QLatin1String("banda")) {
                clsBandaInforme b;
                if (!fBanda(b, error)) return false;
                p.bandas.append(b);
            } else if (n == QLatin1String("informe")) {
                auto sub = std::make_shared<clsPlantillaInforme>();
                // The subreport starts from the font and size known at this moment, so a <pagina>
                // that comes after it in the parent does not reach it. Paper and margins are not
                // inherited, and the subreport's own <pagina> can still override the font.
                sub->fuente = p.fuente;
                sub->tamano = p.tamano;
                if (!fInforme(*sub, error)) return false;
                if (sub->nombre.isEmpty()) return fFalla(QStringLiteral("subinforme sin nombre"), error);
                p.subinformes.append(sub);
            } else {
                return fFalla(QStringLiteral("elemento desconocido <%1>").arg(n.toString()), error);
            }
        }
        // readNextStartElement returns false both at the closing tag and on malformed XML; only
        // this test tells them apart.
        if (m_x.hasError()) return fFalla(m_x.errorString(), error);
        // These checks wait until the whole element is read because bands may be written before
        // the groups and subreports they refer to.
        for (const auto& b : p.bandas) {
            // Levels count from 1, so with two groups only 1 and 2 pass. A missing or non-numeric
            // attribute was read as 0 and is refused here.
            if ((b.tipo == clsBandaInforme::CabeceraGrupo || b.tipo == clsBandaInforme::PieGrupo) &&
                (b.grupo < 1 || b.grupo > p.grupos.size()))
                return fFalla(QStringLiteral("la banda de grupo %1 no tiene grupo").arg(b.grupo), error);
            // Only subreports defined directly in this template count; those nested deeper belong
            // to their own parent, whose fInforme call checks them.
            for (const auto& o : b.objetos)
                if (o.tipo == clsObjetoInforme::Subinforme && !p.fSubinforme(o.subinforme))
                    return fFalla(QStringLiteral("el subinforme %1 no está definido").arg(o.subinforme), error);
        }
        return true;
    }

private:
    bool fBanda(clsBandaInforme& b, QString& error) {
        const auto at = m_x.attributes();
        const QString tipo = at.value(QStringLiteral("tipo")).toString();
        // The order must match clsBandaInforme::Tipo, because the position found is cast straight
        // to the enum: "detalle" is at index 3, which is Detalle. A new band type has to go in the
        // same place in both. Matching is case-sensitive.
        static const QStringList tipos = {QStringLiteral("cabeceraInforme"), QStringLiteral("cabeceraPagina"),
                                          QStringLiteral("cabeceraGrupo"), QStringLiteral("detalle"),
                                          QStringLiteral("pieGrupo"), QStringLiteral("piePagina"),
                                          QStringLiteral("pieInforme")};
        const int i = tipos.indexOf(tipo);
        if (i < 0) return fFalla(QStringLiteral("tipo de banda desconocido '%1'").arg(tipo), error);
        b.tipo = clsBandaInforme::Tipo(i);
        b.grupo = at.value(QStringLiteral("grupo")).toInt();
        b.alto = fNum(at.value(QStringLiteral("alto")).toString(), 0);
        // A missing or unreadable height was turned into 0 above, so it is refused together with
        // zero and negative ones.
        if (b.alto <= 0) return fFalla(QStringLiteral("banda sin alto"), error);
        b.oculta = at.value(QStringLiteral("oculta")).toString();
        if (!fFormula(b.oculta, b.ocultaExpr, error)) return false;
        while (m_x.readNextStartElement()) {
            clsObjetoInforme o;
            if (!fObjeto(o, error)) return false;
            b.objetos.append(o);
        }
        // The loop also stops on malformed XML, which must not pass for the end of the band.
        return !m_x.hasError() || fFalla(m_x.errorString(), error);
    }

    // Reads one object of a band. Geometry that is missing or unreadable becomes 0 and is
    // accepted, unlike a band's height.
    bool fObjeto(clsObjetoInforme& o, QString& error) {
        const QString n = m_x.name().toString();
        const auto at = m_x.attributes();
        // Same rule as for the bands: the positions must follow clsObjetoInforme::Tipo, from
        // "texto" at 0 to "codigoBarras" at 8.
        static const QStringList tipos = {QStringLiteral("texto"), QStringLiteral("campo"), QStringLiteral("total"),
                                          QStringLiteral("pagina"), QStringLiteral("linea"), QStringLiteral("caja"),
                                          QStringLiteral("imagen"), QStringLiteral("subinforme"),
                                          QStringLiteral("codigoBarras")};
        int i = tipos.indexOf(n);
        // Inside a band, <formula> is another spelling of <campo>. It does not define a formula
        // field, as <formula> directly under <informe> does.
        if (n == QLatin1String("formula")) i = clsObjetoInforme::Campo;
        if (i < 0) return fFalla(QStringLiteral("objeto desconocido <%1>").arg(n), error);
        o.tipo = clsObjetoInforme::Tipo(i);
        o.nombre = at.value(QStringLiteral("nombre")).toString();
        o.x = fNum(at.value(QStringLiteral("x")).toString(), 0);
        o.y = fNum(at.value(QStringLiteral("y")).toString(), 0);
        o.ancho = fNum(at.value(QStringLiteral("ancho")).toString(), 0);
        o.alto = fNum(at.value(QStringLiteral("alto")).toString(), 0);
        o.ref = at.value(QStringLiteral("ref")).toString();
        o.funcion = at.value(QStringLiteral("funcion")).toString().trimmed().toLower();
        if (o.funcion.isEmpty()) o.funcion = QStringLiteral("suma");
        o.grupo = at.value(QStringLiteral("grupo")).toInt();
        o.porPagina = fSi(at.value(QStringLiteral("pagina")).toString());
        o.formato = at.value(QStringLiteral("formato")).toString();
        o.fuente = at.value(QStringLiteral("fuente")).toString();
        o.tamano = fNum(at.value(QStringLiteral("tamano")).toString(), 0);
        o.negrita = fSi(at.value(QStringLiteral("negrita")).toString());
        o.cursiva = fSi(at.value(QStringLiteral("cursiva")).toString());
        o.subrayado = fSi(at.value(QStringLiteral("subrayado")).toString());
        const QString al = at.value(QStringLiteral("alineacion")).toString().toLower();
        // Unknown or missing alignments fall back to left.
        o.alineacion = al == QLatin1String("centro") ? 1 : (al == QLatin1String("derecha") ? 2 : 0);
        // Assigned only when present; otherwise an invalid QColor would replace the default black.
        if (at.hasAttribute(QStringLiteral("color"))) o.color = QColor(at.value(QStringLiteral("color")).toString());
        if (at.hasAttribute(QStringLiteral("relleno"))) o.relleno = QColor(at.value(QStringLiteral("relleno")).toString());
        o.grosor = fNum(at.value(QStringLiteral("grosor")).toString(), o.grosor);
        o.fichero = at.value(QStringLiteral("fichero")).toString();
        // A subreport object has no separate attribute for its target: its own name doubles as the
        // name of the subreport to place.
        o.subinforme = o.tipo == clsObjetoInforme::Subinforme ? o.nombre : QString();
        // Only these two types carry text between their tags. Both branches end on the object's
        // closing tag, which the loop in fBanda relies on.
        if (o.tipo == clsObjetoInforme::Texto || o.tipo == clsObjetoInforme::Pagina) {
            o.texto = m_x.readElementText();
            // A page object without text shows just the page number.
            if (o.tipo == clsObjetoInforme::Pagina && o.texto.trimmed().isEmpty())
                o.texto = QStringLiteral("{pagina}");
        } else {
            m_x.skipCurrentElement();
        }
        if (o.tipo == clsObjetoInforme::Campo || o.tipo == clsObjetoInforme::Total ||
            o.tipo == clsObjetoInforme::CodigoBarras) {
            if (!fFormula(o.ref, o.expr, error)) return false;
            // A "cuenta" total may go without a value, so a null expression is accepted for it
            // alone. A <total> without funcion became "suma" above and therefore needs ref.
            if (!o.expr && !(o.tipo == clsObjetoInforme::Total && o.funcion == QLatin1String("cuenta")))
                return fFalla(QStringLiteral("<%1> sin ref").arg(n), error);
        }
        if (o.tipo == clsObjetoInforme::Subinforme && o.subinforme.isEmpty())
            return fFalla(QStringLiteral("subinforme sin nombre"), error);
        return true;
    }

    // The field an order or a group sorts by ("campo", a formula that must name something) and
    // its direction ("sentido" starting "desc": descending).
    template <class T>
    bool fCampoOrdenado(const QXmlStreamAttributes& at, T& o, const QString& sinCampo, QString& error) {
        // T can be clsOrdenInforme or clsGrupoInforme, which share no base class but both have
        // ref, expr and ascendente. A missing "sentido" sorts ascending.
        o.ref = at.value(QStringLiteral("campo")).toString();
        o.ascendente = !at.value(QStringLiteral("sentido")).toString().toLower().startsWith(QLatin1String("desc"));
        if (!fFormula(o.ref, o.expr, error)) return false;
        if (!o.expr) return fFalla(sinCampo, error);
        return true;
    }

    // Success depends on the parser's message, not on the node, so optional formulas may come back
    // null without failing. Callers that require a value test the node themselves. The message
    // goes through a local string so that fFalla can add the position to it.
    bool fFormula(const QString& texto, PNodoFormula& nodo, QString& error) {
        QString e;
        nodo = clsFormulaInforme::fAnaliza(texto, e);
        if (!e.isEmpty()) return fFalla(e, error);
        return true;
    }

    // Returns false so that callers can fail in a single return statement. The first message wins,
    // which is why error must be empty when reading starts; fCarga clears it. The position is
    // where the reader stands now, which can be past the start of the faulty element.
    bool fFalla(const QString& que, QString& error) {
        if (error.isEmpty())
            error = QStringLiteral("Plantilla no válida (línea %1, columna %2): %3")
                        .arg(m_x.lineNumber())
                        .arg(m_x.columnNumber())
                        .arg(que);
        return false;
    }

    // The whole text must be a number with a decimal point, whatever the user's locale: "12.5" is
    // read as such, while "12,5" gives the default. Negative values pass.
    static double fNum(const QString& s, double defecto) {
        bool ok = false;
        const double v = s.trimmed().toDouble(&ok);
        return ok ? v : defecto;
    }

    // Not owned: the reader lives in fCarga and must outlive this object.
    QXmlStreamReader& m_x;
};

}  // namespace

// An explicit origen wins. Otherwise four characters are dropped after a "ZZZ" prefix match, so
// "ZZZ1Clientes" gives "Clientes". A name of exactly four characters is kept whole, since nothing
// would remain.
QString clsTablaInforme::fOrigen() const {
    if (!origen.isEmpty()) return origen;
    if (nombre.startsWith(QLatin1String("ZZZ"), Qt::CaseInsensitive) && nombre.size() > 4) return nombre.mid(4);
    return nombre;
}

bool clsPlantillaInforme::fCarga(const QString& xml, QString& error) {
    error.clear();
    mXml = xml;
    QXmlStreamReader x(xml);
    if (!x.readNextStartElement() || x.name() != QLatin1String("informe")) {
        error = QStringLiteral("Plantilla no válida: falta el elemento <informe>");
        // The parser's own message is added when the text is not well-formed, to tell that apart
        // from a wrong root element.
        if (x.hasError()) error += QStringLiteral(" (") + x.errorString() + QLatin1Char(')');
        return false;
    }
    LectorPlantilla l(x);
    if (!l.fInforme(*this, error)) return false;
    // Nothing but comments after the template.
    while (!x.atEnd()) {
        x.readNext();
        if (x.isStartElement() || (x.isCharacters() && !x.isWhitespace())) {
            error = QStringLiteral("Plantilla no válida (línea %1): texto después de </informe>").arg(x.lineNumber());
            return false;
        }
    }
    if (x.hasError()) {
        error = QStringLiteral("Plantilla no válida (línea %1): %2").arg(x.lineNumber()).arg(x.errorString());
        return false;
    }
    // A template without tables is valid as long as its values need no record, for instance one
    // that prints only parameters, such as the template from fXmlNuevo.
    if (tablas.isEmpty()) {
        for (const auto& b : bandas)
            for (const auto& o : b.objetos)
                if (o.tipo == clsObjetoInforme::Campo || o.tipo == clsObjetoInforme::Total ||
            o.tipo == clsObjetoInforme::CodigoBarras) {
                    QStringList usados;
                    clsContextoFormula ctx;
                    // Gives the field search access to the nodes of this template's formula fields
                    // by name. An unknown name gives null.
                    ctx.formula = [this](const QString& n) { auto* f = fFormula(n); return f ? f->nodo : nullptr; };
                    clsFormulaInforme::pCamposUsados(o.expr, ctx, usados);
                    if (!usados.isEmpty()) {
                        error = QStringLiteral("Plantilla no válida: usa campos y no tiene tablas");
                        return false;
                    }
                }
    }
    return true;
}

// The bytes are decoded as UTF-8 before parsing, whatever encoding the XML declaration names. If
// the file cannot be opened, the template is left untouched.
bool clsPlantillaInforme::fCargaFichero(const QString& ruta, QString& error) {
    QFile f(ruta);
    if (!f.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("No se puede abrir el listado %1").arg(ruta);
        return false;
    }
    if (fCarga(QString::fromUtf8(f.readAll()), error)) return true;
    // the message names the file refused
    error = QStringLiteral("El listado %1 no es válido: %2").arg(QDir::toNativeSeparators(ruta), error);
    return false;
}

// With duplicate names the first one wins. The pointer leads into the formulas vector, so adding
// or removing formulas can invalidate it; it is meant for immediate use, for example with
// fCambiaFormula.
clsFormulaCampoInforme* clsPlantillaInforme::fFormula(const QString& nombre, bool exacto) {
    for (auto& f : formulas)
        if (f.nombre.compare(nombre, exacto ? Qt::CaseSensitive : Qt::CaseInsensitive) == 0) return &f;
    return nullptr;
}

const clsParametroInforme* clsPlantillaInforme::fParametro(const QString& nombre) const {
    for (const auto& p : parametros)
        if (p.nombre.compare(nombre, Qt::CaseInsensitive) == 0) return &p;
    return nullptr;
}

// Searches direct children only. The result shares ownership, so it stays valid after this
// template is destroyed.
std::shared_ptr<clsPlantillaInforme> clsPlantillaInforme::fSubinforme(const QString& nombre) const {
    for (const auto& s : subinformes)
        if (s->nombre.compare(nombre, Qt::CaseInsensitive) == 0) return s;
    return nullptr;
}

// Compares the name used in formulas, not the database table that fOrigen returns.
const clsTablaInforme* clsPlantillaInforme::fTabla(const QString& nombre) const {
    for (const auto& t : tablas)
        if (t.nombre.compare(nombre, Qt::CaseInsensitive) == 0) return &t;
    return nullptr;
}

// Unrecognised paper names fall back to A4. Sizes start out upright, so landscape swaps the sides:
// A4 goes from 210 x 297 to 297 x 210.
QSizeF clsPlantillaInforme::fTamanoPagina() const {
    QPageSize::PageSizeId id = QPageSize::A4;
    const QString p = papel.trimmed().toUpper();
    if (p == QLatin1String("A3")) id = QPageSize::A3;
    else if (p == QLatin1String("A5")) id = QPageSize::A5;
    else if (p == QLatin1String("CARTA") || p == QLatin1String("LETTER")) id = QPageSize::Letter;
    else if (p == QLatin1String("LEGAL")) id = QPageSize::Legal;
    QSizeF s = QPageSize(id).size(QPageSize::Millimeter);
    if (apaisado) s.transpose();
    return s;
}

// Text and node are replaced together, and only after the new text has parsed, so a rejected
// formula leaves the field as it was.
bool clsPlantillaInforme::fCambiaFormula(clsFormulaCampoInforme& f, const QString& texto, QString& error) {
    PNodoFormula n = clsFormulaInforme::fAnaliza(texto, error);
    if (!error.isEmpty()) {
        error = QStringLiteral("Fórmula {@%1}: %2").arg(f.nombre, error);
        return false;
    }
    f.texto = texto;
    f.nodo = n;
    return true;
}

// Searches in band order and then in object order. Case matters here, unlike in the look-ups by
// name above.
bool clsPlantillaInforme::fBuscaObjeto(const QString& nombre, int& banda, int& objeto) const {
    for (int b = 0; b < bandas.size(); ++b)
        for (int o = 0; o < bandas[b].objetos.size(); ++o)
            if (bandas[b].objetos[o].nombre == nombre) {
                banda = b;
                objeto = o;
                return true;
            }
    banda = objeto = -1;
    return false;
}

// The name goes inside an XML attribute, so it is escaped; a raw ampersand or double quote would
// make the template unreadable. The layout fits A4 upright: 210 less two margins of 15 leaves 180
// mm, and the page number, 40 wide at x 140, ends exactly there.
QString clsPlantillaInforme::fXmlNuevo(const QString& nombre) {
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<informe nombre=\"%1\">\n"
               "  <pagina papel=\"A4\" orientacion=\"vertical\" izquierda=\"15\" superior=\"12\" derecha=\"15\" inferior=\"12\"/>\n"
               "  <parametro nombre=\"Empresa\" tipo=\"texto\"/>\n"
               "  <banda tipo=\"cabeceraPagina\" alto=\"14\">\n"
               "    <campo x=\"0\" y=\"0\" ancho=\"120\" alto=\"5\" ref=\"{?Empresa}\" negrita=\"si\"/>\n"
               "    <pagina x=\"140\" y=\"0\" ancho=\"40\" alto=\"5\" alineacion=\"derecha\">Página {pagina} de {paginas}</pagina>\n"
               "  </banda>\n"
               "  <banda tipo=\"detalle\" alto=\"5\"/>\n"
               "</informe>\n")
        .arg(nombre.toHtmlEscaped());
}
