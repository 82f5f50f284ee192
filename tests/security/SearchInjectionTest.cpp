// Hostile search text typed into the four search dialogs, with each
// operator and case mode they offer.
#include "InjectionFixture.h"

#include "../messages/ModalProbe.h"
#include "search/TF_PesquisaGlobal.h"
#include "search/TF_PesquisaGlobal2.h"
#include "search/TF_PesquisaGlobal5.h"
#include "search/TF_PesquisaGlobal5Report.h"
#include "ui_SearchDialog.h"
#include "ui_TF_PesquisaGlobal.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

using namespace injection;
using search::SearchDialog;

namespace {

// Works the search dialogs through their own controls and checks that typed text acts as a plain
// value. The last statement each search sent is run again, and its rows must equal those of a
// query written here with the text bound as a parameter. That query is built from what the box
// held after typing, since an editor may change its input. Three dialogs share
// pesquisaEmCadaOperador(); TF_PesquisaGlobal has a loop of its own because its radio buttons
// choose a pattern, not an operator.
const QString kLinhas = QStringLiteral("select id, nome from injecao.alvo");
// These are matched against the item data of ComboBox2, and the six symbols are also pasted into
// the expected SQL, so each of those must be a valid SQL operator.
const QStringList kOperadores = {"Iniciado", "Finalizado", "Contendo", "=", "<", "<=", ">", ">=", "<>"};

enum class Caixa { Maiusculas, Minusculas, Identico };

// Only ASCII letters change, by 32: 'a' (97) becomes 'A' (65), while 'ç' stays as it is, which
// QString::toUpper() would convert.
QString asciiCase(QString text, Caixa caixa) {
    for (QChar& c : text) {
        if (caixa == Caixa::Maiusculas && c >= 'a' && c <= 'z')
            c = QChar(c.unicode() - 32);
        else if (caixa == Caixa::Minusculas && c >= 'A' && c <= 'Z')
            c = QChar(c.unicode() + 32);
    }
    return text;
}

class SearchInjection : public InjectionTest {
protected:
    // Works one search in the dialog's modal loop; whatever is left open is
    // cancelled.
    template <class D>
    static void pesquisa(const std::function<void()>& open, const std::function<void(D*)>& body) {
        // The probe must exist before open(), which does not return until the dialog closes. A
        // search may close the dialog by itself, so reject() is called only while it is still
        // visible.
        ModalProbe<D> answer([&](D* d) {
            body(d);
            if (d->isVisible())
                d->reject();
        });
        open();
        EXPECT_EQ(answer.answered(), 1);
    }

    static QString digitaBusca(SearchDialog* d, const QString& operador, Caixa caixa, const QString& texto) {
        d->ui->ComboBox1->setCurrentIndex(d->ui->ComboBox1->findText("NOME"));
        d->ui->ComboBox2->setCurrentIndex(d->ui->ComboBox2->findData(operador));
        (caixa == Caixa::Maiusculas   ? d->ui->RadioMaiuscula
         : caixa == Caixa::Minusculas ? d->ui->RadioMinuscula
                                      : d->ui->RadioIdentico)
            ->setChecked(true);
        digita(d->ui->Word_Search, texto);
        d->searchButton()->click();
        return d->ui->Word_Search->text();
    }

    // The rows the search means: the field (in the case mode) against the
    // typed text as a value; an empty text stays an empty text here, as the
    // dialogs write it.
    Ids pretendidos(const QString& operador, Caixa caixa, const QString& typed) {
        const QString v = withoutNul(asciiCase(typed, caixa)).trimmed();
        const QString campo = caixa == Caixa::Maiusculas   ? "upper(nome)"
                              : caixa == Caixa::Minusculas ? "lower(nome)"
                                                           : "nome";
        const QString base = "SELECT id FROM injecao.alvo WHERE " + campo;
        // "x" first: a value of its own that is never empty, cut off again.
        if (operador == "Contendo")
            return probe().ids(base + " LIKE substr($1, 2) ESCAPE ''", {"x%" + v + "%"});
        // With "ab" typed, Contendo binds "x%ab%" and substr() leaves "%ab%"; Iniciado leaves
        // "ab%", Finalizado "%ab". ESCAPE '' makes a typed backslash an ordinary character, but a
        // typed % or _ still acts as a wildcard.
        if (operador == "Iniciado")
            return probe().ids(base + " LIKE substr($1, 2) ESCAPE ''", {"x" + v + "%"});
        if (operador == "Finalizado")
            return probe().ids(base + " LIKE substr($1, 2) ESCAPE ''", {"x%" + v});
        // The operator comes from kOperadores, not from the typed text. For an empty text "x" is
        // bound and substr() gives '', so the comparison is with an empty string and not with
        // null.
        return probe().ids(base + " " + operador + " substr($1, 2)", {"x" + v});
    }

    template <class D>
    void pesquisaEmCadaOperador(D& dialog, const char* nome, const std::function<void()>& open,
                                const std::vector<std::pair<QString, Caixa>>& casos) {
        for (const hostile::Text& h : corpus()) {
            for (const auto& [operador, caixa] : casos) {
                const QString what = QString::fromUtf8(nome) + ": " + h.name + " / " + operador;
                QString typed;
                // open() runs the modal loop inside pesquisa(), so typed is filled by the time it
                // returns.
                pesquisa<D>(open, [&](D* d) { typed = digitaBusca(d, operador, caixa, h.text); });
                ++probe().tried;
                const std::vector<Statement> sent = probe().take(what, {"injecao.alvo"});
                ASSERT_FALSE(sent.empty()) << what.toStdString();
                // Opening a dialog can send statements too; the search is the last one, and the
                // assertion above keeps back() off an empty list.
                EXPECT_EQ(probe().rerun(sent.back()), pretendidos(operador, caixa, typed))
                    << what.toStdString();
            }
        }
        EXPECT_FALSE(dialog.Query.isOpen());
        EXPECT_TRUE(errors.errors.isEmpty()) << errors.errors.join("\n").left(4000).toStdString();
    }

    static std::vector<std::pair<QString, Caixa>> cadaOperador(Caixa caixa) {
        std::vector<std::pair<QString, Caixa>> casos;
        for (const QString& op : kOperadores)
            casos.emplace_back(op, caixa);
        return casos;
    }
};

} // namespace

TEST_F(SearchInjection, PesquisaGlobal5ComparesTheFieldWithExactlyTheTypedText) {
    search::TF_PesquisaGlobal5 dialog;
    auto casos = cadaOperador(Caixa::Identico);
    // The other case modes get one LIKE operator and one equality, which makes eleven searches for
    // each corpus text.
    casos.emplace_back("Contendo", Caixa::Maiusculas);
    casos.emplace_back("=", Caixa::Minusculas);
    pesquisaEmCadaOperador(
        dialog, "TF_PesquisaGlobal5", [&] { dialog.Open(kLinhas, 1, 2, 3, search::pgWordSearch); }, casos);
}

TEST_F(SearchInjection, PesquisaGlobal2ComparesTheFieldWithExactlyTheTypedText) {
    search::TF_PesquisaGlobal2 dialog;
    pesquisaEmCadaOperador(
        dialog, "TF_PesquisaGlobal2", [&] { dialog.Open(kLinhas, 1, 2, 3, search::pgWordSearch); },
        cadaOperador(Caixa::Identico));
}

TEST_F(SearchInjection, PesquisaGlobal5ReportComparesTheFieldWithExactlyTheTypedText) {
    search::TF_PesquisaGlobal5Report dialog;
    pesquisaEmCadaOperador(
        dialog, "TF_PesquisaGlobal5Report",
        [&] {
            // The dialog searches on showing with the text of the last
            // search; one row found would be chosen before the test sees it.
            dialog.ui->Word_Search->clear();
            dialog.parametrosPesquisa.Sql = kLinhas;
            dialog.Open();
        },
        cadaOperador(Caixa::Maiusculas));
}

TEST_F(SearchInjection, PesquisaGlobalBindsTheTypedTextInEachMode) {
    search::TF_PesquisaGlobal dialog;
    // The second member is the pattern each button should produce: with "AB" typed, "%%1%" gives
    // "%AB%", "%1%" gives "AB%" and "%%1" gives "%AB".
    const std::pair<QRadioButton * Ui::TF_PesquisaGlobal::*, const char*> modos[] = {
        {&Ui::TF_PesquisaGlobal::RadioButton1, "%%1%"},
        {&Ui::TF_PesquisaGlobal::RadioButton2, "%1%"},
        {&Ui::TF_PesquisaGlobal::RadioButton3, "%%1"}};
    for (const hostile::Text& h : corpus()) {
        for (const auto& [radio, forma] : modos) {
            const QString what = QString("TF_PesquisaGlobal: ") + h.name + " / " + forma;
            QString typed;
            pesquisa<search::TF_PesquisaGlobal>(
                [&] {
                    // The test supplies the statement, so the dialog adds only the value of
                    // :WordSearch.
                    dialog.Query.setSql(kLinhas + "\nwhere upper(nome) like :WordSearch escape ''");
                    dialog.ResultField = 1;
                    dialog.WordSearch = true;
                    dialog.Open();
                },
                [&](search::TF_PesquisaGlobal* d) {
                    (d->ui.get()->*radio)->setChecked(true);
                    digita(d->ui->Word_Search, h.text);
                    typed = d->ui->Word_Search->text();
                    d->ui->B_Pesquisa->click();
                });
            ++probe().tried;
            const std::vector<Statement> sent = probe().take(what, {"injecao.alvo"});
            ASSERT_FALSE(sent.empty()) << what.toStdString();
            // The statement compares upper(nome), so the expected value is raised to upper case as
            // well; typed is as the box held it.
            const QString v = withoutNul(asciiCase(typed, Caixa::Maiusculas)).trimmed();
            // "%1" of QString::arg would read digits of the text: build it by hand.
            QString padrao = QString::fromLatin1(forma);
            padrao.replace(QLatin1String("%1"), v);
            EXPECT_EQ(
                probe().rerun(sent.back()),
                probe().ids("SELECT id FROM injecao.alvo WHERE upper(nome) LIKE $1 ESCAPE ''", {padrao}))
                << what.toStdString();
        }
    }
    EXPECT_TRUE(errors.errors.isEmpty()) << errors.errors.join("\n").left(4000).toStdString();
}
