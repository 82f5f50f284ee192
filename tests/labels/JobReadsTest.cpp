// What a label job reads once for all its labels: the layout's row, the
// company, the station's resolution and scale row, the layout's fields; what
// it sends for each label: the data query, the render query, the layout's
// use. Counted as the data layer sends them.
#include "LabelTestSupport.h"
#include "LayoutFixtures.h"

#include "data/StatementLog.h"

#include <gtest/gtest.h>

#include <map>
#include <mutex>

using namespace labels;
using namespace layouttest;

namespace {

// The statements sent while it lives, by a distinctive piece of their text.
class Statements {
public:
    Statements() {
        data::setStatementObserver([this](const data::SentStatement& s) {
            std::lock_guard lock(m_mutex);
            m_sent.push_back(s.text);
        });
    }
    ~Statements() { data::setStatementObserver({}); }

    int count(const char* piece) const {
        std::lock_guard lock(m_mutex);
        int n = 0;
        for (const QByteArray& text : m_sent)
            n += text.contains(piece) ? 1 : 0;
        return n;
    }
    int total() const {
        std::lock_guard lock(m_mutex);
        return static_cast<int>(m_sent.size());
    }

private:
    mutable std::mutex m_mutex;
    std::vector<QByteArray> m_sent;
};

class JobReads : public LayoutJobTest {
protected:
    void run(TEtiqueta etq) {
        etq.qtdEtiquetas = 3;
        TGeraEtiquetaTesteira::CriarEtq(etq, false);
        ASSERT_TRUE(labeltest::waitForJobs());
        EXPECT_TRUE(dialogs.messages().empty());
    }
};

TEST_F(JobReads, ATemplateJobReadsItsLayoutCompanyAndStationOnce) {
    const double layout = layouts->modelo(
        QStringLiteral("select :NUMERO_CAIXA as caixa, :MAQUINA as maquina, :EMPRESA_CONECTADA as empresa,"
                       " :CODIGO_EMPRESA as da_linha FROM DUAL"),
        QStringLiteral("^XA<<CAIXA>> <<EMPRESA>> <<DA_LINHA>>^XZ"));
    TEtiqueta etq = printOnly(layout, port(), QStringLiteral("ISENTO"));
    etq.idLinhaProducao = 2;
    Statements sent;
    run(etq);

    const std::map<const char*, int> expected = {
        {"TOREL_VEN.LAYOUT_EXP L", 1},             // the row with its templates, once
        {"RESOLUCAO_IMPRESSORA_ZEBRA", 1},         // the station's resolution
        {"get_empresa", 1},                        // the company selected
        {"ID_PARAMETRO_BALANCA", 1},               // MAQUINA
        {"torel_pcp.linha_producao", 1},           // the line's company
        {"FROM DUAL", 3},                          // the data query, per label
        {"setar_data_utilizacao", 3},              // the layout's use, per label
        {"INSERT INTO torel_pcp.log_etiqueta", 3}, // the label's log entry, as it is sent
        {"UPDATE torel_pcp.log_etiqueta", 3},      // and how it ended
        {"set_config('lock_timeout'", 6},          // the use's and the outcome's bound on the row lock
    };
    int total = 0;
    for (const auto& [piece, n] : expected) {
        EXPECT_EQ(sent.count(piece), n) << piece;
        total += n;
    }
    EXPECT_EQ(sent.total(), total) << "nothing else is sent";
    EXPECT_EQ(labeltest::readFile(port()), "^XAISENTO 1 1^XZ\r\n") << "the last of the three labels";
}

TEST_F(JobReads, AFixedFieldJobReadsItsLayoutAndFieldsOnce) {
    const double layout = layouts->camposFixos(QStringLiteral("select :NUMERO_CAIXA as caixa FROM DUAL"),
                                               {{1, 0, {{QStringLiteral("V"), QStringLiteral("CAIXA")}}}});
    Statements sent;
    run(printOnly(layout, port(), QStringLiteral("ISENTO")));

    EXPECT_EQ(sent.count("TOREL_VEN.LAYOUT_EXP L"), 1);
    EXPECT_EQ(sent.count("layout_exp_registro"), 1);
    EXPECT_EQ(sent.count("FROM (\n"), 3) << "the render query, per label";
    EXPECT_EQ(sent.count("setar_data_utilizacao"), 3);
    EXPECT_EQ(sent.count("set_config('lock_timeout'"), 6)
        << "the use's and the outcome's bound on the row lock";
    EXPECT_EQ(sent.count("torel_pcp.log_etiqueta"), 6) << "each label's log entry and its outcome";
    EXPECT_EQ(sent.total(), 1 + 1 + 3 * 7)
        << "the data query, the render query, the use with its lock bound, the log entry and its outcome"
           " with its lock bound per label";
    EXPECT_EQ(labeltest::readFile(port()), "ISENTO\r\n");
}

} // namespace
