#pragma once

// Pre-label tests against the ERP database: production lines, products and
// plans of the test's own, a selection as the main window would give it, and
// a job starter that records what it starts.

#include "FifoPrinter.h"
#include "LabelTestSupport.h"

#include "data/Database.h"
#include "labels/TEtiqueta.h"
#include "prelabel/LabelJobStarter.h"
#include "prelabel/PreLabelLine.h"

#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace prelabeltest {

// Ids of this process's lines, products and plans: base() + 1 .. + 99.
double base();

// The lines the fixture creates, each of company 1 with a conveyor.
enum Linha {
    kNormal = 1,  // product layout 2, quantity layout 3, no pieces, numeric ids
    kPecas = 2,   // pieces mode and alphanumeric ids, layouts 2 and 3
    kInativo = 3, // both layouts are the inactive layout 4
    kResumo = 4,  // for the summary's own pre-labels
};
// The products: 1 weight plan of 1000 kg at 20 kg, 2 box plan of 40, 3 weight
// plan without a net weight (all three on kNormal today); 4 weight plan at net
// weight zero (kNormal, in a week); 5 and 6 box plans on kPecas today, 5 with
// box sizes of earlier dates; 2 again on kInativo today.
double produto(int n);
double linha(Linha l);

// The main window's selection: a line's settings as its line list gives them.
class Selecao : public prelabel::SelecaoPreEtiqueta {
public:
    prelabel::LinhaPreEtiqueta valor;
    QString textoPorta;

    void escolhe(Linha l, const QString& porta);
    prelabel::LinhaPreEtiqueta linha() const override { return valor; }
    QString porta() const override { return textoPorta; }
};

// Records every record it is given; optionally hands it on to the engine,
// and can fail a start.
class RecordingStarter : public prelabel::LabelJobStarter {
public:
    void iniciar(const labels::TEtiqueta& etiqueta, labels::AoTerminarEtiqueta aoTerminar = {}) override;

    std::vector<labels::TEtiqueta> registros;
    bool motor = false;
    int falhaNaChamada = 0; // 1-based call that raises instead of starting
    // Without the engine: a printer that takes a label this long after its
    // start; or one that takes none (retem), whose outcomes the test gives.
    int atrasoMs = 0;
    bool retem = false;
    std::vector<labels::AoTerminarEtiqueta> retidas;
    void terminaRetidas(labels::ResultadoEtiqueta resultado);
    // Called after each start with the starts so far (inside the row's
    // transaction: the row is not committed yet).
    std::function<void(int)> aoIniciar;

private:
    int m_chamadas = 0;
};

// A pre-label row as the server holds it.
struct PreEtiquetaRow {
    double id = 0;
    double produto = 0;
    double familia = 0;
    data::Variant pecas;
    data::Variant quantidadePecas;
    data::Variant idAlfa;
    QString usuario;
    bool criadaHoje = false;
};

// The company selected, the role enabled, the test's lines, products and
// plans in place (a superuser connection "su" writes them), label settings of
// the test's own with no confirmation pause; engine messages are answered.
class PreLabelDbTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Runs a statement on the superuser connection; :b is base().
    void exec(const QString& sql, const std::map<QString, data::Variant>& params = {});
    data::Variant valor(const QString& sql, const std::map<QString, data::Variant>& params = {});
    // A pre-label written directly, created days ago; its id.
    double preEtiqueta(Linha l, int produto, int familia, int diasAtras);
    // An automatic production record of a pre-label, with a lot entry or none.
    void producaoAutomatica(double idPreEtiqueta, const data::Variant& loteEntrada);
    // The pre-labels of a line, by id.
    std::vector<PreEtiquetaRow> preEtiquetas(Linha l);
    // The label log entries of a line, oldest first: the columns asked for.
    std::vector<std::vector<data::Variant>> entradasLog(Linha l, const QString& colunas);

    labeltest::TestSettings settings;
    labeltest::FakeDialogs dialogs;
    std::unique_ptr<data::Database> su;
    std::unique_ptr<data::Database> db;
    Selecao selecao;
    RecordingStarter iniciador;

private:
    void limpa();
};

// The alphanumeric id the server's function gives: base 36, at least 7 digits.
QString alfanumerico(double id);

} // namespace prelabeltest
