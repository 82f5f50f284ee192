#pragma once

// What the tests of box numbering and the production checks share: a job
// whose steps run on the test's own thread, logins with few privileges (so
// that a chosen statement fails for real), and plans of a test's own.

#include "LabelTestSupport.h"
#include "data/Database.h"
#include "labels/TGeraEtiquetaTesteira.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace checktest {

// A job that is never started: the test calls its steps itself, on the GUI
// thread, so their messages reach the dialogs at once.
class Sonda : public labels::TGeraEtiquetaTesteira {
public:
    explicit Sonda(const labels::TEtiqueta& etq) : labels::TGeraEtiquetaTesteira(etq, false) {}

    // The production checks of the label; true when it passed them.
    bool valida() {
        validouEtq = true;
        validaProducao();
        return validouEtq;
    }
    QString numero() { return geraNumeroCaixa(); }
    const QString& causa() const { return causaNumeroCaixa; }
    const labels::TEtiqueta& record() const { return etiqueta; }
};

// Opens the connection `name` as a login of its own that passes the row
// security and may read only the tables listed (schema-qualified); any other
// table refuses it with a privilege error. The role is made once.
std::unique_ptr<data::Database> openRestricted(const QString& name, const QString& role,
                                               const QStringList& tables);

// Statements on a superuser connection of the given name.
data::Variant value(const QString& db, const QString& sql);
void execute(const QString& db, const QString& sql);

// The server's date at midnight, in days.
double serverToday();

// A label the checks run on: a box of 12 pieces, 10 kg, of product 1001 on
// the checks' deboning line (6), lot 1001, produced today, expiring in 90
// days; no plan, no check switched on.
labels::TEtiqueta caixaDaLinhaF(double hoje);

// A production plan of the test's own on the checks' deboning line (6),
// started or not, with one item per entry of items.
struct Item {
    double sequencialProduto;
    double quantidadeProduzir;
    double tolerancia;
};
struct Plano {
    double id = 0;
    std::vector<double> itens;
};
Plano newPlan(const QString& su, bool iniciado, const std::vector<Item>& itens);
// Boxes already recorded for a plan item: count boxes of the given pieces
// and weight each.
void recordBoxes(const QString& su, const Plano& plano, double item, double sequencialProduto, int count,
                 double pecas, double peso);

// The messages shown, each as "<font size> <text>"; each also asked for the
// error sound.
QStringList shown(const labeltest::FakeDialogs& dialogs);

} // namespace checktest
