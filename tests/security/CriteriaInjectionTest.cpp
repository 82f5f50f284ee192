// Hostile text typed into the criteria dialog's value edits, with every
// operator it offers, on a text, a number and a date field.
#include "InjectionFixture.h"

#include "../messages/ModalProbe.h"
#include "framework/ClauseMarkers.h"
#include "framework/CriteriaControlGrid.h"
#include "framework/CriterionRow.h"
#include "core/SilentAbort.h"
#include "framework/TF_FiltroGlobal2.h"

#include <QComboBox>
#include <QToolButton>

using framework::CriterionRow;
using framework::TF_FiltroGlobal2;
using namespace injection;

namespace {

// The spelling must match the names compared in pretendidos. An operator that is unknown there
// would fall through to the item loop meant for DENTRO and give a wrong expectation.
const QStringList kOperadores = {"IGUAL",      "DIFERENTE",   "MAIOR",    "MAIOR IGUAL",
                                 "MENOR",      "MENOR IGUAL", "CONTENDO", "INICIADO",
                                 "FINALIZADO", "ENTRE",       "DENTRO",   "NULO"};

// Runs the criteria dialog on a real table and works out separately which rows a criterion should
// give. filtra plays the operator, pretendidos gives the expected ids through bound values, and
// linhasDaTabela reads what the filtered query holds.
class CriteriaInjection : public InjectionTest {
protected:
    void SetUp() override {
        // The base class creates the probe that the lines below use, so it must run first.
        InjectionTest::SetUp();
        mainTable.setSql({"select id, nome, qtd, data from injecao.alvo", framework::clauses::kWhereMarker,
                          framework::clauses::kOrderByMarker});
        mainTable.open();
        // Drops the statements recorded while opening the table, so the first take in a test
        // returns only what the filter sent.
        probe().take("open");
    }

    // One criterion row typed as the operator types it, then OK; gives the
    // two values as the edits hold them.
    std::pair<QString, QString> filtra(const QString& campo, const QString& operador, const QString& texto) {
        TF_FiltroGlobal2 dialog(nullptr);
        std::pair<QString, QString> typed;
        // Filtro does not return until the dialog closes, so the steps must be in place before it
        // is called.
        ModalProbe<TF_FiltroGlobal2> answer([&](TF_FiltroGlobal2* d) {
            d->nbInsert->click();
            CriterionRow* row = d->DBCtrlGrid1->currentRow();
            row->DBComboBox1->setCurrentText(campo);
            row->DBComboBox2->setCurrentText(operador);
            QTest::mouseClick(row->DBEdit1, Qt::LeftButton);
            digita(row->DBEdit1, texto);
            QTest::mouseClick(row->DBEdit2, Qt::LeftButton);
            digita(row->DBEdit2, texto);
            // Read back from the edits because a line edit may hold something other than the text
            // sent to it, and the expected rows must follow what the dialog really saw.
            typed = {row->DBEdit1->text(), row->DBEdit2->text()};
            d->B_OK->click();
            // A refused value leaves the dialog open after OK. Closing it here lets Filtro return.
            if (d->isVisible())
                d->reject();
        });
        try {
            dialog.Filtro(mainTable);
        } catch (const framework::SilentAbort&) {
            // an invalid date ends the filter action after its message
        }
        EXPECT_EQ(answer.answered(), 1);
        return typed;
    }

    // The rows the criterion means, asked with the typed values bound.
    Ids pretendidos(const QString& operador, const QString& v1, const QString& v2) {
        const QString base = QStringLiteral("SELECT id FROM injecao.alvo WHERE ");
        // The expectation drops NUL and trims, as the dialog's values are compared in that form.
        // For "  padded  " the rows sought are those equal to "padded".
        const QString t1 = withoutNul(v1).trimmed();
        static const QMap<QString, QString> comparacao = {{"IGUAL", "="}, {"DIFERENTE", "<>"},
                                                          {"MAIOR", ">"}, {"MAIOR IGUAL", ">="},
                                                          {"MENOR", "<"}, {"MENOR IGUAL", "<="}};
        // valor turns a blank text into NULL, and a comparison with NULL matches no row. The LIKE
        // operators below bind the text itself, so for them the same blank input gives "%%" or "%"
        // and matches each row whose nome is not null.
        if (comparacao.contains(operador))
            return probe().ids(base + "nome " + comparacao[operador] + " $1", {valor(t1)});
        if (operador == "CONTENDO")
            return probe().ids(base + "nome LIKE $1 ESCAPE ''", {"%" + t1 + "%"});
        if (operador == "INICIADO")
            return probe().ids(base + "nome LIKE $1 ESCAPE ''", {t1 + "%"});
        if (operador == "FINALIZADO")
            return probe().ids(base + "nome LIKE $1 ESCAPE ''", {"%" + t1});
        if (operador == "ENTRE")
            return probe().ids(base + "nome BETWEEN $1 AND $2", {valor(t1), valor(withoutNul(v2).trimmed())});
        if (operador == "NULO")
            return probe().ids(base + "nome IS NULL", {});
        Ids ids; // DENTRO: each item, trimmed, without one pair of enclosing quotes
        for (QString item : t1.split(QLatin1Char(','))) {
            item = item.trimmed();
            // The size check keeps a lone quote from counting as both the opening and the closing
            // one. The text a','b splits into a' and 'b, and neither loses its quote because each
            // has one at one end only.
            if (item.size() >= 2 && item.startsWith('\'') && item.endsWith('\''))
                item = item.mid(1, item.size() - 2);
            ids += probe().ids(base + "nome = $1", {valor(item.trimmed())});
        }
        return ids;
    }

    Ids linhasDaTabela() {
        Ids ids;
        // Moves the query's own cursor through to the end. Column 0 is the id because the
        // statement in SetUp selects it first.
        for (mainTable.first(); !mainTable.eof(); mainTable.next())
            ids.insert(mainTable.value(0).toInt());
        return ids;
    }

    // This is the connection name that the fixture watches; a query on another one would escape
    // the probe.
    data::Query mainTable{QStringLiteral("Data_Base")};
};

} // namespace

TEST_F(CriteriaInjection, ATextFieldComparesWithExactlyTheTypedValueUnderEveryOperator) {
    for (const hostile::Text& h : corpus()) {
        for (const QString& operador : kOperadores) {
            const QString what = QString::fromUtf8(h.name) + " / " + operador;
            const auto [v1, v2] = filtra("NOME", operador, h.text);
            ++probe().tried;
            const std::vector<Statement> sent = probe().take(what, {"injecao.alvo"});
            // The last statement is used below, so an empty list must stop the test here.
            ASSERT_FALSE(sent.empty()) << what.toStdString();
            ASSERT_TRUE(dialogs.texts.isEmpty())
                << what.toStdString() << ": " << dialogs.texts.join(" ").toStdString();
            const Ids expected = pretendidos(operador, v1, v2);
            // The result is checked twice: the logged statement is run again on the probe's own
            // connection, and then the rows held by the program's query are read. Both must agree
            // with the ids found through bound values.
            EXPECT_EQ(probe().rerun(sent.back()), expected) << what.toStdString();
            EXPECT_EQ(linhasDaTabela(), expected) << what.toStdString();
        }
    }
    EXPECT_TRUE(errors.errors.isEmpty()) << errors.errors.join("\n").toStdString();
}

TEST_F(CriteriaInjection, ANumberOrDateFieldRefusesTheTextBeforeTheServer) {
    const QStringList before = mainTable.sql();
    for (const hostile::Text& h : corpus()) {
        for (const char* campo : {"QTD", "DATA"}) {
            for (const char* operador : {"IGUAL", "ENTRE", "DENTRO"}) {
                const QString what = QString::fromUtf8(h.name) + " / " + campo + " " + operador;
                // Each round expects exactly one message, so those of the round before must go
                // first.
                dialogs.texts.clear();
                filtra(campo, operador, h.text);
                ++probe().tried;
                // Other statements may be sent during the round, but none may name the table.
                for (const Statement& s : probe().take(what, {"injecao.alvo"}))
                    EXPECT_FALSE(s.logged.contains("injecao.alvo"))
                        << what.toStdString() << ": reached the server";
                ASSERT_EQ(dialogs.texts.size(), 1) << what.toStdString();
                EXPECT_TRUE(dialogs.texts[0].startsWith(QString::fromUtf8(
                    qstrcmp(campo, "QTD") == 0 ? "Erro no Critério de Seleção!" : "Data Inválida!")))
                    << what.toStdString() << ": " << dialogs.texts[0].toStdString();
                // A refused criterion must leave the statement as it was, without a half-written
                // condition between the markers.
                EXPECT_EQ(mainTable.sql(), before);
            }
        }
    }
}
