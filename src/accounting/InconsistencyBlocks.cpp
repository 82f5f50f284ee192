#include "accounting/InconsistencyBlocks.h"

#include "data/Database.h"
#include "data/Query.h"
#include "data/Transaction.h"

namespace accounting {

namespace {
void run(const QString& databaseName, const QString& sql) {
    data::Query q(databaseName);
    q.setSql(sql);
    q.execSql();
}
} // namespace

QStringList inconsistenciaSql() {
    return {QStringLiteral("SELECT I.*, SUBSTR(I.DESCRICAO_ERRO, 1, 250) DESCRICAO"),
            QStringLiteral("  FROM TOREL_FIS.INCONSISTENCIA_CONTABILIZACAO I"),
            QStringLiteral(" ORDER BY I.DATA, I.ESPECIE")};
}

// The package TOREL_FIS.PKG_INCONSISTENCIA_CONTABIL is the schema
// pkg_inconsistencia_contabil on this server.
void gravaInconsistencia(const QString& databaseName) {
    run(databaseName, QStringLiteral("SELECT pkg_inconsistencia_contabil.grava_inconsistencia()"));
}

// One block on the server, so one transaction here.
void zeraInconsistencia(const QString& databaseName) {
    data::Transaction block(data::Database::get(databaseName));
    run(databaseName, QStringLiteral("SELECT pkg_inconsistencia_contabil.zera_inconsistencia()"));
    run(databaseName, QStringLiteral("DELETE FROM TOREL_FIS.INCONSISTENCIA_CONTABILIZACAO"));
    block.commit();
}

} // namespace accounting
