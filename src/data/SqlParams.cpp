#include "data/SqlParams.h"

#include <QHash>

#include <mutex>

namespace data {

namespace {
bool isNameChar(QChar c) {
    return c.isLetterOrNumber() || c == QLatin1Char('_');
}

// Length of a dollar-quote tag ("$$" or "$tag$") starting at i, or 0.
int dollarTagLength(const QString& s, int i) {
    int j = i + 1;
    while (j < s.size() && (s[j].isLetterOrNumber() || s[j] == QLatin1Char('_')))
        ++j;
    if (j < s.size() && s[j] == QLatin1Char('$') && !(j > i + 1 && s[i + 1].isDigit()))
        return j - i + 1;
    return 0;
}
} // namespace

ParsedSql parseSql(const QString& s) {
    ParsedSql out;
    out.text.reserve(s.size());
    const int n = static_cast<int>(s.size());
    int i = 0;
    auto copyUntil = [&](int end) {
        out.text += QStringView(s).mid(i, end - i);
        i = end;
    };
    while (i < n) {
        const QChar c = s[i];
        const QChar next = i + 1 < n ? s[i + 1] : QChar();
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            out.onlyComments = false;
            int j = i + 1;
            while (j < n) {
                if (s[j] == c) {
                    if (j + 1 < n && s[j + 1] == c) { // doubled quote inside
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            copyUntil(qMin(j + 1, n));
        } else if (c == QLatin1Char('-') && next == QLatin1Char('-')) {
            int j = s.indexOf(QLatin1Char('\n'), i);
            copyUntil(j < 0 ? n : j);
        } else if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
            int depth = 0, j = i;
            while (j < n) {
                if (s[j] == QLatin1Char('/') && j + 1 < n && s[j + 1] == QLatin1Char('*')) {
                    ++depth;
                    j += 2;
                } else if (s[j] == QLatin1Char('*') && j + 1 < n && s[j + 1] == QLatin1Char('/')) {
                    j += 2;
                    if (--depth == 0)
                        break;
                } else {
                    ++j;
                }
            }
            copyUntil(j);
        } else if (c == QLatin1Char('$') && (i == 0 || !isNameChar(s[i - 1])) && dollarTagLength(s, i) > 0) {
            out.onlyComments = false;
            const int tagLen = dollarTagLength(s, i);
            const QString tag = s.mid(i, tagLen);
            const int close = s.indexOf(tag, i + tagLen);
            copyUntil(close < 0 ? n : close + tagLen);
        } else if (c == QLatin1Char(':') && (next == QLatin1Char(':') || next == QLatin1Char('='))) {
            out.onlyComments = false;
            copyUntil(i + 2);
        } else if (c == QLatin1Char(':') && i + 1 < n && isNameChar(next)) {
            out.onlyComments = false;
            int j = i + 1;
            while (j < n && isNameChar(s[j]))
                ++j;
            const QString name = s.mid(i + 1, j - i - 1);
            int index = -1;
            for (int k = 0; k < out.names.size(); ++k)
                if (out.names[k].compare(name, Qt::CaseInsensitive) == 0)
                    index = k;
            if (index < 0) {
                out.names << name;
                index = static_cast<int>(out.names.size()) - 1;
            }
            out.text += QLatin1Char('$') + QString::number(index + 1);
            i = j;
        } else {
            if (!c.isSpace())
                out.onlyComments = false;
            out.text += c;
            ++i;
        }
    }
    out.utf8 = out.text.toUtf8();
    return out;
}

std::shared_ptr<const ParsedSql> parsedSql(const QString& sql) {
    // Texts built from operator input (filters, searches) are few per
    // window; the bound only keeps a long session from growing the cache.
    constexpr qsizetype kLimite = 2048;
    static std::mutex mutex;
    static QHash<QString, std::shared_ptr<const ParsedSql>> cache;
    {
        std::lock_guard lock(mutex);
        if (const auto it = cache.constFind(sql); it != cache.constEnd())
            return *it;
    }
    auto parsed = std::make_shared<const ParsedSql>(parseSql(sql));
    std::lock_guard lock(mutex);
    if (cache.size() >= kLimite)
        cache.clear();
    cache.insert(sql, parsed);
    return parsed;
}

} // namespace data
