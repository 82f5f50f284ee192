#include "session/SharedRoutines.h"

#include "data/Query.h"
#include "session/ModuleError.h"

#include <QRegularExpression>

namespace session {

namespace {
const QString kDataBase = QStringLiteral("data_base");
const QString kMarker = QStringLiteral("*BDE*");

bool isPlainName(const QString& name) {
    static const QRegularExpression re(
        QStringLiteral("^[A-Za-z_][A-Za-z0-9_$]*(\\.[A-Za-z_][A-Za-z0-9_$]*)?$"));
    return re.match(name).hasMatch();
}
} // namespace

QString ReadSessionParams() {
    QStringList lines;
    {
        data::Query q(kDataBase);
        q.setSql(
            QStringLiteral("select * from torel.torel_session where name like '*BDE*%' order by n_value"));
        q.open();
        for (q.first(); !q.eof(); q.next())
            lines << q.text(QStringLiteral("NAME")).remove(kMarker) + QLatin1Char('=') +
                         q.text(QStringLiteral("C_VALUE"));
    }
    data::Query del(kDataBase);
    del.setSql(QStringLiteral("delete from torel.torel_session where name like '*BDE*%'"));
    del.execSql();

    QString text;
    for (const QString& line : lines)
        text += line + QStringLiteral("\r\n");
    return text;
}

double ServerDateTime() {
    data::Query q(kDataBase);
    q.setSql(QStringLiteral("SELECT LOCALTIMESTAMP(0) \"Data\" FROM DUAL"));
    q.open();
    return q.value(QStringLiteral("Data")).toDateTime();
}

data::Variant CurrentCompany() {
    data::Query q(kDataBase);
    q.setSql(QStringLiteral("select pkg_torel.get_empresa() EMPRESA from dual"));
    q.open();
    return data::Variant(q.value(QStringLiteral("EMPRESA")).toInt());
}

QString CompanyName(double companyCode) {
    if (companyCode <= 0)
        return QStringLiteral("<Todas>");
    data::Query q(kDataBase);
    q.setSql(QStringLiteral("select RAZAO_SOCIAL NOME from TOREL_FIS.EMPRESA WHERE Codigo_Empresa=:empresa"));
    q.setParam(QStringLiteral("empresa"), companyCode, data::ParamType::Float);
    q.open();
    if (q.isEmpty())
        return {};
    return q.text(QStringLiteral("NOME")).toUpper();
}

QImage LoadCompanyLogo() {
    try {
        data::Query q(kDataBase);
        q.setSql(QStringList{QStringLiteral("SELECT LOGOTIPO FROM TOREL_FIS.EMPRESA"),
                             QStringLiteral(" WHERE CODIGO_EMPRESA = pkg_torel.get_empresa()")});
        q.open();
        if (q.isEmpty())
            return {};
        const data::Variant blob = q.value(QStringLiteral("LOGOTIPO"));
        if (blob.isNull())
            return {};
        return QImage::fromData(blob.toBytes());
    } catch (...) {
        return {};
    }
}

double NextSequenceValue(const QString& sequenceName) {
    const QString name = sequenceName.trimmed();
    try {
        // nextval resolves the bound name as a regclass: the name is a value
        // here, never part of the statement's text.
        data::Query q(kDataBase);
        q.setSql(QStringLiteral("SELECT nextval(:seq) SEQUENCIAL"));
        q.setParam(QStringLiteral("seq"), name, data::ParamType::String);
        q.open();
        // An empty name is bound as NULL, and nextval(NULL) is NULL.
        const data::Variant value = q.value(QStringLiteral("SEQUENCIAL"));
        if (!value.isNull())
            return value.toDouble();
    } catch (...) {
    }
    throw ModuleError(QStringLiteral("Sequence ") + name + QStringLiteral(" não existe!"));
}

QStringList LookupValueSql(const QString& table, const QString& column, const QString& keyColumn,
                           const QString& condition) {
    if (!isPlainName(table) || !isPlainName(keyColumn))
        throw ModuleError(QStringLiteral("Nome de tabela ou coluna inválido: ") + table + QLatin1Char('.') +
                          keyColumn);
    QStringList sql{QStringLiteral("SELECT ") + column + QStringLiteral(" FROM ") + table +
                    QStringLiteral(" WHERE ") + keyColumn + QStringLiteral(" = :1")};
    if (!condition.isEmpty())
        sql << QStringLiteral("AND (") + condition + QLatin1Char(')');
    return sql;
}

data::Variant LookupValue(const QString& table, const QString& column, const QString& keyColumn,
                          const QString& condition, const data::Variant& key) {
    data::Query q(kDataBase);
    q.setSql(LookupValueSql(table, column, keyColumn, condition));
    q.setParam(QStringLiteral("1"), key.toString(), data::ParamType::String);
    q.open();
    if (q.isEmpty())
        return {};
    return q.value(0);
}

void MarkLayoutUsed(const QString& databaseName, double layoutId, int lockTimeoutMs) {
    data::Query q(databaseName);
    q.setLockTimeoutMs(lockTimeoutMs);
    q.setSql(QStringLiteral("SELECT pkg_layout_exp.setar_data_utilizacao(:id_layout_exp)"));
    q.setParam(QStringLiteral("id_layout_exp"), layoutId, data::ParamType::Float);
    q.open();
}

} // namespace session
