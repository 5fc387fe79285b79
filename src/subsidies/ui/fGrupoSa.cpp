/*
 * Describes the catalogue form of the age groups through fDefinicion and adds the form's own field
 * checks. The base class receives the definition in the constructor, and the position of each
 * entry in campos is the Index that pVerificaPropio, fTexto and Campo use. Reordering the fields
 * therefore means changing the switch and the constructor too. fMesHastaMayor and fMensajeMesHasta
 * stand outside the class so that other code can share the month rule.
 */
#include "subsidies/ui/fGrupoSa.h"

#include <QLabel>
#include <QLineEdit>

#include "subsidies/SeleccionPrimas.h"
#include "masters/Comprobaciones.h"
#include "masters/Explotaciones.h"
#include "common/Globales.h"
#include "common/Rutinas.h"
#include "platform/TextoFuente.h"

namespace {
}  // namespace

// Compares as numbers, not as text: "10" is above "9", which a text comparison would deny. Equal
// months give false, so 4 to 4 is refused.
bool fMesHastaMayor(const QString& desde, const QString& hasta) {
    return fValorNumero(hasta.trimmed()) > fValorNumero(desde.trimmed());
}

QString fMensajeMesHasta() { return S("El Nº de Meses debe ser superior al Nº de Meses de Desde"); }

fGrupoSa::fGrupoSa(QWidget* parent) : clsFichaCatalogo(fDefinicion(), parent) {
    // the note is long: it wraps within the window's width
    if (auto* nota = findChild<QLabel*>(S("lblComentario"))) nota->setWordWrap(true);
    // Field 6 only shows the farm's name, which pVerificaPropio writes, so it takes neither typing
    // nor focus.
    Campo[6]->setReadOnly(true);
    Campo[6]->setFocusPolicy(Qt::NoFocus);
}

clsDefFicha fGrupoSa::fDefinicion() {
    const QString titulo = S("Grupos de Edad en Primas por Sacrificio");
    clsDefFicha d(S("fGrupoSa"), titulo, titulo,
                  S("Es fundamental que los códigos de Grupo se den de alta de menor a mayor alfabeticamente para "
                    "después poder ver ordenados los distintos grupos en el Listado Global de Primas por "
                    "Sacrificio(Ejemplo: 01-->1-4meses; 02-->5-6 meses; 03-->8-999"),
                  S("GrupoPrimaSacri"), S("LGrupoSa"), S("Grupos de sacrifio"), 4455, 6315);
    const clsDefCampo empresa =
        fConAyudaExplotaciones(fDefCampo(S("Empresa"), S("Empresa...........:"), 2), S("Explotaciones"));
    clsDefCampo nombre = fDefCampo(QString(), QString(), 40);
    nombre.soloLectura = true;
    d.campos << empresa << fDefCampo(S("Codigo"), S("Código...............:"), 2, true, true)
             << fDefCampo(S("MesDesde"), S("Mes Desde...... :"), 0, true)
             << fDefCampo(S("MesHasta"), S("Mes Hasta....... :"), 0, true)
             << fDefCampo(S("Descripcion"), S("Nombre.............:"), 150, true)
             << fDefCampo(S("Abreviatura"), S("Abreviatura.......:"), 100, true) << nombre;
    d.codigoVacio = clsDefFicha::CodigoVacio::Propio;
    // The farm and the group code, the first two fields, form the key together, so they must stay
    // first.
    d.camposClave = 2;
    return d;
}

void fGrupoSa::pVerificaPropio(const QString& Tipo, int Index, bool& Ack) {
    switch (Index) {
    case 0: {
        QString codigo = fTexto(0).trimmed().toUpper();
        if (codigo.isEmpty()) {
            pFalla(Tipo, Index, S("Este campo no puede ser vacio"), Ack);
            return;
        }
        // A typed "1" becomes "01" in the field, while the lookup below gets the plain number "1".
        // A code with letters fails toInt and is refused as nonexistent.
        codigo = codigo.rightJustified(2, QLatin1Char('0'));
        pPonTexto(0, codigo);
        bool numero = false;
        const int id = codigo.toInt(&numero);
        QString nombre;
        if (!numero ||
            !fNombreDeIdExplotacion(QString::number(id), nombre)) {
            // Clears the name so that a refused code does not keep the previous farm's name beside
            // it.
            pPonTexto(6, QString());
            pFalla(Tipo, Index, S("Este código no existe"), Ack);
            return;
        }
        pPonTexto(6, nombre.trimmed().toUpper());
        return;
    }
    case 1:
        // The duplicate lookup runs only on leaving an enabled code field, and looks within the
        // farm in field 0.
        if (Tipo == QLatin1String("LostFocus") && Campo[1]->isEnabled() &&
            fExisteGrupoPrimaSacri(fTexto(1), fTexto(0).trimmed()))
            pFalla(Tipo, Index, S("Este código ya existe"), Ack);
        return;
    case 3:
        if (!fMesHastaMayor(fTexto(2), fTexto(3))) pFalla(Tipo, Index, fMensajeMesHasta(), Ack);
        return;
    default:
        return;
    }
}
