#include "data/Database.h"

#include "data/DbError.h"
#include "data/PgDateTime.h"
#include "data/PgValues.h"
#include "data/Query.h"
#include "data/StatementLog.h"

#include <libpq-fe.h>

#include <vector>

namespace data {

namespace {

std::mutex& registryMutex() {
    static std::mutex m;
    return m;
}

std::vector<Database*>& registry() {
    static std::vector<Database*> r;
    return r;
}

QString field(const PGresult* r, int code) {
    const char* v = r ? PQresultErrorField(r, code) : nullptr;
    return v ? QString::fromUtf8(v) : QString();
}

// Parameter names of the ERP's own database layer that mean a libpq keyword.
QString libpqKeyword(const QString& name) {
    const QString upper = name.trimmed().toUpper();
    if (upper == QLatin1String("USER NAME"))
        return QStringLiteral("user");
    if (upper == QLatin1String("SERVER NAME"))
        return QStringLiteral("host");
    if (upper == QLatin1String("DATABASE NAME"))
        return QStringLiteral("dbname");
    const QString lower = name.trimmed().toLower();
    static const QStringList known = [] {
        QStringList k;
        PQconninfoOption* opts = PQconndefaults();
        for (PQconninfoOption* o = opts; o && o->keyword; ++o)
            k << QString::fromLatin1(o->keyword);
        PQconninfoFree(opts);
        return k;
    }();
    return known.contains(lower) ? lower : QString();
}

Row readRow(const PGresult* result, int row, const std::vector<FieldInfo>& fields,
            const DateTextFormat& dates) {
    Row line;
    line.reserve(fields.size());
    for (int c = 0; c < static_cast<int>(fields.size()); ++c) {
        if (PQgetisnull(result, row, c))
            line.emplace_back();
        else
            line.push_back(
                fromPgText(fields[c], PQgetvalue(result, row, c), PQgetlength(result, row, c), dates));
    }
    return line;
}

} // namespace

Database::Database(const QString& name) : m_name(name) {
    std::lock_guard g(registryMutex());
    registry().push_back(this);
}

Database::~Database() {
    closeDatasetsOf(nullptr);
    {
        std::lock_guard g(registryMutex());
        std::erase(registry(), this);
    }
}

Database* Database::find(const QString& name) {
    const QString wanted = name.trimmed();
    std::lock_guard g(registryMutex());
    for (Database* db : registry())
        if (db->m_name.compare(wanted, Qt::CaseInsensitive) == 0)
            return db;
    return nullptr;
}

Database& Database::get(const QString& name) {
    if (Database* db = find(name))
        return *db;
    throw DbError::local(QStringLiteral("Database '%1' not found").arg(name));
}

QStringList Database::params() const {
    return m_params;
}

void Database::setParams(const QString& text) {
    QStringList lines;
    for (const QString& line : text.split(QRegularExpression(QStringLiteral("\r\n|\n|\r"))))
        if (!line.isEmpty())
            lines << line;
    setParams(lines);
}

void Database::setParams(const QStringList& lines) {
    m_params = lines;
}

QString Database::param(const QString& name) const {
    for (const QString& line : m_params) {
        const auto eq = line.indexOf(QLatin1Char('='));
        if (eq >= 0 && line.left(eq).compare(name, Qt::CaseInsensitive) == 0)
            return line.mid(eq + 1);
    }
    return {};
}

void Database::adopt(pg_conn* conn) {
    auto g = lock();
    m_conn = adoptedConnection(conn);
    m_inTransaction = false;
    m_sessionPending = false;
    m_hostEncoding.clear();
    // Texts travel as UTF-8. The session is the host's: what is changed here
    // is given back on release. Date-times are read in whatever DateStyle the
    // host uses, so that setting is left alone.
    if (conn && PQclientEncoding(conn) != pg_char_to_encoding("UTF8")) {
        m_hostEncoding = pg_encoding_to_char(PQclientEncoding(conn));
        PQsetClientEncoding(conn, "UTF8");
    }
}

pg_conn* Database::release() {
    auto g = lock();
    pg_conn* c = ownsConnection() ? nullptr : m_conn.release();
    m_conn.reset();
    if (c && !m_hostEncoding.isEmpty() && PQstatus(c) == CONNECTION_OK)
        PQsetClientEncoding(c, m_hostEncoding.constData());
    m_hostEncoding.clear();
    m_inTransaction = false;
    m_sessionPending = false;
    return c;
}

void Database::open() {
    auto g = lock();
    if (m_conn)
        return;
    std::vector<QByteArray> keys, values;
    for (const QString& line : m_params) {
        const auto eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        const QString key = libpqKeyword(line.left(eq));
        if (!key.isEmpty()) {
            keys.push_back(key.toUtf8());
            values.push_back(line.mid(eq + 1).toUtf8());
        }
    }
    std::vector<const char*> k, v;
    for (size_t i = 0; i < keys.size(); ++i) {
        k.push_back(keys[i].constData());
        v.push_back(values[i].constData());
    }
    k.push_back(nullptr);
    v.push_back(nullptr);
    ConnectionHandle conn = ownedConnection(PQconnectdbParams(k.data(), v.data(), 0));
    if (!conn || PQstatus(conn.get()) != CONNECTION_OK)
        throw DbError(QStringLiteral("08001"), conn ? QString::fromUtf8(PQerrorMessage(conn.get())).trimmed()
                                                    : QStringLiteral("out of memory"));
    PQsetClientEncoding(conn.get(), "UTF8");
    m_conn = std::move(conn);
    if (m_afterConnect) {
        try {
            m_afterConnect(*this);
        } catch (...) {
            close();
            throw;
        }
    }
}

void Database::close() {
    closeDatasets();
    auto g = lock();
    m_conn.reset();
    m_inTransaction = false;
    m_sessionPending = false;
}

// Under the statement lock: a thread that holds it (a Transaction, for one)
// may be swapping the connection.
bool Database::isConnected() const {
    std::lock_guard g(m_mutex);
    return m_conn != nullptr;
}

bool Database::sessionLost() const {
    std::lock_guard g(m_mutex);
    return m_conn && PQstatus(m_conn.get()) == CONNECTION_BAD;
}

void Database::registerDataset(Query* q) {
    std::lock_guard g(m_datasetMutex);
    m_datasets[q] = std::this_thread::get_id();
}

void Database::unregisterDataset(Query* q) {
    std::lock_guard g(m_datasetMutex);
    m_datasets.erase(q);
}

void Database::closeDatasets() {
    const std::thread::id self = std::this_thread::get_id();
    closeDatasetsOf(&self);
}

// One at a time: a query's close handler may itself close or destroy others.
void Database::closeDatasetsOf(const std::thread::id* thread) {
    for (;;) {
        Query* next = nullptr;
        {
            std::lock_guard g(m_datasetMutex);
            for (const auto& [q, owner] : m_datasets)
                if (!thread || owner == *thread) {
                    next = q;
                    break;
                }
            if (!next)
                return;
            m_datasets.erase(next);
        }
        next->close();
    }
}

// libpq's own failures name no SQLSTATE; a connection found gone is given
// the class 08 one.
void Database::raiseFromConnection(const QString& fallback, const QByteArray& sql) {
    const bool lost = !m_conn || PQstatus(m_conn.get()) == CONNECTION_BAD;
    const QString msg = m_conn ? QString::fromUtf8(PQerrorMessage(m_conn.get())).trimmed() : fallback;
    throw DbError(lost ? QStringLiteral("08006") : QString(), msg.isEmpty() ? fallback : msg, {},
                  QString::fromUtf8(sql), lost);
}

// Under the statement lock. A failure leaves the session pending, so the next
// statement tries again: the server may be back by then.
void Database::restoreLostSession() {
    if (!m_conn || m_inTransaction || m_restoring)
        return;
    if (PQstatus(m_conn.get()) == CONNECTION_BAD) {
        PQreset(m_conn.get());
        if (PQstatus(m_conn.get()) != CONNECTION_OK)
            throw DbError(
                QStringLiteral("08006"),
                QStringLiteral("The connection to the server was lost and could not be opened again: %1")
                    .arg(QString::fromUtf8(PQerrorMessage(m_conn.get())).trimmed()));
        m_sessionPending = true;
    }
    if (!m_sessionPending)
        return;
    PQsetClientEncoding(m_conn.get(), "UTF8");
    m_restoring = true;
    try {
        if (m_afterConnect)
            m_afterConnect(*this);
    } catch (...) {
        m_restoring = false;
        throw;
    }
    m_restoring = false;
    m_sessionPending = false;
}

FieldKind Database::kindOf(unsigned oid) {
    if (auto k = builtinKind(oid))
        return *k;
    if (auto it = m_kindCache.constFind(oid); it != m_kindCache.constEnd())
        return *it;
    // Types of extensions (and domains) are classified by their category.
    const QByteArray oidText = QByteArray::number(oid);
    const char* values[] = {oidText.constData()};
    const char* const sql =
        "SELECT coalesce(b.typcategory, t.typcategory), coalesce(b.oid, t.oid) "
        "FROM pg_type t LEFT JOIN pg_type b ON b.oid = t.typbasetype WHERE t.oid = $1::oid";
    detail::noteStatement(sql, 1, nullptr, values, nullptr, nullptr);
    ResultHandle r(PQexecParams(m_conn.get(), sql, 1, nullptr, values, nullptr, nullptr, 0));
    FieldKind kind = FieldKind::Other;
    if (PQresultStatus(r.get()) == PGRES_TUPLES_OK && PQntuples(r.get()) == 1) {
        const unsigned base = QByteArray(PQgetvalue(r.get(), 0, 1)).toUInt();
        if (auto k = builtinKind(base))
            kind = *k;
        else
            kind = kindOfCategory(PQgetvalue(r.get(), 0, 0)[0]);
    }
    m_kindCache.insert(oid, kind);
    return kind;
}

// Naming a result's fields costs more than reading a short row, and one
// statement text gives the same columns again and again: the fields are
// named anew only when the server's names or types differ from last time.
std::vector<FieldInfo> Database::resultFields(const pg_result* result, const QByteArray& sql) {
    const int nf = PQnfields(result);
    const auto same = [&](const KnownFields& k) {
        if (k.fields.size() != static_cast<size_t>(nf))
            return false;
        for (int c = 0; c < nf; ++c)
            if (k.fields[c].typeOid != PQftype(result, c) || k.serverNames[c] != PQfname(result, c))
                return false;
        return true;
    };
    if (const auto it = m_knownFields.constFind(sql); it != m_knownFields.constEnd() && same(*it))
        return it->fields;
    KnownFields known;
    for (int c = 0; c < nf; ++c) {
        known.serverNames.emplace_back(PQfname(result, c));
        FieldInfo f;
        f.serverName = QString::fromUtf8(known.serverNames.back());
        f.typeOid = PQftype(result, c);
        f.kind = kindOf(f.typeOid);
        known.fields.push_back(f);
    }
    nameFields(known.fields);
    // Statements built from data (criteria, layouts) are many: the list
    // starts again rather than growing without end.
    if (m_knownFields.size() >= 512)
        m_knownFields.clear();
    return m_knownFields.insert(sql, std::move(known))->fields;
}

void Database::executeCommand(const QString& text) {
    execute(text, {});
}

ResultTable Database::execute(const QString& text, const std::vector<Param>& params) {
    return execute(text.toUtf8(), params);
}

// The parameters as libpq takes them.
struct Database::Bound {
    explicit Bound(const std::vector<Param>& params) {
        pg.reserve(params.size());
        types.reserve(params.size());
        values.reserve(params.size());
        lengths.reserve(params.size());
        formats.reserve(params.size());
        for (const Param& p : params)
            pg.push_back(toPgParam(p));
        for (const PgParam& p : pg) {
            types.push_back(p.oid);
            values.push_back(p.isNull ? nullptr : p.bytes.constData());
            lengths.push_back(static_cast<int>(p.bytes.size()));
            formats.push_back(p.binary ? 1 : 0);
        }
    }
    int count() const { return static_cast<int>(pg.size()); }

    std::vector<PgParam> pg;
    std::vector<unsigned> types;
    std::vector<const char*> values;
    std::vector<int> lengths, formats;
};

ResultTable Database::execute(const QByteArray& sql, const std::vector<Param>& params) {
    return execute(sql, params, 0);
}

ResultTable Database::execute(const QByteArray& sql, const std::vector<Param>& params, int lockTimeoutMs) {
    auto g = lock();
    if (!m_conn)
        throw DbError(QStringLiteral("08003"), QStringLiteral("Database '%1' is not connected").arg(m_name));
    restoreLostSession();
    const Bound bound(params);
    const ResultHandle r =
        lockTimeoutMs > 0 ? sendWithLockTimeout(sql, bound, lockTimeoutMs) : send(sql, bound);
    raiseIfFailed(r.get(), sql);
    return toTable(r.get(), sql);
}

ResultHandle Database::send(const QByteArray& sql, const Bound& bound) {
    detail::noteStatement(sql.constData(), bound.count(), bound.types.data(), bound.values.data(),
                          bound.lengths.data(), bound.formats.data());
    ResultHandle r(PQexecParams(m_conn.get(), sql.constData(), bound.count(), bound.types.data(),
                                bound.values.data(), bound.lengths.data(), bound.formats.data(), 0));
    if (!r)
        raiseFromConnection(QStringLiteral("no result from the server"), sql);
    return r;
}

// The limit and the statement go in one pipeline, so the limit costs no round
// trip of its own. Up to the pipeline's sync both run in one transaction: the
// open Transaction, or else one of their own that the sync commits (or rolls
// back, with the statement's error) and that takes the limit with it.
ResultHandle Database::sendWithLockTimeout(const QByteArray& sql, const Bound& bound, int lockTimeoutMs) {
    static const char* const kLimit = "SELECT set_config('lock_timeout', $1, true)";
    const QByteArray limit = QByteArray::number(lockTimeoutMs) + "ms";
    const char* const limitValues[] = {limit.constData()};
    if (PQenterPipelineMode(m_conn.get()) != 1)
        raiseFromConnection(QStringLiteral("could not enter pipeline mode"), sql);
    detail::noteStatement(kLimit, 1, nullptr, limitValues, nullptr, nullptr);
    detail::noteStatement(sql.constData(), bound.count(), bound.types.data(), bound.values.data(),
                          bound.lengths.data(), bound.formats.data());
    const bool sent =
        PQsendQueryParams(m_conn.get(), kLimit, 1, nullptr, limitValues, nullptr, nullptr, 0) == 1 &&
        PQsendQueryParams(m_conn.get(), sql.constData(), bound.count(), bound.types.data(),
                          bound.values.data(), bound.lengths.data(), bound.formats.data(), 0) == 1 &&
        PQpipelineSync(m_conn.get()) == 1;
    // Each statement's results end with a null; the sync's is one result.
    // The statement's first result is its outcome, or the limit's when that
    // failed (the statement is then skipped).
    const auto firstResult = [this] {
        ResultHandle first;
        for (ResultHandle r(PQgetResult(m_conn.get())); r; r.reset(PQgetResult(m_conn.get())))
            if (!first)
                first = std::move(r);
        return first;
    };
    ResultHandle limitResult, result;
    if (sent) {
        limitResult = firstResult();
        result = firstResult();
        ResultHandle sync(PQgetResult(m_conn.get()));
    }
    // A connection the server ended leaves the mode with its reset.
    if (PQexitPipelineMode(m_conn.get()) != 1 || !sent)
        raiseFromConnection(QStringLiteral("the statement could not be sent"), sql);
    if (limitResult && PQresultStatus(limitResult.get()) != PGRES_TUPLES_OK)
        raiseFromResult(limitResult.get(), kLimit);
    if (!result)
        raiseFromConnection(QStringLiteral("no result from the server"), sql);
    return result;
}

void Database::raiseIfFailed(const pg_result* result, const QByteArray& sql) {
    const ExecStatusType status = PQresultStatus(result);
    if (status != PGRES_COMMAND_OK && status != PGRES_TUPLES_OK && status != PGRES_EMPTY_QUERY)
        raiseFromResult(result, sql);
}

[[noreturn]] void Database::raiseFromResult(const pg_result* result, const QByteArray& sql) {
    const bool lost = PQstatus(m_conn.get()) == CONNECTION_BAD;
    QString state = field(result, PG_DIAG_SQLSTATE);
    QString message = field(result, PG_DIAG_MESSAGE_PRIMARY);
    if (message.isEmpty())
        message = QString::fromUtf8(PQresultErrorMessage(result)).trimmed();
    if (message.isEmpty())
        message = QString::fromUtf8(PQerrorMessage(m_conn.get())).trimmed();
    if (state.isEmpty() && lost)
        state = QStringLiteral("08006");
    throw DbError(state, message, field(result, PG_DIAG_MESSAGE_DETAIL), QString::fromUtf8(sql), lost);
}

ResultTable Database::toTable(const pg_result* result, const QByteArray& sql) {
    ResultTable out;
    out.rowsAffected = QByteArray(PQcmdTuples(const_cast<PGresult*>(result))).toLongLong();
    if (PQresultStatus(result) != PGRES_TUPLES_OK)
        return out;
    const DateTextFormat dates = DateTextFormat::fromServer(PQparameterStatus(m_conn.get(), "DateStyle"),
                                                            PQparameterStatus(m_conn.get(), "TimeZone"));
    out.hasRows = true;
    out.fields = resultFields(result, sql);
    const int nr = PQntuples(result);
    out.rows.reserve(nr);
    for (int row = 0; row < nr; ++row)
        out.rows.push_back(readRow(result, row, out.fields, dates));
    return out;
}

} // namespace data
