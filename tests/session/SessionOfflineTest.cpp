// Routines and rules that must hold without any database connection.
#include "session/ModuleError.h"
#include "session/SharedRoutines.h"

#include <gtest/gtest.h>

using namespace session;

// The case -0.5 shows that the sign of the code itself decides, before any rounding to a whole
// number.
TEST(CompanyName, ZeroAndNegativeCodesMeanAllCompaniesWithoutAQuery) {
    // No database "data_base" exists in this program: a query would throw.
    for (double code : {0.0, -5.0, -0.5})
        EXPECT_EQ(CompanyName(code), "<Todas>") << code;
    // A positive code does need the database. That it throws proves the results above came without
    // one.
    EXPECT_ANY_THROW(CompanyName(1));
}

// The value stays a bound parameter, :1, and the condition is put in brackets so that an OR inside
// it cannot widen the key comparison.
TEST(LookupValueSql, AddsTheConditionAsASecondLineOnlyWhenGiven) {
    EXPECT_EQ(LookupValueSql("torel_fis.empresa", "razao_social", "codigo_empresa", ""),
              QStringList{"SELECT razao_social FROM torel_fis.empresa WHERE codigo_empresa = :1"});
    EXPECT_EQ(LookupValueSql("torel_fis.empresa", "razao_social", "codigo_empresa", "ativo = 1"),
              (QStringList{"SELECT razao_social FROM torel_fis.empresa WHERE codigo_empresa = :1",
                           "AND (ativo = 1)"}));
}

// Table and key are pasted into the SQL text, where they cannot be bound, so anything but a plain
// name, the empty one included, must throw.
TEST(LookupValueSql, RefusesTableAndKeyNamesThatAreNoPlainNames) {
    for (const auto& [table, key] : {std::pair{"empresa; drop table x", "codigo"},
                                     std::pair{"empresa", "1=1 or codigo"}, std::pair{"", "codigo"}})
        EXPECT_THROW(LookupValueSql(table, "x", key, ""), ModuleError) << table << " / " << key;
}

TEST(LoadCompanyLogo, GivesNoPictureInsteadOfFailing) {
    EXPECT_TRUE(LoadCompanyLogo().isNull());
}

// The cause here is the missing connection, yet the message speaks of the sequence, with the
// blanks around its name removed.
TEST(NextSequenceValue, ReportsAnyFailureAsAMissingSequence) {
    try {
        NextSequenceValue("  torel_pcp.sq_pre_etiqueta ");
        FAIL() << "no error without a connection";
    } catch (const ModuleError& e) {
        EXPECT_EQ(e.text(), QString::fromUtf8("Sequence torel_pcp.sq_pre_etiqueta não existe!"));
    }
}
