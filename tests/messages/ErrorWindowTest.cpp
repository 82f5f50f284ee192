/*
 * Feeds raw database error texts to the error window and checks what the operator would read, what
 * is kept as technical information and what reaches the clipboard. The fixture opens a database
 * under the name data_base, through which Translate queries the catalogue. Translate then fills
 * Memo1 and calls ShowErrorWindow, which InspectedErro overrides to record the text without a
 * modal loop. The test of the modal window itself uses TF_Erro with a ModalProbe instead.
 */
#include "messages/TF_Erro.h"

#include "CaseNames.h"
#include "ModalProbe.h"
#include "TestDatabase.h"
#include "data/DbError.h"
#include "data/Query.h"
#include "framework/EventHandler.h"
#include "session/LanguageDispatcher.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>
#include <ostream>

using messages::TF_Erro;

namespace {
// Records what the window would show instead of running its modal loop.
class InspectedErro : public TF_Erro {
public:
    QStringList shown;

protected:
    void ShowErrorWindow() override { shown << Memo1->toPlainText(); }
};

const QString kDuplicate =
    QString::fromUtf8("SQLSTATE 23505: duplicate key value violates unique constraint \"pk_pre_etiqueta\"\n"
                      "DETAIL: Key (id_pre_etiqueta)=(7) already exists.");
const QString kDuplicateMessage =
    QString::fromUtf8("Pré-etiqueta já cadastrada: este número de pré-etiqueta já foi utilizado.");
} // namespace

class ErrorWindowTest : public ::testing::Test {
protected:
    // Queries find this connection by its name, not through db; the pointer keeps it alive for the
    // length of one test.
    void SetUp() override { db = testsupport::openPlainDatabase("data_base"); }
    std::unique_ptr<data::Database> db;
};

struct CatalogueCase {
    const char* name;
    QString error;
    QString shown;
};
// gtest shows a case by its words, not by a dump of its bytes.
void PrintTo(const CatalogueCase& c, std::ostream* os) {
    *os << c.name;
}

class CatalogueTranslation : public ErrorWindowTest, public ::testing::WithParamInterface<CatalogueCase> {};

TEST_P(CatalogueTranslation, ShowsTheCataloguesMessageAndKeepsTheRawText) {
    InspectedErro erro;
    erro.Translate(nullptr, GetParam().error);
    // The raw text must survive unchanged even in the Unknown case, where the window still opens
    // once but with empty text.
    EXPECT_EQ(erro.sMensagemTecnica, GetParam().error);
    ASSERT_EQ(erro.shown.size(), 1);
    EXPECT_EQ(erro.shown.first(), GetParam().shown);
}

const QString kDivisionByZeroMessage = QString::fromUtf8(
    "Divisão por zero: verifique os valores cadastrados (por exemplo, o peso líquido do produto).");

INSTANTIATE_TEST_SUITE_P(
    ErrorWindowTest, CatalogueTranslation,
    ::testing::Values(CatalogueCase{"Duplicate", kDuplicate, kDuplicateMessage},
                      CatalogueCase{"DivisionByZero", "SQLSTATE 22012: division by zero",
                                    kDivisionByZeroMessage},
                      CatalogueCase{"Unknown", "nothing the catalogue knows", ""},
                      // The accounting marker is case-sensitive: in lower case it is no marker.
                      CatalogueCase{"LowerCaseMarker", "SQLSTATE 22012: ctb_online division by zero",
                                    kDivisionByZeroMessage}),
    testsupport::CaseName());

// A catalogue message written with the system's carriage returns shows on
// lines of its own.
TEST_F(ErrorWindowTest, TheCataloguesLineBreaksAreShown) {
    // Translate reads through data_base, a different session, so the row below must be committed
    // before it can be found. su keeps this second connection alive until the DELETE has run.
    const auto su = testsupport::openSuperuserDatabase(QStringLiteral("su_catalogo"));
    data::Query q(QStringLiteral("su_catalogo"));
    q.setSql(QStringLiteral("INSERT INTO torel.erro_catalogo (id, padrao, mensagem, prioridade) "
                            "VALUES (-4242, 'QUEBRA-DE-LINHA-TESTE', :m, 0)"));
    // The first break is a lone CR, the second CR LF. That pair must become a single LF; turning
    // both of its characters into breaks would put an empty line before the third one.
    q.setParam(QStringLiteral("m"), QStringLiteral("Linha um\rLinha dois\r\nLinha três"));
    q.execSql();
    InspectedErro erro;
    erro.Translate(nullptr, QStringLiteral("QUEBRA-DE-LINHA-TESTE"));
    // Deleted before the checks, because a failing ASSERT leaves the test at once and the row
    // would stay in the catalogue.
    q.setSql(QStringLiteral("DELETE FROM torel.erro_catalogo WHERE id = -4242"));
    q.execSql();
    ASSERT_EQ(erro.shown.size(), 1);
    EXPECT_EQ(erro.shown[0], QString::fromUtf8("Linha um\nLinha dois\nLinha três"));
}

TEST_F(ErrorWindowTest, AccountingErrorsGoToTheInstalledListInstead) {
    InspectedErro erro;
    erro.Translate(nullptr, "ORA-20001: CTB_ONLINE lote sem conta");
    EXPECT_EQ(erro.shown.size(), 1) << "no list installed: translated like any other";

    QStringList listed;
    // The handler gets the untouched raw text in place of the window, so the size of shown stays
    // at the 1 left by the first call.
    erro.setAccountingErrorHandler([&](const QString& e) { listed << e; });
    erro.Translate(nullptr, "ORA-20001: CTB_ONLINE lote sem conta");
    EXPECT_EQ(listed, QStringList{"ORA-20001: CTB_ONLINE lote sem conta"});
    EXPECT_EQ(erro.shown.size(), 1) << "no message for an accounting error";
}

TEST_F(ErrorWindowTest, CopyTechnicalInformationPutsTheFivePiecesOnTheClipboard) {
    InspectedErro erro;
    erro.Translate(nullptr, kDuplicate);
    QGuiApplication::clipboard()->clear();
    erro.Copiarinformaestcnicas1->trigger();
    // The pieces are heading, message, second heading, raw text and a closing CR LF. The raw text
    // goes in as it is: the LF before its DETAIL line stays a bare LF.
    EXPECT_EQ(QGuiApplication::clipboard()->text(),
              QString::fromUtf8("****** Mensagem Exibida ******\r\n") + kDuplicateMessage +
                  QString::fromUtf8("\r\n\r\n****** Mensagem Técnica ******\r\n") + kDuplicate + "\r\n");

    // A message of several lines is copied as shown, line by line.
    erro.Memo1->setPlainText("linha 1\nlinha 2");
    // The LF inside Memo1 is copied as CR LF, unlike those of the raw text. Comparing the start is
    // enough, as the technical part has not changed.
    erro.Copiarinformaestcnicas1->trigger();
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith(
        "****** Mensagem Exibida ******\r\nlinha 1\r\nlinha 2\r\n\r\n"));
}

TEST_F(ErrorWindowTest, TheWindowIsModalAndClosesWithOkOrEnter) {
    TF_Erro erro;
    QString shown, title;
    ModalProbe<TF_Erro> byButton([&](TF_Erro* w) {
        shown = w->Memo1->toPlainText();
        title = w->windowTitle();
        w->SpeedButton1->click();
    });
    erro.Translate(nullptr, kDuplicate);
    EXPECT_EQ(byButton.answered(), 1);
    EXPECT_EQ(shown, kDuplicateMessage);
    EXPECT_EQ(title, "Mensagem");
    EXPECT_EQ(erro.result(), QDialog::Accepted);
    EXPECT_TRUE(erro.windowFlags().testFlag(Qt::FramelessWindowHint));

    // A second run of the same window object. byButton stopped its timer after its one answer, so
    // it cannot close this run in place of byEnter. The action is triggered directly; no key event
    // is sent.
    ModalProbe<TF_Erro> byEnter([&](TF_Erro* w) { w->Fechar1->trigger(); });
    erro.Translate(nullptr, kDuplicate);
    EXPECT_EQ(byEnter.answered(), 1);
    EXPECT_FALSE(erro.isVisible());
}

// A session the server ended, met by a window's statement: the operator reads
// in the session's language that the connection was lost, with the server's
// own words below it; the raw text stays the technical information.
TEST_F(ErrorWindowTest, ALostConnectionIsToldInTheSessionsLanguage) {
    session::LanguageDispatcher languages;
    const auto su = testsupport::openSuperuserDatabase(QStringLiteral("su_termina"));
    InspectedErro erro;
    framework::setExceptionHandler(
        [&](QObject* sender, const QString& text) { erro.Translate(sender, text); });
    struct Case {
        int language;
        QString sentence;
    };
    const Case cases[] = {
        {1, QString::fromUtf8("A conexão com o banco de dados foi perdida.")},
        {2, QString::fromUtf8("Se perdió la conexión con la base de datos.")},
        {3, QStringLiteral("The connection to the database was lost.")},
    };
    for (const Case& c : cases) {
        languages.setActiveLanguage(c.language);
        // Asked anew in each round, since the session ended in the previous one is gone and
        // data_base has to work on a fresh one.
        data::Query pid(QStringLiteral("data_base"));
        pid.setSql(QStringLiteral("SELECT pg_backend_pid()"));
        pid.open();
        data::Query end(QStringLiteral("su_termina"));
        // The second argument lets the server wait up to 10000 ms for the process to be gone
        // before it reports true. The cast makes that 1, so once the ASSERT below has passed,
        // SELECT 1 meets an ended session.
        end.setSql(
            QStringLiteral("SELECT cast(pg_terminate_backend(cast(:pid AS integer), 10000) AS integer)"));
        end.setParam(QStringLiteral("pid"), pid.value(0).toInt(), data::ParamType::Integer);
        end.open();
        ASSERT_EQ(end.value(0).toInt(), 1);

        framework::runHandler(nullptr, [] {
            data::Query q(QStringLiteral("data_base"));
            q.setSql(QStringLiteral("SELECT 1"));
            q.open();
        });
        ASSERT_EQ(erro.shown.size(), 1) << c.language;
        // takeLast empties the list again, which is why each round can expect a size of exactly 1.
        const QStringList lines = erro.shown.takeLast().split(QLatin1Char('\n'));
        EXPECT_EQ(lines.value(0).toStdString(), c.sentence.toStdString());
        // The wording depends on whether libpq still read the server's last message or just found
        // the socket closed, so either is accepted below.
        const QString detail = lines.mid(1).join(QLatin1Char('\n'));
        EXPECT_TRUE(detail.contains(QLatin1String("terminating connection")) ||
                    detail.contains(QLatin1String("server closed the connection")))
            << detail.toStdString();
        EXPECT_FALSE(detail.contains(QLatin1String("SQLSTATE"))) << detail.toStdString();
        EXPECT_TRUE(erro.sMensagemTecnica.startsWith(QLatin1String("SQLSTATE ")))
            << erro.sMensagemTecnica.toStdString();
    }
    // The handler refers to the local erro and must not outlive it; the last case calls Translate
    // directly.
    framework::setExceptionHandler({});
    // libpq's words for a socket found closed, before any SQLSTATE of the server's.
    erro.Translate(nullptr, QStringLiteral("SQLSTATE XX000: server closed the connection unexpectedly"));
    // English, because language 3 of the last round is still active. The SQLSTATE prefix is
    // dropped and an empty line parts the sentence from the server's words.
    EXPECT_EQ(erro.shown.takeLast().toStdString(),
              "The connection to the database was lost.\n\nserver closed the connection unexpectedly");
}

// A plain TEST, as the fixture would open data_base and the lookup would succeed. GoogleTest does
// not let TEST and TEST_F share a suite name, hence the different one.
TEST(ErrorWindow, AFailingCatalogueQueryReachesTheCaller) {
    InspectedErro erro; // no database "data_base" in this case
    EXPECT_THROW(erro.Translate(nullptr, "x"), data::DbError);
    EXPECT_TRUE(erro.shown.isEmpty());
}
