/*
 * Runs the shared routines against a real server, on rows that each test inserts first. The
 * fixture opens data_base and starts a transaction; the routines find that same session by
 * themselves and so see the rows before any commit. Tests of the company routines first select a
 * company in the session with set_empresa, since CurrentCompany and LoadCompanyLogo take no code.
 * A statement that fails spoils the open transaction, so such cases come last or after the
 * transaction has been ended.
 */
#include "session/SharedRoutines.h"

#include "TestDatabase.h"
#include "data/DateTime.h"
#include "data/DbError.h"
#include "data/Query.h"
#include "data/Transaction.h"
#include "session/ModuleError.h"

#include <QBuffer>
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>

using namespace session;
using data::Query;
using data::Variant;

// The routines run on "data_base": the operator's session with the role
// enabled. Everything a test writes is rolled back.
class SharedRoutinesTest : public ::testing::Test {
protected:
    void SetUp() override {
        db = testsupport::openOperatorDatabase("data_base");
        tx = std::make_unique<data::Transaction>(*db);
    }
    // The transaction goes first, as it rolls back on the database that the next line closes. A
    // test may already have reset it; a second reset does nothing.
    void TearDown() override {
        tx.reset();
        db.reset();
    }
    // Values go in as named parameters, which also carries binary data such as the logo without
    // any quoting.
    void exec(const QString& sql, const std::vector<std::pair<QString, Variant>>& params = {}) {
        Query q;
        q.setSql(sql);
        for (const auto& [name, value] : params)
            q.setParam(name, value);
        q.execSql();
    }
    int countSessionRows() {
        Query q;
        q.setSql("SELECT count(*) n FROM torel.torel_session");
        q.open();
        return q.value("N").toInt();
    }
    std::unique_ptr<data::Database> db;
    std::unique_ptr<data::Transaction> tx;
};

TEST_F(SharedRoutinesTest, ReadSessionParamsReadsTheMarkedRowsInOrderAndDeletesThem) {
    // The expected order follows n_value: 1 SERVER NAME, 2 LANGUAGE, 3 AB, 4 EMPTY. The marker is
    // taken out wherever it stands in a name, so *BDE*A*BDE*B becomes AB, and a NULL value gives
    // an empty text after the equals sign.
    exec("INSERT INTO torel.torel_session (name, c_value, n_value) VALUES "
         "('*BDE*LANGUAGE', '3', 2), ('*BDE*SERVER NAME', 'db01', 1), ('*BDE*A*BDE*B', 'x', 3), "
         "('*BDE*EMPTY', NULL, 4), ('OTHER', 'kept', 5)");
    EXPECT_EQ(ReadSessionParams(), "SERVER NAME=db01\r\nLANGUAGE=3\r\nAB=x\r\nEMPTY=\r\n");
    EXPECT_EQ(countSessionRows(), 1) << "only the marked rows go";
    EXPECT_EQ(ReadSessionParams(), "") << "each hand-over is read once";
    EXPECT_EQ(countSessionRows(), 1);
}

TEST_F(SharedRoutinesTest, ServerDateTimeAndCurrentCompanyReadTheServersSession) {
    const double server = ServerDateTime();
    // Both values count days, so 1.0 / 24 allows a difference of one hour.
    EXPECT_LT(std::abs(server - data::nowDays()), 1.0 / 24) << "same machine, same clock";
    // Rounding to the nearest of the day's 86400 seconds must give back the very same number, so a
    // fraction of a second would fail here.
    EXPECT_EQ(server, std::floor(server * 86400 + 0.5) / 86400) << "whole seconds";

    exec("SELECT pkg_torel.set_empresa(:e)", {{"e", 2}});
    EXPECT_EQ(CurrentCompany(), Variant(2));
}

// The accented í must become Í too, which a conversion limited to ASCII would miss.
TEST_F(SharedRoutinesTest, CompanyNameIsUpperCaseAndEmptyForAnUnknownCode) {
    exec("INSERT INTO torel_fis.empresa (codigo_empresa, razao_social) VALUES (777, :n)",
         {{"n", QString::fromUtf8("Frigorífico Teste ltda")}});
    EXPECT_EQ(CompanyName(777), QString::fromUtf8("FRIGORÍFICO TESTE LTDA"));
    EXPECT_EQ(CompanyName(778), "");
}

TEST_F(SharedRoutinesTest, LoadCompanyLogoDecodesTheCurrentCompanysPicture) {
    // Width and height differ, so a picture with its sides swapped would be noticed. BMP keeps
    // colours exactly, which lets the red pixel be compared for equality.
    QImage picture(3, 2, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QByteArray bmp;
    QBuffer buffer(&bmp);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "BMP");
    exec("INSERT INTO torel_fis.empresa (codigo_empresa, razao_social, logotipo) VALUES (777, 'A', :logo), "
         "(778, 'B', NULL), (779, 'C', :junk)",
         {{"logo", bmp}, {"junk", QByteArray("not a picture")}});

    exec("SELECT pkg_torel.set_empresa(777)");
    const QImage logo = LoadCompanyLogo();
    EXPECT_EQ(logo.size(), QSize(3, 2));
    EXPECT_EQ(logo.pixelColor(0, 0), QColor(Qt::red));
    // The three ways to have no logo: 778 holds NULL, 779 holds bytes that are no picture, and 780
    // has no row at all.
    for (int code : {778, 779, 780}) {
        exec("SELECT pkg_torel.set_empresa(:e)", {{"e", code}});
        EXPECT_TRUE(LoadCompanyLogo().isNull()) << code;
    }
}

TEST_F(SharedRoutinesTest, NextSequenceValueBindsTheNameAndReportsFailuresByName) {
    // Only the step from one value to the next is checked, because a rollback does not take back
    // numbers drawn from a sequence and the start differs from run to run.
    const double first = NextSequenceValue(" torel_pcp.sq_numero_caixa ");
    EXPECT_EQ(NextSequenceValue("torel_pcp.sq_numero_caixa"), first + 1);

    tx.reset(); // a failing statement would spoil the transaction of the next case
    // An unknown sequence, one without its schema, one with a second statement attached and an
    // empty name. The third must be taken as one odd name and not run as SQL.
    const QString names[] = {"torel_pcp.nao_existe", "sq_numero_caixa", "torel_pcp.sq_numero_caixa; SELECT 1",
                             ""};
    for (const QString& name : names) {
        try {
            NextSequenceValue(name);
            ADD_FAILURE() << "no error for " << name.toStdString();
        } catch (const ModuleError& e) {
            EXPECT_EQ(e.text(), "Sequence " + name + QString::fromUtf8(" não existe!"));
        }
    }
}

TEST_F(SharedRoutinesTest, LookupValueReturnsTheFirstColumnOrNull) {
    exec("INSERT INTO torel_fis.empresa (codigo_empresa, razao_social) VALUES (777, 'Sete'), (778, 'Oito')");
    const QString table = "torel_fis.empresa";
    // The key may come as a number or as text; 777 and "777" find the same row.
    EXPECT_EQ(LookupValue(table, "razao_social", "codigo_empresa", "", 777), Variant("Sete"));
    EXPECT_EQ(LookupValue(table, "razao_social", "codigo_empresa", "", "777"), Variant("Sete"));
    // The column argument may be any select list, here an expression and a constant, of which the
    // first is returned. The extra condition is met by 777, but not in the next check, which
    // therefore gives null.
    EXPECT_EQ(LookupValue(table, "upper(razao_social), 1", "codigo_empresa", "codigo_empresa > 700", 777),
              Variant("SETE"));
    EXPECT_TRUE(LookupValue(table, "razao_social", "codigo_empresa", "codigo_empresa < 700", 777).isNull());
    EXPECT_TRUE(LookupValue(table, "logotipo", "codigo_empresa", "", 778).isNull()) << "null column";
    EXPECT_TRUE(LookupValue(table, "razao_social", "codigo_empresa", "", 779).isNull()) << "no row";
    // A wrong column is an error and not a null. It stands last because the failed statement makes
    // the transaction unusable.
    EXPECT_THROW(LookupValue(table, "no_such_column", "codigo_empresa", "", 777), data::DbError);
}

TEST_F(SharedRoutinesTest, MarkLayoutUsedRunsOnTheNamedDatabase) {
    auto jobDb = testsupport::openOperatorDatabase("job_db");
    Query q("job_db");
    q.setSql("SELECT id_layout_exp FROM torel_ven.layout_exp ORDER BY id_layout_exp");
    q.open();
    ASSERT_FALSE(q.isEmpty());
    const double id = q.value(0).toDouble();
    {
        data::Transaction jobTx(*jobDb);
        // The name is given in capitals on purpose: databases are found whatever the letter case.
        MarkLayoutUsed("JOB_DB", id);
        Query check("job_db");
        // Read inside the same transaction, since the new time of use is gone once the block ends.
        check.setSql("SELECT data_utilizacao FROM torel_ven.layout_exp WHERE id_layout_exp = :id");
        check.setParam("id", id);
        check.open();
        EXPECT_LT(std::abs(check.value(0).toDateTime() - data::nowDays()), 1.0 / 24);
    } // rolled back
    EXPECT_THROW(MarkLayoutUsed("no_such_db", id), data::DbError);
}
