#include "framework/CopiaRegistros.h"

#include "data/Query.h"

namespace framework {

void CopiaRegistros(data::Query& target, data::Query& source) {
    target.close();
    target.open();
    for (source.first(); !source.eof(); source.next()) {
        target.append();
        try {
            for (int i = 0; i < source.fieldCount(); ++i)
                target.setValue(i, source.value(i));
        } catch (...) {
            target.cancel(); // no half-copied row is left to be posted later
            throw;
        }
        target.post();
    }
}

void preparaTabelaCriterios(data::Query& query) {
    query.setSql(QStringList{
        QStringLiteral("select  rpad(' ',2) conector, "),
        QStringLiteral("           rpad(' ',30) campo,"),
        QStringLiteral("           rpad(' ',15) operador,"),
        QStringLiteral("           rpad(' ',40) valor1,"),
        QStringLiteral("           rpad(' ',40) valor2"),
        QStringLiteral("    from dual"),
        QStringLiteral("where 1 = 0"),
    });
    query.setUpdateSql(data::Query::UpdateKind::Modify,
                       {QStringLiteral("/* inserido para permitir alterar */")});
    query.setUpdateSql(data::Query::UpdateKind::Insert,
                       {QStringLiteral("/* inserido para permitir inserir */")});
    query.setUpdateSql(data::Query::UpdateKind::Delete,
                       {QStringLiteral("/* inserido para permitir excluir */")});
}

} // namespace framework
