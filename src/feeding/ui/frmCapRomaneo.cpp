/*
 * Collects a workbook path and a percentage, checks that the percentage is numeric and passes both
 * to clsRomaneo. The path moves from sEligeLibro through pEligeFichero into mFichero, where
 * LPBoton reads it on "Aceptar". The import's notices gather in a clsAvisos, shown once the call
 * returns.
 */
#include "feeding/ui/frmCapRomaneo.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "common/Avisos.h"
#include "common/Mensajes.h"
#include "feeding/clsRomaneo.h"
#include "feeding/ui/frmPesosDialogos.h"
#include "framework/RutinasForm.h"
#include "framework/ui/DialogosNucleo.h"
#include "framework/ui/Formularios.h"
#include "platform/ui/DialogosFichero.h"
#include "platform/TextoFuente.h"

namespace {
}  // namespace

// Returns a reference to a function-local static, so a caller can replace the file dialog by
// assigning to it; the default is created on first use.
std::function<QString(QWidget*)>& frmCapRomaneo::sEligeLibro() {
    static std::function<QString(QWidget*)> f = [](QWidget* padre) {
        return fPideFicheroAbrir(padre, S("Romaneo"), S("Captura automática de romaneo"), S("(*.xls;*.xlsx) (*.xls *.xlsx)"));
    };
    return f;
}

frmCapRomaneo::frmCapRomaneo(QWidget* parent) : clsVentanaDatos(S("frmCapRomaneo"), parent) {
    QVBoxLayout* raiz = fDialogoBarras(this, S("Captura automática de romaneo"), {{0, "Salir"}, {1, "Aceptar"}});
    QGridLayout* rejilla =
        fCabezaDialogo(this, raiz, S("Captura automñatica de romaneo"), S("Seleccione el fichero Excel a tratar"));
    auto* nombre = new QLabel(S("Nombre del Fichero...:"), Fondo);
    rejilla->addWidget(nombre, 0, 0);
    Campo2 = new QLineEdit(Fondo);
    Campo2->setObjectName(S("Campo2"));
    Campo2->setReadOnly(true);
    // Read-only and unable to take focus, so the user can't edit the name away from what mFichero
    // holds.
    Campo2->setFocusPolicy(Qt::NoFocus);
    rejilla->addWidget(Campo2, 0, 1);
    PushButton1 = new QPushButton(S("..."), Fondo);
    PushButton1->setObjectName(S("PushButton1"));
    rejilla->addWidget(PushButton1, 0, 2);
    auto* oreo = new QLabel(S("Porcentaje de Oreo..:"), Fondo);
    rejilla->addWidget(oreo, 1, 0);
    // Added through fAnadeCampo, unlike Campo2, so this is the field fAyudaCampo knows as index 0.
    FlatEdit1 = fAnadeCampo();
    FlatEdit1->setObjectName(S("FlatEdit1"));
    FlatEdit1->setMaxLength(10);
    oreo->setBuddy(FlatEdit1);
    rejilla->addWidget(FlatEdit1, 1, 1);
    rejilla->setColumnStretch(1, 1);
    raiz->addStretch(1);
    pCierraCampos();
    connect(PushButton1, &QPushButton::clicked, this, [this] { pEligeFichero(); });
}

void frmCapRomaneo::pCarga() {
    mFichero.clear();
    Campo2->clear();
    pFijaTamanoForm(this, 3030, 5310);
    pCentraForm(this);
}

bool frmCapRomaneo::fAyudaCampo(int Index) {
    // the chilling loss takes digits and one decimal mark
    if (Index == 0) mTipoFiltro = S("N");
    return false;
}

void frmCapRomaneo::pEligeFichero() {
    // Cleared before asking, so cancelling leaves no file chosen rather than the earlier one.
    mFichero.clear();
    Campo2->clear();
    const QString ruta = sEligeLibro()(this);
    if (ruta.isEmpty()) return;
    mFichero = ruta;
    Campo2->setText(ruta);
}

void frmCapRomaneo::LPBoton(int Index) {
    if (Index == 0) {
        if (QWidget* m = fMarco()) m->close();
        return;
    }
    if (Index != 1) return;
    const QString texto = FlatEdit1->text().trimmed();
    double oreo = 0;
    // A blank percentage counts as 0; other text must satisfy both fNumeroDeTexto and fEsNumero,
    // or the import doesn't start.
    if (!texto.isEmpty()) {
        bool ok = false;
        oreo = fNumeroDeTexto(texto, &ok);
        if (!ok || !fEsNumero(texto)) {
            fMuestraMensaje(S("El valor del Oreo debe ser numérico"), S("Atención"), Icono::Aviso, QString(), QString(),
                            Boton::Aceptar);
            return;
        }
    }
    clsRomaneo romaneo;
    clsAvisos avisos;
    romaneo.pInserta_Fichero_Romaneo(mFichero, oreo, avisos);
    pMuestraAvisos(avisos);
}
