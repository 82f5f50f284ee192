// Hostile keys handed to LookupValue, the shared look-up that operator
// values reach as the key.
#include "InjectionFixture.h"

#include "session/SharedRoutines.h"

using namespace injection;

namespace {
using LookupInjection = InjectionTest;
} // namespace

// Looks up each corpus text as a key, with and without an extra condition, and holds the one
// statement each look-up sends against three things: the text LookupValueSql builds without
// knowing the key, the rows an independent query selects, and the value returned.
TEST_F(LookupInjection, TheKeyIsComparedWithTheKeyColumnAsOneValue) {
    for (const hostile::Text& h : corpus()) {
        for (const QString& condicao : {QString(), QStringLiteral("qtd >= 0")}) {
            const QString what =
                QString("LookupValue: ") + h.name + (condicao.isEmpty() ? "" : " with a condition");
            const data::Variant found =
                session::LookupValue("injecao.alvo", "id", "nome", condicao, data::Variant(h.text));
            ++probe().tried;
            const std::vector<Statement> sent = probe().take(what, {"injecao.alvo"});
            ASSERT_EQ(sent.size(), 1u) << what.toStdString();
            EXPECT_EQ(sent[0].logged, session::LookupValueSql("injecao.alvo", "id", "nome", condicao)
                                          .join('\n')
                                          .replace(":1", "$1"))
                << what.toStdString();
            // One expected set serves both runs, so a row that a corpus text matches must have a
            // qtd of zero or more.
            const Ids expected =
                probe().ids("SELECT id FROM injecao.alvo WHERE nome = $1 AND qtd >= 0", {valor(h.text)});
            EXPECT_EQ(probe().rerun(sent[0]), expected) << what.toStdString();
            // A single match gives its id; none or several must give null.
            if (expected.size() == 1)
                EXPECT_EQ(found.toInt(), *expected.begin()) << what.toStdString();
            else
                EXPECT_TRUE(found.isNull()) << what.toStdString();
        }
    }
}
