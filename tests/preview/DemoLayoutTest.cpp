// The demo's template layouts as a real label job writes them to a port, at
// each printer resolution: every bar code in the preview reads back as the
// data the layout's own query gives, and nothing is left uninterpreted.
#include "PreviewTestSupport.h"

#include "LabelTestSupport.h"
#include "TestDatabase.h"
#include "data/Query.h"
#include "labels/EtiquetaZPL.h"
#include "preflight/Preflight.h"

#include <QFile>

#include <gtest/gtest.h>

using namespace previewtest;

namespace {

struct Resolution {
    const char* code; // the station's resolution code
    int dpi;
    QSize product, quantity; // ^PW x ^LL of the two templates
};
const Resolution kResolutions[] = {
    {"1", 203, {812, 609}, {812, 406}},
    {"2", 300, {1218, 914}, {1218, 609}},
    {"3", 600, {2436, 1827}, {2436, 1218}},
};

class DemoLayouts : public ::testing::Test {
protected:
    void SetUp() override {
        db = testsupport::openOperatorDatabase(QStringLiteral("data_base"));
        data::Query q(QStringLiteral("data_base"));
        q.setSql(QStringLiteral("SELECT pkg_torel.set_empresa(1)"));
        q.open();
    }

    // The bytes a job sends for one label: the template of the resolution
    // filled from the layout's query, as the port receives them.
    QByteArray print(double layout, const labels::TParametrosEtiquetaList& values, const char* code) {
        QFile::remove(port());
        EXPECT_TRUE(values.PrintLayout(port(), QString(), layout, QString::fromLatin1(code)));
        return labeltest::readFile(port());
    }
    // A column of the layout's own data query for the same values.
    static QString queried(double layout, const QString& column, const QString& numeroCaixa,
                           double quantidade) {
        data::Query sql(QStringLiteral("data_base"));
        sql.setSql(QStringLiteral("SELECT l.sql FROM torel_ven.layout_exp l WHERE l.id_layout_exp = :id"));
        sql.setParam(QStringLiteral("id"), layout, data::ParamType::Float);
        sql.open();
        data::Query q(QStringLiteral("data_base"));
        q.setSql(sql.text(QStringLiteral("SQL")));
        q.setParam(QStringLiteral("NUMERO_CAIXA"), numeroCaixa);
        if (layout == 3)
            q.setParam(QStringLiteral("QUANTIDADE"), quantidade, data::ParamType::Float);
        q.open();
        EXPECT_EQ(q.recordCount(), 1);
        return q.text(column);
    }
    QString port() const { return settings.file(QStringLiteral("porta")); }

    labeltest::TestSettings settings;
    std::unique_ptr<data::Database> db;
};

labels::TParametrosEtiquetaList values(const QString& numeroCaixa, double quantidade) {
    labels::TParametrosEtiquetaList list;
    list.Add(QStringLiteral("NUMERO_CAIXA"), numeroCaixa, labels::TipoDados::Texto);
    list.Add(QStringLiteral("QUANTIDADE"), quantidade, labels::TipoDados::Numero);
    return list;
}

TEST_F(DemoLayouts, ProductPreLabelsReadBackAtEveryResolution) {
    for (const Resolution& r : kResolutions) {
        SCOPED_TRACE(r.dpi);
        const QByteArray bytes = print(2, values(QStringLiteral("6"), 0), r.code);
        ASSERT_TRUE(bytes.contains("^CI28")) << "the template the demo ships";
        const preview::Preview p = preview::renderLabel(bytes, r.dpi);
        ASSERT_EQ(p.labels.size(), 1);
        EXPECT_EQ(warningKeys(p), std::vector<std::string>{})
            << "every command of the template is understood";
        EXPECT_EQ(p.labels[0].image.size(), r.product);
        const std::vector<Decoded> found = decodeAll(p.labels[0].image);
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].format, "Code128");
        EXPECT_EQ(QString::fromStdString(found[0].text), queried(2, QStringLiteral("NUMERO_CAIXA"), "6", 0));
    }
}

TEST_F(DemoLayouts, QuantityPreLabelsReadBackAtEveryResolution) {
    for (const Resolution& r : kResolutions) {
        SCOPED_TRACE(r.dpi);
        const preview::Preview p =
            preview::renderLabel(print(3, values(QStringLiteral("24"), 5), r.code), r.dpi);
        ASSERT_EQ(p.labels.size(), 1);
        EXPECT_EQ(warningKeys(p), std::vector<std::string>{});
        EXPECT_EQ(p.labels[0].image.size(), r.quantity);
        EXPECT_EQ(texts(decodeAll(p.labels[0].image)),
                  std::vector<std::string>{queried(3, QStringLiteral("PECAS"), "24", 5).toStdString()});
    }
}

// The preflight a job runs before it sends a label lets the demo's own
// layouts through at every resolution.
TEST_F(DemoLayouts, PassThePreflightAtEveryResolution) {
    for (const Resolution& r : kResolutions) {
        SCOPED_TRACE(r.dpi);
        for (const double layout : {2.0, 3.0}) {
            const std::optional<preflight::Refusal> refusal =
                preflight::check(print(layout, values(QStringLiteral("10"), 5), r.code), r.dpi);
            EXPECT_FALSE(refusal.has_value())
                << layout << ": " << refusal.value_or(preflight::Refusal{}).command.toStdString();
        }
    }
}

// Two labels one after the other, as a printer receives them from two jobs:
// two pictures, each with its own pre-label's number, and the accented
// captions drawn as letters.
TEST_F(DemoLayouts, TwoLabelsInOneStreamGiveTwoPictures) {
    const QByteArray bytes =
        print(2, values(QStringLiteral("6"), 0), "1") + print(2, values(QStringLiteral("10"), 0), "1");
    const preview::Preview p = preview::renderLabel(bytes, 203);
    ASSERT_EQ(p.labels.size(), 2);
    EXPECT_EQ(texts(decodeAll(p.labels[0].image)), std::vector<std::string>{"6"});
    EXPECT_EQ(texts(decodeAll(p.labels[1].image)), std::vector<std::string>{"10"});
    // "Família:" drawn from the UTF-8 bytes equals the same caption in the
    // code page: the letters, not the bytes, are on the label.
    QByteArray latin = bytes.left(bytes.indexOf("^XZ") + 3);
    latin.replace("^CI28", "^CI0").replace("Fam\xc3\xadlia", "Fam\xedlia");
    const QImage caption = p.labels[0].image.copy(400, 80, 400, 45);
    EXPECT_EQ(preview::renderLabel(latin, 203).labels.value(0).image.copy(400, 80, 400, 45), caption);
    latin.replace("Fam\xedlia", "Familia");
    EXPECT_NE(preview::renderLabel(latin, 203).labels.value(0).image.copy(400, 80, 400, 45), caption);
}

} // namespace
