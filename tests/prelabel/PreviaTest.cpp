// The preview of the pre-label models with the real label engine: the
// picture of the label the print run would make reads back as the layout's
// own query gives it, and previewing changes nothing anywhere.
#include "PreLabelFixture.h"
#include "PreviewTestSupport.h"

#include "data/Query.h"
#include "data/Transaction.h"
#include "labels/LabelRendering.h"
#include "prelabel/PreEtiquetaProdutoModel.h"
#include "prelabel/PreEtiquetaQuantidadeModel.h"
#include "prelabel/PreLabelTexts.h"

#include <QDir>

#include <gtest/gtest.h>

#include <stdexcept>

using namespace prelabel;
using namespace prelabeltest;
using previewtest::decodeAll;
using previewtest::texts;

namespace {

// What a preview must leave as it found it.
struct Estado {
    int preEtiquetas = 0; // of the test's lines, and any stand-in row
    QString sequencia;    // the pre-label sequence's last value
    int lotes = 0;        // lot entries of the test's products
    QByteArray porta;
    QStringList etiquetas; // files in the label folder

    // Compares field by field, so a field added here joins the before and after checks by itself;
    // PrintTo has to be extended by hand.
    bool operator==(const Estado&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Estado.
// It prints the number of label files and not their names, so two states that differ only in a
// file name print alike.
void PrintTo(const Estado& e, std::ostream* os) {
    *os << e.preEtiquetas << " pre-labels, sequence " << e.sequencia.toStdString() << ", " << e.lotes
        << " lot entries, port \"" << e.porta.toStdString() << "\", " << e.etiquetas.size() << " label files";
}

// Base of the preview tests. The printer port is an ordinary file, so whatever a preview sent to
// it could be read back. A test takes estado() once its own setup is done and compares it again
// after the preview.
class LabelPreview : public PreLabelDbTest {
protected:
    void SetUp() override {
        PreLabelDbTest::SetUp();
        settings.set(QStringLiteral("printing/tempFolder"), settings.file(QStringLiteral("TOREL")) + '/');
        // The port file starts with known content, so a preview that overwrote, emptied or
        // appended to it would change estado().
        labeltest::writeFile(porta(), "antes");
    }

    QString porta() const { return settings.file(QStringLiteral("porta")); }

    Estado estado() {
        Estado e;
        e.preEtiquetas =
            valor(QStringLiteral("SELECT count(*) FROM torel_pcp.pre_etiqueta WHERE id_pre_etiqueta = 0"
                                 " OR id_linha_producao BETWEEN :b AND :b + 99"))
                .toInt();
        // Both values are needed: the first nextval on a fresh sequence returns last_value
        // unchanged and only turns is_called to true. PostgreSQL does not undo nextval on
        // rollback, so a number drawn in a transaction that was rolled back still shows here.
        e.sequencia =
            valor(QStringLiteral("SELECT last_value || ' ' || is_called FROM torel_pcp.sq_pre_etiqueta"))
                .toString();
        e.lotes = valor(QStringLiteral("SELECT count(*) FROM torel_pcp.lote_entrada"
                                       " WHERE sequencial_produto BETWEEN :b AND :b + 99"))
                      .toInt();
        e.porta = labeltest::readFile(porta());
        // entryList sorts by name by default, which keeps the comparison stable. A folder that
        // does not exist gives an empty list, the same as an empty folder.
        e.etiquetas = QDir(settings.file(QStringLiteral("TOREL"))).entryList(QDir::Files | QDir::System);
        return e;
    }

    // The engine's rendering, counted.
    Renderizador renderiza() {
        // The callback captures the fixture, so it must not be kept beyond the test. The count
        // lets a test show that no rendering took place at all.
        return [this](const labels::TEtiqueta& etq) {
            ++renderizacoes;
            return labels::renderLabel(etq);
        };
    }

    // A column of the layout's own query for a pre-label of the line with the
    // given id, box size and alphanumeric id, written and rolled back.
    QString consultaPreEtiqueta(double layout, const QString& coluna, Linha l, int p, double id,
                                const data::Variant& pecas, const data::Variant& idAlfa) {
        // Never committed, so the row goes when tx leaves scope. The query in consulta runs inside
        // this transaction and can therefore see the row, and the returned text is copied out
        // before tx ends.
        data::Transaction tx(*su);
        exec(QStringLiteral("INSERT INTO torel_pcp.pre_etiqueta (id_pre_etiqueta, sequencial_produto,"
                            " id_familia_rendimento, id_linha_producao, pecas, quantidade_pecas, id_alfa)"
                            " VALUES (:id, :produto, 1, :linha, :pecas, :pecas, :alfa)"),
             {{QStringLiteral("id"), id},
              {QStringLiteral("produto"), produto(p)},
              {QStringLiteral("linha"), linha(l)},
              {QStringLiteral("pecas"), pecas},
              {QStringLiteral("alfa"), idAlfa}});
        return consulta(layout, coluna, numeroCaixa(id), 0);
    }
    // Runs the SQL stored for the layout, so the expected text follows the layout table and is not
    // repeated in the tests. It needs no stored pre-label if the layout works from its parameters
    // alone.
    QString consulta(double layout, const QString& coluna, const QString& numeroCaixa, double quantidade) {
        data::Query q(QStringLiteral("su"));
        q.setSql(valor(QStringLiteral("SELECT sql FROM torel_ven.layout_exp WHERE id_layout_exp = :id"),
                       {{QStringLiteral("id"), layout}})
                     .toString());
        // QUANTIDADE gets the quantity and any other parameter the box number, so a layout with a
        // further kind of parameter needs a case of its own here.
        for (const QString& nome : q.paramNames())
            q.setParam(nome, nome == QLatin1String("QUANTIDADE") ? data::Variant(quantidade)
                                                                 : data::Variant(numeroCaixa));
        q.open();
        // ASSERT_EQ returns without a value and cannot be used in a function that returns a
        // QString, so a wrong count is recorded and the reading goes on.
        EXPECT_EQ(q.recordCount(), 1);
        return q.text(coluna);
    }

    // Real pre-label ids of two digits and more, as in a plant: a stand-in
    // number written other than the label writes it would show then.
    void idsDeDoisDigitos() {
        // With two arguments setval also marks the value as used: from 7 the sequence goes to 41
        // and the next number is 42, while from 100 it stays at 100. This changes what estado()
        // reads, so call it before taking the first state.
        exec(QStringLiteral("SELECT setval('torel_pcp.sq_pre_etiqueta', greatest(last_value, 41))"
                            " FROM torel_pcp.sq_pre_etiqueta"));
    }

    int renderizacoes = 0;
};

class ProductPreview : public LabelPreview {
protected:
    // Ends with the cursor on the product, since the preview works on the current row. A failed
    // ASSERT here leaves only this helper, and the calling test carries on.
    void lista(Linha l, int p) {
        selecao.escolhe(l, porta());
        model.setLinhaProducao(linha(l));
        model.mostra();
        model.atualizaProdutos(10);
        ASSERT_TRUE(mainTable.locate(QStringLiteral("SEQUENCIAL_PRODUTO"), produto(p)));
    }

    // Declared before model, which is constructed from it: members are built in this order and
    // destroyed in reverse.
    data::Query mainTable{QStringLiteral("Data_Base")};
    PreEtiquetaProdutoModel model{mainTable, selecao, iniciador};
};

class QuantityPreview : public LabelPreview {
protected:
    // The quantity window's list with a row being typed.
    void digita(Linha l, const data::Variant& numero, const data::Variant& gerar) {
        selecao.escolhe(l, porta());
        model.mostra();
        mainTable.setValue(QStringLiteral("NUMERO"), numero);
        mainTable.setValue(QStringLiteral("GERAR"), gerar);
    }

    data::Query mainTable{QStringLiteral("Data_Base")};
    PreEtiquetaQuantidadeModel model{mainTable, selecao, iniciador};
};

} // namespace

// Pieces mode with alphanumeric ids: the current box size and stand-ins for
// the ids that only printing draws, in a row no one else ever sees.
TEST_F(ProductPreview, DrawsTheLabelOfTheCurrentProductAsTheLayoutsQueryGivesIt) {
    lista(kPecas, 5);
    ASSERT_EQ(model.Q_QtdePecas.recordCount(), 2);
    model.Q_QtdePecas.moveTo(1);
    // Read from the list after the move, so the expected text follows the chosen row and no number
    // is fixed here.
    const int pecas = model.Q_QtdePecas.value(QStringLiteral("QUANTIDADE_PECAS")).toInt();
    idsDeDoisDigitos();
    const Estado antes = estado();

    const PreviaEtiqueta previa = model.visualiza(renderiza());
    // The message is evaluated only on failure, when aviso holds a value, so an empty one is not
    // dereferenced.
    ASSERT_FALSE(previa.aviso) << previa.aviso->toStdString();
    EXPECT_EQ(estado(), antes);
    EXPECT_TRUE(iniciador.registros.empty()) << "no job started";
    ASSERT_EQ(previa.ficticios.size(), 2u);
    EXPECT_EQ(previa.ficticios[0].tipo, ValorFicticio::Tipo::NumeroPreEtiqueta);
    // The sequence stands at 41 or more by now, so a 0 here shows that the number was not drawn
    // from it.
    EXPECT_EQ(previa.ficticios[0].valor, QStringLiteral("0")) << "as the label shows it";
    EXPECT_EQ(previa.ficticios[1].tipo, ValorFicticio::Tipo::IdAlfanumerico);
    EXPECT_EQ(previa.ficticios[1].valor, QStringLiteral("0000000"));

    const labels::EtiquetaRenderizada& etiqueta = previa.etiqueta;
    EXPECT_TRUE(etiqueta.modelo);
    EXPECT_EQ(etiqueta.dpi, 203) << "the station's printer";
    const QString zpl = QString::fromUtf8(etiqueta.bytes);
    EXPECT_TRUE(zpl.contains(QStringLiteral("^FDPeças: %1^FS").arg(pecas))) << zpl.toStdString();
    EXPECT_TRUE(zpl.contains(QStringLiteral("^FD0000000^FS"))) << "the alphanumeric stand-in";
    EXPECT_TRUE(zpl.contains(QStringLiteral("^FDPré-etiqueta Nº %1^FS").arg(previa.ficticios[0].valor)))
        << zpl.toStdString();
    const preview::Preview p = preview::renderLabel(etiqueta.bytes, etiqueta.dpi);
    ASSERT_EQ(p.labels.size(), 1);
    EXPECT_EQ(previewtest::warningKeys(p), std::vector<std::string>{});
    // The picture must hold exactly one code, with the text the query gives for the same id 0, box
    // size and alphanumeric id. The helper inserts its own row with id 0, so this comes after the
    // check that the preview left none.
    EXPECT_EQ(texts(decodeAll(p.labels[0].image)),
              std::vector<std::string>{consultaPreEtiqueta(2, QStringLiteral("NUMERO_CAIXA"), kPecas, 5, 0,
                                                           pecas, QStringLiteral("0000000"))
                                           .toStdString()});
}

// The stand-in row goes with a rendering that fails, and one that another
// session holds makes the preview fail within its bound instead of waiting.
TEST_F(ProductPreview, TheStandInRowNeverOutlivesThePreview) {
    lista(kNormal, 2);
    const Estado antes = estado();
    EXPECT_THROW(model.visualiza([](const labels::TEtiqueta&) -> labels::EtiquetaRenderizada {
        throw std::runtime_error("rendering failed");
    }),
                 std::runtime_error);
    EXPECT_EQ(estado(), antes);
    EXPECT_FALSE(model.visualiza(renderiza()).aviso) << "the connection is left as it was";

    // Holds id 0 in an uncommitted transaction. PostgreSQL makes a second insert of the same
    // unique key wait until the first transaction ends, which here happens only after the preview
    // has returned.
    data::Transaction outra(*su);
    exec(QStringLiteral("INSERT INTO torel_pcp.pre_etiqueta (id_pre_etiqueta, sequencial_produto,"
                        " id_linha_producao) VALUES (0, :b + 2, :b + 1)"));
    EXPECT_ANY_THROW(model.visualiza(renderiza())) << "a lock wait with an end";
    // Ended by hand before the last comparison, because estado() counts id 0 and must not meet
    // this test's own row.
    outra.rollback();
    EXPECT_EQ(estado(), antes);
}

// Line B's fixed-field layout: what its port receives, the file's lines
// joined into one, drawn as that one line; its number is the one the dialog
// names.
TEST_F(ProductPreview, AFixedFieldLayoutShowsWhatItsPortReceives) {
    exec(QStringLiteral("UPDATE torel_pcp.linha_producao SET id_layout_pre_etq_produto = 1"
                        " WHERE id_linha_producao = :b + 1"));
    lista(kNormal, 1);
    // Set after lista, because that calls escolhe, which fills the selection.
    selecao.valor.idLayoutProduto = 1.0;
    idsDeDoisDigitos();
    const Estado antes = estado();

    const PreviaEtiqueta previa = model.visualiza(renderiza());
    ASSERT_FALSE(previa.aviso) << previa.aviso->toStdString();
    EXPECT_EQ(estado(), antes);
    ASSERT_EQ(previa.ficticios.size(), 1u) << "no alphanumeric ids on this line";
    EXPECT_FALSE(previa.etiqueta.modelo);
    const QByteArray& bytes = previa.etiqueta.bytes;
    // One line break in all, together with the check that the bytes end in it, means that none is
    // left between the joined lines.
    EXPECT_EQ(bytes.count("\r\n"), 1) << bytes.toStdString();
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_TRUE(bytes.startsWith("PRE-ETIQUETA  " + previa.ficticios[0].valor.toLatin1() + "         T"))
        << bytes.toStdString();
    // Nothing separates the joined lines, so "KG" runs straight into "Emissão". The byte e3 is "ã"
    // in Latin-1. A hex escape takes in all hex digits that follow, so it works here only because
    // the next letter is "o".
    EXPECT_TRUE(bytes.contains("Teste por peso - 20,000 KGEmiss\xe3o: ")) << "lines joined, in the code page";
    EXPECT_TRUE(bytes.contains(" Fam\xedlia: Cortes Traseiros\r\n"));
    const preview::Preview p = preview::renderLabel(bytes, previa.etiqueta.dpi);
    ASSERT_EQ(p.labels.size(), 1);
    EXPECT_EQ(previewtest::inkRuns(p.labels[0].image, p.labels[0].image.rect()), 1);
}

// Typed, not yet stored: the row stays as it is, at the station's resolution.
TEST_F(QuantityPreview, DrawsTheLabelOfTheRowBeingTyped) {
    const QByteArray anterior = qgetenv("ClientName");
    qputenv("ClientName", "ESTACAO-300DPI");
    digita(kNormal, 24, 5);
    const Estado antes = estado();

    const PreviaEtiqueta previa = model.visualiza(renderiza());
    // Put back before the first ASSERT, which would leave the test on failure and pass the changed
    // name on to later tests.
    qputenv("ClientName", anterior);
    ASSERT_FALSE(previa.aviso) << previa.aviso->toStdString();
    EXPECT_EQ(estado(), antes);
    EXPECT_TRUE(previa.ficticios.empty()) << "every value of this label is real";
    // Still in Insert, so the preview has neither posted nor cancelled the row.
    EXPECT_EQ(mainTable.state(), data::Query::State::Insert);
    EXPECT_TRUE(iniciador.registros.empty());
    EXPECT_EQ(previa.etiqueta.dpi, 300);
    EXPECT_TRUE(QString::fromUtf8(previa.etiqueta.bytes).contains(QStringLiteral("Quantidade: 5")));
    const preview::Preview p = preview::renderLabel(previa.etiqueta.bytes, previa.etiqueta.dpi);
    ASSERT_EQ(p.labels.size(), 1);
    // At 300 dots per inch this is 4.06 by 2.03 inches.
    EXPECT_EQ(p.labels[0].image.size(), QSize(1218, 609));
    // The typed values go straight in as parameters, 24 as the box number and 5 as the quantity,
    // so no row has to be written first.
    EXPECT_EQ(texts(decodeAll(p.labels[0].image)),
              std::vector<std::string>{
                  consulta(3, QStringLiteral("PECAS"), QStringLiteral("24"), 5).toStdString()});
}

// Where the print run would warn, or there is nothing to show, the preview
// gives the warning and renders nothing.
TEST_F(LabelPreview, WithoutALabelToShowGivesTheWarning) {
    // Both models share one selection, so each case begins by choosing its line again and does not
    // build on the blank port or the layout 999 of an earlier one.
    data::Query produtos{QStringLiteral("Data_Base")};
    PreEtiquetaProdutoModel porProduto{produtos, selecao, iniciador};
    data::Query linhas{QStringLiteral("Data_Base")};
    PreEtiquetaQuantidadeModel porQuantidade{linhas, selecao, iniciador};
    const auto listaProdutos = [&](Linha l) {
        selecao.escolhe(l, porta());
        porProduto.setLinhaProducao(linha(l));
        porProduto.mostra();
        porProduto.atualizaProdutos(10);
    };
    struct Case {
        const char* name;
        // The cases are only stored here and run in the loop below, after the first state has been
        // taken.
        std::function<PreviaEtiqueta()> previa;
        QString aviso;
    };
    const Case cases[] = {
        {"no product listed",
         [&] {
             // The line and the port are chosen, so the closed product list is the only thing
             // lacking.
             selecao.escolhe(kNormal, porta());
             produtos.close();
             return porProduto.visualiza(renderiza());
         },
         Textos::nenhumProduto()},
        {"a port of blanks",
         [&] {
             listaProdutos(kNormal);
             selecao.textoPorta = QStringLiteral("   ");
             return porProduto.visualiza(renderiza());
         },
         QStringLiteral("A porta de impressão não foi selecionada!")},
        {"inactive product layout",
         [&] {
             listaProdutos(kInativo);
             return porProduto.visualiza(renderiza());
         },
         Textos::layoutInativo(QStringLiteral("4"))},
        {"unknown product layout",
         [&] {
             listaProdutos(kNormal);
             // The id is held as a double, yet the warning must show it as 999, without decimals.
             selecao.valor.idLayoutProduto = 999.0;
             return porProduto.visualiza(renderiza());
         },
         Textos::layoutInativo(QStringLiteral("999"))},
        {"a row without its count",
         [&] {
             selecao.escolhe(kNormal, porta());
             porQuantidade.mostra();
             // GERAR is left unset on purpose; the next case fills both fields, so that its
             // warning can only come from the layout.
             linhas.setValue(QStringLiteral("NUMERO"), 12);
             return porQuantidade.visualiza(renderiza());
         },
         Textos::linhaIncompleta()},
        {"inactive quantity layout",
         [&] {
             selecao.escolhe(kInativo, porta());
             porQuantidade.mostra();
             linhas.setValue(QStringLiteral("NUMERO"), 12);
             linhas.setValue(QStringLiteral("GERAR"), 1);
             return porQuantidade.visualiza(renderiza());
         },
         Textos::layoutInativo(QStringLiteral("4"))},
    };
    const Estado antes = estado();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const PreviaEtiqueta previa = c.previa();
        EXPECT_TRUE(previa.aviso);
        // A guard instead of an ASSERT, so one case without a warning does not stop the cases
        // after it.
        if (previa.aviso) {
            EXPECT_EQ(*previa.aviso, c.aviso);
        }
    }
    // Checked once for the whole table, as the counter runs on through the cases.
    EXPECT_EQ(renderizacoes, 0);
    EXPECT_EQ(estado(), antes);
}
