#include "framework/RutinasForm.h"
#include "framework/NumeroLlano.h"
#include "platform/clsConexionBD.h"
#include "platform/clsTablaBD.h"
#include "common/Rutinas.h"

#include <QLocale>
#include <QRegularExpression>
#include <cmath>

QString gParametrosAyuda;
QString gValorAyuda;
QString gCodigoAyuda;
int gCampoAyuda = 0;
int gEstadoAyuda = 0;
QString gMensajePendiente;

QChar fMarcaDecimal() {
    const QString marca = QLocale().decimalPoint();
    return marca == QLatin1String(",") ? QLatin1Char(',') : QLatin1Char('.');
}

QString fNumeroLlano(double valor) {
    QString t = QString::number(valor, 'g', 15);
    t.replace(QLatin1Char('.'), fMarcaDecimal());
    return t;
}

bool fEsNumero(const QString& texto) {
    bool ok = false;
    fNumeroDeTexto(texto, &ok);
    return ok;
}

double fNumeroDeTexto(const QString& texto, bool* ok) {
    const QString t = texto.trimmed();
    bool bien = false;
    double v = 0;
    if (!t.isEmpty()) {
        const QLocale local;
        v = local.toDouble(t, &bien);
        if (!bien) {
            // thousands grouped from four digits on, as the number formats write them ("1.234")
            const QString grupo = QRegularExpression::escape(local.groupSeparator());
            const QString marca = QRegularExpression::escape(local.decimalPoint());
            const QRegularExpression agrupado(QStringLiteral("^-?\\d{1,3}(%1\\d{3})+(%2\\d*)?$").arg(grupo, marca));
            if (!grupo.isEmpty() && agrupado.match(t).hasMatch()) {
                QString sin = t;
                sin.remove(local.groupSeparator());
                v = local.toDouble(sin, &bien);
            }
        }
        if (!bien) v = QLocale::c().toDouble(t, &bien);
        if (!bien) {
            // a comma typed as decimal mark under a point locale, or the reverse
            QString otra = t;
            otra.replace(QLatin1Char(','), QLatin1Char('.'));
            v = QLocale::c().toDouble(otra, &bien);
        }
    }
    if (ok) *ok = bien;
    return bien ? v : 0;
}

void pFiltraTecla(const QString& tipo, int& tecla, bool enCampo, const QString& textoCampo) {
    const bool esMarca = tecla == '.' || tecla == ',';
    const bool esDigito = tecla >= '0' && tecla <= '9';
    if (tipo == QLatin1String("N")) {
        if (tecla > '9' || (tecla < '0' && !esMarca)) {
            tecla = 0;
            return;
        }
        if (esMarca && enCampo) tecla = fMarcaDecimal().unicode();
        return;
    }
    if (tipo == QLatin1String("R")) {
        if (!esDigito && !esMarca && tecla != '-') {
            tecla = 0;
            return;
        }
    }
    if (esMarca && enCampo && fEsNumero(textoCampo)) tecla = fMarcaDecimal().unicode();
}

int fArribaCentrada(long alto, long h, int restaArriba, int pruebaArriba) {
    if ((alto - h - pruebaArriba) / 2 <= 0) return 0;
    const long top = (alto - h - restaArriba) / 2;
    return top < 0 ? 0 : static_cast<int>(top);
}

int fIzquierdaCentrada(long ancho, long w, int restaIzquierda) {
    const long left = (ancho - w - restaIzquierda) / 2;
    return left > 0 ? static_cast<int>(left) : 0;
}

// ---- lookup lists ----

QString fTablaDeConsulta(const QString& consulta) {
    const int desde = consulta.indexOf(QLatin1String("FROM "), 0, Qt::CaseInsensitive);
    if (desde < 0) return consulta;
    QString nombre = consulta.mid(desde + 5);
    int corte = nombre.indexOf(QLatin1String("WHERE"), 0, Qt::CaseInsensitive);
    if (corte >= 0) nombre = nombre.left(corte);
    corte = nombre.indexOf(QLatin1String("GROUP"), 0, Qt::CaseInsensitive);
    if (corte >= 0) nombre = nombre.left(corte);
    return nombre;
}

QString fTituloAyuda(const QString& consulta) {
    return QStringLiteral("AYUDA DE ...........") + QLatin1Char(' ') + fTablaDeConsulta(consulta).toUpper();
}

std::optional<double> fNumeroFiltro(const QString& texto) {
    double numero = 0;
    const QString t = texto.trimmed();
    if (t.isEmpty() || !fNumeroTecleado(t, numero)) return std::nullopt;
    return numero;
}

QString fPatronContiene(const QString& texto) {
    QString t = texto;
    t.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    t.replace(QLatin1Char('%'), QStringLiteral("\\%"));
    t.replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return QLatin1Char('%') + t + QLatin1Char('%');
}

QString fConsultaConBusqueda(const QString& consulta, const QString& columna, const QString& texto,
                             QVariantList& valores) {
    const QString condicion = QStringLiteral("LOWER(") + columna +
                              QStringLiteral(") LIKE LOWER(?) ESCAPE '\\' ");
    valores.append(fPatronContiene(texto));
    static const QRegularExpression orden(QStringLiteral("\\bORDER\\s+BY\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression donde(QStringLiteral("\\bWHERE\\b"),
                                          QRegularExpression::CaseInsensitiveOption);
    const QString union_ = consulta.contains(donde) ? QStringLiteral(" AND ") : QStringLiteral(" WHERE ");
    // the last ORDER BY of the text is the query's own (a sub-query's comes before it)
    QRegularExpressionMatch ultimo;
    auto it = orden.globalMatch(consulta);
    while (it.hasNext()) ultimo = it.next();
    if (ultimo.hasMatch()) {
        const int pos = ultimo.capturedStart();
        return consulta.left(pos) + union_ + condicion + consulta.mid(pos);
    }
    return consulta + union_ + condicion;
}

QString fPliegaBusqueda(const QString& texto, bool soloAscii) {
    if (!soloAscii) return texto.toLower();
    QString r = texto;
    for (QChar& c : r)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) c = QChar(c.unicode() + 32);
    return r;
}

bool fPliegaSoloAscii(clsConexionBD& con) {
    if (con.fMotor() == MotorBD::SQLite) return true;
    static int servidor = 0;  // 1 folds every letter, -1 only A-Z
    if (!servidor) {
        QString r;
        if (!con.fDameValor(QStringLiteral("SELECT LOWER(?)"), {QStringLiteral("\u00D1")}, r)) return false;
        servidor = r == QStringLiteral("\u00F1") ? 1 : -1;
    }
    return servidor < 0;
}

int fAnchoColumnaAyuda(const QString& nombre, int tamano) {
    int n = qMax(static_cast<int>(nombre.size()), tamano);
    if (n > 30) n = 30;
    return n * 110 + 100;
}

int fAnchoRejillaAyuda(int sumaColumnas) {
    return qBound(5025, sumaColumnas + 400, 7935);
}

int fDesplazamientoAyuda(const QString& consulta, const QString& ventana) {
    static const QStringList sinDesplazamiento = {
        QStringLiteral("frmConsCertAlt"), QStringLiteral("frmConsCertBaj"), QStringLiteral("frmConsHist"),
        QStringLiteral("frmCapGastExtra"), QStringLiteral("frmConsGastos"), QStringLiteral("frmCapTratMasivos"),
        QStringLiteral("frmConstTratam"), QStringLiteral("frmLisMuertes"), QStringLiteral("frmConsPesadas"),
        QStringLiteral("frmCapPesadas"), QStringLiteral("frmConsTratamientos"),
        QStringLiteral("frmConsGastosEstruc")};
    if (consulta.contains(QLatin1String("HistGana"), Qt::CaseInsensitive) &&
        !sinDesplazamiento.contains(ventana, Qt::CaseInsensitive))
        return 4;
    if (consulta.contains(QLatin1String("CodPos"), Qt::CaseInsensitive)) return 1;
    return 0;
}

// ---- fixed-option lists ----

QVector<QPair<QString, QString>> fLeeOpcionesAyuda(QString& parametros) {
    QVector<QPair<QString, QString>> filas;
    QString resto = parametros.mid(5);  // after "ALPHA"
    parametros.clear();
    for (;;) {
        const int a = resto.indexOf(QLatin1Char('|'));
        if (a < 0) break;
        const QString primero = resto.left(a);
        resto = resto.mid(a + 1);
        const int b = resto.indexOf(QLatin1Char('|'));
        QString segundo;
        if (b < 0) {
            segundo = resto;
            resto.clear();
        } else {
            segundo = resto.left(b);
            resto = resto.mid(b + 1);
        }
        filas.append({primero, segundo});
        if (b < 0) break;
    }
    return filas;
}

QVector<QPair<QString, QString>> fOpcionesCampo(const QString& lista) {
    QStringList partes = lista.split(QLatin1Char('|'));
    if (!partes.isEmpty() && partes.last().isEmpty()) partes.removeLast();
    QVector<QPair<QString, QString>> opciones;
    for (int i = 2; i + 1 < partes.size(); i += 2) opciones.append({partes[i], partes[i + 1]});
    return opciones;
}

bool fCompruebaOpcion(const QString& lista, const QString& valor, QString& mensaje) {
    mensaje.clear();
    QString texto;
    for (const auto& o : fOpcionesCampo(lista)) {
        if (o.first == valor) return true;
        texto += o.first + QStringLiteral("=") + o.second + QStringLiteral(" ó ");
    }
    texto.chop(2);
    mensaje = QStringLiteral("Debe ser : ") + texto;
    return false;
}

QString fAyudaOpciones(const QString& lista) {
    QStringList pares;
    for (const auto& o : fOpcionesCampo(lista)) pares << o.first + QStringLiteral("=") + o.second;
    return pares.join(QStringLiteral(" / "));
}

// ---- period prompt and dates ----

void pPeriodoMes(const QString& anio, const QString& mes, QString& desde, QString& hasta) {
    desde.clear();
    hasta.clear();
    bool okMes = false, okAnio = false;
    const int m = mes.trimmed().toInt(&okMes);
    const int a = anio.trimmed().toInt(&okAnio);
    if (!okMes || !okAnio || m < 1 || m > 12) return;
    int ultimo = 31;
    switch (m) {
    case 4: case 6: case 9: case 11: ultimo = 30; break;
    case 2: ultimo = QDate::isLeapYear(a) ? 29 : 28; break;
    default: break;
    }
    const QString mm = QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
    desde = QStringLiteral("01/") + mm + QLatin1Char('/') + anio.trimmed();
    hasta = QString::number(ultimo) + QLatin1Char('/') + mm + QLatin1Char('/') + anio.trimmed();
}

bool fCompletaFecha(const QString& texto, QDate& fecha, bool* completada) {
    if (completada) *completada = false;
    const QString t = texto.trimmed();
    if (t.isEmpty()) return false;
    const QDate hoy = QDate::currentDate();
    int d = 0, m = 0, a = 0;
    static const QRegularExpression separado(QStringLiteral("^(\\d{1,2})[/.\\-](\\d{1,2})(?:[/.\\-](\\d{1,4}))?$"));
    static const QRegularExpression junto(QStringLiteral("^(\\d{2})(\\d{2})(\\d{2}|\\d{4})?$"));
    QRegularExpressionMatch r = separado.match(t);
    QString textoAnio;
    if (r.hasMatch()) {
        d = r.captured(1).toInt();
        m = r.captured(2).toInt();
        textoAnio = r.captured(3);
    } else {
        r = junto.match(t);
        if (!r.hasMatch()) return false;
        d = r.captured(1).toInt();
        m = r.captured(2).toInt();
        textoAnio = r.captured(3);
    }
    if (textoAnio.isEmpty()) {
        a = hoy.year();
    } else {
        a = textoAnio.toInt();
        if (textoAnio.size() <= 2) a += (a < 30) ? 2000 : 1900;
        else if (textoAnio.size() == 3) return false;
    }
    if (completada) *completada = true;
    fecha = QDate(a, m, d);
    return fecha.isValid();
}

// ---- record values and field texts ----

QString fFormatoNumero(double valor, const QString& formato) {
    const int punto = formato.indexOf(QLatin1Char('.'));
    int decimales = 0;
    if (punto >= 0) {
        for (int i = punto + 1; i < formato.size() && (formato[i] == QLatin1Char('0') || formato[i] == QLatin1Char('#')); ++i)
            ++decimales;
    }
    const bool miles = formato.contains(QLatin1Char(','));
    QLocale loc;
    loc.setNumberOptions(loc.numberOptions() | QLocale::OmitGroupSeparator);
    QString s = loc.toString(valor, 'f', decimales);
    if (miles) {
        // every three digits of the whole part, from four digits on (the locale's own rule may
        // leave four digits ungrouped)
        const QString separador = loc.groupSeparator();
        int fin = s.indexOf(loc.decimalPoint());
        if (fin < 0) fin = s.size();
        int inicio = 0;
        while (inicio < fin && !s.at(inicio).isDigit()) ++inicio;
        for (int i = fin - 3; i > inicio; i -= 3) s.insert(i, separador);
    }
    // decimals written "#" are dropped when zero
    if (punto >= 0 && formato.mid(punto + 1).startsWith(QLatin1Char('#'))) {
        const QChar marca = loc.decimalPoint().at(0);
        if (s.contains(marca)) {
            while (s.endsWith(QLatin1Char('0'))) s.chop(1);
            if (s.endsWith(marca)) s.chop(1);
        }
    }
    return s;
}

QString fFormatoCampo(double valor, const QString& formato) {
    const int punto = formato.indexOf(QLatin1Char('.'));
    int propios = 0;
    if (punto >= 0)
        for (int i = punto + 1; i < formato.size() && (formato[i] == QLatin1Char('0') || formato[i] == QLatin1Char('#')); ++i)
            ++propios;
    // the decimals the value has, read from its shortest exact text
    int decimales = 0;
    const QString corto = QString::number(valor, 'f', 6);
    const int marca = corto.indexOf(QLatin1Char('.'));
    if (marca >= 0) {
        decimales = int(corto.size()) - marca - 1;
        while (decimales > 0 && corto[marca + decimales] == QLatin1Char('0')) --decimales;
    }
    if (decimales <= propios) return fFormatoNumero(valor, formato);
    QString ampliado = punto >= 0 ? formato.left(punto) : formato;
    ampliado += QLatin1Char('.') + QString(decimales, QLatin1Char('0'));
    return fFormatoNumero(valor, ampliado);
}

QString fTextoDeValor(int tipo, const QVariant& valor, const QString& formatoCantidad) {
    if (valor.isNull() || !valor.isValid()) return QString();
    switch (tipo) {
    case TipoBD::Booleano: {
        const QString t = valor.toString().trimmed();
        const bool si = valor.typeId() == QMetaType::Bool ? valor.toBool()
                                                           : (t != QLatin1String("0") && !t.isEmpty() &&
                                                              t.compare(QLatin1String("false"), Qt::CaseInsensitive) != 0);
        return si ? QStringLiteral("S") : QStringLiteral("N");
    }
    case TipoBD::Byte:
    case TipoBD::Largo:
        return QString::number(valor.toLongLong());
    case TipoBD::Entero:
    case TipoBD::Simple:
    case TipoBD::Doble:
    case TipoBD::Moneda: {
        const double v = valor.toDouble();
        if (formatoCantidad.isEmpty()) return QLocale().toString(v, 'g', 15);
        return fFormatoCampo(v, formatoCantidad);
    }
    case TipoBD::Fecha: {
        QDateTime dt = valor.toDateTime();
        if (!dt.isValid()) {
            const QDate d = valor.toDate();
            if (d.isValid()) return d.toString(QStringLiteral("dd/MM/yyyy"));
            return valor.toString().trimmed();
        }
        QString s = dt.date().toString(QStringLiteral("dd/MM/yyyy"));
        if (dt.time() != QTime(0, 0)) s += QLatin1Char(' ') + dt.time().toString(QStringLiteral("HH:mm:ss"));
        return s;
    }
    default:
        return valor.toString().trimmed();
    }
}

int fTipoColumna(clsTablaBD* tabla, const QString& columna, int porDefecto) {
    if (!tabla) return porDefecto;
    const clsCampoBD& c = tabla->fDameCampo(columna);
    return c.mNombreCampo().isEmpty() ? porDefecto : c.mTipoCampo();
}

QVariant fValorDeTexto(int tipo, const QString& texto, bool* ok) {
    if (ok) *ok = true;
    const QString t = texto.trimmed();
    if (t.isEmpty() && tipo != TipoBD::Texto && tipo != TipoBD::Memo) return QVariant();
    bool bien = true;
    QVariant r;
    switch (tipo) {
    case TipoBD::Booleano: {
        const QString u = t.toUpper();
        if (u == QLatin1String("S") || u == QLatin1String("-1") || u == QLatin1String("1") ||
            u == QLatin1String("TRUE") || u == QLatin1String("SI") || u == QStringLiteral("SÍ"))
            r = true;
        else if (u == QLatin1String("N") || u == QLatin1String("0") || u == QLatin1String("FALSE") ||
                 u == QLatin1String("NO"))
            r = false;
        else
            bien = false;
        break;
    }
    case TipoBD::Byte:
    case TipoBD::Entero:
    case TipoBD::Largo: {
        const double v = fNumeroDeTexto(t, &bien);
        if (bien) {
            if (v != std::floor(v)) bien = false;
            else r = static_cast<qlonglong>(v);
        }
        break;
    }
    case TipoBD::Moneda:
    case TipoBD::Simple:
    case TipoBD::Doble: {
        const double v = fNumeroDeTexto(t, &bien);
        if (bien) r = v;
        break;
    }
    case TipoBD::Fecha: {
        const QStringList partes = t.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        QDate d;
        bien = fCompletaFecha(partes.value(0), d);
        if (bien) {
            QTime h(0, 0);
            if (partes.size() > 1) {
                h = QTime::fromString(partes[1], QStringLiteral("HH:mm:ss"));
                if (!h.isValid()) h = QTime::fromString(partes[1], QStringLiteral("H:mm"));
                if (!h.isValid()) bien = false;
            }
            r = QDateTime(d, h);
        }
        break;
    }
    default:
        r = texto;
        break;
    }
    if (ok) *ok = bien;
    return bien ? r : QVariant();
}

// ---- master tables ----

namespace {
struct FilaMapa {
    const char* tabla;
    const char* ventana;
    bool teclas;
    bool generico;
};
const FilaMapa kMapa[] = {
    {"Granjas", "frmGranjas", true, true},
    {"Razas", "Frazas", true, true},
    {"Procedencias", "fProcede", true, true},
    {"Causas", "FCausas", true, true},
    {"Lotes", "FLotes", true, true},
    {"Claves", "FClaves", true, true},
    {"Usuarios", "fUsuario", true, true},
    {"Paises", "fPaises", true, true},
    {"Monedas", "frmMonedas", true, false},
    {"AbrePost", "fAbrePos", true, true},
    {"Provin", "fProvin", true, true},
    {"CodPos", "fCodPos", true, true},
    {"TramosAltBaja", "frmTramos", true, true},
    {"TipoProv", "frmTipoProv", true, true},
    {"TipoPienso", "frmTipoPienso", true, true},
    {"Proveedor", "frmProveedores", true, true},
    {"Naturaleza", "frmNaturaleza", true, true},
    {"TipoImp", "frmTipImp", true, true},
    {"TipoCanal", "frmTipoCanal", true, true},
    {"Sacrificio", "frmSacrif", true, true},
    {"Clientes", "frmClientes", true, true},
    {"Medicamentos", "frmMedicamentos", true, true},
    {"GrupoMed", "frmGrupoMedicamentos", true, true},
    {"Fabricante", "frmFabricante", true, true},
    {"Producto", "frmProduCondi", true, true},
    {"Destinatario", "frmDestinatario", true, true},
    {"RazaTra", "frmRazasTra", true, true},
    {"TipoAnimal", "frmTipAnimal", true, true},
    {"TipoProd", "frmTipoProd", true, true},
    {"AbOrganico", "frmAbOrganico", true, true},
    {"Biocida", "frmBiocida", true, true},
    {"TipEnfermedades", "frmTipEnferme", true, true},
    {"GestorResi", "frmGestorPunto", true, true},
    {"NaturalezaSalidas", "frmNaturalezaSali", true, true},
    {"Operador", "frmOperadores", true, true},
    {"Tolvas", "frmTolvas", true, true},
    {"Mataderos", "frmMataderos", true, true},
    {"PesoMaximo", "frmPesoMax", true, true},
    {"GrupoPrimaSacri", "fGrupoSa", true, true},
    {"GrupoRetencion", "fGrupoRe", true, true},
    {"GrupoGastos", "frmGrupoGasto", true, true},
    {"SubGrupoGastos", "frmSubGrupoGasto", true, true},
    {"GastoComun", "frmGastComunes", true, true},
    {"GastoVariable", "frmGastVariables", true, true},
    {"GastoExtraordinario", "frmGastExtraOr", true, true},
    {"IngresosFecha", "frmIngresoFecha", true, true},
    {"IngresoConstante", "frmIngresosConst", false, true},
    {"Veterinarios", "frmVeterinarios", true, true},
    {"CentrosApli", "frmCentros", true, true},
    {"TiposDisponibilidad", "frmTiposDisponibilidad", true, true},
    {"Parametros", "frmParam", true, true},
    {"ParamPliego", "frmParamPliego", true, true},
    {"CabeSali", "frmSalida", true, true},
    {"CodAsoc", "frmCodAsoc", true, true},
    {"Ganado", "fGanado", true, false},
    {"HistGana", "frmHistor", true, false},
    {"Laboratorios", "frmLaboratorios", true, true},
    {"ViasAdmin", "frmViaAdmin", true, true},
    {"CategoriaMed", "frmCategoriaMedica", true, false},
};
}  // namespace

QString fVentanaDeTabla(const QString& tabla, bool paraTeclas) {
    const QString t = tabla.trimmed();
    for (const auto& f : kMapa) {
        if (t.compare(QLatin1String(f.tabla), Qt::CaseInsensitive) == 0)
            return (paraTeclas ? f.teclas : f.generico) ? QString::fromLatin1(f.ventana) : QString();
    }
    return QString();
}

QVector<QPair<QString, QString>> fMapaMantenimiento(bool paraTeclas) {
    QVector<QPair<QString, QString>> r;
    for (const auto& f : kMapa)
        if (paraTeclas ? f.teclas : f.generico)
            r.append({QString::fromLatin1(f.tabla), QString::fromLatin1(f.ventana)});
    return r;
}

// ---- grid rows ----

void pOrdenaFilas(QVector<QStringList>& filas, int primera, int segunda) {
    auto columnaNumerica = [&](int col) {
        for (const auto& f : filas)
            if (!fEsNumero(f.value(col))) return false;
        return true;
    };
    const bool num1 = columnaNumerica(primera);
    const bool num2 = columnaNumerica(segunda);
    // -1, 0, 1 comparing a with b in one column
    auto compara = [](const QString& a, const QString& b, bool numerica) {
        if (numerica) {
            const double x = fNumeroDeTexto(a), y = fNumeroDeTexto(b);
            return x < y ? -1 : (x > y ? 1 : 0);
        }
        const int c = QString::compare(a, b, Qt::CaseSensitive);
        return c < 0 ? -1 : (c > 0 ? 1 : 0);
    };
    QVector<QStringList> resto = filas;
    QVector<QStringList> salida;
    salida.reserve(resto.size());
    while (!resto.isEmpty()) {
        int candidato = 0;
        for (int i = static_cast<int>(resto.size()) - 1; i >= 0; --i) {
            const int c1 = compara(resto[i].value(primera), resto[candidato].value(primera), num1);
            if (c1 < 0 || (c1 == 0 && compara(resto[i].value(segunda), resto[candidato].value(segunda), num2) < 0))
                candidato = i;
        }
        salida.append(resto[candidato]);
        resto.removeAt(candidato);
    }
    filas = salida;
}

int fCodigoTecla(int teclaQt) {
    switch (teclaQt) {
    case Qt::Key_Escape: return Tecla::Esc;
    case Qt::Key_Return:
    case Qt::Key_Enter: return Tecla::Intro;
    case Qt::Key_Tab: return Tecla::Tab;
    case Qt::Key_Backspace: return Tecla::Retroceso;
    case Qt::Key_Up: return Tecla::Arriba;
    case Qt::Key_Down: return Tecla::Abajo;
    case Qt::Key_F1: return Tecla::F1;
    case Qt::Key_F2: return Tecla::F2;
    case Qt::Key_F3: return Tecla::F3;
    case Qt::Key_F4: return Tecla::F4;
    case Qt::Key_F5: return Tecla::F5;
    case Qt::Key_F6: return Tecla::F6;
    default: return 0;
    }
}
