#include "AccountingFixture.h"

#include "data/Query.h"

namespace accountingtest {

const QStringList kDemoDocuments{"000130/1", "LOTE 00004711", "000123/1"};
const QString kLongDescriptionEnd = QString::fromUtf8("Fim da descrição.");

void AccountingTest::SetUp() {
    FormsDatabaseTest::SetUp();
    ASSERT_EQ(pendingCount(), 0);
    ASSERT_EQ(publishedCount(), 0);
}

void AccountingTest::TearDown() {
    exec("DELETE FROM torel_fis.inconsistencia_contabil_pendente RETURNING 1");
    exec("DELETE FROM torel_fis.inconsistencia_contabilizacao RETURNING 1");
}

void AccountingTest::addDemoFindings() {
    exec("INSERT INTO torel_fis.inconsistencia_contabil_pendente"
         "       (codigo_empresa, data, chave, especie, documento, descricao_erro)"
         " SELECT codigo_empresa, data, chave, especie, documento, descricao_erro"
         "   FROM torel_fis.inconsistencia_contabil_demo RETURNING 1");
    ASSERT_EQ(pendingCount(), 3);
}

long long AccountingTest::number(const QString& sql) {
    data::Query q(QStringLiteral("Data_Base"));
    q.setSql(sql);
    q.open();
    return static_cast<long long>(q.value(0).toDouble());
}

int AccountingTest::pendingCount() {
    return static_cast<int>(number("SELECT count(*) FROM torel_fis.inconsistencia_contabil_pendente"));
}

int AccountingTest::publishedCount() {
    return static_cast<int>(number("SELECT count(*) FROM torel_fis.inconsistencia_contabilizacao"));
}

QStringList pdfLines(const QString& file) {
    QStringList lines;
    for (const QString& line : formstest::pdfText(file).split(QLatin1Char('\n')))
        if (!line.trimmed().isEmpty())
            lines << line.simplified();
    return lines;
}

} // namespace accountingtest
