/*
 * Compares the statements the program sends with those the server logs, and checks their shape and
 * the tables they read. An InjectionProbe collects sent statements through an observer, and take
 * pairs them with the log and empties both. A separate libpq connection explains and reruns
 * statements, so these checks do not mix with what is being watched. WatchedSession surrounds a
 * test with a database fingerprint taken before and after. The target table must exist first,
 * which ensureTargetTable sees to.
 */
#include "InjectionProbe.h"

#include "HostileTexts.h"
#include "SqlShape.h"
#include "TestDatabase.h"
#include "data/Query.h"
#include "data/Transaction.h"
#include "framework/ClauseMarkers.h"

#include <cstdio>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <gtest/gtest.h>
#include <libpq-fe.h>

namespace injection {

// The SQL in this file also spells the name out, so a change here must be made there too.
QString targetTable() {
    return QStringLiteral("injecao.alvo");
}

// PostgreSQL text cannot hold a NUL character, so stored rows and expected values both go without
// it.
QString withoutNul(const QString& text) {
    QString t = text;
    t.remove(QChar(0));
    return t;
}

// Creates and fills the table once, in one transaction, and leaves an existing table as it is. A
// text added to the corpus therefore becomes a stored row only when the table is next created.
void ensureTargetTable() {
    testsupport::allowStatementLogging();
    auto su = testsupport::openSuperuserDatabase(QStringLiteral("injecao_su"));
    data::Transaction t(*su);
    data::Query q(QStringLiteral("injecao_su"));
    const auto exec = [&q](const QString& sql) {
        q.setSql(sql);
        q.execSql();
    };
    // The lock is held until the transaction ends. Taken before the existence check, it makes a
    // second test process wait and then find the finished table, instead of both trying to create
    // it.
    q.setSql(QStringLiteral("SELECT pg_advisory_xact_lock(7140002)"));
    q.open();
    q.close();
    q.setSql(QStringLiteral("SELECT to_regclass('injecao.alvo') IS NOT NULL"));
    q.open();
    const bool exists = q.value(0).toBool();
    q.close();
    if (!exists) {
        exec(QStringLiteral("CREATE SCHEMA IF NOT EXISTS injecao AUTHORIZATION operador"));
        exec(QStringLiteral("CREATE TABLE injecao.alvo (id integer PRIMARY KEY, nome text, qtd numeric,"
                            " data timestamp(0))"));
        // The superuser connection created the table, so ownership is handed over explicitly.
        exec(QStringLiteral("ALTER TABLE injecao.alvo OWNER TO operador"));
        int id = 0;
        QStringList nomes;
        for (const hostile::Text& h : hostile::texts(targetTable()))
            nomes << withoutNul(h.text);
        // Plain rows beside the corpus, with two spellings of alcatra that differ in case and one
        // word with accented capitals.
        nomes << QStringLiteral("alcatra") << QStringLiteral("Alcatra Fatiada")
              << QString::fromUtf8("CORAÇÃO");
        data::Query ins(QStringLiteral("injecao_su"));
        // The id parameter appears twice, so qtd holds the same number as id.
        ins.setSql(
            QStringLiteral("INSERT INTO injecao.alvo VALUES (:id, :nome, :id, TIMESTAMP '2024-01-15')"));
        for (const QString& nome : nomes) {
            ins.setParam(QStringLiteral("id"), ++id);
            ins.setParam(QStringLiteral("nome"), nome);
            ins.execSql();
        }
        // The one row without a nome, which NULO must find and comparisons must pass over. Its id
        // lies far above the counted ones, so it does not collide with them.
        exec(QStringLiteral("INSERT INTO injecao.alvo VALUES (1000, NULL, 1000, NULL)"));
    }
    t.commit();
}

// Joins the row count, a hash of the id and nome pairs in id order, and the sorted names of the
// relations in the chosen schemas. A deleted row changes the first two and a new table the last.
// The coalesce matters because a null nome would make its whole pair null, and string_agg would
// skip it. Changes to qtd and data do not show.
QString databaseFingerprint() {
    data::Query q;
    q.setSql(QStringLiteral(
        "SELECT (SELECT count(*) || ':' || md5(string_agg(id || '=' || coalesce(nome, '<null>'), ',' ORDER "
        "BY id))"
        "          FROM injecao.alvo)"
        "    || ' ' || (SELECT string_agg(n.nspname || '.' || c.relname, ',' ORDER BY n.nspname, c.relname)"
        "                 FROM pg_class c JOIN pg_namespace n ON n.oid = c.relnamespace"
        "                WHERE c.relkind IN ('r', 'v', 'S', 'p')"
        "                  AND (n.nspname LIKE 'torel%' OR n.nspname LIKE 'pkg%' OR n.nspname = "
        "'injecao'))"));
    q.open();
    return q.value(0).toString();
}

struct InjectionProbe::Result {
    bool ok = false;
    QString error;
    std::vector<QByteArray> firstColumn;
};

InjectionProbe::InjectionProbe(const QString& databaseName) : m_log(databaseName) {
    // An empty connection string makes libpq take its settings from the environment and its
    // defaults.
    m_checker = data::ownedConnection(PQconnectdb(""));
    if (PQstatus(m_checker.get()) != CONNECTION_OK)
        ADD_FAILURE() << "checker connection: " << PQerrorMessage(m_checker.get());
    PQsetClientEncoding(m_checker.get(), "UTF8");
    // The observer holds this object's address, so the destructor must remove it. The mutex guards
    // the list shared between the observer and take.
    data::setStatementObserver([this](const data::SentStatement& s) {
        std::lock_guard lock(m_mutex);
        m_sent.push_back(s);
    });
}

InjectionProbe::~InjectionProbe() {
    data::setStatementObserver({});
}

// Returns the statements since the last call and checks them on the way. Log and sent list must
// have equal length and equal text, entry by entry. If the lengths differ, the failure is reported
// and the pairs that exist are still examined. An empty relations list skips the check of the
// tables read.
std::vector<Statement> InjectionProbe::take(const QString& what, const QStringList& relations) {
    std::vector<data::SentStatement> sent;
    {
        std::lock_guard lock(m_mutex);
        // Swapping under the lock empties the shared list in one short step, so the slow checks
        // run without holding it.
        sent.swap(m_sent);
    }
    const QStringList logged = m_log.take();
    const std::string label = what.toStdString();
    std::vector<Statement> statements;
    EXPECT_EQ(logged.size(), static_cast<qsizetype>(sent.size()))
        << label << ": statements the server logged differ from those sent\n"
        << logged.join(QStringLiteral("\n---\n")).left(4000).toStdString();
    for (qsizetype i = 0; i < logged.size() && i < static_cast<qsizetype>(sent.size()); ++i) {
        Statement s{logged[i], sent[static_cast<size_t>(i)]};
        EXPECT_EQ(s.logged, QString::fromUtf8(s.sent.text)) << label << ": the server received another text";
        // The clause markers are SQL comments that the program itself writes, so they are passed
        // along as the ones to accept.
        const QString fault =
            sqlshape::shapeFault(s.logged, sqlshape::Placeholders::Positional,
                                 {framework::clauses::kWhereMarker, framework::clauses::kOrderByMarker});
        EXPECT_TRUE(fault.isEmpty()) << label << ": " << fault.toStdString() << " in\n"
                                     << s.logged.left(2000).toStdString();
        if (!relations.isEmpty()) {
            const QStringList read = relationsOf(s);
            for (const QString& r : read)
                EXPECT_TRUE(relations.contains(r)) << label << ": reads " << r.toStdString() << "\n"
                                                   << s.logged.left(2000).toStdString();
        }
        statements.push_back(std::move(s));
    }
    return statements;
}

// Runs one statement with the values it was sent with and keeps the first column of its rows. On
// failure it returns the error text and no rows, leaving the caller to judge.
InjectionProbe::Result InjectionProbe::run(const QByteArray& sql, const data::SentStatement& params,
                                           bool readOnly) {
    Result result;
    // A read-only transaction makes the server refuse writes to ordinary tables, and the rollback
    // at the end closes it whether or not the statement ran.
    if (readOnly)
        data::ResultHandle(PQexec(m_checker.get(), "BEGIN READ ONLY"));
    // These pointers borrow the bytes held in params, which must stay alive until the call below
    // returns. A missing value becomes a null pointer, which libpq sends as SQL NULL.
    std::vector<const char*> values;
    std::vector<int> lengths;
    for (const auto& v : params.values) {
        values.push_back(v ? v->constData() : nullptr);
        lengths.push_back(v ? static_cast<int>(v->size()) : 0);
    }
    // Without types the server infers them, and without formats the values count as text. The last
    // 0 asks for results as text, which the callers convert to numbers.
    const data::ResultHandle handle(
        PQexecParams(m_checker.get(), sql.constData(), static_cast<int>(values.size()),
                     params.types.empty() ? nullptr : params.types.data(), values.data(), lengths.data(),
                     params.formats.empty() ? nullptr : params.formats.data(), 0));
    const PGresult* r = handle.get();
    result.ok = PQresultStatus(r) == PGRES_TUPLES_OK || PQresultStatus(r) == PGRES_COMMAND_OK;
    result.error = QString::fromUtf8(PQresultErrorMessage(r));
    for (int row = 0; result.ok && row < PQntuples(r) && PQnfields(r) > 0; ++row)
        result.firstColumn.emplace_back(PQgetvalue(r, row, 0), PQgetlength(r, row, 0));
    if (readOnly)
        data::ResultHandle(PQexec(m_checker.get(), "ROLLBACK"));
    return result;
}

// Lists the tables in the server's plan for the statement, which does not execute it. A text that
// starts with another verb, such as BEGIN, gives an empty list because it has no plan to read.
QStringList InjectionProbe::relationsOf(const Statement& s) {
    const QByteArray text = s.logged.toUtf8();
    const QByteArray verb = text.trimmed().left(6).toUpper();
    if (verb != "SELECT" && verb != "INSERT" && verb != "UPDATE" && verb != "DELETE")
        return {};
    // VERBOSE adds the schema to the plan, which is needed to build names such as injecao.alvo.
    const Result r = run("EXPLAIN (VERBOSE, FORMAT JSON) " + text, s.sent, true);
    EXPECT_TRUE(r.ok && !r.firstColumn.empty()) << "EXPLAIN: " << r.error.toStdString();
    if (!r.ok || r.firstColumn.empty())
        return {};
    QStringList names;
    // Plans nest to a depth not known beforehand, so the function calls itself on each array
    // element and object value. A table used twice is listed twice.
    std::function<void(const QJsonValue&)> walk = [&](const QJsonValue& v) {
        if (v.isArray()) {
            for (const QJsonValue& e : v.toArray())
                walk(e);
        } else if (v.isObject()) {
            const QJsonObject o = v.toObject();
            if (o.contains(QLatin1String("Relation Name")))
                names << o.value(QLatin1String("Schema")).toString() + QLatin1Char('.') +
                             o.value(QLatin1String("Relation Name")).toString();
            for (const QJsonValue& e : o)
                walk(e);
        }
    };
    walk(QJsonDocument::fromJson(r.firstColumn.front()).array());
    return names;
}

// Runs the text the server logged with the values the program sent. The statement's first column
// must be the id, because that is what is collected.
Ids InjectionProbe::rerun(const Statement& s) {
    const Result r = run(s.logged.toUtf8(), s.sent, true);
    EXPECT_TRUE(r.ok) << "the logged statement does not run again: " << r.error.toStdString();
    Ids ids;
    for (const QByteArray& v : r.firstColumn)
        ids.insert(v.toLongLong());
    return ids;
}

// Gives the reference answer: values travel apart from the SQL, so their content cannot alter it.
// An empty Value is bound as NULL.
Ids InjectionProbe::ids(const QString& sql, const std::vector<Value>& values) {
    data::SentStatement params;
    for (const Value& v : values) {
        params.types.push_back(25); // text
        params.formats.push_back(0);
        if (v)
            params.values.emplace_back(v->toUtf8());
        else
            params.values.emplace_back();
    }
    const Result r = run(sql.toUtf8(), params, true);
    EXPECT_TRUE(r.ok) << sql.toStdString() << ": " << r.error.toStdString();
    Ids result;
    for (const QByteArray& v : r.firstColumn)
        result.insert(v.toLongLong());
    return result;
}

// The fingerprint is taken before the probe exists, so its query is not recorded as one of the
// program's statements.
WatchedSession::WatchedSession(const QString& databaseName) : m_before(databaseFingerprint()) {
    m_probe.emplace(databaseName);
}

// The count is saved first because reset destroys the probe. The probe must be gone before the
// second fingerprint, so that its observer no longer records. A second call finds no probe and
// does nothing.
void WatchedSession::finish() {
    if (!m_probe)
        return;
    const int tried = m_probe->tried;
    m_probe.reset();
    EXPECT_EQ(databaseFingerprint(), m_before) << "a table or row changed";
    ::testing::Test::RecordProperty("hostile_inputs", tried);
    std::printf("hostile inputs tried: %d\n", tried);
}

} // namespace injection
